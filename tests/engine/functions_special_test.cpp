// Factorial, gamma, digamma and primality: results through the dispatcher, and the numeric
// routines checked against independent references over the whole working range.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/function_table.h"
#include "engine/gamma_digamma.h"
#include "engine/prime_table.h"
#include "function_cases.h"

namespace {

constexpr int kFactorial = FunctionCodeOf("!"), kGamma = FunctionCodeOf("Gamma"),
              kPsi = FunctionCodeOf("Psi"), kIsPrime = FunctionCodeOf("IsPrime");
constexpr uint8_t kE = atom::FORMAT_EXP;
constexpr double kEuler = 0.57721566490153286;

TEST(Factorial, Results) {
    ExpectResults({
        {"0! is 1", {D(0)}, kFactorial, atom::INT, "1"},
        {"1! is 1", {I(1)}, kFactorial, atom::INT, "1"},
        {"5! of an INT", {I(5)}, kFactorial, atom::INT, "120"},
        {"5.0! is also the INT product", {D(5.0)}, kFactorial, atom::INT, "120"},
        {"12! is the last INT", {D(12)}, kFactorial, atom::INT, "479001600"},
        // 13! leaves 32 bits: the DOUBLE Gamma(14), exact, in exponent form by its size.
        {"13! is a DOUBLE", {D(13)}, kFactorial, atom::DOUBLE, "6.227021E9", kE},
        {"22! is the exact product", {I(22)}, kFactorial, atom::DOUBLE, "1.124001E21", kE},
        {"170! is finite", {D(170)}, kFactorial, atom::DOUBLE, "7.257416E306", kE},
        {"0.5! is Gamma(1.5)", {D(0.5)}, kFactorial, atom::DOUBLE, "0.886227"},
        {"(-0.5)! is Gamma(0.5)", {D(-0.5)}, kFactorial, atom::DOUBLE, "1.772454"},
        {"(-2.5)! is Gamma(-1.5)", {D(-2.5)}, kFactorial, atom::DOUBLE, "2.363272"},
    });
    // The DOUBLE factorials are exact products while they fit the mantissa.
    EXPECT_EQ(CallResult({D(13)}, kFactorial).ToDouble(), 6227020800.0);
    EXPECT_EQ(CallResult({D(22)}, kFactorial).ToDouble(), 1124000727777607680000.0);
}

TEST(Gamma, Results) {
    ExpectResults({
        {"Gamma(5) is 4!", {D(5)}, kGamma, atom::DOUBLE, "24"},
        {"Gamma of an INT", {I(1)}, kGamma, atom::DOUBLE, "1"},
        {"Gamma(0.5) is sqrt(pi)", {D(0.5)}, kGamma, atom::DOUBLE, "1.772454"},
        {"Gamma(-1.5)", {D(-1.5)}, kGamma, atom::DOUBLE, "2.363272"},
        {"Gamma(-0.5)", {D(-0.5)}, kGamma, atom::DOUBLE, "-3.544908"},
        {"Gamma(i)", {V("(0;1i)")}, kGamma, atom::COMPLEX, "(-0.15495,-0.498016i)"},
        {"Gamma(1+i)", {V("(1;1i)")}, kGamma, atom::COMPLEX, "(0.498016,-0.15495i)"},
    });
}

TEST(Psi, Results) {
    ExpectResults({
        {"Psi(1) is -gamma", {D(1)}, kPsi, atom::DOUBLE, "-0.577216"},
        {"Psi(0.5) is -gamma - 2 ln 2", {D(0.5)}, kPsi, atom::DOUBLE, "-1.96351"},
        {"Psi(-0.5)", {D(-0.5)}, kPsi, atom::DOUBLE, "0.03649"},
        {"Psi(i)", {V("(0;1i)")}, kPsi, atom::COMPLEX, "(0.09465,2.076674i)"},
    });
    EXPECT_DOUBLE_EQ(CallResult({D(1)}, kPsi).ToDouble(), -kEuler);
    EXPECT_DOUBLE_EQ(CallResult({D(0.5)}, kPsi).ToDouble(), -kEuler - 2.0 * std::log(2.0));
}

TEST(SpecialFunctions, Refusals) {
    ExpectRefusals({
        // Past the range and at the poles the value is infinite: refused, argument kept.
        {"171! is past the range", {D(171)}, kFactorial, 10, "(!): Invalid result!"},
        {"a huge n", {D(1e300)}, kFactorial, 10, "(!): Invalid result!"},
        {"(-1)! is the pole", {D(-1)}, kFactorial, 10, "(!): Invalid result!"},
        {"Gamma(172) is past the range", {D(172)}, kGamma, 10, "(Gamma): Invalid result!"},
        {"Gamma(0) is the pole", {D(0)}, kGamma, 10, "(Gamma): Invalid result!"},
        {"Gamma(-3) is the pole", {I(-3)}, kGamma, 10, "(Gamma): Invalid result!"},
        {"Gamma of a complex past the range",
         {V("(172;1i)")},
         kGamma,
         10,
         "(Gamma): Invalid result!"},
        {"Psi(0) is the pole", {D(0)}, kPsi, 10, "(Psi): Invalid result!"},
        {"Psi(-2) is the pole", {I(-2)}, kPsi, 10, "(Psi): Invalid result!"},
        {"factorial of a complex", {V("(1;1i)")}, kFactorial, 11, "(!): Invalid argument(s)!"},
        {"factorial of a bool", {atom(true)}, kFactorial, 11, "(!): Invalid argument(s)!"},
        {"factorial of a symbol", {V("x")}, kFactorial, 11, "(!): Invalid argument(s)!"},
        {"Gamma of a string", {V("\"a\"")}, kGamma, 11, "(Gamma): Invalid argument(s)!"},
        {"Gamma of a vector", {V("[1 2]")}, kGamma, 11, "(Gamma): Invalid argument(s)!"},
        {"Psi of a measure", {V("2_m")}, kPsi, 11, "(Psi): Invalid argument(s)!"},
        {"IsPrime of a fraction", {D(7.5)}, kIsPrime, 11, "(IsPrime): Invalid argument(s)!"},
        {"IsPrime of a bool", {atom(true)}, kIsPrime, 11, "(IsPrime): Invalid argument(s)!"},
        {"IsPrime of a complex", {V("(7;1i)")}, kIsPrime, 11, "(IsPrime): Invalid argument(s)!"},
    });
}

TEST(IsPrime, Results) {
    ExpectResults({
        {"65537 is the last prime of the table", {I(65537)}, kIsPrime, atom::BOOL, "True"},
        {"65539 is beyond the table and prime", {I(65539)}, kIsPrime, atom::BOOL, "True"},
        {"the largest INT is prime", {I(INT32_MAX)}, kIsPrime, atom::BOOL, "True"},
        {"2", {I(2)}, kIsPrime, atom::BOOL, "True"},
        {"1", {I(1)}, kIsPrime, atom::BOOL, "False"},
        {"0", {I(0)}, kIsPrime, atom::BOOL, "False"},
        {"a negative prime's negation", {I(-7)}, kIsPrime, atom::BOOL, "False"},
        {"the most negative INT", {I(INT32_MIN)}, kIsPrime, atom::BOOL, "False"},
        {"a whole DOUBLE", {D(7919)}, kIsPrime, atom::BOOL, "True"},
        {"a square", {D(961)}, kIsPrime, atom::BOOL, "False"},
        {"a huge whole DOUBLE", {D(1e20)}, kIsPrime, atom::BOOL, "False"},
        {"a hexadecimal INT", {V("#h11")}, kIsPrime, atom::BOOL, "True"},
    });
}

// The bitmap agrees with trial division for every number it covers and just beyond it.
TEST(IsPrime, TableMatchesTrialDivision) {
    auto trial = [](int64_t n) {
        if (n < 2) return false;
        for (int64_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) return false;
        }
        return true;
    };
    int primes = 0;
    for (int64_t n = -5; n <= kPrimeTableLimit + 40; ++n) {
        const bool expected = trial(n);
        ASSERT_EQ(IsPrimeNumber(n), expected) << n;
        primes += expected;
    }
    EXPECT_EQ(primes, 6543 + 5);  // pi(65537), then 65539, 65543, 65551, 65557, 65563
    EXPECT_EQ(PrimeBitmap().size(), 4097u);
}

// Beyond the table: windows around the places where the method changes or a bound lies,
// and a spread of numbers over the whole 32-bit range, each against plain trial division.
TEST(IsPrime, MatchesTrialDivisionOverThe32BitRange) {
    auto trial = [](int64_t n) {
        if (n < 2) return false;
        if (n % 2 == 0) return n == 2;
        for (int64_t d = 3; d * d <= n; d += 2) {
            if (n % d == 0) return false;
        }
        return true;
    };
    const int64_t centres[] = {
        INT32_MAX,                            // the largest INT
        kPrimeTableLimit * kPrimeTableLimit,  // where trial division hands over
        int64_t{65521} * 65521,               // the square of the largest prime below 2^16
        int64_t{1} << 32,                     // the end of the 32-bit range
    };
    for (int64_t centre : centres) {
        for (int64_t n = centre - 200; n <= centre + 200; ++n)
            ASSERT_EQ(IsPrimeNumber(n), trial(n)) << n;
    }
    uint64_t state = 12345;  // a fixed linear congruential sequence: the same numbers each run
    for (int k = 0; k < 3000; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto n = static_cast<int64_t>(state >> 32);
        ASSERT_EQ(IsPrimeNumber(n), trial(n)) << n;
    }
}

// Numbers that fool weaker tests (strong pseudoprimes to several small bases, Carmichael
// numbers) and primes up to 2^61, where trial division is out of reach.
TEST(IsPrime, KnownHardCases) {
    struct Row {
        int64_t n;
        bool prime;
    };
    const Row rows[] = {
        {2047, false},                 // strong pseudoprime to base 2
        {1373653, false},              // to bases 2 and 3
        {25326001, false},             // to bases 2, 3 and 5
        {3215031751, false},           // to bases 2, 3, 5 and 7
        {4759123141, false},           // to bases 2, 7 and 61
        {5394826801, false},           // a Carmichael number
        {2152302898747, false},        // to bases 2 to 11
        {3474749660383, false},        // to bases 2 to 13
        {341550071728321, false},      // to bases 2 to 17
        {3825123056546413051, false},  // to bases 2 to 23
        {4294967297, false},           // 2^32 + 1 = 641 * 6700417
        {2147483647, true},            // 2^31 - 1
        {2147483629, true},            // the prime before it
        {4294967291, true},            // the largest prime below 2^32
        {4294967311, true},            // the smallest prime above 2^32
        {1000000000000037, true},      // the smallest prime above 10^15
        {9007199254740881, true},      // the largest prime below 2^53
        {2305843009213693951, true},   // 2^61 - 1
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsPrimeNumber(row.n), row.prime) << row.n;
}

// ---- Accuracy of the real routines over (-20, 170) off the poles.

// Digamma in long double: recurrence up to 20, then the asymptotic series with the
// Bernoulli numbers to B14; reflection for negative arguments.
long double ReferenceDigamma(long double x) {
    constexpr long double kPiL = 3.141592653589793238462643383279502884L;
    // cot(pi x) has period 1: reduce first (exact), so that pi x keeps its digits.
    if (x < 0.0L) return ReferenceDigamma(1.0L - x) - kPiL / std::tan(kPiL * (x - std::round(x)));
    long double shift = 0.0L;
    while (x < 20.0L) {
        shift += 1.0L / x;
        x += 1.0L;
    }
    const long double r = 1.0L / (x * x);
    const long double series =
        r * (1.0L / 12 -
             r * (1.0L / 120 -
                  r * (1.0L / 252 -
                       r * (1.0L / 240 - r * (1.0L / 132 - r * (691.0L / 32760 - r / 12.0L))))));
    return std::log(x) - 0.5L / x - series - shift;
}

struct WorstCase {
    double error = 0.0;
    double where = 0.0;
    void Note(double e, double x) {
        if (e > error) {
            error = e;
            where = x;
        }
    }
    // Kept in the test report (--gtest_output=xml) as the measured figures.
    void Record() const {
        std::ostringstream text;
        text << error << " at " << where;
        testing::Test::RecordProperty("largest_relative_error", text.str());
    }
};

// Arguments from -19.995 to 170 in steps that avoid the poles by at least 0.001, plus every
// whole and half-whole number in the range.
template <class Check>
void ForEachArgument(Check check) {
    for (double x = -19.995; x < 170.0; x += 0.0137) {
        if (x <= 0.0 && std::fabs(x - std::round(x)) < 0.001) continue;
        check(x);
    }
    for (int k = -19; k <= 170; ++k) {
        if (k > 0) check(static_cast<double>(k));
        check(k + 0.5);
    }
}

TEST(SpecialAccuracy, RealGammaAgreesWithTheLongDoubleLibrary) {
    // In units in the last place of the double result: the long double reference is good
    // to a hundredth of one.
    WorstCase worst;
    ForEachArgument([&](double x) {
        const long double reference = std::tgamma(static_cast<long double>(x));
        const double rounded = static_cast<double>(reference);
        const double ulp = std::nextafter(std::fabs(rounded), INFINITY) - std::fabs(rounded);
        worst.Note(static_cast<double>(std::fabs(RealGamma(x) - reference)) / ulp, x);
    });
    worst.Record();
    EXPECT_LE(worst.error, 2.0) << "at " << worst.where;
}

TEST(SpecialAccuracy, RealDigammaAgreesWithTheReference) {
    // Relative error where |psi| >= 1; absolute near the zeros of psi, where a relative
    // error says nothing about the routine.
    WorstCase relative;
    WorstCase absolute;
    ForEachArgument([&](double x) {
        const long double reference = ReferenceDigamma(x);
        const double error = static_cast<double>(std::fabs(RealDigamma(x) - reference));
        if (std::fabs(reference) >= 1.0L) {
            relative.Note(error / static_cast<double>(std::fabs(reference)), x);
        } else {
            absolute.Note(error, x);
        }
    });
    relative.Record();
    EXPECT_LT(relative.error, 4e-16) << "at " << relative.where;
    EXPECT_LT(absolute.error, 4e-16) << "at " << absolute.where;
}

TEST(SpecialAccuracy, LargeAndHalfWholeDigammaArguments) {
    // Past the exact harmonic sums the asymptotic series takes over, with no loop over the
    // argument.
    for (double x : {999.0, 1000.0, 1001.0, 1000.5, 1e6, 1e15, 1e300, -1e15 - 0.5}) {
        SCOPED_TRACE(x);
        const long double reference = ReferenceDigamma(x);
        EXPECT_NEAR(RealDigamma(x), static_cast<double>(reference),
                    4e-16 * static_cast<double>(std::fabs(reference)));
    }
}

// ---- Complex gamma and digamma against high-precision values.

struct ComplexReference {
    double x, y;
    double gammaRe, gammaIm;
    double psiRe, psiIm;
};

constexpr ComplexReference kComplexReferences[] = {
    {0, 1, -0.15494982830181069, -0.49801566811835604, 0.094650320622476977, 2.0766740474685812},
    {1, 1, 0.49801566811835604, -0.15494982830181069, 0.094650320622476977, 1.0766740474685812},
    {0.5, 0.5, 0.81816399954174739, -0.76331382871398262, -0.86810736264547731, 1.4406595199775146},
    {-0.5, 0.5, -1.58147782825573, -0.054850170827764777, 0.13189263735452269, 2.4406595199775146},
    {-2.5, -1, -0.041736625807893614, 0.086369107369763485, 1.1546043967509455,
     -2.8105638599909456},
    {-10.3, 2, -1.2122277672953849e-9, 1.4777052332247233e-9, 2.3967483967439538,
     2.9585984093740717},
    {3, -4, 0.0052255384713692142, 0.17254707929430019, 1.5503598173334109, -1.0105022091860445},
    {20, 5, -44879492064718119.0, 46361228452811088.0, 3.0023421880137423, 0.25095325000863421},
    {0.25, 30, -2.9982178447538135e-21, 2.1092029539842322e-21, 3.4011858070253703,
     1.579130239033043},
    // Far up the imaginary axis on the left: cosh(pi y) of the reflection overflows.
    {-0.5, 300, -9.7600490916275414e-208, 1.5632983579858934e-207, 5.7037875672324614,
     1.5741296508689964},
    {100, 1, -1.0397819284308905e+155, -9.2274443568948127e+155, 4.6002123526877591,
     0.010049828317172092},
    {0.001, 0.001, 499.42377338913425, -499.99901275699936, -500.57557073299518,
     500.00164253211767},
    {-7.5, 0.001, 0.00022384775391384613, 4.6562432958385018e-7, 2.080090825361676,
     0.0097447338132476296},
};

double RelativeDistance(const Complex& value, double re, double im) {
    return std::hypot(value.re - re, value.im - im) / std::hypot(re, im);
}

TEST(SpecialAccuracy, ComplexGammaAndDigammaAtReferencePoints) {
    for (const ComplexReference& r : kComplexReferences) {
        SCOPED_TRACE(testing::Message() << r.x << " + " << r.y << "i");
        EXPECT_LT(RelativeDistance(ComplexGamma(Complex(r.x, r.y)), r.gammaRe, r.gammaIm), 1e-15);
        EXPECT_LT(RelativeDistance(ComplexDigamma(Complex(r.x, r.y)), r.psiRe, r.psiIm), 1e-15);
    }
}

TEST(SpecialAccuracy, ComplexRoutinesKeepTheirIdentities) {
    // Gamma(z + 1) = z Gamma(z), psi(z + 1) = psi(z) + 1/z, and both commute with conjugation,
    // on a grid over the left and right half-planes.
    double worstGamma = 0.0;
    double worstPsi = 0.0;
    for (double x = -19.7; x < 60.0; x += 1.3) {
        for (double y : {-25.0, -3.1, -0.4, 0.05, 0.7, 2.2, 11.0}) {
            const Complex z(x, y);
            const Complex g = ComplexGamma(z);
            const Complex gNext = ComplexGamma(z + Complex(1.0));
            const Complex zg = z * g;
            worstGamma = std::max(worstGamma, RelativeDistance(gNext, zg.re, zg.im));
            const Complex gConj = ComplexGamma(Conj(z));
            worstGamma = std::max(worstGamma, RelativeDistance(gConj, g.re, -g.im));
            const Complex p = ComplexDigamma(z);
            const Complex pNext = ComplexDigamma(z + Complex(1.0));
            const Complex expected = p + Complex(1.0) / z;
            worstPsi =
                std::max(worstPsi, std::hypot(pNext.re - expected.re, pNext.im - expected.im) /
                                       std::max(1.0, std::hypot(expected.re, expected.im)));
        }
    }
    // z + 1 is itself rounded, which moves Gamma by |psi(z + 1)| ulp(z + 1), up to 2e-14 here.
    EXPECT_LT(worstGamma, 5e-14);
    EXPECT_LT(worstPsi, 4e-15);
}

TEST(SpecialAccuracy, ComplexRoutinesNearTheRealAxisMatchTheRealOnes) {
    for (double x : {-12.3, -0.7, 0.3, 2.5, 9.75, 60.1}) {
        SCOPED_TRACE(x);
        const Complex g = ComplexGamma(Complex(x, 1e-9));
        EXPECT_NEAR(g.re / RealGamma(x), 1.0, 1e-15);
        const Complex p = ComplexDigamma(Complex(x, 1e-9));
        EXPECT_NEAR(p.re, RealDigamma(x), 1e-15 * std::max(1.0, std::fabs(RealDigamma(x))));
    }
}

// Arguments that would make a careless loop run for ever or overflow midway.
TEST(SpecialAccuracy, ExtremeArgumentsFinishWithNumbers) {
    EXPECT_EQ(RealGamma(-1e15 - 0.5), 0.0);
    EXPECT_EQ(RealGamma(-4503599627370495.5), 0.0);
    EXPECT_EQ(RealGamma(-1e300), kGammaPole);
    EXPECT_EQ(RealGamma(-INFINITY), kGammaPole);
    EXPECT_TRUE(std::isnan(RealGamma(NAN)));
    EXPECT_EQ(RealDigamma(-INFINITY), kGammaPole);
    EXPECT_TRUE(std::isnan(RealDigamma(NAN)));
    const Complex far = ComplexGamma(Complex(-1e15 - 0.5, 1.0));
    EXPECT_TRUE(std::isfinite(far.re) && std::isfinite(far.im));
    const Complex psi = ComplexDigamma(Complex(1e300, 1e300));
    EXPECT_NEAR(psi.re, std::log(std::hypot(1e300, 1e300)), 1e-12 * psi.re);
    EXPECT_NEAR(psi.im, std::atan(1.0), 1e-12);
}

TEST(SpecialFunctions, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("5!"), "120");
    EXPECT_EQ(e.Eval("Gamma(0.5)^2"), "3.141593");
    EXPECT_EQ(e.Eval("IsPrime(#h10001)"), "True");
    EXPECT_EQ(e.Eval("psi(1)"), "-0.577216");
    EXPECT_EQ(e.Eval("13!"), "6.227021E9");
    EXPECT_EQ(e.Eval("IsPrime(7.5)"), "");
    EXPECT_EQ(e.stack.GetErrorText(), "(IsPrime): Invalid argument(s)!");
}

}  // namespace
