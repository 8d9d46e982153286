/*
 * Keeps a category, the span of its units, a base unit index and a value. SetCategory resets the
 * base index and clears the rows. Recompute then rebuilds the rows by converting the value from
 * the base unit into each other unit of the span. Rows point into the category's unit table, and a
 * category change clears them until the next Recompute.
 */
#include "apps/unit_converter.h"

#include <cmath>

#include "units/measure.h"
#include "units/unit_conversion.h"

UnitConverter::UnitConverter() {
    SetCategory(UnitCategories().front().id);
}

void UnitConverter::SetCategory(int32_t id) {
    std::span<const ConverterUnit> units = ConverterUnitsOf(id);
    // An id with no units falls back to the first category, so units_ is empty only when that
    // category's table is.
    if (units.empty()) {
        id = UnitCategories().front().id;
        units = ConverterUnitsOf(id);
    }
    category_ = id;
    units_ = units;
    // The old index may lie outside the new table, and the old rows point into the old table, so
    // both are reset.
    base_ = 0;
    rows_.clear();
}

const char* UnitConverter::CategoryName() const {
    return ::CategoryName(category_);
}

void UnitConverter::SetBaseUnit(int index) {
    if (index >= 0 && index < static_cast<int>(units_.size())) base_ = index;
}

bool UnitConverter::SetBaseUnitText(const CalcString& unit) {
    for (std::size_t i = 0; i < units_.size(); ++i) {
        if (unit == units_[i].unit) {
            base_ = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

const char* UnitConverter::BaseUnitText() const {
    return units_.empty() ? "" : units_[static_cast<std::size_t>(base_)].unit;
}

void UnitConverter::SetValue(double value) {
    if (std::isfinite(value)) value_ = value;
}

uint8_t UnitConverter::FormatFor(double value, int precision) {
    // With precision 4 the limit is 10000: 0.00005 lies below 1/10000 and 20000 lies above 10000,
    // so both take exponent format, while 0.5 and 10000 itself stay decimal.
    const double limit = std::pow(10.0, precision);
    return value < 1.0 / limit || value > limit ? atom::FORMAT_EXP : atom::FORMAT_DEC;
}

void UnitConverter::Recompute(int precision) {
    rows_.clear();
    if (units_.empty()) return;
    const measure from(value_, BaseUnitText());
    for (std::size_t i = 0; i < units_.size(); ++i) {
        if (static_cast<int>(i) == base_) continue;
        measure to;
        // A unit the base unit cannot be converted to gets no row, and the rows that remain keep
        // table order.
        if (!ConvertMeasure(from, unitexpr::Parse(units_[i].unit), to)) continue;
        const double v = to.Value();
        rows_.push_back(Row{&units_[i], atom(v, FormatFor(v, precision))});
    }
}
