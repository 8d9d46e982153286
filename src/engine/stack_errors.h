#pragma once
// The calculation stack's error codes and their messages. The error text shown to the
// user is "(" + function or command name + "): " + message.

#include <cstdint>

#include "support/calc_string.h"

enum StackError : int32_t {
    kStackOk = 0,
    kStackUnknownFunction = 1,
    kStackNotEnoughArguments = 2,
    kStackNullArgument = 3,
    kStackDivisionByZero = 4,
    kStackNullResult = 5,
    kStackEmpty = 6,
    kStackIndexOutOfBounds = 7,
    kStackInconsistentArguments = 8,
    kStackOperationNotAllowed = 9,
    kStackInvalidResult = 10,
    kStackInvalidArguments = 11,
    kStackYacasNotInitialized = 12,
    kStackInterpreterNotAssigned = 13,
    kStackUnknownError = 14,
};

inline constexpr int kStackErrorCount = 15;

// The message of an error code; codes outside the table read as "Unknown error!".
const char* StackErrorMessage(int32_t code);

// "(name): message" for the code.
CalcString StackErrorText(const char* name, int32_t code);
