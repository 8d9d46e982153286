/*
 * Checks that every number a cell holds is finite, and reads text into a cell under that rule.
 * FiniteValueFromText parses the text with ValueFromText and keeps the result only when
 * IsFiniteValue accepts it. Otherwise a text shaped like a name becomes a symbol, and anything
 * else gives the empty cell.
 */
#include "engine/finite_values.h"

#include <cmath>
#include <vector>

#include "support/char_class.h"
#include "values/value_text.h"

namespace {

bool IsFinite(const Complex& z) {
    return std::isfinite(z.re) && std::isfinite(z.im);
}

bool AllFinite(const std::vector<Complex>& elements) {
    for (const Complex& z : elements) {
        if (!IsFinite(z)) return false;
    }
    return true;
}

// Letters, digits and "$", starting with a letter or "$".
bool IsName(const CalcString& text) {
    // At is 1-based, as the loop shows, so At(1) is the first character and a leading digit is
    // refused before each character is checked.
    if (text.IsEmpty() || IsDigit(text.At(1))) return false;
    for (int k = 1; k <= text.Length(); ++k) {
        const char c = text.At(k);
        if (!IsLetter(c) && !IsDigit(c) && c != '$') return false;
    }
    return true;
}

}  // namespace

bool IsFiniteValue(const atom& value) {
    if (value.IsDouble()) return std::isfinite(value.ToDouble());
    if (const Complex* z = value.GetComplex()) return IsFinite(*z);
    if (const measure* m = value.GetMeasure()) return std::isfinite(m->Value());
    if (const CVector* v = value.GetVector()) return AllFinite(v->Elements());
    if (const CMatrix* m = value.GetMatrix()) return AllFinite(m->Elements());
    return true;
}

atom FiniteValueFromText(const CalcString& text) {
    atom value = ValueFromText(text);
    if (IsFiniteValue(value)) return value;
    if (IsName(text)) return atom::MakeText(atom::SYMBOL, text.view());
    return atom();
}
