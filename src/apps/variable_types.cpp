/*
 * Holds the kind menu's table and turns typed text into a value of the chosen kind. A reader for
 * that kind is tried first, and for most kinds the general value reader takes over when that
 * reader refuses the text.
 */
#include "apps/variable_types.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "numeric/cvector.h"
#include "numtext/number_text.h"
#include "values/value_text.h"

namespace {

constexpr VariableType kVariableTypes[] = {
    {"1. REAL", atom::DOUBLE},   {"2. INTEGER", atom::INT},      {"3. COMPLEX", atom::COMPLEX},
    {"4. VECTOR", atom::VECTOR}, {"5. MEASURED", atom::MEASURE}, {"6. EXPRESSION", atom::EXPRSS},
    {"7. STRING", atom::STRING},
};

// An optional sign and digits within the int32 range.
bool ReadInt32(std::string_view text, int32_t& value) {
    // from_chars does not accept a leading plus, so one is dropped here; a lone "+" leaves an
    // empty text, which is refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long wide = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    // Trailing characters fail the end check, so "12x" stops after "12" and is refused rather than
    // read as 12; a value too wide for long long comes back as an error code.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    // Values that fit long long but not int32, such as 3000000000, are refused, so that text goes
    // to the general reader instead.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

}  // namespace

std::span<const VariableType> VariableTypes() {
    return kVariableTypes;
}

atom VariableValueFromText(const CalcString& text, int32_t kind) {
    const std::string_view t = text.view();
    switch (kind) {
        case atom::MEASURE:
            return atom(measure::FromText(t));
        case atom::INT: {
            int32_t value = 0;
            if (ReadInt32(t, value)) return atom(value);
            return ValueFromText(t);
        }
        case atom::COMPLEX: {
            const numtext::ComplexParts parts = numtext::ReadComplex(t);
            // Unlike INT and VECTOR, there is no fallback: whatever parts ReadComplex returns make
            // up the value.
            return atom(atom(parts.re, parts.im, atom::FORMAT_DEC));
        }
        case atom::VECTOR: {
            CVector vector;
            if (vector.Parse(t)) return atom(std::move(vector));
            return ValueFromText(t);
        }
        case atom::STRING:
            // Text in string syntax is read by the general reader rather than kept verbatim with
            // its quotes.
            if (numtext::IsStringText(t)) return ValueFromText(t);
            return atom::MakeText(atom::STRING, t);
        // REAL, EXPRESSION and any unlisted kind land here: decimal text is tested before exponent
        // text, and each keeps its display format.
        default:
            if (numtext::IsDecimalText(t)) return atom(numtext::ReadDecimal(t), atom::FORMAT_DEC);
            if (numtext::IsExponentText(t)) return atom(numtext::ReadExponent(t), atom::FORMAT_EXP);
            return ValueFromText(t);
    }
}
