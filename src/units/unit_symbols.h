#pragma once
// The unit symbol table: every unit symbol the calculator knows, with its code and its
// dimension vector. Symbols are matched exactly (case matters: "C" is the coulomb, "c" the
// speed of light); the degree sign of the temperature symbols is the single byte 0xB0.

#include <cstdint>
#include <span>
#include <string_view>

#include "units/dimension.h"

struct UnitSymbol {
    int32_t code;
    DimVector dimension;
    const char* symbol;  // the symbol units are printed with
    // Other spellings read as this unit, separated by blanks (null when none): keyboards
    // without a degree sign write kelvin as "K" or "degK".
    const char* aliases = nullptr;
};

// Every row, in table order.
std::span<const UnitSymbol> UnitSymbols();

// The row of a symbol (or of one of its aliases) or of a code; null when unknown.
const UnitSymbol* FindUnitSymbol(std::string_view symbol);
const UnitSymbol* FindUnitCode(int32_t code);
