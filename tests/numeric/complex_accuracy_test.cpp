// Accuracy of the complex functions against the C library's long double complex functions
// (64-bit mantissa), on a grid of points: both signs of both parts, tiny, ordinary, near
// the branch points and large. Zero parts come with both signs, so that every point on a
// branch cut is checked from both sides against the library's (C99) convention, which is
// also ours: the sign of the zero names the side.
//
// The error measured is that of the value as a whole, |w - ref| / |ref|. The bound is a few
// units in the last place, widened only where the function is so ill-conditioned that the
// long double reference is itself less accurate than that.
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/complex_functions.h"

namespace {

using LComplex = std::complex<long double>;

struct AccuracyRow {
    const char* name;
    Complex (*f)(const Complex&);
    LComplex (*reference)(const LComplex&);
    bool entire;           // defined everywhere: tested on the moderate grid (no overflow)
    double normwiseBound;  // largest accepted |w - ref| / |ref|
};

// 1/z as conj(z)/|z|^2, so that a zero part keeps its (flipped) sign and a point whose
// reciprocal lies on a cut is recognised as such.
LComplex Inv(const LComplex& z) {
    const long double n = std::norm(z);
    return {z.real() / n, -z.imag() / n};
}

// The name for messages and the function, written once.
#define NAMED(function) #function, function

const AccuracyRow kRows[] = {
    {NAMED(Exp), [](const LComplex& z) { return std::exp(z); }, true, 6e-16},
    {NAMED(Ln), [](const LComplex& z) { return std::log(z); }, false, 6e-16},
    {NAMED(Log10), [](const LComplex& z) { return std::log(z) / std::log(10.0L); }, false, 6e-16},
    {NAMED(Log2), [](const LComplex& z) { return std::log(z) / std::log(2.0L); }, false, 6e-16},
    {NAMED(Sqrt), [](const LComplex& z) { return std::sqrt(z); }, false, 6e-16},
    {NAMED(Sin), [](const LComplex& z) { return std::sin(z); }, true, 6e-16},
    {NAMED(Cos), [](const LComplex& z) { return std::cos(z); }, true, 6e-16},
    {NAMED(Tan), [](const LComplex& z) { return std::tan(z); }, true, 6e-16},
    {NAMED(Ctg), [](const LComplex& z) { return Inv(std::tan(z)); }, true, 6e-16},
    {NAMED(Sec), [](const LComplex& z) { return Inv(std::cos(z)); }, true, 6e-16},
    {NAMED(Csc), [](const LComplex& z) { return Inv(std::sin(z)); }, true, 6e-16},
    {NAMED(SinH), [](const LComplex& z) { return std::sinh(z); }, true, 6e-16},
    {NAMED(CosH), [](const LComplex& z) { return std::cosh(z); }, true, 6e-16},
    {NAMED(TanH), [](const LComplex& z) { return std::tanh(z); }, true, 6e-16},
    {NAMED(CtgH), [](const LComplex& z) { return Inv(std::tanh(z)); }, true, 6e-16},
    {NAMED(SecH), [](const LComplex& z) { return Inv(std::cosh(z)); }, true, 6e-16},
    {NAMED(CscH), [](const LComplex& z) { return Inv(std::sinh(z)); }, true, 6e-16},
    {NAMED(ASin), [](const LComplex& z) { return std::asin(z); }, false, 6e-16},
    {NAMED(ACos), [](const LComplex& z) { return std::acos(z); }, false, 6e-16},
    {NAMED(ATan), [](const LComplex& z) { return std::atan(z); }, false, 6e-16},
    {NAMED(ACtg), [](const LComplex& z) { return std::atan(Inv(z)); }, false, 6e-16},
    {NAMED(ASec), [](const LComplex& z) { return std::acos(Inv(z)); }, false, 6e-16},
    {NAMED(ACsc), [](const LComplex& z) { return std::asin(Inv(z)); }, false, 6e-16},
    {NAMED(ASinH), [](const LComplex& z) { return std::asinh(z); }, false, 6e-16},
    {NAMED(ACosH), [](const LComplex& z) { return std::acosh(z); }, false, 6e-16},
    {NAMED(ATanH), [](const LComplex& z) { return std::atanh(z); }, false, 6e-16},
    {NAMED(ACtgH), [](const LComplex& z) { return std::atanh(Inv(z)); }, false, 6e-16},
    {NAMED(ASecH), [](const LComplex& z) { return std::acosh(Inv(z)); }, false, 6e-16},
    {NAMED(ACscH), [](const LComplex& z) { return std::asinh(Inv(z)); }, false, 6e-16},
};

// Magnitudes of each part. The entire functions overflow beyond about 710.
const double kWideParts[] = {0,    1e-300, 1e-20, 1e-8, 0.3, 0.5,  0.99, 1,
                             1.01, 1.5,    2,     10,   1e8, 1e20, 1e300};
const double kModerateParts[] = {0,   1e-300, 1e-20, 1e-8, 0.3, 0.5, 1,
                                 1.5, 2,      10,    22.5, 30,  300, 700};

std::vector<Complex> Grid(bool entire) {
    std::vector<double> parts;
    for (double v : entire
                        ? std::vector<double>(std::begin(kModerateParts), std::end(kModerateParts))
                        : std::vector<double>(std::begin(kWideParts), std::end(kWideParts))) {
        parts.push_back(v);
        parts.push_back(-v);  // -0 too: the points on the cuts are tested from both sides
    }
    std::vector<Complex> points;
    for (double x : parts) {
        for (double y : parts)
            points.emplace_back(x, y);
    }
    return points;
}

bool Finite(const LComplex& z) {
    return std::isfinite(static_cast<double>(z.real())) &&
           std::isfinite(static_cast<double>(z.imag()));
}

// Condition number of the reference at z, |z| |f'(z)| / |f(z)|, from a difference
// quotient: the reference itself is only good to about this times the long double epsilon.
long double Condition(const AccuracyRow& row, const Complex& z, const LComplex& value) {
    const LComplex at(z.re, z.im);
    const long double h = 1e-9L * std::abs(at);
    if (h == 0 || std::abs(value) == 0) return 1;
    long double worst = 1;
    for (const LComplex step : {LComplex(h, 0), LComplex(0, h)}) {
        const LComplex moved = row.reference(at + step);
        worst = std::max(worst, std::abs(moved - value) / h * std::abs(at) / std::abs(value));
    }
    return worst;
}

std::string Point(const Complex& z) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.17g,%.17gi)", z.re, z.im);
    return text;
}

TEST(ComplexAccuracy, AgreesWithLongDoubleReferenceOnGrid) {
    for (const AccuracyRow& row : kRows) {
        int tested = 0;
        for (const Complex& z : Grid(row.entire)) {
            const LComplex ref = row.reference(LComplex(z.re, z.im));
            if (!Finite(ref)) continue;
            ++tested;
            const Complex w = row.f(z);
            const LComplex got(w.re, w.im);
            const long double scale = std::abs(ref);
            const double error = scale == 0 ? (std::abs(got) == 0 ? 0.0 : INFINITY)
                                            : static_cast<double>(std::abs(got - ref) / scale);
            // Where the function is ill-conditioned the reference carries its own error.
            const double allowed =
                row.normwiseBound + static_cast<double>(Condition(row, z, ref) * 1e-18L);
            EXPECT_LE(error, allowed)
                << row.name << Point(z) << " gives " << w.re << "," << w.im << " instead of "
                << static_cast<double>(ref.real()) << "," << static_cast<double>(ref.imag());
        }
        EXPECT_GT(tested, 500) << row.name;
    }
}

// Power against the reference exp(b ln a) at a few points, including integer powers.
TEST(ComplexAccuracy, PowerAgreesWithReference) {
    const Complex bases[] = {{2, 0}, {0, 1}, {-8, 0}, {1.5, -2.5}, {1e-5, 1e5}, {-0.3, 0.7}};
    const Complex exponents[] = {{2, 0}, {0.5, 0}, {-1, 0}, {0, 1}, {1.5, -0.25}, {10, 0}};
    for (const Complex& a : bases) {
        for (const Complex& b : exponents) {
            const LComplex ref = std::exp(LComplex(b.re, b.im) * std::log(LComplex(a.re, a.im)));
            const Complex w = Pow(a, b);
            const double error =
                static_cast<double>(std::abs(LComplex(w.re, w.im) - ref) / std::abs(ref));
            // exp(b ln a) carries the rounding of b ln a, magnified by |b ln a|.
            const double bound =
                4e-16 * std::max(1.0, static_cast<double>(std::abs(
                                          LComplex(b.re, b.im) * std::log(LComplex(a.re, a.im)))));
            EXPECT_LE(error, bound) << Point(a) << "^" << Point(b);
        }
    }
}

}  // namespace
