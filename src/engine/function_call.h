#pragma once
// What a stack function's computation receives: its arguments in call order and the stack
// it runs on (for the angle mode, the precision and the interpreter). A computation returns
// the result cell, an empty cell when its argument kinds have no rule, and may raise an
// error code of its own; the dispatcher then restores the arguments and reports it.

#include <cstdint>

#include "values/atom.h"

class AStack;
struct FunctionRow;

struct FunctionCall {
    const FunctionRow& row;
    AStack& stack;
    const atom* args;  // args[0] is the first argument, the deepest of them on the stack
    int count;
    int32_t error = 0;  // a StackError raised by the computation, 0 when none

    const atom& Arg(int index) const { return args[index]; }
    // Raises an error and gives the empty cell to return.
    atom Fail(int32_t code) {
        error = code;
        return atom();
    }
};

using FunctionCompute = atom (*)(FunctionCall& call);
