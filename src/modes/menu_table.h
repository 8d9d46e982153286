#pragma once
// The menu table: every LCD menu an action code opens, with its title and its items
// (label -> action code) in the order they are listed. Choosing an item hands its code to
// the application's action handler as if its button had been pressed, so an item does
// whatever its code does where it lands: opens another menu, starts an application,
// changes a setting, inserts text on the algebraic line or runs a function in RPN.
//
// The catalogue (built from the function-text table) and the units menus (built from the
// unit tables) are made at run time and are not listed here.

#include <span>
#include <string_view>

#include "modes/screen_codes.h"
#include "skin/action_code.h"
#include "skin/button_action_table.h"

struct MenuItemRow {
    std::string_view label;
    ActionCode code;
};

// Which item a menu opens on, besides the first.
enum class MenuPreselect {
    None,
    WhenRpn,      // the RPN screen is the working mode
    WhenDegrees,  // the stack's angle mode is degrees
};

struct MenuRow {
    ActionCode opener;
    ActionCode alsoOpener;  // a second code that opens the same menu, 0 when none
    std::string_view title;
    std::span<const MenuItemRow> items;
    MenuPreselect preselect = MenuPreselect::None;
    int preselectItem = 0;  // the item selected when the preselect condition holds
};

namespace menu_items {

inline constexpr MenuItemRow kApplications[] = {
    {"1.CONSTANTS LIBRARY", ActionCodeOf("btnConstants")},
    {"2.VARIABLES LIST", ActionCodeOf("btnVar")},
    {"3.TIME VALUE OF MONEY", ActionCodeOf("btnFinance")},
    {"4.UNIT CONVERTER", kCodeUnitConverter},
    {"  MATHEMATICS...", ActionCodeOf("btnMathMenu")},
};

inline constexpr MenuItemRow kConfiguration[] = {
    {"1.WORKING MODE", kCodeWorkingModesMenu},
    {"2.DECIMAL PRECISION", kCodeDecimalPrecision},
    {"3.ANGLE MEASURE", kCodeAngleMenu},
};

inline constexpr MenuItemRow kWorkingModes[] = {
    {"ALGEBRAIC", kCodeAlgebraicMode},
    {"RPN", kCodeRpnMode},
};

inline constexpr MenuItemRow kAngleMeasure[] = {
    {"RADIAN", kCodeAngleRadians},
    {"DEGREE", kCodeAngleDegrees},
};

inline constexpr MenuItemRow kMath[] = {
    {"1.REAL...", ActionCodeOf("btnRealMenu")},
    {"2.COMPLEX...", ActionCodeOf("btnComplexMenu")},
    {"3.UNITS...", ActionCodeOf("btnUnitsMenu")},
    {"4.BASE...", ActionCodeOf("btnBaseMenu")},
    {"5.BITS...", kCodeBitsMenu},
    {"6.LOGICAL...", kCodeLogicMenu},
    {"7.VECTOR...", kCodeVectorMenu},
    {"8.TRIGONOMETRIC...", ActionCodeOf("btnTrigMenu")},
    {"9.HYPERBOLIC...", ActionCodeOf("btnHyperMenu")},
};

inline constexpr MenuItemRow kReal[] = {
    {"0.MATH...", ActionCodeOf("btnMathMenu")},
    {"1.%", ActionCodeOf("btnPercent")},
    {"2.%CH", ActionCodeOf("btnPercentCH")},
    {"3.%T", ActionCodeOf("btnPercentT")},
    {"4.MIN", ActionCodeOf("btnMin")},
    {"5.MAX", ActionCodeOf("btnMax")},
    {"6.ABS", ActionCodeOf("btnAbs")},
    {"7.SIGN", 39},
    {"8.IP", 175},
    {"9.FP", 174},
    {"RND", kCodeRound},
    {"D->R", ActionCodeOf("btnDeg2Rad")},
    {"R->D", ActionCodeOf("btnRad2Deg")},
};

inline constexpr MenuItemRow kComplex[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")},
    {"1.i", ActionCodeOf("btnComplexI")},
    {"2.ARG()", ActionCodeOf("btnArg")},
    {"3.CONJ()", ActionCodeOf("btnConj")},
    {"4.IM()", ActionCodeOf("btnIm")},
    {"5.NORM()", ActionCodeOf("btnNorm")},
    {"6.POLAR()", 45},
    {"7.RE()", ActionCodeOf("btnRe")},
    {"8.R2C()", 170},
};

inline constexpr MenuItemRow kBase[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")}, {"1.#", ActionCodeOf("btnHash")},
    {"2.BIN()", ActionCodeOf("btn2Bin")},     {"3.DEC()", ActionCodeOf("btn2Dec")},
    {"4.HEX()", ActionCodeOf("btn2Hex")},     {"5.OCT()", ActionCodeOf("btn2Oct")},
};

inline constexpr MenuItemRow kBits[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")},
    {"1.AND", 144},
    {"2.OR", 145},
    {"3.XOR", 146},
    {"4.NOT", 147},
    {"5.RLB", 152},
    {"6.RRB", 153},
    {"7.SLB", 150},
    {"8.SRB", 151},
};

inline constexpr MenuItemRow kLogic[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")}, {"1. ==", ActionCodeOf("btnEq")},
    {"2. <>", ActionCodeOf("btnNEq")},        {"3. >", ActionCodeOf("btnGreat")},
    {"4. >=", ActionCodeOf("btnGreatEq")},    {"5. <", ActionCodeOf("btnLess")},
    {"6. <=", ActionCodeOf("btnLessEq")},
};

inline constexpr MenuItemRow kVector[] = {
    {"0.MATH...", ActionCodeOf("btnMathMenu")},
    {"1.ABS()", ActionCodeOf("btnAbs")},
    {"2.DOT()", 164},
    {"3.CROSS()", 165},
    {"4.R2V2()", 167},
    {"5.R2V3()", 168},
};

inline constexpr MenuItemRow kTrigonometric[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")}, {"HYPERBOLIC...", ActionCodeOf("btnHyperMenu")},
    {"ACOS()", ActionCodeOf("btnACos")},      {"ACSC()", 90},
    {"ACTG()", ActionCodeOf("btnACTan")},     {"ASEC()", 86},
    {"ASIN()", ActionCodeOf("btnASin")},      {"ATAN()", ActionCodeOf("btnATan")},
    {"COS()", ActionCodeOf("btnCos")},        {"CSC()", 89},
    {"CTG()", ActionCodeOf("btnCTan")},       {"SEC()", 85},
    {"SIN()", ActionCodeOf("btnSin")},        {"TAN()", ActionCodeOf("btnTan")},
};

inline constexpr MenuItemRow kHyperbolic[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")}, {"TRIGONOMETRIC...", ActionCodeOf("btnTrigMenu")},
    {"ACOSH()", ActionCodeOf("btnArgCH")},    {"ACSCH()", 92},
    {"ACTGH()", ActionCodeOf("btnArgCTH")},   {"ASECH()", 88},
    {"ASINH()", ActionCodeOf("btnArgSH")},    {"ATANH()", ActionCodeOf("btnArgTH")},
    {"COSH()", ActionCodeOf("btnCosH")},      {"CSCH()", 91},
    {"CTGH()", ActionCodeOf("btnCTanH")},     {"SECH()", 87},
    {"SINH()", ActionCodeOf("btnSinH")},      {"TANH()", ActionCodeOf("btnTahH")},
};

inline constexpr MenuItemRow kCalculus[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")},
    {"DERIV & INTEG ...", kCodeDerivIntegMenu},
};

inline constexpr MenuItemRow kDerivInteg[] = {
    {"CALCULUS...", ActionCodeOf("btnCalcMenu")}, {"DERIV", ActionCodeOf("btnDeriv")},
    {"DERVX", ActionCodeOf("btnDervx")},          {"INTEG", ActionCodeOf("btnInteg")},
    {"INTVX", ActionCodeOf("btnIntvx")},          {"INTEGN", ActionCodeOf("btnIntegN")},
};

inline constexpr MenuItemRow kAlgebra[] = {
    {"MATH...", ActionCodeOf("btnMathMenu")},
};

inline constexpr MenuItemRow kSolve[] = {
    {"SOLVE", 159},
    {"SOLVX", 160},
};

}  // namespace menu_items

inline constexpr MenuRow kMenuTable[] = {
    {ActionCodeOf("btnApps"), 0, "*** APPLICATIONS ***", menu_items::kApplications},
    {ActionCodeOf("btnMode"), kCodeConfigurationMenu, "*** CONFIGURATION ***",
     menu_items::kConfiguration},
    {kCodeWorkingModesMenu, 0, "*** WORKING MODES ***", menu_items::kWorkingModes,
     MenuPreselect::WhenRpn, 1},
    {kCodeAngleMenu, 0, "*** ANGLE MEASURE ***", menu_items::kAngleMeasure,
     MenuPreselect::WhenDegrees, 1},
    {ActionCodeOf("btnMathMenu"), 0, "*** MATH MENU ***", menu_items::kMath},
    {ActionCodeOf("btnRealMenu"), 0, "*** REAL MENU ***", menu_items::kReal},
    {ActionCodeOf("btnComplexMenu"), 0, "*** COMPLEX MENU ***", menu_items::kComplex},
    {ActionCodeOf("btnBaseMenu"), 0, "*** BASE MENU ***", menu_items::kBase},
    {kCodeBitsMenu, 0, "*** BITS MENU ***", menu_items::kBits},
    {kCodeLogicMenu, 0, "*** LOGIC MENU ***", menu_items::kLogic},
    {kCodeVectorMenu, 0, "*** VECTOR MENU ***", menu_items::kVector},
    {ActionCodeOf("btnTrigMenu"), 0, "*** TRIGONOMETRIC ***", menu_items::kTrigonometric},
    {ActionCodeOf("btnHyperMenu"), 0, "*** HYPERBOLIC ***", menu_items::kHyperbolic},
    {ActionCodeOf("btnCalcMenu"), 0, "CALCULUS MENU", menu_items::kCalculus},
    {kCodeDerivIntegMenu, 0, "DERIV & INTEG MENU", menu_items::kDerivInteg},
    {ActionCodeOf("btnAlgMenu"), 0, "ALG MENU", menu_items::kAlgebra},
    {ActionCodeOf("btnSolveMenu"), 0, "SOLVE MENU", menu_items::kSolve},
};

// The menu a code opens, or null.
constexpr const MenuRow* MenuForCode(ActionCode code) {
    if (code == 0) return nullptr;
    for (const MenuRow& menu : kMenuTable) {
        if (menu.opener == code || menu.alsoOpener == code) return &menu;
    }
    return nullptr;
}

namespace menu_table_checks {

// Every menu has items, a preselected item that exists, no code opening two menus, and no
// item whose code is 0 (which would close the menu as a cancel does).
constexpr bool TableIsSound() {
    for (const MenuRow& menu : kMenuTable) {
        if (menu.items.empty() || menu.title.empty()) return false;
        if (menu.preselectItem < 0 || menu.preselectItem >= static_cast<int>(menu.items.size()))
            return false;
        if (MenuForCode(menu.opener) != &menu) return false;
        if (menu.alsoOpener != 0 && MenuForCode(menu.alsoOpener) != &menu) return false;
        for (const MenuItemRow& item : menu.items) {
            if (item.code == 0 || item.label.empty()) return false;
        }
    }
    return true;
}
static_assert(TableIsSound(), "menu table rows must be complete and unambiguous");

}  // namespace menu_table_checks
