#pragma once
// Comparison of two cells, as "==", "<" and ">" see them:
// - INT, BOOL, DOUBLE with one another: by real value;
// - a COMPLEX with a numeric scalar: "==" compares both parts, "<" and ">" the moduli;
// - two VECTORs: by length (the vector comparison); two MATRIXes: "==" only;
// - two STRINGs or two EXPRSSs: byte-wise text comparison;
// - anything else (MEASURE, SYMBOL, UNKNOWN, mixed kinds) compares false.

#include "values/atom.h"

bool ValuesEqual(const atom& a, const atom& b);
bool ValueLess(const atom& a, const atom& b);
// a > b, which is b < a.
bool ValueGreater(const atom& a, const atom& b);
