#pragma once
// The interpreter's error codes: 1-5 and 17 come from the tokenizer, 6-9 from evaluation,
// and 10-11 from the limits that keep hostile input from exhausting the call stack or memory.

#include <cstdint>

enum InterpreterError : int32_t {
    kInterpreterOk = 0,
    kErrorBadNumber = 1,        // "#" without b/o/h, or a second decimal point
    kErrorUnmatchedRound = 2,   // ")" without its "("
    kErrorUnmatchedSquare = 3,  // "]" without its "["
    kErrorUnmatchedCurly = 4,   // "}" without its "{"
    kErrorBadCharacter = 5,     // a character that starts no token
    kErrorUnhandledToken = 6,   // String, Expression or another kind evaluation skips
    kErrorFunctionFailed = 7,   // a Function token's stack function is unknown or failed
    kErrorOperatorFailed = 8,   // an Operator's function failed, or an unknown constant
    kErrorUnknownVariable = 9,  // a Variable token without a list or a stored name
    kErrorNestingTooDeep = 10,  // brackets nested deeper than kMaxBracketDepth
    kErrorLineTooLong = 11,     // an input longer than kMaxInputLength
    kErrorUnknownUnit = 17,     // a measure's unit symbol the unit table does not know
};

// Limits a person never meets; beyond them the line fails with an ordinary error.
inline constexpr int kMaxBracketDepth = 256;
inline constexpr int kMaxInputLength = 65536;
inline constexpr int kMaxEvalDepth = 64;
