// The simple real functions and the complex-part functions.
#include <cmath>

#include "engine/function_table.h"
#include "function_cases.h"

namespace {

constexpr int kSign = FunctionCodeOf("Sign"), kAbs = FunctionCodeOf("Abs"),
              kIp = FunctionCodeOf("Ip"), kFp = FunctionCodeOf("Fp"), kR2E = FunctionCodeOf("R2E"),
              kE2R = FunctionCodeOf("E2R");
constexpr int kR2C = FunctionCodeOf("R2C"), kRe = FunctionCodeOf("Re"), kIm = FunctionCodeOf("Im"),
              kArg = FunctionCodeOf("Arg"), kConj = FunctionCodeOf("Conj"),
              kNorm = FunctionCodeOf("Norm"), kPolar = FunctionCodeOf("Polar");
// Passed as the expected display format for the results that show in exponent form.
constexpr uint8_t kE = atom::FORMAT_EXP;

TEST(RealFunctions, Results) {
    // Ip gives an INT only while the truncated value fits 32 bits: -2147483648.5 truncates to
    // -2147483648, which fits, while 1E20 stays DOUBLE. Abs of (3E300;4E300i) must reach 5E300,
    // although squaring either part would overflow a double.
    ExpectResults({
        {"Sign of a positive", {D(2.5)}, kSign, atom::INT, "1"},
        {"Sign of 0 is 1", {I(0)}, kSign, atom::INT, "1"},
        {"Sign of a negative", {D(-0.1)}, kSign, atom::INT, "-1"},
        {"Abs of an int is a double", {I(-3)}, kAbs, atom::DOUBLE, "3"},
        {"Abs of a complex", {V("(3;-4i)")}, kAbs, atom::DOUBLE, "5"},
        {"Abs of a huge complex does not overflow",
         {V("(3E300;4E300i)")},
         kAbs,
         atom::DOUBLE,
         "5E300",
         kE},
        {"Abs of a vector is its length", {V("[3 4]")}, kAbs, atom::DOUBLE, "5"},
        {"Ip truncates toward zero", {D(-2.7)}, kIp, atom::INT, "-2"},
        {"Ip of an int", {I(7)}, kIp, atom::INT, "7"},
        {"Ip beyond the int range stays real", {D(1e20)}, kIp, atom::DOUBLE, "1E20", kE},
        {"Ip at the int limit", {D(-2147483648.5)}, kIp, atom::INT, "-2147483648"},
        {"Fp keeps the sign", {D(-2.75)}, kFp, atom::DOUBLE, "-0.75"},
        {"Fp of an int", {I(7)}, kFp, atom::DOUBLE, "0."},
        {"R2E", {D(1234.5)}, kR2E, atom::DOUBLE, "1.2345E3", kE},
        {"R2E of an int", {I(5)}, kR2E, atom::DOUBLE, "5E0", kE},
        {"E2R", {atom(1234.5, kE)}, kE2R, atom::DOUBLE, "1234.5"},
        // The result still goes through the automatic exponent form.
        {"E2R of a huge number", {atom(1e20, kE)}, kE2R, atom::DOUBLE, "1E20", kE},
    });
    // Fp of -2.7 is -0.7 up to the rounding of -2.7 itself.
    EXPECT_DOUBLE_EQ(CallResult({D(-2.7)}, kFp).ToDouble(), -2.7 + 2.0);
}

// Sign refuses its kinds with code 11, the other rows with code 5. Abs refuses a bool even though
// Re accepts one.
TEST(RealFunctions, Refusals) {
    ExpectRefusals({
        {"Sign of a complex", {V("(1;1i)")}, kSign, 11, "(Sign): Invalid argument(s)!"},
        {"Sign of a symbol", {V("x")}, kSign, 11, "(Sign): Invalid argument(s)!"},
        {"Abs of a string", {V("\"ab\"")}, kAbs, 5, "(Abs): NULL result!"},
        {"Abs of a bool", {atom(true)}, kAbs, 5, "(Abs): NULL result!"},
        {"Ip of a complex", {V("(1.5;1i)")}, kIp, 5, "(Ip): NULL result!"},
        {"Fp of a measure", {V("1.5_m")}, kFp, 5, "(Fp): NULL result!"},
        {"R2E of a complex", {V("(1;1i)")}, kR2E, 5, "(R2E): NULL result!"},
        {"E2R of a symbol", {V("x")}, kE2R, 5, "(E2R): NULL result!"},
    });
}

// A result with no imaginary part comes back as a DOUBLE, as with R2C of 1.5 and 0, Conj of 3, and
// Polar at angle 0. Polar at pi/2 stays COMPLEX, because cos of the double nearest pi/2 is
// 6.12E-17, which doubled gives 1.224647E-16 and not zero. Arg of (-1;1i) is 3 pi / 4.
TEST(ComplexFunctions, Results) {
    ExpectResults({
        {"R2C", {I(1), D(-2.5)}, kR2C, atom::COMPLEX, "(1,-2.5i)"},
        {"R2C with a zero imaginary part", {D(1.5), I(0)}, kR2C, atom::DOUBLE, "1.5"},
        {"Re of a complex", {V("(3;4i)")}, kRe, atom::DOUBLE, "3"},
        {"Re of an int", {I(7)}, kRe, atom::DOUBLE, "7"},
        {"Re of a bool", {atom(true)}, kRe, atom::DOUBLE, "1"},
        {"Im", {V("(3;4i)")}, kIm, atom::DOUBLE, "4"},
        {"Arg", {V("(-1;1i)")}, kArg, atom::DOUBLE, "2.356194"},
        {"Arg below the axis", {V("(-1;-1i)")}, kArg, atom::DOUBLE, "-2.356194"},
        {"Conj", {V("(3;4i)")}, kConj, atom::COMPLEX, "(3,-4i)"},
        {"Conj of a real", {I(3)}, kConj, atom::DOUBLE, "3"},
        {"Norm is the squared modulus", {V("(3;4i)")}, kNorm, atom::DOUBLE, "25"},
        {"Norm of a real", {D(-3.0)}, kNorm, atom::DOUBLE, "9"},
        {"Polar",
         {I(2), D(3.141592653589793 / 2)},
         kPolar,
         atom::COMPLEX,
         "(1.224647E-16,2E0i)",
         kE},
        {"Polar at angle 0 is real", {I(2), I(0)}, kPolar, atom::DOUBLE, "2"},
    });
    // Arg and Polar ignore the degree mode.
    EXPECT_DOUBLE_EQ(CallResult({V("(0;1i)")}, kArg, AngleMode::Degrees).ToDouble(),
                     3.141592653589793 / 2);
    // In degree mode the angle 1 is still read in radians, so the parts are cos(1) and sin(1).
    const Complex p = CallResult({I(1), I(1)}, kPolar, AngleMode::Degrees).ToComplex();
    EXPECT_DOUBLE_EQ(p.re, std::cos(1.0));
    EXPECT_DOUBLE_EQ(p.im, std::sin(1.0));
}

// Im and Arg refuse a real with code 5, although Re and Conj accept one; R2C refuses a complex
// part with code 11.
TEST(ComplexFunctions, Refusals) {
    ExpectRefusals({
        {"R2C of a complex", {V("(1;1i)"), I(1)}, kR2C, 11, "(R2C): Invalid argument(s)!"},
        {"Im of a real", {I(3)}, kIm, 5, "(Im): NULL result!"},
        {"Arg of a real", {D(-1.0)}, kArg, 5, "(Arg): NULL result!"},
        {"Re of a vector", {V("[1 2]")}, kRe, 5, "(Re): NULL result!"},
        {"Conj of a symbol", {V("x")}, kConj, 5, "(Conj): NULL result!"},
        {"Norm of a string", {V("\"a\"")}, kNorm, 5, "(Norm): NULL result!"},
        {"Polar of a complex", {V("(1;1i)"), I(1)}, kPolar, 5, "(Polar): NULL result!"},
    });
}

// Conj(i) is -i, so the product with i is 1, and Abs of 3 + 4i is 5.
TEST(ComplexFunctions, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("Re((3;4))+Im((3;4))"), "7");
    EXPECT_EQ(e.Eval("Abs(R2C(3;4))"), "5");
    EXPECT_EQ(e.Eval("Conj(i)*i"), "1");
}

}  // namespace
