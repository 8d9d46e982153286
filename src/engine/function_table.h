#pragma once
// The stack function table: one row per operator and named function, in the order the
// name look-up searches. Each row carries everything the dispatcher needs: the code, the
// name as typed, the argument count, the computation and the errors its failures raise.

#include <cstdint>
#include <span>

#include "engine/function_call.h"

// Argument count of a function that takes the whole stack.
inline constexpr int32_t kWholeStack = -1;

struct FunctionRow {
    int32_t code;
    char name[20];
    int32_t argCount;  // kWholeStack for the statistics functions
    // Null until the function library provides the computation; such a code answers
    // "Unknown stack function!" and keeps its arguments.
    FunctionCompute compute;
    // Raised when the computation gives an empty cell without raising its own error.
    int32_t emptyError;
    // Raised when the computation gives a cell whose valid byte is 0.
    int32_t invalidError;
};

// All rows in table order (106 functions).
std::span<const FunctionRow> FunctionTable();

// The row of a code, or null when the code is not in the table.
const FunctionRow* FunctionRowForCode(int32_t code);

// Index of the first row whose name matches, or -1. Without exact case both names are
// compared in upper case; with it a row matches when its name equals the text exactly or
// when its upper-case form does.
int FindFunctionRow(const char* name, bool exactCase);
