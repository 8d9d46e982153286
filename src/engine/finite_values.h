#pragma once
// No value of the calculator is NaN or infinite: results holding one are refused, and
// texts that read as one are not taken as numbers.

#include "support/calc_string.h"
#include "values/atom.h"

// Every number the cell holds (a real, both parts of a complex, a measure's number, each
// element of a vector or matrix) is finite; true for cells without numbers.
bool IsFiniteValue(const atom& value);

// ValueFromText, except that a text reading as NaN or an infinity ("inf", "nan", "1E999")
// is no number: a name stays a symbol, anything else gives the empty cell.
atom FiniteValueFromText(const CalcString& text);
