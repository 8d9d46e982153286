#pragma once
// A measure: a number with a unit ("9.81_m/s^2"), the payload of a MEASURE value cell.

#include <string_view>

#include "support/calc_string.h"
#include "units/unit_expr.h"

class measure {
public:
    // 0 without unit.
    measure() = default;
    measure(double value, unitexpr unit, bool exponentForm = false)
        : value_(value), unit_(std::move(unit)), exponentForm_(exponentForm) {}
    // A value with a unit given as text (the constants library builds its measures so).
    measure(double value, std::string_view unitText)
        : value_(value), unit_(unitexpr::Parse(unitText)) {}

    // Reads the text form "value_unit". The value part (before the first "_") is empty
    // (1), plain decimal text, or exponent text (which sets the exponent-form flag); any
    // other value part reads as 1. Text without "_" is a measure without unit whose value
    // is the decimal or exponent number the text reads as, 0 otherwise. Never fails.
    static measure FromText(std::string_view text);

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }
    const unitexpr& Unit() const { return unit_; }
    unitexpr& Unit() { return unit_; }
    // Set when the value was written in exponent notation in the text it came from.
    bool ExponentForm() const { return exponentForm_; }
    void SetExponentForm(bool on) { exponentForm_ = on; }

    // Plain text form: the value in plain decimal (in exponent form when the flag is set)
    // at the precision (negative means 6), "_", the unit text. A measure without unit
    // prints as its number alone, which reads back as the same measure.
    CalcString ToText(int precision) const;
    // Exponent text form (a cell whose format is exponent): the value always in exponent
    // form, then "_" and the unit text as above.
    CalcString ToExponentText(int precision) const;

    // Same value, same unit (terms in any order), same flag.
    bool operator==(const measure& other) const = default;

private:
    double value_ = 0.0;
    unitexpr unit_;
    bool exponentForm_ = false;
};
