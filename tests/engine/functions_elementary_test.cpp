// Square root, exponentials, logarithms and the circular and hyperbolic functions: the
// real, complex and symbolic columns, the angle handling and the refusals.
#include <cmath>
#include <limits>
#include <string>

#include "engine/function_library.h"
#include "engine/function_table.h"
#include "function_cases.h"

namespace {

// Function codes for each name, resolved at compile time like those of the other tables.
constexpr int kSqrt = FunctionCodeOf("Sqrt"), kExp = FunctionCodeOf("Exp"),
              kLn = FunctionCodeOf("Ln"), kLog10 = FunctionCodeOf("Log10"),
              kLnp1 = FunctionCodeOf("Lnp1"), kExpm = FunctionCodeOf("Expm");
constexpr int kSin = FunctionCodeOf("Sin"), kSinH = FunctionCodeOf("SinH"),
              kASin = FunctionCodeOf("ASin"), kASinH = FunctionCodeOf("ASinH"),
              kCos = FunctionCodeOf("Cos"), kCosH = FunctionCodeOf("CosH");
constexpr int kACos = FunctionCodeOf("ACos"), kACosH = FunctionCodeOf("ACosH"),
              kTan = FunctionCodeOf("Tan"), kTanH = FunctionCodeOf("TanH"),
              kATan = FunctionCodeOf("ATan"), kATanH = FunctionCodeOf("ATanH");
constexpr int kCtg = FunctionCodeOf("Ctg"), kCtgH = FunctionCodeOf("CtgH"),
              kACtg = FunctionCodeOf("ACtg"), kACtgH = FunctionCodeOf("ACtgH"),
              kSec = FunctionCodeOf("Sec"), kSecH = FunctionCodeOf("SecH");
constexpr int kASec = FunctionCodeOf("ASec"), kASecH = FunctionCodeOf("ASecH"),
              kCsc = FunctionCodeOf("Csc"), kCscH = FunctionCodeOf("CscH"),
              kACsc = FunctionCodeOf("ACsc"), kACscH = FunctionCodeOf("ACscH");
constexpr int kLog2 = FunctionCodeOf("Log2");
constexpr int kDeg2Rad = FunctionCodeOf("Deg2Rad"), kRad2Deg = FunctionCodeOf("Rad2Deg");
// The exponent format expected for -2e-7, a result too small for the plain display.
constexpr uint8_t kE = atom::FORMAT_EXP;

// A real argument outside the real domain gives a complex result: Sqrt(-4) = 2i, Log10(-10) = 1 +
// i pi/ln 10 = 1 + 1.364376i, and Log2(-8) = 3 + i pi/ln 2 = 3 + 4.53236i.
TEST(Elementary, RootsExponentialsAndLogarithms) {
    ExpectResults({
        {"Sqrt of a square", {I(4)}, kSqrt, atom::DOUBLE, "2"},
        {"Sqrt of 2", {D(2.0)}, kSqrt, atom::DOUBLE, "1.414214"},
        {"Sqrt of a negative is imaginary", {D(-4.0)}, kSqrt, atom::COMPLEX, "(0.,2i)"},
        {"Sqrt(-3+4i)", {V("(-3;4i)")}, kSqrt, atom::COMPLEX, "(1,2i)"},
        {"Sqrt(3+4i)", {V("(3;4i)")}, kSqrt, atom::COMPLEX, "(2,1i)"},
        {"Exp(1)", {I(1)}, kExp, atom::DOUBLE, "2.718282"},
        {"Exp(0)", {D(0.0)}, kExp, atom::DOUBLE, "1"},
        {"Exp(1+2i)", {V("(1;2i)")}, kExp, atom::COMPLEX, "(-1.131204,2.471727i)"},
        {"Ln(1)", {I(1)}, kLn, atom::DOUBLE, "0."},
        {"Ln(-1) is i pi", {D(-1.0)}, kLn, atom::COMPLEX, "(0.,3.141593i)"},
        {"Ln(i)", {V("(0;1i)")}, kLn, atom::COMPLEX, "(0.,1.570796i)"},
        {"Log10(1000)", {I(1000)}, kLog10, atom::DOUBLE, "3"},
        {"Log10(0.001)", {D(0.001)}, kLog10, atom::DOUBLE, "-3"},
        {"Log10(-10)", {D(-10.0)}, kLog10, atom::COMPLEX, "(1,1.364376i)"},
        {"Log2(8)", {I(8)}, kLog2, atom::DOUBLE, "3"},
        {"Log2(0.5)", {D(0.5)}, kLog2, atom::DOUBLE, "-1"},
        {"Log2(-8)", {D(-8.0)}, kLog2, atom::COMPLEX, "(3,4.53236i)"},
        {"Log2(i)", {V("(0;1i)")}, kLog2, atom::COMPLEX, "(0.,2.26618i)"},
        {"Lnp1", {D(1.0)}, kLnp1, atom::DOUBLE, "0.693147"},
        {"Lnp1 of a small number", {D(1e-5)}, kLnp1, atom::DOUBLE, "0.00001"},
        {"Expm", {D(1.0)}, kExpm, atom::DOUBLE, "1.718282"},
        {"Expm of a small number", {D(-2e-7)}, kExpm, atom::DOUBLE, "-2E-7", kE},
        {"Sqrt of a symbol composes", {V("x")}, kSqrt, atom::EXPRSS, "Sqrt(x)"},
        // Ln takes any numeric scalar: a BOOL is the number 0 or 1.
        {"Ln(True)", {atom(true)}, kLn, atom::DOUBLE, "0."},
    });
    // Code 10 is returned when the value would be infinite, as with Exp(1000) or Ln(0). Code 5 is
    // returned when the function has no column for the argument's kind: a symbol for a function
    // that does not compose, a vector, a string, a complex for the real-only Lnp1 and Expm, or a
    // BOOL for Sqrt, though Ln accepts one.
    ExpectRefusals({
        // No result is infinite: an overflow or a pole is refused, the argument kept.
        {"Exp overflows to infinity", {D(1000.0)}, kExp, 10, "(Exp): Invalid result!"},
        {"Ln(0)", {D(0.0)}, kLn, 10, "(Ln): Invalid result!"},
        {"Log2(0)", {D(0.0)}, kLog2, 10, "(Log2): Invalid result!"},
        {"Ln(False)", {atom(false)}, kLn, 10, "(Ln): Invalid result!"},
        {"Exp of a symbol", {V("x")}, kExp, 5, "(Exp): NULL result!"},
        {"Ln of a symbol", {V("x")}, kLn, 5, "(Ln): NULL result!"},
        {"Ln of a vector", {V("[1 2]")}, kLn, 5, "(Ln): NULL result!"},
        {"Log10 of a string", {V("\"a\"")}, kLog10, 5, "(Log10): NULL result!"},
        {"Log2 of a symbol", {V("x")}, kLog2, 5, "(Log2): NULL result!"},
        {"Lnp1 of a complex", {V("(1;1i)")}, kLnp1, 5, "(Lnp1): NULL result!"},
        {"Expm of a complex", {V("(1;1i)")}, kExpm, 5, "(Expm): NULL result!"},
        {"Sqrt of a bool", {atom(true)}, kSqrt, 5, "(Sqrt): NULL result!"},
        {"Sqrt of a measure", {V("4_m^2")}, kSqrt, 5, "(Sqrt): NULL result!"},
    });
}

// 1 + 1e-15 rounds to 1 plus five ulps, about 1.11e-15 above 1, so a naive logarithm would be
// about 11% off.
TEST(Elementary, SmallArgumentsKeepTheirDigits) {
    // ln(1 + x) and e^x - 1 formed naively lose every digit of x = 1e-15.
    EXPECT_DOUBLE_EQ(CallResult({D(1e-15)}, kLnp1).ToDouble(), std::log1p(1e-15));
    EXPECT_DOUBLE_EQ(CallResult({D(1e-15)}, kExpm).ToDouble(), std::expm1(1e-15));
    // The ratio to 1e-15 must equal 1 within 1e-15, a relative check that is tighter than
    // EXPECT_DOUBLE_EQ's four-ulp margin.
    EXPECT_NEAR(CallResult({D(1e-15)}, kLnp1).ToDouble() / 1e-15, 1.0, 1e-15);
}

// ExpectResults uses radians unless a mode is given. CtgH(800) must be 1 rather than a refusal,
// even though sinh(800) and cosh(800) both lie beyond the double range.
TEST(Elementary, CircularAndHyperbolicInRadians) {
    ExpectResults({
        {"Sin(0)", {I(0)}, kSin, atom::DOUBLE, "0."},
        {"Sin(1)", {I(1)}, kSin, atom::DOUBLE, "0.841471"},
        {"Cos(0)", {D(0.0)}, kCos, atom::DOUBLE, "1"},
        {"Tan(1)", {D(1.0)}, kTan, atom::DOUBLE, "1.557408"},
        {"Ctg(1)", {D(1.0)}, kCtg, atom::DOUBLE, "0.642093"},
        {"Sec(1)", {D(1.0)}, kSec, atom::DOUBLE, "1.850816"},
        {"Csc(1)", {D(1.0)}, kCsc, atom::DOUBLE, "1.188395"},
        {"SinH(1)", {D(1.0)}, kSinH, atom::DOUBLE, "1.175201"},
        {"CosH(1)", {D(1.0)}, kCosH, atom::DOUBLE, "1.543081"},
        {"TanH(1)", {D(1.0)}, kTanH, atom::DOUBLE, "0.761594"},
        {"CtgH(1)", {D(1.0)}, kCtgH, atom::DOUBLE, "1.313035"},
        {"CtgH of a large argument", {D(800.0)}, kCtgH, atom::DOUBLE, "1"},
        {"SecH(1)", {D(1.0)}, kSecH, atom::DOUBLE, "0.648054"},
        {"CscH(1)", {D(1.0)}, kCscH, atom::DOUBLE, "0.850918"},
        {"Sin(1+i)", {V("(1;1i)")}, kSin, atom::COMPLEX, "(1.298458,0.634964i)"},
        {"Cos(1+i)", {V("(1;1i)")}, kCos, atom::COMPLEX, "(0.83373,-0.988898i)"},
        {"Tan(1+i)", {V("(1;1i)")}, kTan, atom::COMPLEX, "(0.271753,1.083923i)"},
        {"Sin of a symbol", {V("x")}, kSin, atom::EXPRSS, "Sin(x)"},
        {"Cos of an expression", {V("'x+1'")}, kCos, atom::EXPRSS, "Cos(x+1)"},
        {"Tan of a symbol", {V("y")}, kTan, atom::EXPRSS, "Tan(y)"},
    });
}

// ASin(2) leaves the real domain and gives pi/2 - i acosh(2) = (1.570796, -1.316958). ACosH(0.5)
// is -i acos(0.5), and ATanH(2) is atanh(1/2) - i pi/2.
TEST(Elementary, InversesInRadians) {
    ExpectResults({
        {"ASin(0.5)", {D(0.5)}, kASin, atom::DOUBLE, "0.523599"},
        {"ASin(2) stays complex", {I(2)}, kASin, atom::COMPLEX, "(1.570796,-1.316958i)"},
        {"ACos(0.5)", {D(0.5)}, kACos, atom::DOUBLE, "1.047198"},
        {"ACos(1)", {I(1)}, kACos, atom::DOUBLE, "0."},
        {"ATan(2) is the principal value", {I(2)}, kATan, atom::DOUBLE, "1.107149"},
        {"ATan(-2)", {I(-2)}, kATan, atom::DOUBLE, "-1.107149"},
        {"ACtg(1)", {I(1)}, kACtg, atom::DOUBLE, "0.785398"},
        {"ACtg(0)", {I(0)}, kACtg, atom::DOUBLE, "1.570796"},
        {"ASec(2)", {I(2)}, kASec, atom::DOUBLE, "1.047198"},
        {"ACsc(2)", {I(2)}, kACsc, atom::DOUBLE, "0.523599"},
        {"ASinH(1)", {I(1)}, kASinH, atom::DOUBLE, "0.881374"},
        {"ACosH(2)", {I(2)}, kACosH, atom::DOUBLE, "1.316958"},
        {"ACosH(0.5) is imaginary", {D(0.5)}, kACosH, atom::COMPLEX, "(0.,-1.047198i)"},
        {"ATanH(0.5)", {D(0.5)}, kATanH, atom::DOUBLE, "0.549306"},
        {"ATanH(2) stays complex", {I(2)}, kATanH, atom::COMPLEX, "(0.549306,-1.570796i)"},
        {"ACtgH(2)", {I(2)}, kACtgH, atom::DOUBLE, "0.549306"},
        {"ASecH(0.5)", {D(0.5)}, kASecH, atom::DOUBLE, "1.316958"},
        {"ACscH(2)", {I(2)}, kACscH, atom::DOUBLE, "0.481212"},
        {"ASin of a symbol", {V("x")}, kASin, atom::EXPRSS, "ASin(x)"},
    });
}

// In degree mode the hyperbolic functions convert as well: SinH(1) is sinh(pi/180) = 0.017454, and
// ASinH(1) is 0.881374 rad times 180/pi = 50.498987. ASin(2) converts both parts, so (1.570796,
// -1.316958i) becomes (90, -75.456129i).
TEST(Elementary, DegreeMode) {
    ExpectResults(
        {
            {"Sin(30)", {I(30)}, kSin, atom::DOUBLE, "0.5"},
            {"Cos(60)", {I(60)}, kCos, atom::DOUBLE, "0.5"},
            {"Tan(45)", {D(45.0)}, kTan, atom::DOUBLE, "1"},
            {"SinH takes its argument in degrees too", {I(1)}, kSinH, atom::DOUBLE, "0.017454"},
            {"ASin(0.5)", {D(0.5)}, kASin, atom::DOUBLE, "30"},
            {"ACos(0.5)", {D(0.5)}, kACos, atom::DOUBLE, "60"},
            {"ATan(1)", {I(1)}, kATan, atom::DOUBLE, "45"},
            {"ASinH gives degrees too", {I(1)}, kASinH, atom::DOUBLE, "50.498987"},
            {"a complex inverse: both parts in degrees",
             {I(2)},
             kASin,
             atom::COMPLEX,
             "(90,-75.456129i)"},
            {"symbols are not converted", {V("x")}, kSin, atom::EXPRSS, "Sin(x)"},
            {"nor inverse compositions", {V("x")}, kASin, atom::EXPRSS, "ASin(x)"},
            {"Exp is no angle function", {I(1)}, kExp, atom::DOUBLE, "2.718282"},
        },
        AngleMode::Degrees);
    // In degree mode a direct angle function refuses a complex argument with code 5, though in
    // radians Sin(1+i) has a value; a BOOL is refused the same way.
    ExpectRefusals(
        {{"a complex argument of a direct function", {V("(1;1i)")}, kSin, 5, "(Sin): NULL result!"},
         {"a bool", {atom(true)}, kCos, 5, "(Cos): NULL result!"}},
        AngleMode::Degrees);
}

// In degree mode the angle is reduced in degrees before anything is rounded: the values
// people check first are exact, the special angles correctly rounded, a pole refused. The
// functions are named as the user types them.
TEST(Elementary, DegreeModeGivesExactValues) {
    AStack stack;
    // Degree mode is set on the stack itself, and Execute runs each function by the name the user
    // types.
    stack.SetAngleMode(AngleMode::Degrees);
    // Clears the stack, pushes x, runs the named function, requires success and pops the result as
    // a double.
    const auto call = [&stack](const char* name, double x) {
        stack.Clear();
        stack.Push(atom(x));
        EXPECT_TRUE(stack.Execute(name, true)) << name << "(" << x << ")";
        return stack.Pop().ToDouble();
    };
    // Expected values are compared with EXPECT_EQ, so a difference of one ulp fails.
    struct Exact {
        const char* name;
        double x;
        double expected;  // bit for bit
    };
    // Because reduction happens in degrees, Sin(180) is exactly 0, whereas sin of the double
    // nearest pi is about 1.22e-16. 3.6e21 is exactly representable and equals 360 times 1e19, so
    // it also reduces to 0. Tan(-135) reduces to Tan(45) = 1, and Sin(1e-300) is 1e-300 times
    // pi/180.
    const Exact cases[] = {
        {"Sin", 180.0, 0.0},
        {"Sin", -360.0, 0.0},
        {"Sin", 3.6e21, 0.0},  // a multiple of 360
        {"Cos", 90.0, 0.0},
        {"Cos", -270.0, 0.0},
        {"Cos", 180.0, -1.0},
        {"Tan", 180.0, 0.0},
        {"Tan", 45.0, 1.0},
        {"Tan", -135.0, 1.0},
        {"Ctg", 90.0, 0.0},
        {"Sin", 30.0, 0.5},
        {"Cos", 60.0, 0.5},
        {"Sin", 45.0, std::sqrt(0.5)},
        {"Cos", 30.0, std::sqrt(3.0) / 2.0},
        {"Sin", -240.0, std::sqrt(3.0) / 2.0},
        {"Tan", 60.0, std::sqrt(3.0)},
        {"Tan", 30.0, 0.5773502691896257},  // 1/sqrt(3) rounded once
        {"Ctg", 30.0, std::sqrt(3.0)},
        {"Sec", 60.0, 2.0},
        {"Sec", 45.0, std::sqrt(2.0)},
        {"Csc", 30.0, 2.0},
        {"Csc", 60.0, 1.1547005383792515},  // 2/sqrt(3)
        {"Tan", -179.5, 0.00872686779075879},
        {"Sin", 1e-300, 1.7453292519943295e-302},
        // The inverse functions give the special angles exactly for the direct values.
        {"ASin", 0.5, 30.0},
        {"ASin", 1.0, 90.0},
        {"ASin", -std::sqrt(0.5), -45.0},
        {"ASin", std::sqrt(3.0) / 2.0, 60.0},
        {"ACos", 0.5, 60.0},
        {"ACos", 0.0, 90.0},
        {"ACos", -0.5, 120.0},
        {"ACos", -1.0, 180.0},
        {"ACos", std::sqrt(3.0) / 2.0, 30.0},
        {"ATan", 1.0, 45.0},
        {"ATan", std::sqrt(3.0), 60.0},
        {"ATan", 0.5773502691896257, 30.0},
        {"ACtg", 0.0, 90.0},
        {"ACtg", 1.0, 45.0},
        {"ASec", 2.0, 60.0},
        {"ASec", -std::sqrt(2.0), 135.0},
        {"ACsc", 2.0, 30.0},
        {"ACsc", 1.1547005383792515, 60.0},
    };
    for (const Exact& c : cases)
        EXPECT_EQ(call(c.name, c.x), c.expected) << c.name << "(" << c.x << ")";
    // Round trips through the special angles.
    for (double angle = -180.0; angle <= 180.0; angle += 15.0) {
        // Keeps only multiples of 30 or 45 from -180 to 180, so 15, 75, 105, 165 and their
        // negatives are skipped.
        if (std::fmod(angle, 30.0) != 0.0 && std::fmod(angle, 45.0) != 0.0) continue;
        // Each inverse is checked only on its principal range: ASin on [-90, 90], ACos on [0,
        // 180], and ATan strictly inside (-90, 90), where Tan(+-90) is a pole.
        if (std::fabs(angle) <= 90.0) {
            EXPECT_EQ(call("ASin", call("Sin", angle)), angle);
        }
        if (angle >= 0.0) {
            EXPECT_EQ(call("ACos", call("Cos", angle)), angle);
        }
        if (std::fabs(angle) < 90.0) {
            EXPECT_EQ(call("ATan", call("Tan", angle)), angle);
        }
    }
    // The hyperbolic functions keep converting their argument (pi * x / 180 in doubles).
    EXPECT_EQ(call("SinH", 1.0), std::sinh(3.141592653589793 * 1.0 / 180.0));
}

TEST(Elementary, DegreeModePolesAreInvalidResults) {
    struct Pole {
        const char* name;
        double x;
    };
    // Tan at 450 and -270 and Csc at -360 check that a pole is found after reduction, not only at
    // its base angle.
    const Pole poles[] = {{"Tan", 90.0},  {"Tan", -270.0}, {"Tan", 450.0},
                          {"Ctg", 0.0},   {"Ctg", 180.0},  {"Sec", 90.0},
                          {"Sec", 270.0}, {"Csc", 0.0},    {"Csc", -360.0}};
    AStack stack;
    stack.SetAngleMode(AngleMode::Degrees);
    // Each pole must fail with "(Name): Invalid result!" and leave exactly the pushed argument on
    // the stack, with its value unchanged.
    for (const Pole& p : poles) {
        stack.Clear();
        stack.Push(atom(p.x));
        EXPECT_FALSE(stack.Execute(p.name, true)) << p.name << "(" << p.x << ")";
        EXPECT_EQ(stack.GetErrorText().str(), std::string("(") + p.name + "): Invalid result!");
        // ASSERT stops here so that At(0) is never read from a stack of the wrong size.
        ASSERT_EQ(stack.GetCount(), 1);  // the argument stays
        EXPECT_EQ(stack.At(0).ToDouble(), p.x);
    }
}

TEST(Elementary, DegreeAndRadianConversion) {
    // Deg2Rad(180) = pi and Rad2Deg(pi) = 180; Rad2Deg scales both parts of a complex, 1 rad being
    // 57.29578 degrees.
    ExpectResults({
        {"Deg2Rad(180)", {I(180)}, kDeg2Rad, atom::DOUBLE, "3.141593"},
        {"Rad2Deg(pi)", {D(3.141592653589793)}, kRad2Deg, atom::DOUBLE, "180"},
        {"Rad2Deg of a complex", {V("(1;-1i)")}, kRad2Deg, atom::COMPLEX, "(57.29578,-57.29578i)"},
    });
    // Deg2Rad refuses a complex argument, unlike Rad2Deg.
    ExpectRefusals({
        {"Deg2Rad of a complex", {V("(1;1i)")}, kDeg2Rad, 5, "(Deg2Rad): NULL result!"},
        {"Deg2Rad of a symbol", {V("x")}, kDeg2Rad, 5, "(Deg2Rad): NULL result!"},
        {"Rad2Deg of a vector", {V("[1 2]")}, kRad2Deg, 5, "(Rad2Deg): NULL result!"},
    });
    // pi * x first, then / 180.
    EXPECT_EQ(CallResult({I(30)}, kDeg2Rad).ToDouble(), 3.141592653589793 * 30.0 / 180.0);
}

// The composing flag of every row: a symbolic argument gives the row's name applied to it,
// in either angle mode; a row without the flag gives no result (the elementary rows) or
// its own (the operators' unary forms compose by their operators' rules).
TEST(Elementary, SymbolsComposeWhereTheRowSaysSo) {
    // Every one-argument row with a compute function is called on the symbol x, in both angle
    // modes.
    for (AngleMode mode : {AngleMode::Radians, AngleMode::Degrees}) {
        for (const FunctionRow& row : FunctionTable()) {
            if (row.argCount != 1 || !row.compute) continue;
            SCOPED_TRACE(row.name);
            const atom result = CallResult({V("x")}, row.code, mode);
            const std::string name(row.name);
            if (row.composes) {
                EXPECT_EQ(result.Print(6).str(), name + "(x)");
            } else if (row.compute == &ComputeElementary) {
                EXPECT_TRUE(result.IsNull());
            } else {
                EXPECT_NE(result.Print(6).str(), name + "(x)");
            }
        }
    }
    // The few the calculator has always composed.
    for (const char* name : {"Sin", "Cos", "Tan", "ASin", "Sqrt"})
        EXPECT_TRUE(FindFunctionByName(name, true)->composes) << name;
}

// Inside a function's real domain the library's real function answers; outside it the
// complex function does. Both must agree where they meet, so that the boundaries of the
// real domains are those of the complex branches.
TEST(Elementary, RealColumnMatchesTheComplexFunction) {
    // The points straddle 0 and +-1, the edges of the real domains of the inverses and logarithms,
    // with +-0.999 and +-1e-9 just inside those edges and +-50 far outside.
    const double points[] = {-50.0, -3.0, -1.5, -1.0,  -0.999, -0.5, -1e-9, 0.0,
                             1e-9,  0.3,  0.5,  0.999, 1.0,    1.5,  3.0,   50.0};
    // Counts the rows tested, so the check at the end fails if the filters left none.
    int rows = 0;
    for (const FunctionRow& row : FunctionTable()) {
        if (row.compute != &ComputeElementary) continue;
        // The row's complex function, called directly to give the reference value.
        const ComplexForm complex = row.elementary.complex;
        if (!complex) continue;  // Lnp1 and Expm are real only
        ++rows;
        for (double x : points) {
            SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(x) + ")");
            // The result as the calculator computes it, which may be DOUBLE, COMPLEX or null.
            const atom got = CallResult({D(x)}, row.code);
            // The library takes a real argument beyond the real domain from below the axis
            // for the inverse functions, from above for the logarithm and square root.
            const Complex want = complex(Complex(x, row.name[0] == 'A' ? -0.0 : 0.0));
            // At a pole the real function refuses the infinite result.
            if (got.IsNull()) {
                // A null result is accepted only where the complex value is not finite.
                EXPECT_FALSE(std::isfinite(want.re) && std::isfinite(want.im));
                continue;
            }
            const Complex z = got.ToComplex();
            const bool finite = std::isfinite(want.re) && std::isfinite(want.im) &&
                                std::isfinite(z.re) && std::isfinite(z.im);
            if (!finite) continue;  // poles
            // The tolerance grows with the size of the expected value and never drops below 1e-13:
            // for a value of 50 it is 5e-12, and for 0.3 it is 1e-13.
            const double scale = std::max(1.0, std::fabs(want.re) + std::fabs(want.im));
            EXPECT_NEAR(z.re, want.re, 1e-13 * scale);
            EXPECT_NEAR(z.im, want.im, 1e-13 * scale);
            // A real result only where the complex function is real.
            EXPECT_EQ(got.GetKind() == atom::DOUBLE, std::fabs(want.im) <= 1e-15 * scale);
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(Elementary, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("Sqrt(-4)"), "(0.,2i)");
    // Through Eval, nested calls compose symbolically, so Sqrt(Sin(x)) prints unchanged, and ASin
    // undoes Sin for 0.5.
    EXPECT_EQ(e.Eval("ASin(Sin(0.5))"), "0.5");
    EXPECT_EQ(e.Eval("Ln(-1)"), "(0.,3.141593i)");
    EXPECT_EQ(e.Eval("Sqrt(Sin(x))"), "Sqrt(Sin(x))");
    // Degree mode on the engine's stack also applies to Eval: Sin(30) + ACos(0) = 0.5 + 90 = 90.5.
    e.stack.SetAngleMode(AngleMode::Degrees);
    EXPECT_EQ(e.Eval("Sin(30)+ACos(0)"), "90.5");
    // A lowercase name is accepted and printed in the table's spelling.
    EXPECT_EQ(e.Eval("sin(x)"), "Sin(x)");
}

}  // namespace
