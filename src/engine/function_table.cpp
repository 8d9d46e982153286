#include "engine/function_table.h"

#include <array>
#include <cstring>

#include "engine/function_library.h"
#include "engine/stack_errors.h"
#include "support/calc_string.h"

namespace {

// Short names for the error columns, so that each row stays on one line.
constexpr int32_t kNul = kStackNullResult;
constexpr int32_t kDiv = kStackDivisionByZero;
constexpr int32_t kArg = kStackInvalidArguments;
constexpr int32_t kInc = kStackInconsistentArguments;
constexpr int32_t kInv = kStackInvalidResult;
constexpr int32_t kNot = kStackOperationNotAllowed;

// code, name, argument count, computation, error of an empty result, error of an invalid one
constexpr FunctionRow kRows[] = {
    {1, "+", 2, &ComputeAdd, kNul, kInv},
    {2, "-", 2, &ComputeSubtract, kNul, kInv},
    {3, "*", 2, &ComputeMultiply, kNul, kInv},
    {4, "/", 2, &ComputeDivide, kDiv, kNot},
    {9, "^", 2, &ComputePower, kNul, kInv},
    {13, "!", 1, &ComputeFactorial, kArg, kInv},
    {5, "%", 2, &ComputePercent, kNul, kInv},
    {6, "%T", 2, &ComputePercentOfTotal, kDiv, kInv},
    {7, "%CH", 2, &ComputePercentChange, kDiv, kInv},
    {10, "^2", 1, &ComputeSquare, kNul, kInv},
    {8, "Neg", 1, &ComputeNegate, kNul, kInv},
    {12, "Sign", 1, &ComputeSign, kArg, kInv},
    {16, "Abs", 1, &ComputeAbs, kNul, kInv},
    {11, "1/", 1, &ComputeReciprocal, kDiv, kInv},
    {14, "Sqrt", 1, &ComputeElementary, kNul, kInv},
    {15, "RootN", 2, &ComputeRootN, kNul, kInv},
    {17, "Exp", 1, &ComputeElementary, kNul, kInv},
    {18, "Ln", 1, &ComputeElementary, kNul, kInv},
    {19, "Log10", 1, &ComputeElementary, kNul, kInv},
    {20, "ALog", 1, &ComputeAntiLog, kNul, kInv},
    {21, "Lnp1", 1, &ComputeElementary, kNul, kInv},
    {22, "Expm", 1, &ComputeElementary, kNul, kInv},
    {91, "R2E", 1, &ComputeToExponentForm, kNul, kInv},
    {92, "E2R", 1, &ComputeToDecimalForm, kNul, kInv},
    {23, "Sin", 1, &ComputeElementary, kNul, kInv},
    {24, "SinH", 1, &ComputeElementary, kNul, kInv},
    {25, "ASin", 1, &ComputeElementary, kNul, kInv},
    {26, "ASinH", 1, &ComputeElementary, kNul, kInv},
    {27, "Cos", 1, &ComputeElementary, kNul, kInv},
    {28, "CosH", 1, &ComputeElementary, kNul, kInv},
    {29, "ACos", 1, &ComputeElementary, kNul, kInv},
    {30, "ACosH", 1, &ComputeElementary, kNul, kInv},
    {31, "Tan", 1, &ComputeElementary, kNul, kInv},
    {32, "TanH", 1, &ComputeElementary, kNul, kInv},
    {33, "ATan", 1, &ComputeElementary, kNul, kInv},
    {34, "ATanH", 1, &ComputeElementary, kNul, kInv},
    {35, "Ctg", 1, &ComputeElementary, kNul, kInv},
    {36, "CtgH", 1, &ComputeElementary, kNul, kInv},
    {37, "ACtg", 1, &ComputeElementary, kNul, kInv},
    {38, "ACtgH", 1, &ComputeElementary, kNul, kInv},
    {39, "Sec", 1, &ComputeElementary, kNul, kInv},
    {40, "SecH", 1, &ComputeElementary, kNul, kInv},
    {41, "ASec", 1, &ComputeElementary, kNul, kInv},
    {42, "ASecH", 1, &ComputeElementary, kNul, kInv},
    {43, "Csc", 1, &ComputeElementary, kNul, kInv},
    {44, "CscH", 1, &ComputeElementary, kNul, kInv},
    {45, "ACsc", 1, &ComputeElementary, kNul, kInv},
    {46, "ACscH", 1, &ComputeElementary, kNul, kInv},
    {49, "Deg2Rad", 1, &ComputeDeg2Rad, kNul, kInv},
    {50, "Rad2Deg", 1, &ComputeRad2Deg, kNul, kInv},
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
};

constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
constexpr int32_t kHighestCode = 108;

// Row index by code, -1 where a code has no row; built once at compile time.
constexpr std::array<int16_t, kHighestCode + 1> kIndexByCode = [] {
    std::array<int16_t, kHighestCode + 1> index{};
    for (auto& slot : index)
        slot = -1;
    for (int i = 0; i < kRowCount; ++i)
        index[kRows[i].code] = static_cast<int16_t>(i);
    return index;
}();

static_assert(kRowCount == 106, "the function table holds 106 functions");

bool EqualUpper(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (CalcUpperChar(*a) != CalcUpperChar(*b)) return false;
    }
    return *a == *b;
}

// The table name in upper case equals the text as it is.
bool UpperEquals(const char* tableName, const char* text) {
    for (; *tableName && *text; ++tableName, ++text) {
        if (CalcUpperChar(*tableName) != *text) return false;
    }
    return *tableName == *text;
}

}  // namespace

std::span<const FunctionRow> FunctionTable() {
    return std::span<const FunctionRow>(kRows);
}

const FunctionRow* FunctionRowForCode(int32_t code) {
    if (code < 0 || code > kHighestCode) return nullptr;
    const int index = kIndexByCode[static_cast<std::size_t>(code)];
    return index < 0 ? nullptr : &kRows[index];
}

int FindFunctionRow(const char* name, bool exactCase) {
    if (!name || !*name) return -1;
    for (int i = 0; i < kRowCount; ++i) {
        const char* rowName = kRows[i].name;
        const bool match = exactCase
                               ? (std::strcmp(rowName, name) == 0 || UpperEquals(rowName, name))
                               : EqualUpper(rowName, name);
        if (match) return i;
    }
    return -1;
}
