/*
 * Maps stack error codes to fixed messages by indexing a table in enum order, and builds the
 * "(name): message" text from them.
 */
#include "engine/stack_errors.h"

namespace {

// The entries must stay in the enum's order, because a code is used directly as the index.
constexpr const char* kMessages[kStackErrorCount] = {
    "OK!",
    "Unknown stack function!",
    "Not enough arguments on stack!",
    "NULL stack argument!",
    "Division by zero!",
    "NULL result!",
    "Empty stack!",
    "Index out of bounds!",
    "Inconsistent arguments!",
    "Operation not allowed!",
    "Invalid result!",
    "Invalid argument(s)!",
    "YACAS not initialized!",
    "Interpreter not assigned!",
    "Unknown error!",
};

}  // namespace

const char* StackErrorMessage(int32_t code) {
    if (code < 0 || code >= kStackErrorCount) return kMessages[kStackUnknownError];
    return kMessages[code];
}

CalcString StackErrorText(const char* name, int32_t code) {
    CalcString text("(");
    text += name;
    text += "): ";
    text += StackErrorMessage(code);
    return text;
}
