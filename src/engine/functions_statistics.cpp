// The statistics over the whole stack. Arguments arrive in call order, the deepest value
// first; the common frame has already refused an empty stack.
#include "engine/arithmetic_operators.h"
#include "engine/function_library.h"
#include "engine/stack_errors.h"
#include "engine/value_compare.h"

namespace {

// 0.0 + a1 + ... + an with the "+" rules; an addition without a result stops the sum.
bool AddAll(const FunctionCall& call, atom& sum) {
    sum = atom(0.0, atom::FORMAT_DEC);
    for (int k = 0; k < call.count; ++k) {
        atom next = ApplyBinary(kAddOperator, sum, call.Arg(k));
        if (next.IsNull()) return false;
        sum = std::move(next);
    }
    return true;
}

// The extreme value under "better": a1 first, then each argument that compares better than
// the current one. Values that neither are numeric scalars nor share the current one's kind
// cannot be compared and stop the search.
atom Extreme(FunctionCall& call, bool (*better)(const atom& candidate, const atom& current)) {
    const atom* current = &call.Arg(0);
    for (int k = 1; k < call.count; ++k) {
        const atom& candidate = call.Arg(k);
        if (!current->SameKind(candidate)) return call.Fail(kStackInconsistentArguments);
        if (better(candidate, *current)) current = &candidate;
    }
    return *current;
}

}  // namespace

atom ComputeSum(FunctionCall& call) {
    atom sum;
    if (!AddAll(call, sum)) return call.Fail(kStackInconsistentArguments);
    return sum;
}

atom ComputeAverage(FunctionCall& call) {
    atom sum;
    if (!AddAll(call, sum)) return call.Fail(kStackInconsistentArguments);
    return ApplyBinary(kDivideOperator, sum, atom(int32_t{call.count}, atom::FORMAT_DEC));
}

// "Max": the current value gives way when current < candidate; "Min" when current > candidate.
atom ComputeMaximum(FunctionCall& call) {
    return Extreme(call, [](const atom& candidate, const atom& current) {
        return ValueLess(current, candidate);
    });
}

atom ComputeMinimum(FunctionCall& call) {
    return Extreme(call, [](const atom& candidate, const atom& current) {
        return ValueGreater(current, candidate);
    });
}
