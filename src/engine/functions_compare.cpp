// The comparison operators: each gives a BOOL, never an empty cell. "<=" is "<" or "==",
// ">=" is ">" or "==", "<>" the negation of "==".
#include "engine/function_library.h"
#include "engine/value_compare.h"

atom ComputeEqual(FunctionCall& call) {
    return atom(ValuesEqual(call.Arg(0), call.Arg(1)));
}

atom ComputeNotEqual(FunctionCall& call) {
    return atom(!ValuesEqual(call.Arg(0), call.Arg(1)));
}

atom ComputeGreater(FunctionCall& call) {
    return atom(ValueGreater(call.Arg(0), call.Arg(1)));
}

atom ComputeGreaterEqual(FunctionCall& call) {
    const atom& a = call.Arg(0);
    const atom& b = call.Arg(1);
    return atom(ValueGreater(a, b) || ValuesEqual(a, b));
}

atom ComputeLess(FunctionCall& call) {
    return atom(ValueLess(call.Arg(0), call.Arg(1)));
}

atom ComputeLessEqual(FunctionCall& call) {
    const atom& a = call.Arg(0);
    const atom& b = call.Arg(1);
    return atom(ValueLess(a, b) || ValuesEqual(a, b));
}
