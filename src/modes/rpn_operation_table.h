#pragma once
// The RPN operation table: the action codes that run a stack function at once in RPN mode
// (after pushing what is typed), each with the function's code and its name as the
// function table spells it. This is the one place the screens name function codes; a test
// checks every row's code against the function table by name.
//
// Codes given as numbers have no button name: they reach the screen from menu items.
// btnALog and btnNorm run ALog and Norm like the other operation keys.

#include <cstdint>
#include <string_view>

#include "skin/action_code.h"
#include "skin/button_action_table.h"

struct RpnOperationRow {
    ActionCode action;
    int32_t function;
    std::string_view name;
};

inline constexpr RpnOperationRow kRpnOperationTable[] = {
    {ActionCodeOf("btnAdd"), 1, "+"},
    {ActionCodeOf("btnSub"), 2, "-"},
    {ActionCodeOf("btnMul"), 3, "*"},
    {ActionCodeOf("btnDiv"), 4, "/"},
    {ActionCodeOf("btnPercent"), 5, "%"},
    {ActionCodeOf("btnPercentT"), 6, "%T"},
    {ActionCodeOf("btnPercentCH"), 7, "%CH"},
    {ActionCodeOf("btnFactorial"), 13, "!"},
    {ActionCodeOf("btnNeg"), 8, "Neg"},
    {39, 12, "Sign"},
    {ActionCodeOf("btnAbs"), 16, "Abs"},
    {ActionCodeOf("btnYpowX"), 9, "^"},
    {ActionCodeOf("btnXpow2"), 10, "^2"},
    {ActionCodeOf("btn1perX"), 11, "1/"},
    {ActionCodeOf("btnSqrt"), 14, "Sqrt"},
    {ActionCodeOf("btnXRoot"), 15, "RootN"},
    {ActionCodeOf("btnLn"), 18, "Ln"},
    {64, 21, "Lnp1"},
    {ActionCodeOf("btnLog"), 19, "Log10"},
    {ActionCodeOf("btnALog"), 20, "ALog"},
    {ActionCodeOf("btnExp"), 17, "Exp"},
    {66, 22, "Expm"},
    {ActionCodeOf("btnSin"), 23, "Sin"},
    {ActionCodeOf("btnSinH"), 24, "SinH"},
    {ActionCodeOf("btnASin"), 25, "ASin"},
    {ActionCodeOf("btnArgSH"), 26, "ASinH"},
    {ActionCodeOf("btnCos"), 27, "Cos"},
    {ActionCodeOf("btnCosH"), 28, "CosH"},
    {ActionCodeOf("btnACos"), 29, "ACos"},
    {ActionCodeOf("btnArgCH"), 30, "ACosH"},
    {ActionCodeOf("btnTan"), 31, "Tan"},
    {ActionCodeOf("btnTahH"), 32, "TanH"},
    {ActionCodeOf("btnATan"), 33, "ATan"},
    {ActionCodeOf("btnArgTH"), 34, "ATanH"},
    {ActionCodeOf("btnCTan"), 35, "Ctg"},
    {ActionCodeOf("btnCTanH"), 36, "CtgH"},
    {ActionCodeOf("btnACTan"), 37, "ACtg"},
    {ActionCodeOf("btnArgCTH"), 38, "ACtgH"},
    {85, 39, "Sec"},
    {87, 40, "SecH"},
    {86, 41, "ASec"},
    {88, 42, "ASecH"},
    {89, 43, "Csc"},
    {91, 44, "CscH"},
    {90, 45, "ACsc"},
    {92, 46, "ACscH"},
    {ActionCodeOf("btnDeg2Rad"), 49, "Deg2Rad"},
    {ActionCodeOf("btnRad2Deg"), 50, "Rad2Deg"},
    {170, 90, "R2C"},
    {ActionCodeOf("btnArg"), 53, "Arg"},
    {ActionCodeOf("btnConj"), 54, "Conj"},
    {ActionCodeOf("btnNorm"), 55, "Norm"},
    {45, 56, "Polar"},
    {ActionCodeOf("btnRe"), 51, "Re"},
    {ActionCodeOf("btnIm"), 52, "Im"},
    {175, 57, "Ip"},
    {174, 58, "Fp"},
    {ActionCodeOf("btnEq"), 63, "=="},
    {ActionCodeOf("btnNEq"), 64, "<>"},
    {ActionCodeOf("btnLess"), 67, "<"},
    {ActionCodeOf("btnLessEq"), 68, "<="},
    {ActionCodeOf("btnGreat"), 65, ">"},
    {ActionCodeOf("btnGreatEq"), 66, ">="},
    {144, 77, "And"},
    {145, 78, "Or"},
    {146, 79, "Xor"},
    {147, 80, "Not"},
    {148, 81, "Div"},
    {149, 82, "Mod"},
    {150, 83, "Slb"},
    {151, 84, "Srb"},
    {152, 85, "Rlb"},
    {153, 86, "Rrb"},
    {165, 70, "Cross"},
    {164, 71, "Dot"},
    {167, 93, "R2V2"},
    {168, 94, "R2V3"},
    {166, 72, "Length"},
    {ActionCodeOf("btnConvert"), 69, "Conv"},
    {ActionCodeOf("btnSum"), 59, "Sum"},
    {ActionCodeOf("btnAvg"), 62, "Avg"},
    {ActionCodeOf("btnMin"), 61, "Min"},
    {ActionCodeOf("btnMax"), 60, "Max"},
    {ActionCodeOf("btn2Bin"), 73, "Bin"},
    {ActionCodeOf("btn2Dec"), 74, "Dec"},
    {ActionCodeOf("btn2Hex"), 75, "Hex"},
    {ActionCodeOf("btn2Oct"), 76, "Oct"},
    {227, 87, "IsPrime"},
    {228, 88, "Gamma"},
    {229, 89, "Psi"},
    {ActionCodeOf("btnEval"), 95, "Eval"},
    {ActionCodeOf("btnNum"), 96, "Num"},
    {ActionCodeOf("btnDeriv"), 97, "Deriv"},
    {ActionCodeOf("btnDervx"), 98, "Dervx"},
    {ActionCodeOf("btnInteg"), 99, "Integ"},
    {ActionCodeOf("btnIntvx"), 100, "Intvx"},
    {ActionCodeOf("btnIntegN"), 101, "Intgn"},
    {159, 102, "Solve"},
    {160, 103, "Solvx"},
};

// The row of an action code, or null.
constexpr const RpnOperationRow* RpnOperationOf(ActionCode code) {
    for (const RpnOperationRow& row : kRpnOperationTable) {
        if (row.action == code) return &row;
    }
    return nullptr;
}
