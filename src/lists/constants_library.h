#pragma once
// The constants library: 24 mathematical and physical constants, each a named value with
// a description, in the order the constants screen lists them.

#include <cstdint>
#include <span>

#include "lists/value_list.h"
#include "values/atom.h"

struct ConstantRow {
    const char* name;
    const char* description;
    atom::Kind kind;  // DOUBLE, COMPLEX or MEASURE
    double value;     // the real part for COMPLEX
    double imaginary;
    const char* unit;  // MEASURE only
    uint8_t format;
};

std::span<const ConstantRow> ConstantsTable();

// The cell of one row, named.
atom ConstantCell(const ConstantRow& row);

// Appends the 24 constants to list, in table order.
void FillConstantsLibrary(ValueList& list);
