#pragma once
// The function-text table: the text each operator and function key puts on the input line,
// in the order a look-up searches it (first match wins) and the catalogue lists it.
//
// - A text ending in "()" leaves the cursor between the brackets, so the argument typed
//   next lands inside the call: SIN() then 3 0 gives SIN(30).
// - The sign key (btnNeg) is listed as "+/-"; the input line changes the sign of the
//   number at the cursor instead of inserting the text (InputLine::ChangeSign).
// - The reciprocal key inserts "1/()", the reciprocal of what is typed inside.
// - The word operators carry their spaces (" AND ", "NOT "), so that the operands typed
//   next to them stay numbers instead of joining the word into a name.
// - btnFactorial (226) stands twice; its second row, "FACT()", is reached only from the
//   catalogue.

#include <optional>
#include <string_view>

#include "modes/screen_codes.h"
#include "skin/action_code.h"
#include "skin/button_action_table.h"

struct FunctionTextRow {
    ActionCode code;
    std::string_view text;
};

inline constexpr ActionCode kSignChangeCode = ActionCodeOf("btnNeg");

inline constexpr FunctionTextRow kFunctionTextTable[] = {
    {226, "!"},
    {223, "%"},
    {225, "%CH"},
    {224, "%T"},
    {176, "#"},
    {40, "+"},
    {41, "-"},
    {42, "*"},
    {43, "/"},
    {93, "^"},
    {38, "+/-"},
    {138, "=="},
    {139, "<>"},
    {140, "<"},
    {141, "<="},
    {142, ">"},
    {143, ">="},
    {59, "1/()"},
    {68, "ABS()"},
    {74, "ACOS()"},
    {82, "ACOSH()"},
    {90, "ACSC()"},
    {92, "ACSCH()"},
    {76, "ACTG()"},
    {84, "ACTGH()"},
    {67, "ALOG()"},
    {144, " AND "},
    {44, "ARG()"},
    {86, "ASEC()"},
    {88, "ASECH()"},
    {73, "ASIN()"},
    {81, "ASINH()"},
    {75, "ATAN()"},
    {83, "ATANH()"},
    {51, "AVG()"},
    {179, "BIN()"},
    {kCodeCeil, "CEIL()"},
    {kCodeComb, "COMB()"},
    {70, "COS()"},
    {78, "COSH()"},
    {165, "CROSS()"},
    {89, "CSC()"},
    {91, "CSCH()"},
    {72, "CTG()"},
    {80, "CTGH()"},
    {186, "D2R()"},
    {180, "DEC()"},
    {148, " DIV "},
    {164, "DOT()"},
    {65, "EXP()"},
    {66, "EXPM()"},
    {226, "FACT()"},
    {kCodeFloor, "FLOOR()"},
    {174, "FP()"},
    {228, "GAMMA()"},
    {kCodeGcd, "GCD()"},
    {177, "HEX()"},
    {173, "IM()"},
    {175, "IP()"},
    {227, "ISPRIME()"},
    {kCodeLcm, "LCM()"},
    {166, "LENGTH()"},
    {63, "LN()"},
    {64, "LNP1()"},
    {62, "LOG()"},
    {kCodeLog2, "LOG2()"},
    {53, "MAX()"},
    {52, "MIN()"},
    {149, " MOD "},
    {147, "NOT "},
    {178, "OCT()"},
    {145, " OR "},
    {kCodePerm, "PERM()"},
    {229, "PSI()"},
    {170, "R2C()"},
    {187, "R2D()"},
    {167, "R2V2()"},
    {168, "R2V3()"},
    {172, "RE()"},
    {152, "RLB()"},
    {kCodeRoundCall, "ROUND()"},
    {153, "RRB()"},
    {85, "SEC()"},
    {87, "SECH()"},
    {39, "SIGN()"},
    {69, "SIN()"},
    {77, "SINH()"},
    {150, "SLB()"},
    {60, "SQRT()"},
    {151, "SRB()"},
    {49, "SUM()"},
    {71, "TAN()"},
    {79, "TANH()"},
    {146, " XOR "},
    {61, "XROOT()"},
};

inline constexpr int kFunctionTextCount =
    static_cast<int>(sizeof kFunctionTextTable / sizeof kFunctionTextTable[0]);
static_assert(kFunctionTextCount == 95, "the catalogue lists 95 commands");

// The text of the first row with this code, or nothing.
constexpr std::optional<std::string_view> FunctionTextOf(ActionCode code) {
    for (const FunctionTextRow& row : kFunctionTextTable) {
        if (row.code == code) return row.text;
    }
    return std::nullopt;
}
