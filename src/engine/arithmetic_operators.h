#pragma once
// The five binary operators "+", "-", "*", "/" and "^" as kind-rule tables on the value
// layer's dispatch (values/binary_dispatch.h): every operator tries the same rules in the
// same order and differs only in its columns.
//
// "+" for example:
//  1. INT + INT: INT with 32-bit wrap-around, decimal format whatever the operands' formats;
//  2. reals with a DOUBLE: DOUBLE, exponent format when either operand has it;
//  3. either COMPLEX: both as complex numbers, COMPLEX format 1 (a DOUBLE when real);
//  4. either VECTOR: two vectors add element by element (different sizes: an empty
//     vector); a vector with any other kind has no result;
//  5. two MEASUREs of the same dimension: the sum in the first's unit, format 1;
//     different dimensions have no result;
//  6. either EXPRSS or SYMBOL: the composed expression "a+b";
//  7. anything else: no result (the empty cell).

#include "values/binary_dispatch.h"

extern const BinaryOperator kAddOperator;
extern const BinaryOperator kSubtractOperator;
extern const BinaryOperator kMultiplyOperator;
extern const BinaryOperator kDivideOperator;
extern const BinaryOperator kPowerOperator;
