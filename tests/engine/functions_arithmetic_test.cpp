// The operators + - * / ^ with their kind rules, and the one-argument forms built on them.
#include <cmath>
#include <limits>

#include "engine/function_table.h"
#include "function_cases.h"

namespace {

// Function codes are computed at compile time from the names the function table spells.
constexpr int kAdd = FunctionCodeOf("+"), kSub = FunctionCodeOf("-"), kMul = FunctionCodeOf("*"),
              kDiv = FunctionCodeOf("/"), kPow = FunctionCodeOf("^");
constexpr int kNeg = FunctionCodeOf("Neg"), kInv = FunctionCodeOf("1/"),
              kSquare = FunctionCodeOf("^2"), kALog = FunctionCodeOf("ALog"),
              kRootN = FunctionCodeOf("RootN");
// The limits let the cases show wrapping: INT_MAX + 1 gives INT_MIN, and INT_MIN - 1 gives
// INT_MAX.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// exp5 is 1500 in exponent format; adding 1 gives 1501, shown as 1.501E3 in that format.
TEST(Arithmetic, KindRulesOfTheFourOperators) {
    const atom exp5 = atom(1500.0, atom::FORMAT_EXP);
    // Each row gives a label, the arguments pushed in order, the function code, the expected kind
    // and text, and sometimes a format. Worked wraps: 65536 * 65536 = 2^32 leaves 0, and INT_MIN /
    // -1 = 2^31 becomes INT_MIN. -7 / 2 = -3.5 truncates to -3, and #hFF is 255, so adding 1
    // prints 256 in decimal. Complex: (1+2i)(3+4i) = -5+10i, and dividing back by 3+4i gives 1+2i.
    // 1_m + 1_ft is 1 + 0.3048 = 1.3048 in metres.
    ExpectResults({
        // Integers wrap in 32 bits and are always decimal.
        {"int + int", {I(7), I(2)}, kAdd, atom::INT, "9"},
        {"hex + int is decimal", {V("#hFF"), I(1)}, kAdd, atom::INT, "256"},
        {"int + wraps", {I(kIntMax), I(1)}, kAdd, atom::INT, "-2147483648"},
        {"int - wraps", {I(kIntMin), I(1)}, kSub, atom::INT, "2147483647"},
        {"int * wraps", {I(65536), I(65536)}, kMul, atom::INT, "0"},
        {"int / truncates", {I(7), I(2)}, kDiv, atom::INT, "3"},
        {"negative int / truncates toward zero", {I(-7), I(2)}, kDiv, atom::INT, "-3"},
        {"the one int quotient beyond 32 bits wraps",
         {I(kIntMin), I(-1)},
         kDiv,
         atom::INT,
         "-2147483648"},
        // Reals: exponent format when either operand has it.
        {"double + int", {D(1.5), I(1)}, kAdd, atom::DOUBLE, "2.5"},
        {"int / double", {I(7), D(2.0)}, kDiv, atom::DOUBLE, "3.5"},
        {"exponent format spreads", {exp5, I(1)}, kAdd, atom::DOUBLE, "1.501E3", atom::FORMAT_EXP},
        {"exponent format spreads from the right",
         {D(2.0), exp5},
         kMul,
         atom::DOUBLE,
         "3E3",
         atom::FORMAT_EXP},
        // Complex numbers; a zero imaginary part leaves a DOUBLE.
        {"complex + real", {V("(1;2i)"), I(1)}, kAdd, atom::COMPLEX, "(2,2i)"},
        {"complex sum that is real", {V("(1;2i)"), V("(1;-2i)")}, kAdd, atom::DOUBLE, "2"},
        {"complex - complex", {V("(1;2i)"), V("(3;5i)")}, kSub, atom::COMPLEX, "(-2,-3i)"},
        {"complex * complex", {V("(1;2i)"), V("(3;4i)")}, kMul, atom::COMPLEX, "(-5,10i)"},
        {"real * complex", {I(2), V("(3;4i)")}, kMul, atom::COMPLEX, "(6,8i)"},
        {"complex / complex", {V("(-5;10i)"), V("(3;4i)")}, kDiv, atom::COMPLEX, "(1,2i)"},
        {"a symbol counts as 0 beside a complex",
         {V("x"), V("(1;2i)")},
         kSub,
         atom::COMPLEX,
         "(-1,-2i)"},
        // Vectors.
        {"vector + vector", {V("[1 2]"), V("[3 4]")}, kAdd, atom::VECTOR, "[4 6]"},
        {"vector - vector", {V("[1 2]"), V("[3 5]")}, kSub, atom::VECTOR, "[-2 -3]"},
        {"vectors of different sizes", {V("[1 2]"), V("[1 2 3]")}, kAdd, atom::VECTOR, "[]"},
        {"vector * scalar", {V("[1 2]"), I(2)}, kMul, atom::VECTOR, "[2 4]"},
        {"scalar * vector", {D(0.5), V("[1 2]")}, kMul, atom::VECTOR, "[0.5 1]"},
        {"complex * vector", {V("(0;1i)"), V("[1 2]")}, kMul, atom::VECTOR, "[(0.,1i) (0.,2i)]"},
        {"vector / scalar", {V("[2 4]"), I(2)}, kDiv, atom::VECTOR, "[1 2]"},
        // Measures.
        {"measure + measure in the first unit",
         {V("1_m"), V("1_ft")},
         kAdd,
         atom::MEASURE,
         "1.3048_m"},
        {"measure - measure", {V("1_km"), V("1_m")}, kSub, atom::MEASURE, "0.999_km"},
        {"measure * measure", {V("2_m"), V("3_s")}, kMul, atom::MEASURE, "6_m*s"},
        {"measure * measure of one dimension",
         {V("1_m"), V("1_ft")},
         kMul,
         atom::MEASURE,
         "0.3048_m^2"},
        {"real * measure", {I(2), V("3_m")}, kMul, atom::MEASURE, "6_m"},
        {"measure / measure", {V("6_m"), V("2_s")}, kDiv, atom::MEASURE, "3_m/s"},
        {"measure / real", {V("6_m"), I(4)}, kDiv, atom::MEASURE, "1.5_m"},
        {"real / measure", {I(2), V("4_s")}, kDiv, atom::MEASURE, "0.5_1/s"},
        // Symbolic values compose.
        {"symbol + number", {V("x"), I(1)}, kAdd, atom::EXPRSS, "x+1"},
        {"number - expression", {I(3), V("'a-b'")}, kSub, atom::EXPRSS, "3-(a-b)"},
        {"expression * number", {V("'x+y'"), I(2)}, kMul, atom::EXPRSS, "(x+y)*2"},
        {"number * expression", {I(2), V("'x+y'")}, kMul, atom::EXPRSS, "2*(x+y)"},
        {"symbol / number", {V("x"), I(3)}, kDiv, atom::EXPRSS, "x/3"},
    });
}

TEST(Arithmetic, KindsWithoutARuleAreRefused) {
    // Each row gives the error code the stack must report with its message: 5 for NULL result, 4
    // for division by zero, 9 for operation not allowed, 10 for invalid result. A vector may be
    // scaled by a number but not offset by one, and a measure cannot be added to a bare number.
    ExpectRefusals({
        {"bool + number", {atom(true), I(1)}, kAdd, 5, "(+): NULL result!"},
        {"string + number", {V("\"a\""), I(1)}, kAdd, 5, "(+): NULL result!"},
        {"vector + scalar", {V("[1 2]"), I(1)}, kAdd, 5, "(+): NULL result!"},
        {"vector * vector", {V("[1 2]"), V("[1 2]")}, kMul, 5, "(*): NULL result!"},
        {"different dimensions", {V("1_m"), V("1_s")}, kAdd, 5, "(+): NULL result!"},
        {"measure + real", {V("1_m"), I(1)}, kAdd, 5, "(+): NULL result!"},
        {"symbol * complex", {V("x"), V("(1;2i)")}, kMul, 5, "(*): NULL result!"},
        {"symbol + vector", {V("x"), V("[1 2]")}, kAdd, 5, "(+): NULL result!"},
        {"symbol + measure", {V("x"), V("1_m")}, kAdd, 5, "(+): NULL result!"},
        {"int / 0", {I(5), I(0)}, kDiv, 4, "(/): Division by zero!"},
        {"double / 0", {D(5.0), I(0)}, kDiv, 4, "(/): Division by zero!"},
        {"complex / 0", {V("(1;2i)"), D(0.0)}, kDiv, 4, "(/): Division by zero!"},
        {"vector / 0", {V("[1 2]"), I(0)}, kDiv, 4, "(/): Division by zero!"},
        {"real / measure of value 0", {I(1), V("0_s")}, kDiv, 4, "(/): Division by zero!"},
        {"measure / measure of value 0", {V("1_m"), V("0_s")}, kDiv, 4, "(/): Division by zero!"},
        {"scalar / vector", {I(2), V("[1 2]")}, kDiv, 9, "(/): Operation not allowed!"},
        {"vector ^ 2", {V("[1 2]"), I(2)}, kPow, 5, "(^): NULL result!"},
        {"measure ^ 2", {V("2_m"), I(2)}, kPow, 5, "(^): NULL result!"},
        {"int 0 ^ negative int", {I(0), I(-1)}, kPow, 5, "(^): NULL result!"},
    });
}

TEST(Arithmetic, Power) {
    // Integer power truncates: 2^-1 = 0.5 gives 0, while (-1)^-3 is -1. 16^8 = 2^32 wraps to 0,
    // and 3^21 = 10460353203 minus 2 * 2^32 leaves 1870418611. i^i = e^(-pi/2), about 0.20788, is
    // real, so it comes back as a DOUBLE. 0^(1+2i) is 0, which is why a symbol standing in as 0
    // gives "0.".
    ExpectResults({
        {"int ^ int", {I(2), I(10)}, kPow, atom::INT, "1024"},
        {"int ^ negative int truncates", {I(2), I(-1)}, kPow, atom::INT, "0"},
        {"-1 ^ negative int", {I(-1), I(-3)}, kPow, atom::INT, "-1"},
        {"int ^ 0", {I(0), I(0)}, kPow, atom::INT, "1"},
        // Integer powers wrap in 32 bits like the repeated product.
        {"int ^ wraps to the sign bit", {I(2), I(31)}, kPow, atom::INT, "-2147483648"},
        {"int ^ wraps to 0", {V("#h10"), V("#h8")}, kPow, atom::INT, "0"},
        {"int ^ wraps like the product", {I(3), I(21)}, kPow, atom::INT, "1870418611"},
        {"negative int ^ odd int", {I(-3), I(3)}, kPow, atom::INT, "-27"},
        {"int ^ double", {I(2), D(0.5)}, kPow, atom::DOUBLE, "1.414214"},
        // Power results are decimal whatever the operands' formats.
        {"exponent-form base", {atom(2.0, atom::FORMAT_EXP), I(3)}, kPow, atom::DOUBLE, "8"},
        {"complex power", {V("(0;1i)"), V("(0;1i)")}, kPow, atom::DOUBLE, "0.20788"},
        {"symbol ^ number", {V("x"), D(0.5)}, kPow, atom::EXPRSS, "x^0.5"},
        {"expression ^ number", {V("'x+1'"), I(2)}, kPow, atom::EXPRSS, "(x+1)^2"},
        {"symbol ^ complex: the symbol counts as 0",
         {V("x"), V("(1;2i)")},
         kPow,
         atom::DOUBLE,
         "0."},
    });
    // No result is NaN or infinite: such a power is refused and its arguments stay.
    ExpectRefusals({
        {"real root of -1 is no real", {D(-1.0), V("(0.5;0i)")}, kPow, 10, "(^): Invalid result!"},
        {"(-8)^(1/3) as real", {D(-8.0), D(1.0 / 3.0)}, kPow, 10, "(^): Invalid result!"},
        {"0^-1 as real", {D(0.0), D(-1.0)}, kPow, 10, "(^): Invalid result!"},
        {"overflow to infinity", {D(10.0), D(400.0)}, kPow, 10, "(^): Invalid result!"},
    });
    // i^2 is -1 up to rounding.
    const Complex square = CallResult({V("(0;1i)"), I(2)}, kPow).ToComplex();
    // The parts of i^2 are compared within an absolute 1e-15 rather than exactly, allowing
    // rounding in the complex power. The refusals above cover a real power that would be NaN, such
    // as (-8)^(1/3), or infinite, such as 10^400, which is beyond about 1.8e308.
    EXPECT_NEAR(square.re, -1.0, 1e-15);
    EXPECT_NEAR(square.im, 0.0, 1e-15);
}

TEST(Arithmetic, UnaryFormsUseTheOperators) {
    // Neg and ^2 of an INT give a DOUBLE, unlike the INT rules of the binary operators. Neg of a
    // symbol is written as a product, -1*x. 1/i is -i, and ALog(-1) = 10^-1 = 0.1.
    ExpectResults({
        {"Neg of an int is a double", {I(5)}, kNeg, atom::DOUBLE, "-5"},
        {"Neg of a symbol", {V("x")}, kNeg, atom::EXPRSS, "-1*x"},
        {"Neg of a complex", {V("(1;2i)")}, kNeg, atom::COMPLEX, "(-1,-2i)"},
        {"Neg of a vector", {V("[1 -2]")}, kNeg, atom::VECTOR, "[-1 2]"},
        {"Neg of a measure", {V("2_m")}, kNeg, atom::MEASURE, "-2_m"},
        {"1/ of a real", {I(4)}, kInv, atom::DOUBLE, "0.25"},
        {"1/ of i", {V("(0;1i)")}, kInv, atom::COMPLEX, "(0.,-1i)"},
        {"1/ of a measure", {V("4_s")}, kInv, atom::MEASURE, "0.25_1/s"},
        {"1/ of a symbol", {V("x")}, kInv, atom::EXPRSS, "1/x"},
        {"^2 of an int is a double", {I(3)}, kSquare, atom::DOUBLE, "9"},
        {"^2 of a symbol", {V("x")}, kSquare, atom::EXPRSS, "x^2"},
        {"^2 of an expression", {V("'a+b'")}, kSquare, atom::EXPRSS, "(a+b)^2"},
        {"ALog", {I(3)}, kALog, atom::DOUBLE, "1000"},
        {"ALog of a negative", {I(-1)}, kALog, atom::DOUBLE, "0.1"},
        {"ALog of a symbol", {V("x")}, kALog, atom::EXPRSS, "10^x"},
    });
    // Neg works on a vector but 1/ does not: that case is refused with code 10, not 5.
    ExpectRefusals({
        {"1/ of int 0", {I(0)}, kInv, 4, "(1/): Division by zero!"},
        {"1/ of a vector", {V("[1 2]")}, kInv, 10, "(1/): Invalid result!"},
        {"Neg of a string", {V("\"a\"")}, kNeg, 5, "(Neg): NULL result!"},
        {"Neg of a bool", {atom(true)}, kNeg, 5, "(Neg): NULL result!"},
    });
}

TEST(Arithmetic, RootN) {
    // 64 must give exactly 4 even if a floating cube root lands just below it. Inexact roots
    // truncate: 10^(1/3) = 2.154 gives 2, and 4^(1/-2) = 0.5 gives 0. sqrt(-4 + 1e-7i) is about
    // 1e-7/4 + 2i = 2.5e-8 + 2i. 16^(1/i) = 16^(-i) = cos(ln 16) - i sin(ln 16), with ln 16 =
    // 2.7726.
    ExpectResults({
        {"exact integer root", {I(27), I(3)}, kRootN, atom::INT, "3"},
        {"an exact root is not lost to rounding", {I(64), I(3)}, kRootN, atom::INT, "4"},
        {"an inexact integer root truncates", {I(10), I(3)}, kRootN, atom::INT, "2"},
        {"odd root of a negative int", {I(-8), I(3)}, kRootN, atom::INT, "-2"},
        {"integer root with a negative degree", {I(4), I(-2)}, kRootN, atom::INT, "0"},
        {"real root", {D(2.0), I(2)}, kRootN, atom::DOUBLE, "1.414214"},
        {"odd root of a negative real", {D(-8.0), D(3.0)}, kRootN, atom::DOUBLE, "-2"},
        {"complex root",
         {V("(-4;0.0000001i)"), I(2)},
         kRootN,
         atom::COMPLEX,
         "(2.5E-8,2E0i)",
         atom::FORMAT_EXP},
        {"real root of a complex degree",
         {I(16), V("(0;1i)")},
         kRootN,
         atom::COMPLEX,
         "(-0.932687,-0.360687i)"},
    });
    // Degree 0 has no root and is refused with NULL result (5). An even root of a negative real is
    // refused as an invalid result (10), the same code the power uses for a NaN.
    ExpectRefusals({
        {"degree 0", {I(8), I(0)}, kRootN, 5, "(RootN): NULL result!"},
        {"even root of a negative real is no real",
         {D(-4.0), I(2)},
         kRootN,
         10,
         "(RootN): Invalid result!"},
        {"real degree 0", {D(8.0), D(0.0)}, kRootN, 5, "(RootN): NULL result!"},
        {"int 0, negative degree", {I(0), I(-2)}, kRootN, 5, "(RootN): NULL result!"},
        {"symbol", {V("x"), I(2)}, kRootN, 5, "(RootN): NULL result!"},
        {"vector", {V("[1 2]"), V("(0;1i)")}, kRootN, 5, "(RootN): NULL result!"},
    });
}

// The same operators parsed from text. Unlike the INT / INT row above, which truncates to 3, 7/2
// typed here gives 3.5. 1/(2;0) has a zero imaginary part, so it prints as 0.5. ALog(2) + Neg(3) =
// 100 - 3 = 97.
TEST(Arithmetic, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("7/2"), "3.5");
    EXPECT_EQ(e.Eval("RootN(-27;3)"), "-3");
    EXPECT_EQ(e.Eval("1/(2;0)"), "0.5");
    EXPECT_EQ(e.Eval("ALog(2)+Neg(3)"), "97");
    EXPECT_EQ(e.Eval("(x+1)^2"), "(x+1)^2");
}

}  // namespace
