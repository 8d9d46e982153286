// Percentages of two reals (INT or DOUBLE), each a DOUBLE in decimal format. Call order:
// a is the deeper argument (the base), b the top one.
#include "engine/function_library.h"
#include "engine/result_cells.h"

namespace {

bool BothReal(const FunctionCall& call) {
    return call.Arg(0).IsReal() && call.Arg(1).IsReal();
}

}  // namespace

atom ComputePercent(FunctionCall& call) {
    if (!BothReal(call)) return atom();
    return RealResult(call.Arg(0).ToDouble() * call.Arg(1).ToDouble() / 100.0);
}

// The empty result of a zero base is reported as "Division by zero!" by its table row.
atom ComputePercentOfTotal(FunctionCall& call) {
    if (!BothReal(call)) return atom();
    const double a = call.Arg(0).ToDouble();
    if (a == 0.0) return atom();
    return RealResult(100.0 * call.Arg(1).ToDouble() / a);
}

atom ComputePercentChange(FunctionCall& call) {
    if (!BothReal(call)) return atom();
    const double a = call.Arg(0).ToDouble();
    if (a == 0.0) return atom();
    return RealResult(100.0 * (call.Arg(1).ToDouble() - a) / a);
}
