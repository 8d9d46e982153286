#pragma once
// The kinds a user variable may be given on the variables screen, in menu order, and how a
// typed text becomes a value of the chosen kind.

#include <span>

#include "support/calc_string.h"
#include "values/atom.h"

struct VariableType {
    const char* label;  // the menu item
    atom::Kind kind;    // the item's code
};

// "1. REAL" ... "7. STRING".
std::span<const VariableType> VariableTypes();

// The value of text for the chosen kind:
// - MEASURE: a number with a unit;
// - INT: an integer text within the 32-bit range as an INT, any other text by the general
//   value reader;
// - COMPLEX: a complex number text;
// - VECTOR: a vector text (other text by the general value reader);
// - STRING: a quoted text as it reads, any other text as the string typed;
// - REAL, EXPRESSION: a plain number as a DOUBLE, an exponent number as a DOUBLE in
//   exponent format, any other text by the general value reader.
atom VariableValueFromText(const CalcString& text, int32_t kind);
