/*
 * Turns a token kind code into its printable name by a linear search of a constant table that
 * pairs codes with names. A code missing from the table yields "?".
 */
#include "engine/token_kind.h"

namespace {

struct KindName {
    int32_t kind;
    const char* name;
};

// The codes have gaps (9, 18 and 19 name no kind), so the table is searched rather than indexed by
// code. A kind added to TokenKind without a row here prints as "?".
constexpr KindName kKindNames[] = {
    {kTokenUnknown, "Unknown"},
    {kTokenInteger, "Integer"},
    {kTokenBinary, "Binary Integer"},
    {kTokenOctal, "Octal Integer"},
    {kTokenHex, "Hexadecimal Integer"},
    {kTokenDouble, "Double"},
    {kTokenExponent, "Exponent"},
    {kTokenComplex, "Complex"},
    {kTokenMeasure, "Measure"},
    {kTokenString, "String"},
    {kTokenExpression, "Expression"},
    {kTokenSymbol, "Symbol"},
    {kTokenOperator, "Operator"},
    {kTokenSeparator, "Separator"},
    {kTokenFunction, "Function"},
    {kTokenVariable, "Variable"},
    {kTokenConstant, "Constant"},
    {kTokenLeftParenthesis, "Left Parenthesis"},
    {kTokenRightParenthesis, "Right Parenthesis"},
    {kTokenLeftSquare, "Left Square Bracket"},
    {kTokenRightSquare, "Right Square Bracket"},
    {kTokenLeftCurly, "Left Curly Bracket"},
    {kTokenRightCurly, "Right Curly Bracket"},
    {kTokenBlank, "Blank character"},
};

}  // namespace

const char* TokenKindName(int32_t kind) {
    for (const KindName& row : kKindNames) {
        if (row.kind == kind) return row.name;
    }
    return "?";
}
