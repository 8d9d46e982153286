/*
 * Turns an interpreter error code into a one-line message by a linear search of a fixed table.
 * Entries flagged to name their context get the caller's text appended in square brackets. A code
 * with no entry reads "Unknown error".
 */
#include "engine/interpreter_errors.h"

namespace {

struct ErrorMeaning {
    int32_t code;
    const char* text;
    bool namesContext;  // followed by " [context]"
};

// The search matches by code, so entry order does not matter and the three bracket codes can share
// one text; code 0 has no entry and so reads "Unknown error".
constexpr ErrorMeaning kMeanings[] = {
    {kErrorBadNumber, "Malformed number", true},
    {kErrorUnmatchedRound, "Unbalanced closing bracket", false},
    {kErrorUnmatchedSquare, "Unbalanced closing bracket", false},
    {kErrorUnmatchedCurly, "Unbalanced closing bracket", false},
    {kErrorBadCharacter, "Unexpected character", true},
    {kErrorUnhandledToken, "Cannot calculate a string or quoted expression", true},
    {kErrorFunctionFailed, "Function failed", true},
    {kErrorOperatorFailed, "Operator failed", true},
    {kErrorUnknownVariable, "Unknown variable", true},
    {kErrorNestingTooDeep, "Brackets nested too deeply", false},
    {kErrorLineTooLong, "Line too long", false},
    {kErrorUnknownFunction, "Unknown function", true},
    {kErrorMissingOperand, "Missing operand for", true},
    {kErrorVectorElement, "Vector elements must be numbers, or vectors of one size", false},
    {kErrorNoValue, "The line gives no value", false},
    {kErrorNumberOutOfRange, "Number out of range", true},
    {kErrorUnknownUnit, "Unknown unit", true},
};

}  // namespace

CalcString InterpreterErrorMeaning(int32_t code, const CalcString& context) {
    for (const ErrorMeaning& meaning : kMeanings) {
        if (meaning.code != code) continue;
        CalcString text(meaning.text);
        // For example, kErrorUnknownUnit with context "xyz" gives "Unknown unit [xyz]", while for
        // kErrorLineTooLong the context is dropped.
        if (meaning.namesContext) text += " [" + context + "]";
        return text;
    }
    return "Unknown error";
}
