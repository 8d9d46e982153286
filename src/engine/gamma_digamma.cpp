// Real gamma and digamma. Both reduce the argument to a base interval [1, 2] by their
// recurrences, with every step exact or carried in double-double, and evaluate the
// function there by polynomials fitted around 1, 3/2 and 2 (gamma_digamma_coefficients.h),
// so that the result is rounded about once:
//  - Gamma(1 + t) = Gamma(1 + c) + u p(u), u = t - c, c the nearest of 0, 1/2, 1;
//  - psi(1 + t) likewise, except around its zero x0 = 1.4616..., where it is (1 + t - x0) p(u)
//    so that it keeps its relative accuracy down to the zero.
// Negative arguments go through the reflection formulas with sin(pi x) and cos(pi x) from an
// exact reduction of x.
#include <cmath>

#include "engine/gamma_digamma.h"
#include "engine/gamma_digamma_coefficients.h"
#include "numeric/double_double_constants.h"
#include "numeric/double_double_functions.h"
#include "numeric/polynomial.h"

namespace {

// Beyond this |x| the reflection of gamma is below the smallest double.
constexpr double kGammaUnderflow = 190.0;
// From here on the asymptotic series of psi needs no shift.
constexpr double kAsymptoticFrom = 10.0;

bool IsWhole(double x) {
    return x == std::trunc(x);
}

// Gamma(1 + t) for 0 <= t <= 1.
DoubleDouble GammaOnePlus(double t) {
    if (t <= 0.25) return DoubleDouble(1.0) + t * Polynomial(kGammaNearOne, t);
    if (t <= 0.75) {
        const double u = t - 0.5;  // exact
        return kGammaOfThreeHalvesDD + u * Polynomial(kGammaNearThreeHalves, u);
    }
    const double u = t - 1.0;
    return DoubleDouble(1.0) + u * Polynomial(kGammaNearTwo, u);
}

// Gamma(1 + a) for a > 0 as m 2^scale: Gamma(1 + t) times a (a - 1) ... (t + 1), where
// a = n + t; each factor is exact, and the product is rescaled before it could overflow.
DoubleDouble GammaOnePlusScaled(double a, int& scale) {
    const double n = std::floor(a);
    DoubleDouble g = GammaOnePlus(a - n);
    scale = 0;
    for (double k = 0.0; k < n; k += 1.0) {
        g = g * (a - k);
        if (g.hi > 0x1p900) {
            g = DoubleDouble(std::ldexp(g.hi, -900), std::ldexp(g.lo, -900));
            scale += 900;
        }
    }
    return g;
}

// psi(1 + t) for 0 <= t <= 1.
DoubleDouble DigammaOnePlus(double t) {
    if (t <= 0.25) return -kEulerGammaDD + t * Polynomial(kDigammaNearOne, t);
    if (t <= 0.75) {
        // 1 + t - x0, with t - (x0 - 1) exact for t in this piece.
        const DoubleDouble fromZero = TwoSum(t - (kDigammaZeroDD.hi - 1.0), -kDigammaZeroDD.lo);
        return fromZero * Polynomial(kDigammaNearZero, t - 0.5);
    }
    const double u = t - 1.0;
    return kOneMinusEulerGammaDD + u * Polynomial(kDigammaNearTwo, u);
}

// psi(x) for finite x > 0.
DoubleDouble DigammaPositive(double x) {
    if (x >= kAsymptoticFrom) {
        const double r = 1.0 / (x * x);
        const double series = r * Polynomial(kDigammaAsymptotic, r);
        return LogDD(x) - DoubleDouble(0.5) / x - series;
    }
    if (x < 1.0) return DigammaOnePlus(x) - DoubleDouble(1.0) / x;
    // psi(x) = psi(1 + t) + 1/(x - 1) + ... + 1/(t + 1), x = n + t; each x - k is exact.
    const double n = std::floor(x);
    DoubleDouble psi = DigammaOnePlus(x - n);
    for (double k = 1.0; k < n; k += 1.0)
        psi = psi + DoubleDouble(1.0) / (x - k);
    return psi;
}

}  // namespace

double RealGamma(double x) {
    if (std::isnan(x)) return x;
    if (x > 171.0) return kGammaPole;
    if (IsWhole(x)) {
        if (x <= 0.0) return kGammaPole;
        return kFactorials[static_cast<int>(x) - 1];  // (x - 1)!, x <= 171
    }
    if (x > 0.0) {
        if (x < 1.0) return (GammaOnePlus(x) / x).hi;
        // Gamma(x) = Gamma(1 + (x - 1)); x - 1 is exact.
        int scale = 0;
        const DoubleDouble g = GammaOnePlusScaled(x - 1.0, scale);
        return std::ldexp(g.hi, scale);
    }
    // Gamma(x) = pi / (sin(pi x) Gamma(1 - x)), 1 - x = 1 + a.
    const double a = -x;
    if (a > kGammaUnderflow) return 0.0;
    int scale = 0;
    const DoubleDouble g = GammaOnePlusScaled(a, scale);
    const DoubleDouble result = kPiDD / (SinCosPi(x).sin * g);
    return std::ldexp(result.hi, -scale);
}

double RealDigamma(double x) {
    if (std::isnan(x)) return x;
    if (IsWhole(x) && x <= 0.0) return kGammaPole;
    if (std::isinf(x)) return x;
    if (x > 0.0) return DigammaPositive(x).hi;
    // psi(x) = psi(1 - x) - pi cot(pi x) = psi(1 + a) + pi cot(pi a), a = -x, with
    // psi(1 + a) = psi(a) + 1/a so that no rounded 1 - x enters.
    const double a = -x;
    const DoubleDouble psiOnePlus =
        a < 1.0 ? DigammaOnePlus(a) : DigammaPositive(a) + DoubleDouble(1.0) / a;
    const SinCosDD sc = SinCosPi(a);
    return (psiOnePlus + kPiDD * (sc.cos / sc.sin)).hi;
}
