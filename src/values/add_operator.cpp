/*
 * Defines "+" as a BinaryOperator: one rule function for each kind of operand plus ComposeRule,
 * handed to ApplyBinary, which the atom operator+ calls. Each rule builds its result atom directly
 * and returns the empty atom when the operands cannot be added.
 */
#include "values/add_operator.h"

#include "units/measure_arith.h"

namespace {

RuleResult AddIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    // The addition is done in uint32_t so that overflow wraps instead of being undefined. For
    // example, 2147483647 + 1 becomes -2147483648 once it is converted back.
    const uint32_t sum = static_cast<uint32_t>(a.ToInt()) + static_cast<uint32_t>(b.ToInt());
    return atom(static_cast<int32_t>(sum), atom::FORMAT_DEC);
}

RuleResult AddReals(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToDouble() + b.ToDouble(), RealResultFormat(a, b));
}

RuleResult AddComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToComplex() + b.ToComplex(), atom::FORMAT_DEC);
}

RuleResult AddVectors(const BinaryOperator&, const atom& a, const atom& b) {
    const CVector* x = a.GetVector();
    const CVector* y = b.GetVector();
    // Only two vectors add; any other payload is never taken for a vector.
    if (!x || !y) return atom();
    return atom(*x + *y);
}

RuleResult AddMeasures(const BinaryOperator&, const atom& a, const atom& b) {
    measure sum;
    // Both operands are dereferenced as measures without a check. When MeasureSum returns false,
    // the empty atom is returned.
    if (!MeasureSum(*a.GetMeasure(), *b.GetMeasure(), sum)) return atom();
    return atom(std::move(sum), atom::FORMAT_DEC);
}

}  // namespace

const BinaryOperator kAddOperator = {
    "+",
    {AddIntegers, AddReals, AddComplexes, AddVectors, AddMeasures, nullptr, ComposeRule},
};

atom operator+(const atom& a, const atom& b) {
    return ApplyBinary(kAddOperator, a, b);
}
