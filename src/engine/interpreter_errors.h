#pragma once
// The interpreter's error codes: 1-5, 12 and 17 come from reading the line, 6-9 and 13-16
// from evaluation, and 10-11 from the limits that keep hostile input from exhausting the
// call stack or memory. Each code has a meaning a person can read (InterpreterErrorMeaning).

#include <cstdint>

#include "support/calc_string.h"

enum InterpreterError : int32_t {
    kInterpreterOk = 0,
    kErrorBadNumber = 1,          // "#" without b/o/h, a second decimal point, no digits
    kErrorUnmatchedRound = 2,     // ")" without its "("
    kErrorUnmatchedSquare = 3,    // "]" without its "["
    kErrorUnmatchedCurly = 4,     // "}" without its "{"
    kErrorBadCharacter = 5,       // a character that starts no token
    kErrorUnhandledToken = 6,     // String, Expression or another kind evaluation skips
    kErrorFunctionFailed = 7,     // a Function token's stack function is unknown or failed
    kErrorOperatorFailed = 8,     // an Operator's function failed, or an unknown constant
    kErrorUnknownVariable = 9,    // a Variable token without a list or a stored name
    kErrorNestingTooDeep = 10,    // brackets nested deeper than kMaxBracketDepth
    kErrorLineTooLong = 11,       // an input longer than kMaxInputLength
    kErrorUnknownFunction = 12,   // a name followed by "(" that names nothing
    kErrorMissingOperand = 13,    // an operator or function short of operands on its line
    kErrorVectorElement = 14,     // a vector bracket holding something other than numbers
    kErrorNoValue = 15,           // a line that leaves no value of its own
    kErrorNumberOutOfRange = 16,  // a number too large for a double (1E999)
    kErrorUnknownUnit = 17,       // a measure's unit symbol the unit table does not know
};

inline constexpr int32_t kHighestInterpreterError = kErrorUnknownUnit;

// Limits a person never meets; beyond them the line fails with an ordinary error.
inline constexpr int kMaxBracketDepth = 256;
inline constexpr int kMaxInputLength = 65536;
inline constexpr int kMaxEvalDepth = 64;

// The meaning of a code as one line, with the text concerned in brackets where it helps
// ("Unknown function [foo]"); "Unknown error" for a code outside the table.
CalcString InterpreterErrorMeaning(int32_t code, const CalcString& context);
