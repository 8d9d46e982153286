/*
 * Maps each action code that runs a stack function at once in RPN mode to the code of that
 * function, and finds a code's row by scanning the table in order. Both the table and
 * RpnOperationOf are constexpr, so the lookup works in constant expressions as well as at run
 * time. A found row is a pointer into the static table, so it stays valid for the whole program;
 * null means the code runs no function. Most rows use a button's name through ActionCodeOf. The
 * numbered rows use the same numbers that the menu table gives its items: 39 for 7.SIGN, 175 and
 * 174 for IP and FP, 144 to 153 for the bits items, and 159 and 160 for SOLVE and SOLVX.
 */
#pragma once
// The RPN operation table: the action codes that run a stack function at once in RPN mode
// (after pushing what is typed), each with the function it runs, named as the function
// table spells it and checked at compile time. This is the one place the screens name
// function codes.
//
// Codes given as numbers have no button name: they reach the screen from menu items.
// btnALog and btnNorm run ALog and Norm like the other operation keys.

#include <cstdint>
#include <string_view>

#include "engine/function_table.h"
#include "modes/screen_codes.h"
#include "skin/action_code.h"
#include "skin/button_action_table.h"

// One pairing: action is the code the action handler receives, and function is the code
// FunctionCodeOf gives for the function's name in the function table.
struct RpnOperationRow {
    ActionCode action;
    int32_t function;
};

// Order matters only for lookup. RpnOperationOf returns the first row whose action matches, so if
// a code were listed twice, only the earlier function would ever run. A row whose function name is
// not in the function table fails when the table is constant-initialised.
inline constexpr RpnOperationRow kRpnOperationTable[] = {
    {ActionCodeOf("btnAdd"), FunctionCodeOf("+")},
    {ActionCodeOf("btnSub"), FunctionCodeOf("-")},
    {ActionCodeOf("btnMul"), FunctionCodeOf("*")},
    {ActionCodeOf("btnDiv"), FunctionCodeOf("/")},
    {ActionCodeOf("btnPercent"), FunctionCodeOf("%")},
    {ActionCodeOf("btnPercentT"), FunctionCodeOf("%T")},
    {ActionCodeOf("btnPercentCH"), FunctionCodeOf("%CH")},
    {ActionCodeOf("btnFactorial"), FunctionCodeOf("!")},
    {ActionCodeOf("btnNeg"), FunctionCodeOf("Neg")},
    {39, FunctionCodeOf("Sign")},
    {ActionCodeOf("btnAbs"), FunctionCodeOf("Abs")},
    {ActionCodeOf("btnYpowX"), FunctionCodeOf("^")},
    {ActionCodeOf("btnXpow2"), FunctionCodeOf("^2")},
    {ActionCodeOf("btn1perX"), FunctionCodeOf("1/")},
    {ActionCodeOf("btnSqrt"), FunctionCodeOf("Sqrt")},
    {ActionCodeOf("btnXRoot"), FunctionCodeOf("RootN")},
    {ActionCodeOf("btnLn"), FunctionCodeOf("Ln")},
    {64, FunctionCodeOf("Lnp1")},
    {ActionCodeOf("btnLog"), FunctionCodeOf("Log10")},
    {ActionCodeOf("btnALog"), FunctionCodeOf("ALog")},
    {ActionCodeOf("btnExp"), FunctionCodeOf("Exp")},
    {66, FunctionCodeOf("Expm")},
    {ActionCodeOf("btnSin"), FunctionCodeOf("Sin")},
    {ActionCodeOf("btnSinH"), FunctionCodeOf("SinH")},
    {ActionCodeOf("btnASin"), FunctionCodeOf("ASin")},
    {ActionCodeOf("btnArgSH"), FunctionCodeOf("ASinH")},
    {ActionCodeOf("btnCos"), FunctionCodeOf("Cos")},
    {ActionCodeOf("btnCosH"), FunctionCodeOf("CosH")},
    {ActionCodeOf("btnACos"), FunctionCodeOf("ACos")},
    {ActionCodeOf("btnArgCH"), FunctionCodeOf("ACosH")},
    {ActionCodeOf("btnTan"), FunctionCodeOf("Tan")},
    {ActionCodeOf("btnTahH"), FunctionCodeOf("TanH")},
    {ActionCodeOf("btnATan"), FunctionCodeOf("ATan")},
    {ActionCodeOf("btnArgTH"), FunctionCodeOf("ATanH")},
    {ActionCodeOf("btnCTan"), FunctionCodeOf("Ctg")},
    {ActionCodeOf("btnCTanH"), FunctionCodeOf("CtgH")},
    {ActionCodeOf("btnACTan"), FunctionCodeOf("ACtg")},
    {ActionCodeOf("btnArgCTH"), FunctionCodeOf("ACtgH")},
    {85, FunctionCodeOf("Sec")},
    {87, FunctionCodeOf("SecH")},
    {86, FunctionCodeOf("ASec")},
    {88, FunctionCodeOf("ASecH")},
    {89, FunctionCodeOf("Csc")},
    {91, FunctionCodeOf("CscH")},
    {90, FunctionCodeOf("ACsc")},
    {92, FunctionCodeOf("ACscH")},
    {ActionCodeOf("btnDeg2Rad"), FunctionCodeOf("Deg2Rad")},
    {ActionCodeOf("btnRad2Deg"), FunctionCodeOf("Rad2Deg")},
    {170, FunctionCodeOf("R2C")},
    {ActionCodeOf("btnArg"), FunctionCodeOf("Arg")},
    {ActionCodeOf("btnConj"), FunctionCodeOf("Conj")},
    {ActionCodeOf("btnNorm"), FunctionCodeOf("Norm")},
    {45, FunctionCodeOf("Polar")},
    {ActionCodeOf("btnRe"), FunctionCodeOf("Re")},
    {ActionCodeOf("btnIm"), FunctionCodeOf("Im")},
    {175, FunctionCodeOf("Ip")},
    {174, FunctionCodeOf("Fp")},
    {ActionCodeOf("btnEq"), FunctionCodeOf("==")},
    {ActionCodeOf("btnNEq"), FunctionCodeOf("<>")},
    {ActionCodeOf("btnLess"), FunctionCodeOf("<")},
    {ActionCodeOf("btnLessEq"), FunctionCodeOf("<=")},
    {ActionCodeOf("btnGreat"), FunctionCodeOf(">")},
    {ActionCodeOf("btnGreatEq"), FunctionCodeOf(">=")},
    {144, FunctionCodeOf("And")},
    {145, FunctionCodeOf("Or")},
    {146, FunctionCodeOf("Xor")},
    {147, FunctionCodeOf("Not")},
    {148, FunctionCodeOf("Div")},
    {149, FunctionCodeOf("Mod")},
    {150, FunctionCodeOf("Slb")},
    {151, FunctionCodeOf("Srb")},
    {152, FunctionCodeOf("Rlb")},
    {153, FunctionCodeOf("Rrb")},
    {165, FunctionCodeOf("Cross")},
    {164, FunctionCodeOf("Dot")},
    {167, FunctionCodeOf("R2V2")},
    {168, FunctionCodeOf("R2V3")},
    {166, FunctionCodeOf("Length")},
    {ActionCodeOf("btnConvert"), FunctionCodeOf("Conv")},
    {ActionCodeOf("btnSum"), FunctionCodeOf("Sum")},
    {ActionCodeOf("btnAvg"), FunctionCodeOf("Avg")},
    {ActionCodeOf("btnMin"), FunctionCodeOf("Min")},
    {ActionCodeOf("btnMax"), FunctionCodeOf("Max")},
    {ActionCodeOf("btn2Bin"), FunctionCodeOf("Bin")},
    {ActionCodeOf("btn2Dec"), FunctionCodeOf("Dec")},
    {ActionCodeOf("btn2Hex"), FunctionCodeOf("Hex")},
    {ActionCodeOf("btn2Oct"), FunctionCodeOf("Oct")},
    {227, FunctionCodeOf("IsPrime")},
    {228, FunctionCodeOf("Gamma")},
    {229, FunctionCodeOf("Psi")},
    {ActionCodeOf("btnEval"), FunctionCodeOf("Eval")},
    {ActionCodeOf("btnNum"), FunctionCodeOf("Num")},
    {ActionCodeOf("btnDeriv"), FunctionCodeOf("Deriv")},
    {ActionCodeOf("btnDervx"), FunctionCodeOf("Dervx")},
    {ActionCodeOf("btnInteg"), FunctionCodeOf("Integ")},
    {ActionCodeOf("btnIntvx"), FunctionCodeOf("Intvx")},
    {ActionCodeOf("btnIntegN"), FunctionCodeOf("Intgn")},
    {159, FunctionCodeOf("Solve")},
    {160, FunctionCodeOf("Solvx")},
    {kCodeCeil, FunctionCodeOf("Ceil")},
    {kCodeComb, FunctionCodeOf("Comb")},
    {kCodeFloor, FunctionCodeOf("Floor")},
    {kCodeGcd, FunctionCodeOf("Gcd")},
    {kCodeLcm, FunctionCodeOf("Lcm")},
    {kCodeLog2, FunctionCodeOf("Log2")},
    {kCodePerm, FunctionCodeOf("Perm")},
    {kCodeRoundCall, FunctionCodeOf("Round")},
};

// The row of an action code, or null.
constexpr const RpnOperationRow* RpnOperationOf(ActionCode code) {
    // A linear scan in table order: the cost grows with the table, and the first match wins.
    for (const RpnOperationRow& row : kRpnOperationTable) {
        if (row.action == code) return &row;
    }
    // Null for any code without a row. For example, kCodeRound (241), the RND item of the real
    // menu, has no row and gives null, while kCodeRoundCall (249) has a row that runs Round.
    // Menu-opening codes such as kCodeBitsMenu also give null.
    return nullptr;
}
