// The computations of the arithmetic rows: each applies its operator's kind rules to the
// two arguments in call order.
#include "engine/arithmetic_operators.h"
#include "engine/function_library.h"

// Arg(0) is the left operand and Arg(1) the right, so "a-b" computes a minus b.
atom ComputeAdd(FunctionCall& call) {
    return ApplyBinary(kAddOperator, call.Arg(0), call.Arg(1));
}

atom ComputeSubtract(FunctionCall& call) {
    return ApplyBinary(kSubtractOperator, call.Arg(0), call.Arg(1));
}

atom ComputeMultiply(FunctionCall& call) {
    return ApplyBinary(kMultiplyOperator, call.Arg(0), call.Arg(1));
}

atom ComputeDivide(FunctionCall& call) {
    return ApplyBinary(kDivideOperator, call.Arg(0), call.Arg(1));
}

atom ComputePower(FunctionCall& call) {
    return ApplyBinary(kPowerOperator, call.Arg(0), call.Arg(1));
}

atom ComputeNegate(FunctionCall& call) {
    // Negation is the product with -1 on the left, so each kind the "*" table handles, vectors,
    // measures and expressions included, is negated by its own multiply rule.
    return ApplyBinary(kMultiplyOperator, atom(-1.0, atom::FORMAT_DEC), call.Arg(0));
}

atom ComputeRealsToComplex(FunctionCall& call) {
    const atom& re = call.Arg(0);
    const atom& im = call.Arg(1);
    // Both parts must be real kinds; any other kind, a COMPLEX included, gives the empty atom.
    if (!re.IsReal() || !im.IsReal()) return atom();
    return atom(Complex(re.ToDouble(), im.ToDouble()), atom::FORMAT_DEC).Normalize();
}
