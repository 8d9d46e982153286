// Textbook values of the complex functions and their branch conventions.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "numeric/complex_functions.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAcosh2 = 1.3169578969248167086;    // ln(2 + sqrt 3)
constexpr double kAtanh05 = 0.54930614433405484570;  // ln 3 / 2

// One case: the name used in failure messages, the function under test, its argument and the
// expected value. The exact-real test leaves the expected value empty and never reads it.
struct Row {
    const char* name;
    Complex (*f)(const Complex&);
    Complex z;
    Complex expected;
};

// The name for messages and the function, written once.
#define NAMED(function) #function, function

// The tolerance is 1e-14 times max(1, |want|), which is absolute for results of modulus up to 1
// and relative beyond. For Exp(iπ) the wanted -1 gives scale 1, so an imaginary rounding residue
// near 1.2e-16 passes.
void ExpectClose(const Complex& got, const Complex& want, const std::string& what) {
    const double scale = std::max(1.0, Abs(want));
    EXPECT_NEAR(got.re, want.re, 1e-14 * scale) << what;
    EXPECT_NEAR(got.im, want.im, 1e-14 * scale) << what;
}

// std::to_string prints six fixed decimals, so 1e-300 reads as 0.000000. A -0.0 keeps its minus
// sign, which is what tells the two sides of a cut apart in a message.
std::string Describe(const Row& row) {
    return std::string(row.name) + "(" + std::to_string(row.z.re) + "," + std::to_string(row.z.im) +
           "i)";
}

// Values that every calculator manual and table gives, including the named edge cases and
// the points on the cuts, where the side is part of the contract.
TEST(ComplexFunctions, TextbookValues) {
    // Each pair of rows with +0 and -0.0 in the zero part checks both sides of a cut: Sqrt(-4 +
    // 0i) = 2i but Sqrt(-4 - 0i) = -2i. Worked row: (1+2i)² = 1 + 4i - 4 = -3+4i, so Sqrt(-3+4i) =
    // 1+2i. Rows with 1e-300 in place of a zero show that a tiny positive part lands on the same
    // side as +0. For ATan(±0 + 2i), the sign of the real zero picks π/2 or -π/2.
    const Row rows[] = {
        {NAMED(Sqrt), {-4, 0}, {0, 2}},
        {NAMED(Sqrt), {-4, -0.0}, {0, -2}},
        {NAMED(Sqrt), {-3, 4}, {1, 2}},
        {NAMED(Sqrt), {3, 4}, {2, 1}},
        {NAMED(Sqrt), {-3, -4}, {1, -2}},
        {NAMED(Sqrt), {0, 2}, {1, 1}},
        {NAMED(Sqrt), {4, 0}, {2, 0}},
        {NAMED(Sqrt), {0, 0}, {0, 0}},
        {NAMED(Exp), {0, kPi}, {-1, 0}},
        {NAMED(Exp), {1, 0}, {std::numbers::e, 0}},
        {NAMED(Exp), {std::log(2.0), kPi / 2}, {0, 2}},
        {NAMED(Ln), {-1, 0}, {0, kPi}},
        {NAMED(Ln), {-1, -0.0}, {0, -kPi}},
        {NAMED(Ln), {0, 1}, {0, kPi / 2}},
        {NAMED(Ln), {std::numbers::e, 0}, {1, 0}},
        {NAMED(Log10), {100, 0}, {2, 0}},
        {NAMED(Log10), {-10, 0}, {1, kPi / std::log(10.0)}},
        {NAMED(Sin), {kPi / 6, 0}, {0.5, 0}},
        {NAMED(Sin), {0, 1}, {0, std::sinh(1.0)}},
        {NAMED(Sin), {1, 1}, {1.2984575814159773, 0.63496391478473613}},
        {NAMED(Cos), {0, 1}, {std::cosh(1.0), 0}},
        {NAMED(Cos), {1, 1}, {0.83373002513114905, -0.98889770576286510}},
        {NAMED(Tan), {kPi / 4, 0}, {1, 0}},
        {NAMED(Tan), {1, 1}, {0.27175258531951172, 1.0839233273386946}},
        {NAMED(Tan), {0, 1}, {0, std::tanh(1.0)}},
        {NAMED(Ctg), {kPi / 4, 0}, {1, 0}},
        {NAMED(Ctg), {1, 1}, {0.21762156185440268, -0.86801414289592494}},
        {NAMED(Sec), {0, 0}, {1, 0}},
        {NAMED(Sec), {1, 1}, {0.49833703055518686, 0.59108384172104505}},
        {NAMED(Csc), {kPi / 2, 0}, {1, 0}},
        {NAMED(Csc), {1, 1}, {0.62151801717042842, -0.30393100162842646}},
        {NAMED(SinH), {1, 0}, {std::sinh(1.0), 0}},
        {NAMED(SinH), {0, kPi / 2}, {0, 1}},
        {NAMED(SinH), {1, 1}, {0.63496391478473613, 1.2984575814159773}},
        {NAMED(CosH), {0, kPi}, {-1, 0}},
        {NAMED(CosH), {1, 1}, {0.83373002513114905, 0.98889770576286510}},
        {NAMED(TanH), {1, 1}, {1.0839233273386946, 0.27175258531951172}},
        {NAMED(TanH), {0, kPi / 4}, {0, 1}},
        {NAMED(CtgH), {1, 1}, {0.86801414289592494, -0.21762156185440268}},
        {NAMED(SecH), {1, 1}, {0.49833703055518686, -0.59108384172104505}},
        {NAMED(CscH), {1, 1}, {0.30393100162842646, -0.62151801717042842}},
        // The inverse circular functions, inside their real domain and on the cuts, where the
        // sign of the zero imaginary part names the side.
        {NAMED(ASin), {0.5, 0}, {kPi / 6, 0}},
        {NAMED(ASin), {2, -0.0}, {kPi / 2, -kAcosh2}},
        {NAMED(ASin), {2, 0}, {kPi / 2, kAcosh2}},
        {NAMED(ASin), {-2, -0.0}, {-kPi / 2, -kAcosh2}},
        {NAMED(ASin), {-2, 0}, {-kPi / 2, kAcosh2}},
        {NAMED(ASin), {2, 1e-300}, {kPi / 2, kAcosh2}},
        {NAMED(ASin), {0, 1}, {0, std::asinh(1.0)}},
        {NAMED(ASin), {1, 1}, {0.66623943249251526, 1.0612750619050357}},
        {NAMED(ASin), {-1, -1}, {-0.66623943249251526, -1.0612750619050357}},
        {NAMED(ACos), {0.5, 0}, {kPi / 3, 0}},
        {NAMED(ACos), {2, -0.0}, {0, kAcosh2}},
        {NAMED(ACos), {2, 0}, {0, -kAcosh2}},
        {NAMED(ACos), {-2, -0.0}, {kPi, kAcosh2}},
        {NAMED(ACos), {-2, 0}, {kPi, -kAcosh2}},
        {NAMED(ACos), {1, 1}, {0.90455689430238136, -1.0612750619050357}},
        {NAMED(ACos), {-1, -1}, {2.2370357592874117, 1.0612750619050357}},
        // The principal arctangent, also for |z| > 1; on the imaginary cut +0 is the right side
        // and -0 the left one.
        {NAMED(ATan), {2, 0}, {1.1071487177940905, 0}},
        {NAMED(ATan), {-2, 0}, {-1.1071487177940905, 0}},
        {NAMED(ATan), {1, 0}, {kPi / 4, 0}},
        {NAMED(ATan), {0.5, 0}, {0.46364760900080612, 0}},
        {NAMED(ATan), {1, 1}, {1.0172219678978514, 0.40235947810852510}},
        {NAMED(ATan), {-1, 1}, {-1.0172219678978514, 0.40235947810852510}},
        {NAMED(ATan), {2, 3}, {1.4099210495965755, 0.22907268296853878}},
        {NAMED(ATan), {0, 2}, {kPi / 2, kAtanh05}},
        {NAMED(ATan), {-0.0, 2}, {-kPi / 2, kAtanh05}},
        {NAMED(ATan), {0, -2}, {kPi / 2, -kAtanh05}},
        {NAMED(ATan), {0, 0.5}, {0, kAtanh05}},
        {NAMED(ACtg), {0, 0}, {kPi / 2, 0}},
        {NAMED(ACtg), {2, 0}, {0.46364760900080612, 0}},
        {NAMED(ACtg), {0.5, 0}, {1.1071487177940905, 0}},
        {NAMED(ACtg), {-0.5, 0}, {-1.1071487177940905, 0}},
        {NAMED(ACtg), {1, 1}, {0.55357435889704525, -0.40235947810852510}},
        {NAMED(ASec), {2, 0}, {kPi / 3, 0}},
        {NAMED(ASec), {1, 1}, {1.1185178796437059, 0.53063753095251783}},
        {NAMED(ACsc), {2, 0}, {kPi / 6, 0}},
        {NAMED(ACsc), {1, 1}, {0.45227844715119069, -0.53063753095251783}},
        // The inverse hyperbolic functions.
        {NAMED(ASinH), {1, 0}, {0.88137358701954303, 0}},
        {NAMED(ASinH), {0, 2}, {kAcosh2, kPi / 2}},  // on the cut: +0 is the right side
        {NAMED(ASinH), {-0.0, 2}, {-kAcosh2, kPi / 2}},
        {NAMED(ASinH), {0, -2}, {kAcosh2, -kPi / 2}},
        {NAMED(ASinH), {-0.0, -2}, {-kAcosh2, -kPi / 2}},
        {NAMED(ASinH), {1e-300, 2}, {kAcosh2, kPi / 2}},
        {NAMED(ASinH), {1, 1}, {1.0612750619050357, 0.66623943249251526}},
        {NAMED(ACosH), {2, 0}, {kAcosh2, 0}},
        {NAMED(ACosH), {0.5, -0.0}, {0, -kPi / 3}},
        {NAMED(ACosH), {0.5, 0}, {0, kPi / 3}},
        {NAMED(ACosH), {-2, -0.0}, {kAcosh2, -kPi}},
        {NAMED(ACosH), {-2, 0}, {kAcosh2, kPi}},
        {NAMED(ACosH), {1, 1}, {1.0612750619050357, 0.90455689430238136}},
        {NAMED(ACosH), {-1, 1}, {1.0612750619050357, 2.2370357592874117}},
        {NAMED(ACosH), {-1, -1}, {1.0612750619050357, -2.2370357592874117}},
        {NAMED(ACosH), {0, 1}, {0.88137358701954303, kPi / 2}},
        {NAMED(ATanH), {0.5, 0}, {kAtanh05, 0}},
        {NAMED(ATanH), {2, -0.0}, {kAtanh05, -kPi / 2}},
        {NAMED(ATanH), {2, 0}, {kAtanh05, kPi / 2}},
        {NAMED(ATanH), {-2, -0.0}, {-kAtanh05, -kPi / 2}},
        {NAMED(ATanH), {-2, 0}, {-kAtanh05, kPi / 2}},
        {NAMED(ATanH), {1, 1}, {0.40235947810852510, 1.0172219678978514}},
        {NAMED(ACtgH), {2, 0}, {kAtanh05, 0}},
        {NAMED(ACtgH), {0, -0.0}, {0, kPi / 2}},  // the limit along the cut from 0 - 0i
        {NAMED(ACtgH), {0, 0}, {0, -kPi / 2}},
        {NAMED(ACtgH), {1, 1}, {0.40235947810852510, -0.55357435889704525}},
        {NAMED(ASecH), {0.5, 0}, {kAcosh2, 0}},
        {NAMED(ASecH), {1, 0}, {0, 0}},
        {NAMED(ASecH), {1, 1}, {0.53063753095251783, -1.1185178796437059}},
        {NAMED(ASecH), {-1, -1}, {0.53063753095251783, 2.0230747739460873}},
        {NAMED(ACscH), {2, 0}, {0.48121182505960344, 0}},
        {NAMED(ACscH), {1, 1}, {0.53063753095251783, -0.45227844715119069}},
    };
    // ExpectClose gets the row's description, so a failure names the function and the argument.
    for (const Row& row : rows) {
        ExpectClose(row.f(row.z), row.expected, Describe(row));
    }
}

// A real argument inside the real domain must give an exactly zero imaginary part, so
// that the calculator shows a real result.
TEST(ComplexFunctions, RealDomainGivesExactlyRealResults) {
    // The expected fields stay empty; only an exactly zero imaginary part and a non-NaN real part
    // are checked. Exp(800) and CosH(800) exceed the largest double, so an infinite real part
    // passes and only NaN fails. Sin(1e300) covers a huge real argument.
    const Row rows[] = {
        {NAMED(Exp), {2, 0}, {}},      {NAMED(Ln), {2, 0}, {}},     {NAMED(Log10), {3, 0}, {}},
        {NAMED(Sqrt), {2, 0}, {}},     {NAMED(Sin), {2, 0}, {}},    {NAMED(Cos), {2, 0}, {}},
        {NAMED(Tan), {2, 0}, {}},      {NAMED(Ctg), {2, 0}, {}},    {NAMED(Sec), {2, 0}, {}},
        {NAMED(Csc), {2, 0}, {}},      {NAMED(SinH), {2, 0}, {}},   {NAMED(CosH), {2, 0}, {}},
        {NAMED(TanH), {2, 0}, {}},     {NAMED(CtgH), {2, 0}, {}},   {NAMED(SecH), {2, 0}, {}},
        {NAMED(CscH), {2, 0}, {}},     {NAMED(ASin), {0.3, 0}, {}}, {NAMED(ACos), {-0.3, 0}, {}},
        {NAMED(ATan), {-5, 0}, {}},    {NAMED(ACtg), {0.2, 0}, {}}, {NAMED(ASec), {-3, 0}, {}},
        {NAMED(ACsc), {3, 0}, {}},     {NAMED(ASinH), {-4, 0}, {}}, {NAMED(ACosH), {4, 0}, {}},
        {NAMED(ATanH), {0.7, 0}, {}},  {NAMED(ACtgH), {-3, 0}, {}}, {NAMED(ASecH), {0.4, 0}, {}},
        {NAMED(ACscH), {-0.2, 0}, {}}, {NAMED(Exp), {800, 0}, {}},  {NAMED(CosH), {800, 0}, {}},
        {NAMED(Sin), {1e300, 0}, {}},
    };
    for (const Row& row : rows) {
        const Complex w = row.f(row.z);
        // -0.0 == 0.0 holds, so a negative zero imaginary part also counts as real.
        EXPECT_EQ(w.im, 0.0) << Describe(row) << " gives " << w.re << "," << w.im;
        EXPECT_FALSE(std::isnan(w.re)) << Describe(row);
    }
}

// 0^0 is taken as 1. Zero raised to 2 and to 0.5+7i is exactly 0, with no NaN from a logarithm of
// zero.
TEST(ComplexFunctions, PowerSpecialCases) {
    EXPECT_EQ(Pow({2, 0}, {0, 0}), Complex(1, 0));
    EXPECT_EQ(Pow({0, 0}, {0, 0}), Complex(1, 0));
    EXPECT_EQ(Pow({0, 0}, {2, 0}), Complex(0, 0));
    EXPECT_EQ(Pow({0, 0}, {0.5, 7}), Complex(0, 0));
    // i² is compared within 1e-15 rather than exactly, so rounding in either part is allowed.
    const Complex iSquared = Pow({0, 1}, {2, 0});
    EXPECT_NEAR(iSquared.re, -1.0, 1e-15);
    EXPECT_NEAR(iSquared.im, 0.0, 1e-15);
    // i^i = e^(i ln i) = e^(i·iπ/2), a positive real near 0.2079, so the imaginary part must be
    // exactly 0.
    const Complex iToI = Pow({0, 1}, {0, 1});  // e^(-pi/2)
    EXPECT_NEAR(iToI.re, std::exp(-kPi / 2), 1e-16);
    EXPECT_EQ(iToI.im, 0.0);
    // The principal root of -8 is 2e^(iπ/3) = 1 + i√3, not the real -2. Since 1.0/3.0 is not
    // exactly a third, both parts need a tolerance.
    const Complex root = Pow({-8, 0}, {1.0 / 3.0, 0});  // principal cube root
    EXPECT_NEAR(root.re, 1.0, 1e-15);
    EXPECT_NEAR(root.im, std::sqrt(3.0), 1e-15);
    EXPECT_DOUBLE_EQ(Pow({2, 0}, {10, 0}).re, 1024.0);
}

// Results for extreme arguments stay finite where the true value is finite.
TEST(ComplexFunctions, LargeAndTinyArguments) {
    // Here intermediate values overflow or underflow while the result does not. cosh(800) is past
    // the largest double, yet Tan(1+800i) is i to machine precision. Ln(1e300+1e300i) needs |z| =
    // √2·1e300 without forming |z|² = 2e600. Exp(710) and Sin(800i) are truly infinite, and
    // exp(355)² reproduces that infinity in the expected value.
    const Row rows[] = {
        {NAMED(Tan), {1, 800}, {0, 1}},
        {NAMED(Tan), {1, -800}, {0, -1}},
        {NAMED(TanH), {800, 1}, {1, 0}},
        {NAMED(Ctg), {1, 800}, {0, -1}},
        {NAMED(Sec), {1, 800}, {0, 0}},
        {NAMED(SecH), {800, 1}, {0, 0}},
        {NAMED(Sin), {0, 800}, {0, INFINITY}},
        {NAMED(Exp), {710, 0}, {std::exp(355.0) * std::exp(355.0), 0}},
        {NAMED(Ln), {1e300, 1e300}, {std::log(1e300) + 0.5 * std::log(2.0), kPi / 4}},
        {NAMED(Ln), {1, 1e-300}, {0, 1e-300}},
        {NAMED(Sqrt), {1e300, 1e300}, {1.0986841134678100e150, 4.5508986056222733e149}},
        {NAMED(ASin), {1e300, -0.0}, {kPi / 2, -(std::log(2e300))}},
        {NAMED(ASin), {1e-300, 1e-300}, {1e-300, 1e-300}},
        {NAMED(ACos), {1e300, 1e300}, {kPi / 4, -(std::log(1e300) + 1.5 * std::log(2.0))}},
        {NAMED(ATan), {1e300, 0}, {kPi / 2, 0}},
        {NAMED(ATan), {1e-300, 1e-300}, {1e-300, 1e-300}},
        {NAMED(ATan), {0, 1e300}, {kPi / 2, 1e-300}},
        {NAMED(ATanH), {1e-300, 0}, {1e-300, 0}},
        {NAMED(ASinH), {1e300, 0}, {std::log(2e300), 0}},
        {NAMED(ACosH), {1e300, 0}, {std::log(2e300), 0}},
    };
    for (const Row& row : rows) {
        const Complex w = row.f(row.z);
        for (const auto& [got, want] :
             {std::pair{w.re, row.expected.re}, std::pair{w.im, row.expected.im}}) {
            // An infinite expectation is matched exactly: inf - inf is NaN, so a tolerance
            // comparison could never accept it.
            if (std::isinf(want)) {
                EXPECT_EQ(got, want) << Describe(row);
            } else {
                // The tolerance is relative, 1e-14·|want|, with a 1e-300 floor. An expected 0
                // therefore admits only |got| ≤ 1e-314, and an expected 1e-300 admits the same.
                EXPECT_NEAR(got, want, 1e-14 * std::max(std::fabs(want), 1e-300)) << Describe(row);
            }
        }
    }
}

}  // namespace
