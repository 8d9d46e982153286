// Accuracy of the function library through the dispatcher: the real functions against
// long double references (and so against the C library), the complex functions against
// std::complex<long double> off their branch cuts and on the cut sides the library
// defines, unit conversions against exact factors. Each family's largest relative error
// and where it occurred is printed, and must stay within its bound.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "values/value_text.h"

namespace {

using LComplex = std::complex<long double>;
// Pi at long double precision: the degree references turn their angles into radians with it, so
// the conversion adds far less error than the double results being checked.
constexpr long double kPiL = std::numbers::pi_v<long double>;

// Keeps the largest error seen so far and the description of the call that gave it; Report reads
// both.
struct Worst {
    double error = 0.0;
    std::string where;
    void Note(double e, const std::string& at) {
        // A NaN error replaces any number, because e > error is false for NaN. Once NaN is stored,
        // later values cannot replace it, so one NaN anywhere is what gets reported and the
        // EXPECT_LE in Report fails.
        if (e > error || (std::isnan(e) && !std::isnan(error))) {
            error = e;
            where = at;
        }
    }
};

// Prints the family's worst error and its place even when the test passes, then fails the test if
// that error is above the bound.
void Report(const char* family, const Worst& worst, double bound) {
    std::cout << "[accuracy] " << family << ": largest relative error " << worst.error << " at "
              << worst.where << "\n";
    EXPECT_LE(worst.error, bound) << family << " at " << worst.where;
}

// Runs the function the table spells so; the empty cell when it fails.
atom Call(AStack& stack, const char* name, const std::vector<atom>& args) {
    // A name missing from the table is recorded as a failure but does not stop the test: Call then
    // returns the empty cell, and the caller's own kind or null check reports that point.
    const FunctionRow* row = FindFunctionByName(name, true);
    EXPECT_NE(row, nullptr) << name;
    // Each call starts from an empty stack, so a failed call cannot leave cells under the next
    // call's arguments.
    stack.Clear();
    for (const atom& a : args)
        stack.Push(a);
    if (!row || !stack.Function(row->code)) return atom();
    return stack.Pop();
}

// When the reference is 0 this returns the absolute error instead: Sin at 0 giving 1e-20 counts as
// 1e-20, not infinity.
double Relative(long double got, long double want) {
    if (want == 0.0L) return static_cast<double>(std::fabs(got));
    return static_cast<double>(std::fabs((got - want) / want));
}

// The complex value is judged as one number, |got - want| / |want|. For want (3,4), |want| is 5,
// and a result of (3, 4.000001) gives 1e-6 / 5 = 2e-7.
double Relative(const Complex& got, const LComplex& want) {
    const LComplex g(got.re, got.im);
    const long double size = std::abs(want);
    if (size == 0.0L) return static_cast<double>(std::abs(g));
    return static_cast<double>(std::abs(g - want) / size);
}

// std::to_string prints six fixed decimals, so a tiny argument such as 1e-7 appears as 0.000000 in
// the printed place.
std::string At(const char* name, double x) {
    return std::string(name) + "(" + std::to_string(x) + ")";
}

// A real function spelled as in the function table, its long double reference, and the closed
// range [from, to] swept for it.
struct RealCase {
    const char* name;
    long double (*reference)(long double);
    double from;
    double to;
};

// ASec, ACsc and ACtgH have two rows each, one on each side of the gap around 0 where they have no
// real value. References for the reciprocal functions are formed as 1/x or f(1/x) in long double.
const RealCase kRealCases[] = {
    {"Sqrt", [](long double x) { return std::sqrt(x); }, 0.0, 1e6},
    {"Exp", [](long double x) { return std::exp(x); }, -700.0, 700.0},
    {"Ln", [](long double x) { return std::log(x); }, 1e-300, 1e300},
    {"Log10", [](long double x) { return std::log10(x); }, 1e-300, 1e300},
    {"Lnp1", [](long double x) { return std::log1p(x); }, -0.999, 10.0},
    {"Expm", [](long double x) { return std::expm1(x); }, -20.0, 20.0},
    {"Sin", [](long double x) { return std::sin(x); }, -100.0, 100.0},
    {"Cos", [](long double x) { return std::cos(x); }, -100.0, 100.0},
    {"Tan", [](long double x) { return std::tan(x); }, -1.5, 1.5},
    {"Ctg", [](long double x) { return 1.0L / std::tan(x); }, 0.01, 3.1},
    {"Sec", [](long double x) { return 1.0L / std::cos(x); }, -1.5, 1.5},
    {"Csc", [](long double x) { return 1.0L / std::sin(x); }, 0.01, 3.1},
    {"SinH", [](long double x) { return std::sinh(x); }, -700.0, 700.0},
    {"CosH", [](long double x) { return std::cosh(x); }, -700.0, 700.0},
    {"TanH", [](long double x) { return std::tanh(x); }, -20.0, 20.0},
    {"CtgH", [](long double x) { return 1.0L / std::tanh(x); }, 0.001, 20.0},
    {"SecH", [](long double x) { return 1.0L / std::cosh(x); }, -700.0, 700.0},
    {"CscH", [](long double x) { return 1.0L / std::sinh(x); }, 0.001, 700.0},
    {"ASin", [](long double x) { return std::asin(x); }, -1.0, 1.0},
    {"ACos", [](long double x) { return std::acos(x); }, -1.0, 1.0},
    {"ATan", [](long double x) { return std::atan(x); }, -1e3, 1e3},
    {"ACtg", [](long double x) { return std::atan(1.0L / x); }, 1e-300, 1e300},
    {"ASec", [](long double x) { return std::acos(1.0L / x); }, 1.0, 1e300},
    {"ACsc", [](long double x) { return std::asin(1.0L / x); }, 1.0, 1e300},
    {"ASec", [](long double x) { return std::acos(1.0L / x); }, -1e3, -1.0},
    {"ACsc", [](long double x) { return std::asin(1.0L / x); }, -1e3, -1.0},
    {"ACtgH", [](long double x) { return std::atanh(1.0L / x); }, -1e3, -1.001},
    {"ASinH", [](long double x) { return std::asinh(x); }, -1e6, 1e6},
    {"ACosH", [](long double x) { return std::acosh(x); }, 1.0, 1e300},
    {"ATanH", [](long double x) { return std::atanh(x); }, -0.999, 0.999},
    {"ACtgH", [](long double x) { return std::atanh(1.0L / x); }, 1.001, 1e300},
    {"ASecH", [](long double x) { return std::acosh(1.0L / x); }, 1e-300, 1.0},
    {"ACscH", [](long double x) { return std::asinh(1.0L / x); }, 1e-300, 1e300},
};

// Points spread evenly, or evenly in the logarithm for ranges over many decades.
std::vector<double> Sweep(double from, double to, int count) {
    // Gives count + 1 points, both ends included. Ln over 1e-300..1e300 is logarithmic: with count
    // 2000, each step multiplies x by 10^0.3, about 2. Sqrt from 0 and every range with a negative
    // start are linear, and logX is then left unused.
    std::vector<double> points;
    const bool logarithmic = from > 0.0 && to / from > 1e4;
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double logX = std::log(from) + (std::log(to) - std::log(from)) * t;
        points.push_back(logarithmic ? std::exp(logX) : from + (to - from) * t);
    }
    return points;
}

// With 2000 steps each row is checked at 2001 points, and all rows share one worst error.
TEST(Accuracy, RealFunctionsAgreeWithTheLibrary) {
    AStack stack;
    Worst worst;
    for (const RealCase& c : kRealCases) {
        for (double x : Sweep(c.from, c.to, 2000)) {
            const atom result = Call(stack, c.name, {atom(x)});
            // A real argument inside the swept range must give a DOUBLE: a COMPLEX or empty result
            // stops the test at that point.
            ASSERT_EQ(result.GetKind(), atom::DOUBLE) << At(c.name, x);
            worst.Note(Relative(result.ToDouble(), c.reference(x)), At(c.name, x));
        }
    }
    // 4e-16 is a little under twice DBL_EPSILON (about 2.22e-16).
    Report("real elementary functions", worst, 4e-16);
}

TEST(Accuracy, DegreeMode) {
    AStack stack;
    // The angle mode is set once for the whole test; Call clears the cells but is not shown
    // resetting the mode.
    stack.SetAngleMode(AngleMode::Degrees);
    Worst direct;
    Worst inverse;
    // Half-degree points, next to the zeros and poles too: the angle is reduced in degrees
    // before it is rounded, so each value is within 1 ulp (Tan(179.5) included).
    for (double x = -359.5; x < 360.0; x += 1.0) {
        // The loop visits the 720 half-degree angles from -359.5 to 359.5. Each is exactly
        // representable, so the step of 1.0 never drifts. The reference is built from x in long
        // double.
        const long double radians = kPiL * x / 180.0L;
        direct.Note(Relative(Call(stack, "Sin", {atom(x)}).ToDouble(), std::sin(radians)),
                    At("Sin", x));
        direct.Note(Relative(Call(stack, "Cos", {atom(x)}).ToDouble(), std::cos(radians)),
                    At("Cos", x));
        direct.Note(Relative(Call(stack, "Tan", {atom(x)}).ToDouble(), std::tan(radians)),
                    At("Tan", x));
    }
    // ASin covers [-1, 1]. ATan is called at 50x, so it spans [-50, 50]. Both references are
    // converted to degrees by 180/pi in long double.
    for (double x : Sweep(-1.0, 1.0, 2000)) {
        inverse.Note(Relative(Call(stack, "ASin", {atom(x)}).ToDouble(),
                              std::asin(static_cast<long double>(x)) * 180.0L / kPiL),
                     At("ASin", x));
        inverse.Note(Relative(Call(stack, "ATan", {atom(x * 50)}).ToDouble(),
                              std::atan(static_cast<long double>(x * 50)) * 180.0L / kPiL),
                     At("ATan", x * 50));
    }
    // 2.3e-16 barely exceeds one DBL_EPSILON, matching the one-ulp claim for the direct functions
    // in degrees.
    Report("direct functions in degrees", direct, 2.3e-16);
    Report("inverse functions in degrees", inverse, 4e-16);
}

// A complex function spelled as in the table, with its std::complex<long double> reference.
struct ComplexCase {
    const char* name;
    LComplex (*reference)(const LComplex&);
};

// The reciprocal inverse functions are checked against the principal branch of the plain inverse
// at 1/z.
const ComplexCase kComplexCases[] = {
    {"Sqrt", [](const LComplex& z) { return std::sqrt(z); }},
    {"Exp", [](const LComplex& z) { return std::exp(z); }},
    {"Ln", [](const LComplex& z) { return std::log(z); }},
    {"Log10", [](const LComplex& z) { return std::log(z) / std::log(10.0L); }},
    {"Sin", [](const LComplex& z) { return std::sin(z); }},
    {"Cos", [](const LComplex& z) { return std::cos(z); }},
    {"Tan", [](const LComplex& z) { return std::tan(z); }},
    {"Ctg", [](const LComplex& z) { return 1.0L / std::tan(z); }},
    {"Sec", [](const LComplex& z) { return 1.0L / std::cos(z); }},
    {"Csc", [](const LComplex& z) { return 1.0L / std::sin(z); }},
    {"SinH", [](const LComplex& z) { return std::sinh(z); }},
    {"CosH", [](const LComplex& z) { return std::cosh(z); }},
    {"TanH", [](const LComplex& z) { return std::tanh(z); }},
    {"CtgH", [](const LComplex& z) { return 1.0L / std::tanh(z); }},
    {"SecH", [](const LComplex& z) { return 1.0L / std::cosh(z); }},
    {"CscH", [](const LComplex& z) { return 1.0L / std::sinh(z); }},
    {"ASin", [](const LComplex& z) { return std::asin(z); }},
    {"ACos", [](const LComplex& z) { return std::acos(z); }},
    {"ATan", [](const LComplex& z) { return std::atan(z); }},
    {"ACtg", [](const LComplex& z) { return std::atan(1.0L / z); }},
    {"ASec", [](const LComplex& z) { return std::acos(1.0L / z); }},
    {"ACsc", [](const LComplex& z) { return std::asin(1.0L / z); }},
    {"ASinH", [](const LComplex& z) { return std::asinh(z); }},
    {"ACosH", [](const LComplex& z) { return std::acosh(z); }},
    {"ATanH", [](const LComplex& z) { return std::atanh(z); }},
    {"ACtgH", [](const LComplex& z) { return std::atanh(1.0L / z); }},
    {"ASecH", [](const LComplex& z) { return std::acosh(1.0L / z); }},
    {"ACscH", [](const LComplex& z) { return std::asinh(1.0L / z); }},
};

// Points off every branch cut: all four quadrants, near and far from the branch points,
// large and tiny.
std::vector<Complex> ComplexPoints() {
    // Twelve parts squared give 144 grid points. No part is zero, so no point lies on either axis,
    // where the cuts of these functions lie.
    std::vector<Complex> points;
    const double parts[] = {-37.0, -3.0, -1.2, -0.9, -0.3, -1e-7, 1e-7, 0.2, 0.8, 1.1, 2.5, 41.0};
    for (double re : parts) {
        for (double im : parts)
            points.emplace_back(re, im);
    }
    // The tiny point tests underflow in moduli and reciprocals. The huge point has a modulus near
    // 4.5e150, whose square is near 2e301, close to the double limit.
    points.emplace_back(1e-300, 3e-300);
    points.emplace_back(-4e150, 2e150);
    return points;
}

std::string At(const char* name, const Complex& z) {
    return std::string(name) + "(" + std::to_string(z.re) + "," + std::to_string(z.im) + "i)";
}

TEST(Accuracy, ComplexFunctionsAgreeWithTextbookValues) {
    AStack stack;
    Worst direct;
    Worst inverse;
    for (const ComplexCase& c : kComplexCases) {
        // Every inverse name in the table starts with 'A' and no direct name does, so the first
        // letter picks the family.
        const bool isInverse = c.name[0] == 'A';
        for (const Complex& z : ComplexPoints()) {
            // Far outside the double range of the direct functions' values.
            if (!isInverse && std::fabs(z.re) + std::fabs(z.im) > 100.0) continue;
            const LComplex want = c.reference(LComplex(z.re, z.im));
            // The modulus is cast to double, so a reference that is finite in long double but
            // beyond the double range is skipped too.
            if (!std::isfinite(static_cast<double>(std::abs(want)))) continue;
            const atom result = Call(stack, c.name, {atom(z)});
            // An empty result means the function refused a point off every cut; that stops the
            // test.
            ASSERT_FALSE(result.IsNull()) << At(c.name, z);
            (isInverse ? inverse : direct).Note(Relative(result.ToComplex(), want), At(c.name, z));
        }
    }
    // 1e-14 is about 45 DBL_EPSILON, a looser bound than the real functions get.
    Report("complex direct functions, exp, ln, sqrt", direct, 1e-14);
    Report("complex inverse functions", inverse, 1e-14);
}

// Real arguments outside the real domain take the side of the cut the library defines:
// the upper side for Sqrt and Ln, the lower side for ASin, ACos, ACosH and ATanH.
TEST(Accuracy, RealArgumentsOnTheCuts) {
    // side is the signed zero used as the reference's imaginary part. std::complex picks the side
    // of a cut by that sign: sqrt(-7 + 0i) is 2.6458i, while sqrt(-7 - 0i) would be -2.6458i.
    struct OnCut {
        const char* name;
        LComplex (*reference)(const LComplex&);
        double x;
        long double side;  // the sign of the zero imaginary part
    };
    const OnCut cases[] = {
        {"Sqrt", [](const LComplex& z) { return std::sqrt(z); }, -7.0, 0.0L},
        {"Ln", [](const LComplex& z) { return std::log(z); }, -0.25, 0.0L},
        {"ASin", [](const LComplex& z) { return std::asin(z); }, 3.0, -0.0L},
        {"ASin", [](const LComplex& z) { return std::asin(z); }, -1.5, -0.0L},
        {"ACos", [](const LComplex& z) { return std::acos(z); }, 1.0000001, -0.0L},
        {"ACosH", [](const LComplex& z) { return std::acosh(z); }, 0.5, -0.0L},
        {"ACosH", [](const LComplex& z) { return std::acosh(z); }, -2.0, -0.0L},
        {"ATanH", [](const LComplex& z) { return std::atanh(z); }, 2.0, -0.0L},
        {"ATanH", [](const LComplex& z) { return std::atanh(z); }, -1.0001, -0.0L},
    };
    AStack stack;
    Worst worst;
    for (const OnCut& c : cases) {
        const atom result = Call(stack, c.name, {atom(c.x)});
        // A real argument beyond the real domain must come back COMPLEX, not refused and not NaN.
        ASSERT_EQ(result.GetKind(), atom::COMPLEX) << At(c.name, c.x);
        worst.Note(Relative(result.ToComplex(), c.reference(LComplex(c.x, c.side))),
                   At(c.name, c.x));
    }
    Report("real arguments beyond the real domain", worst, 1e-14);
}

TEST(Accuracy, ComplexArithmetic) {
    struct Operation {
        const char* name;
        LComplex (*reference)(const LComplex&, const LComplex&);
    };
    // RootN is compared with the principal value of a^(1/b).
    const Operation operations[] = {
        {"*", [](const LComplex& a, const LComplex& b) { return a * b; }},
        {"/", [](const LComplex& a, const LComplex& b) { return a / b; }},
        {"^", [](const LComplex& a, const LComplex& b) { return std::pow(a, b); }},
        {"RootN", [](const LComplex& a, const LComplex& b) { return std::pow(a, 1.0L / b); }},
    };
    // With 7 points each operation is run on 49 ordered pairs. No point is 0, so every quotient
    // and power is defined. (-4, -1e-3) sits just below the negative real axis.
    const Complex points[] = {{1.5, -2.25}, {-0.3, 0.7}, {1e-5, 3.0}, {-4.0, -1e-3},
                              {2.0, 0.5},   {0.9, -0.9}, {-1.1, 2.2}};
    AStack stack;
    Worst worst;
    for (const Operation& op : operations) {
        for (const Complex& a : points) {
            for (const Complex& b : points) {
                // a is pushed first, so it is the left operand: the dividend and the base.
                const atom result = Call(stack, op.name, {atom(a), atom(b)});
                ASSERT_FALSE(result.IsNull()) << op.name;
                const LComplex want = op.reference(LComplex(a.re, a.im), LComplex(b.re, b.im));
                worst.Note(Relative(result.ToComplex(), want),
                           std::string(op.name) + " " + At("", a) + " " + At("", b));
            }
        }
    }
    Report("complex arithmetic and powers", worst, 1e-14);
}

TEST(Accuracy, UnitConversionAgainstExactFactors) {
    struct ConvCase {
        const char* from;
        const char* to;
        long double expected;
    };
    // The factors are exact by definition, e.g. 2.54 cm per inch and 0.45359237 kg per pound.
    // Temperatures check offsets too: (98.6 - 32) * 5/9 = 37, and -40 is the same on both scales.
    // Each hex escape ends its literal because a following F or C would otherwise be read as more
    // hex digits.
    const ConvCase cases[] = {
        {"1_in", "1_cm", 2.54L},
        {"1_mi", "1_km", 1.609344L},
        {"1_kW*h", "1_J", 3600000.0L},
        {"1_atm", "1_kPa", 101.325L},
        {"100_km/h", "1_m/s", 1000.0L / 36.0L},
        {"1_ft^3", "1_l", 28.316846592L},
        {"1_lb", "1_kg", 0.45359237L},
        {"1_mph", "1_km/h", 1.609344L},
        {"98.6_\xB0"
         "F",
         "1_\xB0"
         "C",
         37.0L},
        {"-40_\xB0"
         "C",
         "1_\xB0"
         "F",
         -40.0L},
        {"1_ac", "1_m^2", 4046.8564224L},
    };
    AStack stack;
    Worst worst;
    for (const ConvCase& c : cases) {
        // Conv takes the value to convert and a measure whose unit is the target, both parsed from
        // text.
        const atom result = Call(stack, "Conv", {ValueFromText(c.from), ValueFromText(c.to)});
        ASSERT_EQ(result.GetKind(), atom::MEASURE) << c.from;
        // Only the converted number is compared, not the unit's spelling; no expected value is 0.
        worst.Note(Relative(result.GetMeasure()->Value(), c.expected),
                   std::string(c.from) + " to " + c.to);
    }
    // 1e-15 leaves a few roundings for multiplying and dividing by the unit factors.
    Report("unit conversion", worst, 1e-15);
}

}  // namespace
