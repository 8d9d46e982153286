#pragma once
// The stack function table: one row per operator and named function, in the order the
// name look-up searches. Each row carries everything the dispatcher needs: the code, the
// name as typed, the argument count, the computation and the errors its failures raise;
// the further names the look-up accepts; whether a symbolic argument composes; and, for
// the elementary functions, their real and complex forms and angle handling. A function's
// name is written once, here; other code names a code at compile time:
//     case FunctionCodeOf("Sin"):

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/elementary_forms.h"
#include "engine/function_library.h"
#include "engine/stack_errors.h"
#include "numeric/complex_functions.h"

// Argument count of a function that takes the whole stack.
inline constexpr int32_t kWholeStack = -1;

// The longest name or alias (names were fixed 20-byte fields).
inline constexpr std::size_t kMaxFunctionNameLength = 19;

struct FunctionRow {
    int32_t code;
    std::string_view name;  // a literal, so name.data() is a C string
    int32_t argCount;       // kWholeStack for the statistics functions
    // Null for the reserved names nothing computes; such a code answers "Unknown stack
    // function!" and keeps its arguments.
    FunctionCompute compute;
    // Raised when the computation gives an empty cell without raising its own error.
    int32_t emptyError;
    // Raised when the computation gives a cell whose valid byte is 0.
    int32_t invalidError;
    // Further names the look-up finds, separated by blanks ("root xroot").
    std::string_view aliases = {};
    // A symbolic argument gives the expression "Name(argument)".
    bool composes = false;
    // Only on the rows computed by ComputeElementary.
    ElementaryForms elementary = {};

    constexpr FunctionRow Alias(std::string_view names) const {
        FunctionRow row = *this;
        row.aliases = names;
        return row;
    }
    constexpr FunctionRow Composing() const {
        FunctionRow row = *this;
        row.composes = true;
        return row;
    }
    constexpr FunctionRow TakingBool() const {
        FunctionRow row = *this;
        row.elementary.takesBool = true;
        return row;
    }
};

namespace function_rows {

// Short names for the error columns, so that each row stays on one line.
inline constexpr int32_t kNul = kStackNullResult;
inline constexpr int32_t kDiv = kStackDivisionByZero;
inline constexpr int32_t kArg = kStackInvalidArguments;
inline constexpr int32_t kInc = kStackInconsistentArguments;
inline constexpr int32_t kInv = kStackInvalidResult;
inline constexpr int32_t kNot = kStackOperationNotAllowed;

inline constexpr AngleStep kToRadians = AngleStep::ArgumentToRadians;
inline constexpr AngleStep kToDegrees = AngleStep::ResultToDegrees;
inline constexpr AngleStep kNoAngle = AngleStep::None;
inline constexpr RealDomain kAll = RealDomain::All;
inline constexpr RealDomain kNonNegative = RealDomain::NonNegative;
inline constexpr RealDomain kUnitInterval = RealDomain::UnitInterval;
inline constexpr RealDomain kOutsideUnitInterval = RealDomain::OutsideUnitInterval;
inline constexpr RealDomain kFromOne = RealDomain::FromOne;
inline constexpr RealDomain kPositiveToOne = RealDomain::PositiveToOne;

// A one-argument row of the elementary family: its real form (applied on the domain), its
// complex form (null: real arguments only) and what degree mode does to it.
constexpr FunctionRow Elementary(int32_t code, std::string_view name, RealForm real,
                                 ComplexForm complex, AngleStep angle = kNoAngle,
                                 RealDomain domain = kAll) {
    FunctionRow row{code, name, 1, &ComputeElementary, kNul, kInv};
    row.elementary = ElementaryForms{real, domain, complex, angle, false};
    return row;
}

// code, name, argument count, computation, error of an empty result, error of an invalid
// one[, aliases]
inline constexpr FunctionRow kRows[] = {
    {1, "+", 2, &ComputeAdd, kNul, kInv},
    {2, "-", 2, &ComputeSubtract, kNul, kInv},
    {3, "*", 2, &ComputeMultiply, kNul, kInv},
    {4, "/", 2, &ComputeDivide, kDiv, kNot},
    {9, "^", 2, &ComputePower, kNul, kInv},
    {13, "!", 1, &ComputeFactorial, kArg, kInv, "fact"},
    {5, "%", 2, &ComputePercent, kNul, kInv},
    {6, "%T", 2, &ComputePercentOfTotal, kDiv, kInv},
    {7, "%CH", 2, &ComputePercentChange, kDiv, kInv},
    {10, "^2", 1, &ComputeSquare, kNul, kInv},
    {8, "Neg", 1, &ComputeNegate, kNul, kInv},
    {12, "Sign", 1, &ComputeSign, kArg, kInv},
    {16, "Abs", 1, &ComputeAbs, kNul, kInv},
    {11, "1/", 1, &ComputeReciprocal, kDiv, kInv, "inv"},
    Elementary(14, "Sqrt", RealSqrt, Sqrt, kNoAngle, kNonNegative).Composing(),
    {15, "RootN", 2, &ComputeRootN, kNul, kInv, "root xroot"},
    Elementary(17, "Exp", RealExp, Exp),
    // Ln takes every numeric scalar, a BOOL too (Ln of True is 0), but like every function
    // of the family has no result for a value that is no number.
    Elementary(18, "Ln", RealLn, Ln, kNoAngle, kNonNegative).TakingBool(),
    Elementary(19, "Log10", RealLog10, Log10, kNoAngle, kNonNegative).Alias("log"),
    {20, "ALog", 1, &ComputeAntiLog, kNul, kInv},
    Elementary(21, "Lnp1", RealLnp1, nullptr),
    Elementary(22, "Expm", RealExpm, nullptr),
    {91, "R2E", 1, &ComputeToExponentForm, kNul, kInv},
    {92, "E2R", 1, &ComputeToDecimalForm, kNul, kInv},
    Elementary(23, "Sin", RealSin, Sin, kToRadians).Composing(),
    Elementary(24, "SinH", RealSinH, SinH, kToRadians),
    Elementary(25, "ASin", RealASin, ASin, kToDegrees, kUnitInterval).Composing(),
    Elementary(26, "ASinH", RealASinH, ASinH, kToDegrees),
    Elementary(27, "Cos", RealCos, Cos, kToRadians).Composing(),
    Elementary(28, "CosH", RealCosH, CosH, kToRadians),
    Elementary(29, "ACos", RealACos, ACos, kToDegrees, kUnitInterval),
    Elementary(30, "ACosH", RealACosH, ACosH, kToDegrees, kFromOne),
    Elementary(31, "Tan", RealTan, Tan, kToRadians).Composing(),
    Elementary(32, "TanH", RealTanH, TanH, kToRadians),
    Elementary(33, "ATan", RealATan, ATan, kToDegrees),
    Elementary(34, "ATanH", RealATanH, ATanH, kToDegrees, kUnitInterval),
    Elementary(35, "Ctg", RealCtg, Ctg, kToRadians),
    Elementary(36, "CtgH", RealCtgH, CtgH, kToRadians),
    Elementary(37, "ACtg", RealACtg, ACtg, kToDegrees),
    Elementary(38, "ACtgH", RealACtgH, ACtgH, kToDegrees, kOutsideUnitInterval),
    Elementary(39, "Sec", RealSec, Sec, kToRadians),
    Elementary(40, "SecH", RealSecH, SecH, kToRadians),
    Elementary(41, "ASec", RealASec, ASec, kToDegrees, kOutsideUnitInterval),
    Elementary(42, "ASecH", RealASecH, ASecH, kToDegrees, kPositiveToOne),
    Elementary(43, "Csc", RealCsc, Csc, kToRadians),
    Elementary(44, "CscH", RealCscH, CscH, kToRadians),
    Elementary(45, "ACsc", RealACsc, ACsc, kToDegrees, kOutsideUnitInterval),
    Elementary(46, "ACscH", RealACscH, ACscH, kToDegrees),
    {49, "Deg2Rad", 1, &ComputeDeg2Rad, kNul, kInv, "d2r"},
    {50, "Rad2Deg", 1, &ComputeRad2Deg, kNul, kInv, "r2d"},
    {90, "R2C", 2, &ComputeRealsToComplex, kArg, kInv},
    {51, "Re", 1, &ComputeRealPart, kNul, kInv},
    {52, "Im", 1, &ComputeImaginaryPart, kNul, kInv},
    {53, "Arg", 1, &ComputeArgument, kNul, kInv},
    {54, "Conj", 1, &ComputeConjugate, kNul, kInv},
    {56, "Polar", 2, &ComputePolar, kNul, kInv},
    {55, "Norm", 1, &ComputeNorm, kNul, kInv},
    {57, "Ip", 1, &ComputeIntegerPart, kNul, kInv},
    {58, "Fp", 1, &ComputeFractionalPart, kNul, kInv},
    {59, "Sum", kWholeStack, &ComputeSum, kInc, kInv},
    {62, "Avg", kWholeStack, &ComputeAverage, kInc, kInv},
    {61, "Min", kWholeStack, &ComputeMinimum, kInc, kInv},
    {60, "Max", kWholeStack, &ComputeMaximum, kInc, kInv},
    {63, "==", 2, &ComputeEqual, kNul, kInv},
    {64, "<>", 2, &ComputeNotEqual, kNul, kInv},
    {65, ">", 2, &ComputeGreater, kNul, kInv},
    {66, ">=", 2, &ComputeGreaterEqual, kNul, kInv},
    {67, "<", 2, &ComputeLess, kNul, kInv},
    {68, "<=", 2, &ComputeLessEqual, kNul, kInv},
    {69, "Conv", 2, &ComputeConvert, kInc, kInv},
    {70, "Cross", 2, &ComputeCross, kArg, kInv},
    {71, "Dot", 2, &ComputeDot, kArg, kInv},
    {93, "R2V2", 2, &ComputeRealsToVector, kNul, kInv},
    {94, "R2V3", 3, &ComputeRealsToVector, kNul, kInv},
    {72, "Length", 1, &ComputeLength, kNul, kInv},
    {73, "Bin", 1, &ComputeToBinary, kArg, kInv},
    {74, "Dec", 1, &ComputeToDecimal, kArg, kInv},
    {75, "Hex", 1, &ComputeToHex, kArg, kInv},
    {76, "Oct", 1, &ComputeToOctal, kArg, kInv},
    {77, "And", 2, &ComputeAnd, kArg, kInv},
    {78, "Or", 2, &ComputeOr, kArg, kInv},
    {79, "Xor", 2, &ComputeXor, kArg, kInv},
    {80, "Not", 1, &ComputeNot, kArg, kInv},
    {81, "Div", 2, &ComputeDiv, kArg, kInv},
    {82, "Mod", 2, &ComputeMod, kArg, kInv},
    {83, "Slb", 1, &ComputeShiftLeft, kArg, kInv},
    {84, "Srb", 1, &ComputeShiftRight, kArg, kInv},
    {85, "Rlb", 1, &ComputeRotateLeft, kArg, kInv},
    {86, "Rrb", 1, &ComputeRotateRight, kArg, kInv},
    {87, "IsPrime", 1, &ComputeIsPrime, kArg, kInv},
    {88, "Gamma", 1, &ComputeGamma, kArg, kInv},
    {89, "Psi", 1, &ComputePsi, kArg, kInv},
    {106, "PV", 4, &ComputePresentValue, kArg, kInv},
    {107, "PMT", 4, &ComputePayment, kArg, kInv},
    {108, "FV", 4, &ComputeFutureValue, kArg, kInv},
    {95, "Eval", 1, &ComputeEval, kArg, kInv},
    {96, "Num", 1, &ComputeEval, kArg, kInv},
    // The calculus names are reserved: the parser knows them, nothing computes them.
    {97, "Deriv", 2, nullptr, kNul, kInv},
    {98, "Dervx", 1, nullptr, kNul, kInv},
    {99, "Integ", 2, nullptr, kNul, kInv},
    {100, "Intvx", 1, nullptr, kNul, kInv},
    {101, "Intgn", 4, nullptr, kNul, kInv},
    {102, "Solve", 2, nullptr, kNul, kInv},
    {103, "Solvx", 1, nullptr, kNul, kInv},
    {104, "Limit", 3, nullptr, kNul, kInv},
    {105, "Limvx", 2, nullptr, kNul, kInv},
    // Rounding and whole-number functions.
    {109, "Floor", 1, &ComputeFloor, kArg, kInv},
    {110, "Ceil", 1, &ComputeCeil, kArg, kInv},
    {111, "Round", 2, &ComputeRound, kArg, kInv},
    {112, "Gcd", 2, &ComputeGcd, kArg, kInv},
    {113, "Lcm", 2, &ComputeLcm, kArg, kInv},
    {114, "Comb", 2, &ComputeCombinations, kArg, kInv},
    {115, "Perm", 2, &ComputePermutations, kArg, kInv},
    Elementary(116, "Log2", RealLog2, Log2, kNoAngle, kNonNegative),
};

}  // namespace function_rows

// All rows in table order.
inline constexpr std::span<const FunctionRow> kFunctionTable{function_rows::kRows};

namespace function_rows {

constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

// Calls fn(word) for each blank-separated alias of a row until it returns true.
template <class Fn>
constexpr bool AnyAlias(std::string_view aliases, Fn fn) {
    while (!aliases.empty()) {
        const std::size_t blank = aliases.find(' ');
        if (fn(aliases.substr(0, blank))) return true;
        if (blank == std::string_view::npos) break;
        aliases.remove_prefix(blank + 1);
    }
    return false;
}

// Every name and alias of every row, in row order, handed to fn until it returns true.
template <class Fn>
constexpr bool AnyName(Fn fn) {
    for (const FunctionRow& row : kFunctionTable) {
        if (fn(row.name)) return true;
        if (AnyAlias(row.aliases, fn)) return true;
    }
    return false;
}

consteval int32_t HighestCode() {
    int32_t highest = 0;
    for (const FunctionRow& row : kFunctionTable)
        highest = row.code > highest ? row.code : highest;
    return highest;
}

// Codes are positive and unique.
consteval bool CodesAreUnique() {
    for (std::size_t i = 0; i < kFunctionTable.size(); ++i) {
        if (kFunctionTable[i].code < 1) return false;
        for (std::size_t j = i + 1; j < kFunctionTable.size(); ++j) {
            if (kFunctionTable[i].code == kFunctionTable[j].code) return false;
        }
    }
    return true;
}

// No two names or aliases are equal without regard to case (so that each row is found in
// either case rule), none is empty, and each fits the name field.
consteval bool NamesAreUnique() {
    int seen = 0;
    return !AnyName([&seen](std::string_view name) {
        if (name.empty() || name.size() > kMaxFunctionNameLength || name.find(' ') != name.npos)
            return true;
        int index = 0;
        const bool twice = AnyName([&](std::string_view other) {
            return index++ < seen && SameIgnoringCase(name, other);
        });
        ++seen;
        return twice;
    });
}

// Argument counts are 1 or more, or the whole stack; a composing function takes one.
// (Function addresses are not compared here: sanitizer builds do not fold them, so the
// elementary columns are checked by the tests.)
consteval bool ArgumentCountsFit() {
    for (const FunctionRow& row : kFunctionTable) {
        if (row.argCount == 0 || row.argCount < kWholeStack) return false;
        if (row.composes && row.argCount != 1) return false;
    }
    return true;
}

static_assert(CodesAreUnique(), "two function rows share a code");
static_assert(NamesAreUnique(), "a function name or alias is repeated, empty or too long");
static_assert(ArgumentCountsFit(), "a function row has an impossible argument count");

// Not constant: reaching it during constant evaluation makes an unknown name a compile error.
inline int32_t UnknownFunctionName() {
    return 0;
}

}  // namespace function_rows

// The highest code in the table; codes above it have no row.
inline constexpr int32_t kHighestFunctionCode = function_rows::HighestCode();

// Code of a function name known at compile time (the row's name exactly as the table spells
// it, not an alias); an unknown name does not compile.
consteval int32_t FunctionCodeOf(std::string_view name) {
    for (const FunctionRow& row : kFunctionTable) {
        if (row.name == name) return row.code;
    }
    return function_rows::UnknownFunctionName();
}

// All rows in table order.
constexpr std::span<const FunctionRow> FunctionTable() {
    return kFunctionTable;
}

// The row of a code, or null when the code is not in the table.
const FunctionRow* FunctionRowForCode(int32_t code);

// Whether the text names the row by its name or one of its aliases. Without exact case both
// are compared in upper case; with it a table name matches when it equals the text exactly
// or when its upper-case form does.
bool FunctionRowHasName(const FunctionRow& row, std::string_view text, bool exactCase);

// Index of the first row that the text names (by name or alias), or -1.
int FindFunctionRow(const char* name, bool exactCase);

// The first row that the text names (by name or alias), or null.
const FunctionRow* FindFunctionByName(std::string_view name, bool exactCase);
