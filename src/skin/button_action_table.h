/*
 * Holds every skin button action as one constant array of ButtonAction rows, closed by a "?" row
 * with code 0, so that constant expressions and run-time code read the same data. When the header
 * is compiled, two consteval checks run over the array inside static_asserts: one bounds the field
 * lengths and confirms the terminator sits at index kButtonActionCount, and the other rejects
 * repeated names. ActionCodeOf searches the rows during compilation and turns an unknown name into
 * a build error. The three run-time lookups declared at the end scan the same rows in order at run
 * time. Codes may repeat from row to row; names may not.
 */
#pragma once
// The button action table: every action a skin button can name in its Action1/2/3 keys,
// with its code and a short description. The names are part of the skin file format and
// keep their historical spellings (btnTahH, btnKlamry, btnQuotas). Several names may share
// one code; searches run in table order and find the first row.
//
// The table is constexpr so that other modules can name codes at compile time:
//     case ActionCodeOf("btnEnter"):

#include <string_view>

#include "skin/action_code.h"

// Every field is initialized from a string literal, so the views point at static storage, and the
// table itself is a namespace-scope constant; rows and the pointers the finders return stay valid
// for the whole run.
struct ButtonAction {
    // Compared byte for byte, so "btnadd" matches nothing; RowsFit also rejects an empty name, not
    // only one longer than 31 characters.
    std::string_view name;  // at most 31 characters
    // Not unique: aliases such as "btnAdd" and "btn+" both carry 40. Zero belongs only to the
    // terminator and means "no action" elsewhere. btn0 to btn9 use 1 to 10, the same codes
    // AlphaCharCode gives '0' to '9'. btnX's 34 is also the ALPHA code of 'X', the only row in the
    // letter range 11 to 36.
    ActionCode code;
    // Lines are separated by '\n', and the 99-character limit counts those newlines. The
    // terminator's description is empty, which RowsFit accepts because it checks only the upper
    // bound. Several rows hold just "N/A".
    std::string_view description;  // one to three lines, at most 99 characters
};

// Must equal the number of rows before "?". The array has kButtonActionCount + 1 elements, so a
// count that is too large leaves trailing rows value-initialized with empty names, which RowsFit
// rejects. A count that is too small leaves more initializers than elements, which does not
// compile.
inline constexpr int kButtonActionCount = 178;

// 178 rows, then the terminating row "?" with code 0.
inline constexpr ButtonAction kButtonActionTable[kButtonActionCount + 1] = {
    {"btn0", 1, "Press to input '0'"},
    {"btn1", 2, "Press to input '1'"},
    {"btn2", 3, "Press to input '2'"},
    {"btn3", 4, "Press to input '3'"},
    {"btn4", 5, "Press to input '4'"},
    {"btn5", 6, "Press to input '5'"},
    {"btn6", 7, "Press to input '6'"},
    {"btn7", 8, "Press to input '7'"},
    {"btn8", 9, "Press to input '8'"},
    {"btn9", 10, "Press to input '9'"},
    {"btnDot", 37, "Press to input '.' sign"},
    {"btnSeparator", 221, "Press to input ',' sign"},
    {"btnEnter", 54, "Press to accept inputed value"},
    {"btnCancel", 214, "Press to cancel operation"},
    {"btnBackSpace", 55, "Press to delete character\nbefore cursor."},
    {"btnDel", 56, "Press to delete character\nunder cursor"},
    {"btnClear", 57, "Press to clear input line and history"},
    {"btnClose", 58, "Press to close calculator"},
    {"btnAdd", 40, "Algebraic: input '+' sign for addition\nRPN: make addition"},
    {"btn+", 40, "Algebraic: input '+' sign for addition\nRPN: make addition"},
    {"btnSub", 41, "Algebraic: input '-' sign for subtraction\nRPN: make subtraction"},
    {"btn-", 41, "Algebraic: input '-' sign for subtraction\nRPN: make subtraction"},
    {"btnMul", 42, "Algebraic: input '*' sign for multiplication\nRPN: make multiplication"},
    {"btn*", 42, "Algebraic: input '*' sign for multiplication\nRPN: make multiplication"},
    {"btnDiv", 43, "Algebraic: input '/' sign for division\nRPN: make division"},
    {"btn/", 43, "Algebraic: input '/' sign for division\nRPN: make division"},
    {"btnPercent", 223,
     "Algebraic: input '%' sign for calculate percents\nRPN: calculate percents"},
    {"btn%", 223, "Algebraic: input '%' sign for calculate percents\nRPN: calculate percents"},
    {"btnPercentT", 224,
     "Algebraic: input '%' sign for calculate percents\nRPN: calculate percents"},
    {"btnPercentCH", 225,
     "Algebraic: input '%' sign for calculate percents\nRPN: calculate percents"},
    {"btnFactorial", 226,
     "Algebraic: input '!' sign for factorial calculation\nRPN: calculate factorial"},
    {"btn!", 226, "Algebraic: input '!' sign for factorial calculation\nRPN: calculate factorial"},
    {"btnSet", 222, "Algebraic: input '=' sign for assign value\nto existing variable"},
    {"btn=", 222, "Algebraic: input '=' sign for assign value\nto existing variable"},
    {"btnF1", 115, "Function key no.1"},
    {"btnF2", 116, "Function key no.2"},
    {"btnF3", 117, "Function key no.3"},
    {"btnF4", 118, "Function key no.4"},
    {"btnF5", 119, "Function key no.5"},
    {"btnF6", 120, "Function key no.6"},
    {"btnApps", 101, "Press to call menu\nwith applications"},
    {"btnMode", 102, "Press to change working mode\nand working options"},
    {"btnTool", 103, "N/A"},
    {"btnVar", 104, "Press to call menu\nwith defined variables"},
    {"btnSto", 105, "Store value in a variable"},
    {"btnNxt", 106, "N/A"},
    {"btnPlot", 237, "N/A"},
    {"btnHist", 96, "Press to activate history access mode"},
    {"btnCmd", 97, "N/A"},
    {"btnCat", 98, "Press to call menu with all available\nfunctions/operators"},
    {"btnEqw", 99, "N/A"},
    {"btnSymb", 100, "N/A"},
    {"btnEval", 217, "Evaluate expression"},
    {"btnNum", 218, "Evaluate expression to a number"},
    {"btnNeg", 38, "Algebraic: input sign '-'\nRPN: press to change sign of value"},
    {"btnX", 34, "Algebraic: press to call X variable"},
    {"btn1perX", 59, "Algebraic: press to input '1/'\nRPN: calculate inversion"},
    {"btnYpowX", 93, "Algebraic: input '^' sign for power\nRPN: raise to power"},
    {"btnExp", 65, "Calculate exponential function EXP(x)"},
    {"btnLn", 63, "Calculate natural logarithm LN(x)"},
    {"btnSqrt", 60, "Calculate square root SQRT(x)"},
    {"btnXpow2", 124, "Calculate square of value"},
    {"btnXRoot", 61, "Calculate n-th root of value"},
    {"btnSin", 69, "Calculate sine SIN(x)"},
    {"btnASin", 73, "Calculate arc sine ASIN(x)"},
    {"btnSinH", 77, "Calculate hyperbolic sine SINH(x)"},
    {"btnArgSH", 81, "Calculate inverse hyperbolic sine ASINH(x)"},
    {"btnCos", 70, "Calculate cosine COS(x)"},
    {"btnACos", 74, "Calculate arc cosine ACOS(x)"},
    {"btnCosH", 78, "Calculate hyperbolic cosine COSH(x)"},
    {"btnArgCH", 82, "Calculate inverse hyperbolic cosine ACOSH(x)"},
    {"btnTan", 71, "Calculate tangent TAN(x)"},
    {"btnATan", 75, "Calculate arc tangent ATAN(x)"},
    {"btnTahH", 79, "Calculate hyperbolic tangent TANH(x)"},
    {"btnArgTH", 83, "Calculate inverse hyperbolic tangent ATANH(x)"},
    {"btnDeriv", 154, "Calculate derivative DERIV(func,var)"},
    {"btnDervx", 155, "N/A"},
    {"btnInteg", 156, "N/A"},
    {"btnIntvx", 157, "N/A"},
    {"btnIntegN", 158, "Calculate integration using\nSimpson method INTS(func,var,from,to)"},
    {"btnCTan", 72, "Calculate cotangent"},
    {"btnACTan", 76, "Calculate arc cotangent"},
    {"btnCTanH", 80, "Calculate hyperbolic cotangent"},
    {"btnArgCTH", 84, "Calculate inverse hyperbolic cotangent"},
    {"btnEex", 94, "Input sign 'E' to indicate exponential\nformat of number"},
    {"btnALog", 67, "Calculate power of ten"},
    {"btnLog", 62, "Calculate common logarithm LOG(x)"},
    {"btnArg", 44, "Calculate argument of complex number"},
    {"btnConj", 46, "Calculate complex conjugate"},
    {"btnInv", 48, "Calculate inverse of value"},
    {"btnNorm", 47, "Calculate norm of vector"},
    {"btnAbs", 68, "Calculate absolute value ABS(x)"},
    {"btnRoLBrace", 126, "Input '(' sign"},
    {"btn(", 126, "Input '(' sign"},
    {"btnRoRBrace", 127, "Input ')' sign"},
    {"btn)", 127, "Input ')' sign"},
    {"btnSqLBrace", 129, "Input '[' sign"},
    {"btn[", 129, "Input '[' sign"},
    {"btnSqRBrace", 130, "Input ']' sign"},
    {"btn]", 130, "Input ']' sign"},
    {"btnRndBracket", 128, "Input round brackets"},
    {"btnRndBraces", 128, "Input round brackets"},
    {"btn()", 128, "Input round brackets"},
    {"btnSqrBracket", 131, "Input square brackets\n(indicate vector)"},
    {"btnSqrBraces", 131, "Input square brackets\n(indicate vector)"},
    {"btn[]", 131, "Input square brackets\n(indicate vector)"},
    {"btnKlamry", 134, "Input curly braces\n(indicate complex number)"},
    {"btn{}", 134, "Input curly braces\n(indicate complex number)"},
    {"btnAbsBracket", 133, "Input absolute value bars"},
    {"btn||", 133, "Input absolute value bars"},
    {"btnAbsBrace", 132, "Input '|' sign"},
    {"btn|", 132, "Input '|' sign"},
    {"btnQuotas", 135, "Input quotation marks\n(indicate string)"},
    {"btnExpression", 136, "Input expression marks"},
    {"btnUnderscore", 137, "Input '_' sign\n(join value with unit of measure)"},
    {"btn_", 137, "Input '_' sign\n(join value with unit of measure)"},
    {"btnEq", 138, "Input '==' sign"},
    {"btnNEq", 139, "Input '<>' sign"},
    {"btnLess", 140, "Input '<' sign"},
    {"btnLessEq", 141, "Input '<=' sign"},
    {"btnGreat", 142, "Input '>' sign"},
    {"btnGreatEq", 143, "Input '>=' sign"},
    {"btnSum", 49, "Algebraic: call SUM() function\nMake SUM operation on values on stack"},
    {"btnAvg", 51, "Algebraic: call AVG() function\nMake AVG operation on values on stack"},
    {"btnMax", 53, "Algebraic: call MAX() function\nMake MAX operation on values on stack"},
    {"btnMin", 52, "Algebraic: call MIN() function\nMake MIN operation on values on stack"},
    {"btnSpace", 95, "Input space"},
    {"btnPi", 169, "Input constant Pi"},
    {"btnComplexI", 171, "Input imaginary unit i"},
    {"btnRe", 172, "Calculate real part of complex number"},
    {"btnIm", 173, "Calculate imaginary part of complex number"},
    {"btnMathMenu", 197, "Open menu with math functions"},
    {"btnRealMenu", 201, "Open menu with real functions"},
    {"btnComplexMenu", 202, "Open menu with complex functions"},
    {"btnCalcMenu", 206, "Open menu with calculus functions"},
    {"btnAlgMenu", 207, "Open menu with algebra functions"},
    {"btnSolveMenu", 209, "Open menu with solver functions"},
    {"btnHash", 176, "Input # sign to indicate binary,\noctal or hexadecimal format"},
    {"btn2Hex", 177, "Convert number to hexadecimal format\n(ex. #hF56DA)"},
    {"btn2Oct", 178, "Convert number to octal format\n(ex. #o1777)"},
    {"btn2Bin", 179, "Convert number to binary format\n(ex. #b1011)"},
    {"btn2Dec", 180, "Convert number to decimal format"},
    {"btnBaseMenu", 200, "Open menu with base\nconversion functions"},
    {"btnDeg2Rad", 186, "Convert degrees to radians"},
    {"btnRad2Deg", 187, "Convert radians to degrees"},
    {"btnDeg", 188, "Switch angle unit to degrees"},
    {"btnRad", 189, "Switch angle unit to radians"},
    {"btnDegRad", 190, "Toggle angle unit\nbetween degrees and radians"},
    {"btnHyperMenu", 199, "Open menu with hyperbolic functions"},
    {"btnTrigMenu", 198, "Open menu with trigonometric functions"},
    {"btnUnitsMenu", 196, "Call menu with available units\nof measure"},
    {"btnConvert", 191, "Convert given value with unit to\nselected unit of measure"},
    {"btnConstants", 192, "Open library of physical constants"},
    {"btnFinance", 194, "TVM Solver"},
    {"btnDefVar", 161, "Declare user variable"},
    {"btnDelVar", 162, "Delete user variable"},
    {"btnDefAssign", 163, "Assign value to variable"},
    {"btnEdit", 219, "Edit selected value"},
    {"btnCopy", 232, "Copy to clipboard"},
    {"btnPaste", 233, "Paste from clipboard"},
    {"btnUndo", 234, "Undo last operation"},
    {"btnEcho", 230, "Copy to input line"},
    {"btnDrop", 231, "Drop selected value from stack"},
    {"btnSwap", 235, "Swap selected value and value below"},
    {"btn2Top", 236, "Put selected value to\ntop of the stack"},
    {"btnAns", 125, "Alg. only: Use to call result\nof previous calculation\n(ex. ANS(2) )"},
    {"btnMode1", 122, "Press to switch to Mode 1"},
    {"btnMode2", 123, "Press to switch to Mode 2"},
    {"btnAlpha", 121, "Press to switch to Alpha Mode"},
    {"btnUp", 107, "Alg.: move cursor up in history mode\nRPN: move cursor up in stack"},
    {"btnDown", 108, "Alg.: move cursor down in history mode\nRPN: move cursor down in stack"},
    {"btnLeft", 109, "Move cursor to left in input line"},
    {"btnRight", 110, "Move cursor to right in input line"},
    {"btnHome", 111, "Move cursor to beginning of input line"},
    {"btnEnd", 112, "Move cursor to end of input line"},
    {"btnMinimize", 220, "Minimize calculator to icon\nin the system tray"},
    {"btnUser", 239, "N/A"},
    {"btnEntry", 240, "N/A"},
    {"?", 0, ""},
};

namespace button_action_detail {
// Rows must fit the fixed-size fields skins and tools were written against.
consteval bool RowsFit() {
    // The range loop covers the terminator too; its name "?" is non-empty and its empty
    // description passes, so only real rows can fail here.
    for (const ButtonAction& row : kButtonActionTable) {
        if (row.name.empty() || row.name.size() > 31 || row.description.size() > 99) return false;
    }
    // Requiring the "?"/0 row exactly at index kButtonActionCount is what ties the count constant
    // to the initializer list.
    return kButtonActionTable[kButtonActionCount].name == "?" &&
           kButtonActionTable[kButtonActionCount].code == 0;
}
// Evaluated while the header compiles, so an over-long or empty name breaks the build in every
// file that includes it, rather than showing up when a skin is loaded.
static_assert(RowsFit(), "a button action row is too long or the terminator is missing");

// A repeated name would make its later row unreachable.
consteval bool NamesAreUnique() {
    // Both loops stop before the terminator, so "?" is never compared. For 178 rows that is 178 ×
    // 177 / 2 = 15,753 comparisons, all done at compile time. Codes are deliberately left out of
    // this check, since aliases share them.
    for (int i = 0; i < kButtonActionCount; ++i) {
        for (int j = i + 1; j < kButtonActionCount; ++j) {
            if (kButtonActionTable[i].name == kButtonActionTable[j].name) return false;
        }
    }
    return true;
}
// Names must be unique because every search returns the first match; a second row with the same
// name could never be found by name.
static_assert(NamesAreUnique(), "two button action rows have the same name");

// Not constant: reaching it during constant evaluation makes an unknown name a compile error.
inline ActionCode UnknownActionName() {
    // The 0 is never seen through ActionCodeOf. Being consteval, ActionCodeOf is always
    // constant-evaluated, and a call to this non-constexpr function ends that evaluation with an
    // error at the caller's ActionCodeOf expression.
    return 0;
}
}  // namespace button_action_detail

// Code of an action name known at compile time; an unknown name does not compile.
consteval ActionCode ActionCodeOf(std::string_view name) {
    // Same first-match order and same upper bound as the run-time search, so ActionCodeOf("btn+")
    // gives 40, as ButtonActionCode does. ActionCodeOf("?") does not compile, because the
    // terminator is outside the loop.
    for (int i = 0; i < kButtonActionCount; ++i) {
        // Since aliases share codes, two case labels built from aliases of one action, such as
        // "btnAdd" and "btn+", would be duplicate case values and fail to compile in the same
        // switch.
        if (kButtonActionTable[i].name == name) return kButtonActionTable[i].code;
    }
    // Reached only when no row matched, which turns a misspelt name at the call site into a
    // compile error instead of a silent 0.
    return button_action_detail::UnknownActionName();
}

// Name to code: exact, case-sensitive search in table order; 0 for a missing name.
ActionCode ButtonActionCode(std::string_view name);

// The first row with this name, or nullptr (the terminating row is never returned).
const ButtonAction* FindButtonAction(std::string_view name);

// The first row with this code, or nullptr; code 0 has no row.
const ButtonAction* FindButtonActionByCode(ActionCode code);
