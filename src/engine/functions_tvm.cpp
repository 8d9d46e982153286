// "PV", "PMT" and "FV" through the function table: four numeric scalars in call order,
// payments at the end of each period. A relation without a value (engine/tvm_formulas.h)
// gives the empty cell, which the rows report as "Invalid argument(s)!".
#include "engine/function_library.h"
#include "engine/result_cells.h"
#include "engine/tvm_formulas.h"

namespace {

using Relation = bool (*)(double, double, double, double, double, double&);

// The end-of-period timing flag of the function table.
constexpr double kPaymentsAtEnd = 0.0;

atom Solve(const FunctionCall& call, Relation relation) {
    for (int k = 0; k < 4; ++k) {
        if (!call.Arg(k).IsNumeric()) return atom();
    }
    double out = 0.0;
    if (!relation(call.Arg(0).ToDouble(), call.Arg(1).ToDouble(), call.Arg(2).ToDouble(),
                  call.Arg(3).ToDouble(), kPaymentsAtEnd, out)) {
        return atom();
    }
    return RealResult(out);
}

}  // namespace

atom ComputePresentValue(FunctionCall& call) {
    return Solve(call, TvmPresentValue);
}
atom ComputePayment(FunctionCall& call) {
    return Solve(call, TvmPayment);
}
atom ComputeFutureValue(FunctionCall& call) {
    return Solve(call, TvmFutureValue);
}
