#pragma once
// The unit converter's model: a measure category, a base unit of it, a value in the base
// unit, and the value expressed in every other unit of the category (the result rows).
//
// Rows are the category's units in table order, without the base unit and without the
// units whose dimension differs from the base unit's (the "Electric current" category
// holds volts, farads and teslas beside amperes: one ampere is no number of volts).
// Temperatures convert with their offsets (25 degrees Celsius are 77 Fahrenheit).

#include <span>
#include <vector>

#include "support/calc_string.h"
#include "units/unit_categories.h"
#include "values/atom.h"

class UnitConverter {
public:
    // Length, base unit the metre, value 1.
    UnitConverter();

    // Selects a category with the first of its units as base unit; an unknown id selects
    // the first category.
    void SetCategory(int32_t id);
    int32_t Category() const { return category_; }
    const char* CategoryName() const;
    // The category's units, in table order.
    std::span<const ConverterUnit> Units() const { return units_; }

    // The base unit by its index in Units() (ignored outside it), or by its unit text
    // (false, nothing changed, when the category has no such unit).
    void SetBaseUnit(int index);
    bool SetBaseUnitText(const CalcString& unit);
    int BaseUnit() const { return base_; }
    const char* BaseUnitText() const;

    // Non-finite values are refused (nothing changes).
    void SetValue(double value);
    double Value() const { return value_; }

    // Fills the rows: each a DOUBLE in exponent format (5) when it is below 10^-precision
    // or above 10^precision, in decimal format (1) otherwise.
    void Recompute(int precision);
    struct Row {
        const ConverterUnit* unit;
        atom value;
    };
    const std::vector<Row>& Rows() const { return rows_; }

    // The display format the rows use for a value.
    static uint8_t FormatFor(double value, int precision);

private:
    int32_t category_ = 0;
    std::span<const ConverterUnit> units_;
    int base_ = 0;
    double value_ = 1.0;
    std::vector<Row> rows_;
};
