/*
 * Converts measures to and from text. FromText splits at the first underscore, reads the number
 * part as decimal or exponent text, and parses the rest as a unit. ToText and ToExponentText
 * format the value and append the unit through WithUnit.
 */
#include "units/measure.h"

#include "numtext/number_format.h"
#include "numtext/number_read.h"
#include "numtext/text_tests.h"

namespace {

CalcString WithUnit(CalcString number, const unitexpr& unit) {
    // A measure without unit gets no underscore, so its text reads back through the
    // underscore-free branch of FromText.
    if (unit.IsEmpty()) return number;
    number += '_';
    number += unit.ToText();
    return number;
}

int MeasurePrecision(int precision) {
    // Any negative precision falls back to the numtext default.
    return precision < 0 ? numtext::kDefaultPrecision : precision;
}

}  // namespace

measure measure::FromText(std::string_view text) {
    const std::size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) {
        // A measure without unit prints as its number alone; read that back, exponent
        // form included.
        if (numtext::IsDecimalText(text)) return measure(numtext::ReadDecimal(text), unitexpr());
        if (numtext::IsExponentText(text))
            return measure(numtext::ReadExponent(text), unitexpr(), true);
        return measure();
    }
    const std::string_view number = text.substr(0, underscore);
    unitexpr unit = unitexpr::Parse(text.substr(underscore + 1));
    // An empty number part skips the decimal reading; a part that is neither decimal nor exponent
    // text, such as the empty one in "_m", ends at value 1.
    if (!number.empty() && numtext::IsDecimalText(number))
        return measure(numtext::ReadDecimal(number), std::move(unit));
    if (numtext::IsExponentText(number))
        return measure(numtext::ReadExponent(number), std::move(unit), true);
    return measure(1.0, std::move(unit));
}

CalcString measure::ToText(int precision) const {
    const int p = MeasurePrecision(precision);
    return WithUnit(
        exponentForm_ ? numtext::FormatExponent(value_, p) : numtext::FormatNumber(value_, p),
        unit_);
}

CalcString measure::ToExponentText(int precision) const {
    return WithUnit(numtext::FormatExponent(value_, MeasurePrecision(precision)), unit_);
}
