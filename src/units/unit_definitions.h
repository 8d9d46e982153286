#pragma once
// The unit definition table: every unit that is not a base unit (and not a temperature
// scale) with its factor to SI base units. One defined unit equals factor times its SI
// expression.

#include <cstdint>
#include <span>

struct UnitDefinition {
    const char* symbol;  // the defined unit, one symbol of the unit symbol table
    const char* si;      // its SI expression, as unit text of base units only
    double factor;
};

// Every row, in table order.
std::span<const UnitDefinition> UnitDefinitions();

// The definition of the unit with this code; null for base units, the temperature scales
// and unknown codes.
const UnitDefinition* FindUnitDefinition(int32_t code);
