#pragma once
// Symbolic composition: arithmetic with a SYMBOL or EXPRSS operand writes the operation out
// as the text of a new EXPRSS. An EXPRSS operand is always put in parentheses, a SYMBOL or
// a number not, except a negative number after the operator ("x+(-3)"), which the parser
// could not read back otherwise; numbers are written in the default plain form (up to 10
// decimals), or in exponent form when they are so small (below 1E-4) that the plain form
// would lose digits.

#include "values/atom.h"

// The longest composed texts: 1023 characters for an operation, 499 for a function
// application. Longer compositions are refused (an empty cell).
inline constexpr int kMaxComposedOperation = 1023;
inline constexpr int kMaxComposedFunction = 499;

// left op right for the pairs EXPRSS/SYMBOL with INT, DOUBLE, SYMBOL or EXPRSS and INT/DOUBLE
// with SYMBOL or EXPRSS: "x+y", "(x+1)^2", "3-(a-b)", "x*(-2)", "-2*x". Any other pair: the
// empty cell.
atom ComposeBinary(const atom& left, const atom& right, const char* op);

// name(text) for a SYMBOL or EXPRSS argument: "Sin(x)", "Sqrt(Sin(x))". Any other argument:
// the empty cell.
atom ComposeFunction(const atom& argument, const char* name);
