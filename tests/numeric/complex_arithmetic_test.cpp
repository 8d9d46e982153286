/*
 * Checks the Complex value type. It covers quotients (including operands near the overflow and
 * underflow limits), the other operators with mixed real operands, equality across signed zeros,
 * modulus, argument, conjugate and polar form. It also covers multiplication by ±i and reciprocals
 * of infinite values. Each test builds literals and compares the results exactly or within a fixed
 * tolerance.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "numeric/complex.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct DivisionRow {
    Complex a, b, quotient;
};

// First row traced: (1+2i)/(3+4i) = (1+2i)(3-4i)/25 = (11+2i)/25 = 0.44+0.08i. For the 1e300
// operands, c² + d² is 2e600, past the largest double, so only a scaled method can return 1.
TEST(ComplexArithmetic, SmithDivisionOnBothBranchesAndWithoutOverflow) {
    const DivisionRow rows[] = {
        {{1, 2}, {3, 4}, {0.44, 0.08}},            // |c| < |d|
        {{1, 2}, {4, 3}, {0.4, 0.2}},              // |c| >= |d|
        {{5, 0}, {0, 2}, {0, -2.5}},               // purely imaginary divisor
        {{-6, 8}, {2, 0}, {-3, 4}},                // real divisor
        {{1e300, 1e300}, {1e300, 1e300}, {1, 0}},  // a naive c^2 + d^2 would overflow
        {{1e-300, 2e-300}, {1e-300, 0}, {1, 2}},
    };
    for (const DivisionRow& row : rows) {
        const Complex q = row.a / row.b;
        EXPECT_NEAR(q.re, row.quotient.re, 1e-15) << row.a.re << "," << row.a.im;
        EXPECT_NEAR(q.im, row.quotient.im, 1e-15) << row.a.re << "," << row.a.im;
    }
}

TEST(ComplexArithmetic, MixedRealOperandsAndProducts) {
    // (1+2i)(3+4i) = 3 + 4i + 6i + 8i² = -5+10i; small integers stay exact, so EXPECT_EQ needs no
    // tolerance.
    EXPECT_EQ(Complex(1, 2) * Complex(3, 4), Complex(-5, 10));
    EXPECT_EQ(Complex(1, 2) * 2.0, Complex(2, 4));
    EXPECT_EQ(2.0 * Complex(1, 2), Complex(2, 4));
    EXPECT_EQ(Complex(2, 4) / 2.0, Complex(1, 2));
    EXPECT_EQ(1.0 / Complex(0, 2), Complex(0, -0.5));
    EXPECT_EQ(Complex(1, 2) + Complex(3, -4), Complex(4, -2));
    EXPECT_EQ(Complex(1, 2) - Complex(3, -4), Complex(-2, 6));
    EXPECT_EQ(-Complex(1, -2), Complex(-1, 2));
    Complex z(1, 1);
    z *= Complex(1, -1);
    EXPECT_EQ(z, Complex(2, 0));
    z /= Complex(0, 1);
    EXPECT_EQ(z, Complex(0, -2));
}

TEST(ComplexArithmetic, EqualityTreatsBothZerosAlike) {
    EXPECT_EQ(Complex(2.5, 0.0), Complex(2.5, -0.0));
    EXPECT_NE(Complex(2.5, 0.0), Complex(2.5, 1e-300));
    EXPECT_TRUE(Complex(2.5, -0.0).IsReal());
    EXPECT_TRUE(Complex(-0.0, 0.0).IsZero());
}

TEST(ComplexArithmetic, ModulusIsScaledAndExact) {
    EXPECT_EQ(Abs(Complex(3, 4)), 5.0);
    EXPECT_EQ(Abs(Complex(-3, 0)), 3.0);
    EXPECT_EQ(Abs(Complex(0, -7)), 7.0);
    EXPECT_EQ(Abs(Complex(0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(Abs(Complex(3e300, 4e300)), 5e300);
    EXPECT_DOUBLE_EQ(Abs(Complex(3e-300, 4e-300)), 5e-300);
}

TEST(ComplexArithmetic, ArgumentConjugateAndPolar) {
    EXPECT_DOUBLE_EQ(Arg(Complex(0, 1)), kPi / 2);
    EXPECT_DOUBLE_EQ(Arg(Complex(-1, 0)), kPi);
    // std::atan2(-0.0, -1.0) by itself gives -pi, so this row pins Arg to +pi for either zero
    // sign.
    EXPECT_DOUBLE_EQ(Arg(Complex(-1, -0.0)), kPi);  // the zero's sign does not matter
    EXPECT_EQ(Arg(Complex(-0.0, 0.0)), 0.0);
    EXPECT_DOUBLE_EQ(Arg(Complex(-1, -1)), -3 * kPi / 4);
    EXPECT_EQ(Conj(Complex(1, 2)), Complex(1, -2));
    // 2(cos 30° + i sin 30°) = √3 + i, compared within a few ulps.
    const Complex p = Polar(2.0, kPi / 6);
    EXPECT_DOUBLE_EQ(p.re, std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(p.im, 1.0);
    EXPECT_EQ(Polar(2.0, 0.0), Complex(2, 0));
    EXPECT_EQ(TimesI(Complex(1, 2)), Complex(-2, 1));
    EXPECT_EQ(TimesMinusI(Complex(1, 2)), Complex(2, -1));
}

TEST(ComplexArithmetic, ReciprocalOfInfinityIsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Reciprocal(Complex(inf, -inf)), Complex(0, 0));
    EXPECT_EQ(Reciprocal(Complex(inf, 3)), Complex(0, 0));
    EXPECT_EQ(Reciprocal(Complex(0, 2)), Complex(0, -0.5));
    // Dividing by zero is not guarded here; the real part comes out NaN.
    const Complex byZero = Complex(1, 0) / Complex(0, 0);
    EXPECT_TRUE(std::isnan(byZero.re));  // callers refuse a zero divisor themselves
}

}  // namespace
