#include "engine/value_element.h"

#include <cmath>

#include "numeric/cmatrix.h"
#include "numeric/cvector.h"
#include "numtext/number_text.h"
#include "values/value_text.h"

namespace {

// Kind number 4 names a double in exponent form.
constexpr int32_t kExponentKind = 4;

double ReadRealText(std::string_view text) {
    return numtext::IsExponentText(text) ? numtext::ReadExponent(text) : numtext::ReadDecimal(text);
}

atom ReadInteger(const CalcString& text, uint8_t format) {
    switch (format) {
        case atom::FORMAT_HEX:
            return atom(numtext::ReadHex(text.view()), format);
        case atom::FORMAT_OCT:
            return atom(numtext::ReadOctal(text.view()), format);
        case atom::FORMAT_BIN:
            return atom(numtext::ReadBinary(text.view()), format);
        default:
            return atom(text.Trimmed().ToInteger(), atom::FORMAT_DEC);
    }
}

// The text between the quotes when it is quoted with q, else the whole text.
std::string_view Unquoted(std::string_view text, char q) {
    if (text.size() >= 2 && text.front() == q && text.back() == q)
        return text.substr(1, text.size() - 2);
    return text;
}

atom ReadByKind(int32_t kind, uint8_t format, const CalcString& text) {
    const std::string_view t = text.view();
    switch (kind) {
        case atom::DOUBLE:
            if (format == atom::FORMAT_EXP) return atom(numtext::ReadExponent(t), format);
            return atom(ReadRealText(t), format);
        case kExponentKind:
            return atom(ReadRealText(t), atom::FORMAT_EXP);
        case atom::INT:
            return ReadInteger(text, format);
        case atom::BOOL:
            return atom(text.Trimmed().Upper() == "TRUE");
        case atom::MEASURE:
            return atom(measure::FromText(t), format);
        case atom::COMPLEX: {
            const numtext::ComplexParts parts = numtext::ReadComplex(t);
            return atom(atom(parts.re, parts.im, format));
        }
        case atom::VECTOR: {
            CVector vector;
            if (vector.Parse(t)) return atom(std::move(vector));
            break;
        }
        case atom::MATRIX: {
            CMatrix matrix;
            if (matrix.Parse(t)) return atom(std::move(matrix));
            break;
        }
        case atom::STRING:
            return atom::MakeText(atom::STRING, Unquoted(t, '"'));
        case atom::EXPRSS:
            return atom::MakeText(atom::EXPRSS, t);
        case atom::SYMBOL:
            return atom::MakeText(atom::SYMBOL, t);
        default:
            break;
    }
    return ValueFromText(t);
}

// Plain decimal texts are tried at this many decimals, and used up to this length; beyond
// either the exponent form is the shorter exact text.
constexpr int kPlainDecimals = 17;
constexpr int kMaxPlainLength = 24;
// A mantissa of 17 significant digits (1 + 16 decimals) holds every double's shortest
// decimal, so the exponent form at 16 places never rounds.
constexpr int kExactMantissaDecimals = 16;

// The text of x that reads back as exactly x: the shortest decimal digits, in plain form
// when that form holds them in a short text (and exponent_form is not asked), else in
// exponent form.
CalcString ExactNumber(double x, bool exponent_form) {
    if (!exponent_form && std::isfinite(x)) {
        const CalcString plain = numtext::FormatNumber(x, kPlainDecimals);
        if (plain.Length() <= kMaxPlainLength && numtext::ReadDecimal(plain.view()) == x)
            return plain;
    }
    return numtext::FormatExponent(x, kExactMantissaDecimals);
}

// A complex number as the complex reader takes it: the real part alone when the
// imaginary part is 0, else "(re,imi)".
CalcString ExactComplex(const Complex& z, bool exponent_form) {
    if (z.im == 0.0) return ExactNumber(z.re, exponent_form);
    return "(" + ExactNumber(z.re, exponent_form) + "," + ExactNumber(z.im, exponent_form) + "i)";
}

// Elements as the vector reader takes them: "[" elements separated by blanks "]".
CalcString ExactElements(const Complex* first, std::size_t count) {
    CalcString text("[");
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) text += ' ';
        text += ExactComplex(first[k], false);
    }
    text += ']';
    return text;
}

CalcString ExactMatrix(const CMatrix& matrix) {
    if (matrix.IsEmpty()) return CalcString("[[]]");
    const auto columns = static_cast<std::size_t>(matrix.Columns());
    CalcString text("[");
    for (int row = 0; row < matrix.Rows(); ++row)
        text += ExactElements(&matrix.Elements()[static_cast<std::size_t>(row) * columns], columns);
    text += ']';
    return text;
}

bool IsFinite(const Complex& c) {
    return std::isfinite(c.re) && std::isfinite(c.im);
}

// Whether every number the value holds is finite.
bool HoldsFiniteNumbers(const atom& value) {
    switch (value.GetKind()) {
        case atom::DOUBLE:
            return std::isfinite(value.ToDouble());
        case atom::COMPLEX:
            return IsFinite(*value.GetComplex());
        case atom::MEASURE:
            return std::isfinite(value.GetMeasure()->Value());
        case atom::VECTOR:
            for (int i = 0; i < value.GetVector()->Size(); ++i) {
                if (!IsFinite(value.GetVector()->Get(i))) return false;
            }
            return true;
        case atom::MATRIX:
            for (const Complex& c : value.GetMatrix()->Elements()) {
                if (!IsFinite(c)) return false;
            }
            return true;
        default:
            return true;
    }
}

}  // namespace

CalcString ValueRecordText(const atom& value) {
    const bool exponent_form = value.GetFormat() == atom::FORMAT_EXP;
    if (value.GetKind() == atom::DOUBLE) return ExactNumber(value.ToDouble(), exponent_form);
    if (const Complex* z = value.GetComplex()) return ExactComplex(*z, exponent_form);
    if (const measure* m = value.GetMeasure()) {
        CalcString text = ExactNumber(m->Value(), exponent_form || m->ExponentForm());
        if (!m->Unit().IsEmpty()) text += "_" + m->Unit().ToText();
        return text;
    }
    if (const CVector* v = value.GetVector())
        return ExactElements(v->Elements().data(), v->Elements().size());
    if (const CMatrix* matrix = value.GetMatrix()) return ExactMatrix(*matrix);
    return value.Print(kValueRecordPrecision);
}

void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order) {
    element.SetText(ValueRecordText(value));
    const CalcString name = value.GetName();
    const CalcString type = CalcString::FromInteger(value.GetKind());
    const CalcString format = CalcString::FromInteger(value.GetFormat());
    if (order == ValueAttributeOrder::NameTypeFormat) {
        element.SetAttribute("name", name, true);
        element.SetAttribute("type", type, true);
        element.SetAttribute("format", format, true);
    } else {
        element.SetAttribute("type", type, true);
        element.SetAttribute("format", format, true);
        element.SetAttribute("name", name, true);
    }
}

atom ReadValueRecord(const xmlnode& element) {
    const int32_t kind = element.AttributeValue("type").Trimmed().ToInteger();
    const int32_t format_number = element.AttributeValue("format").Trimmed().ToInteger();
    const bool known_format =
        format_number >= atom::FORMAT_DEC && format_number <= atom::FORMAT_EXP;
    const uint8_t format =
        known_format ? static_cast<uint8_t>(format_number) : uint8_t{atom::FORMAT_DEC};
    atom value = ReadByKind(kind, format, element.Text());
    // A number too large for a double is no value the calculator computes with.
    if (!HoldsFiniteNumbers(value)) value = atom(0.0, format);
    if (known_format && kind != kExponentKind && value.GetKind() != atom::UNKNOWN)
        value.SetFormat(format);
    value.SetName(element.AttributeValue("name"));
    return value;
}
