#pragma once
// The measure categories of the unit converter and, for each, the units it offers. A
// converter unit is any unit text ("km/h", "kW*h", "in^2"), not only one symbol.

#include <cstdint>
#include <span>

struct UnitCategory {
    int32_t id;
    const char* name;
};

struct ConverterUnit {
    int32_t category;  // id of its UnitCategory
    const char* unit;  // unit text
    const char* name;  // full name shown in the converter
};

// Every category, in the converter's order.
std::span<const UnitCategory> UnitCategories();
// The name of a category; "?" for an unknown id.
const char* CategoryName(int32_t id);

// Every converter unit, in table order (grouped by category).
std::span<const ConverterUnit> ConverterUnits();
// The converter units of one category, in table order; empty for an unknown id.
std::span<const ConverterUnit> ConverterUnitsOf(int32_t category);
