#pragma once
// The binary operators "-", "*", "/" and "^" as kind-rule tables, on the same dispatch as
// the value layer's "+" (values/add_operator.h).

#include "values/binary_dispatch.h"

extern const BinaryOperator kSubtractOperator;
extern const BinaryOperator kMultiplyOperator;
extern const BinaryOperator kDivideOperator;
extern const BinaryOperator kPowerOperator;
