#pragma once
// Kinds of the tokens of an input line, kept in each token node's tag.

#include <cstdint>

enum TokenKind : int32_t {
    kTokenUnknown = 0,
    kTokenInteger = 1,
    kTokenBinary = 2,
    kTokenOctal = 3,
    kTokenHex = 4,
    kTokenDouble = 5,
    kTokenExponent = 6,
    kTokenComplex = 7,
    kTokenMeasure = 8,
    kTokenString = 10,
    kTokenExpression = 11,
    kTokenSymbol = 12,
    kTokenOperator = 13,
    kTokenSeparator = 14,
    kTokenFunction = 15,
    kTokenVariable = 16,
    kTokenConstant = 17,
    kTokenLeftParenthesis = 20,
    kTokenRightParenthesis = 21,
    kTokenLeftSquare = 30,
    kTokenRightSquare = 31,
    kTokenLeftCurly = 40,
    kTokenRightCurly = 41,
    kTokenBlank = 98,
};

// The kind's printable name ("Integer", "Left Parenthesis", ...); "?" for any other code.
const char* TokenKindName(int32_t kind);

inline bool IsOpeningBracket(int32_t kind) {
    return kind == kTokenLeftParenthesis || kind == kTokenLeftSquare || kind == kTokenLeftCurly;
}
inline bool IsClosingBracket(int32_t kind) {
    return kind == kTokenRightParenthesis || kind == kTokenRightSquare || kind == kTokenRightCurly;
}
