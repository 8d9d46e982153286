// Complex gamma and digamma by the asymptotic (Stirling) series after a shift to |w| >= 10,
// with the reflection formulas for Re z < 1/2. The parts that grow with the argument (ln w
// and the exponent of gamma, the shift's product and sum, sin(pi z)) are carried in
// double-double, so that gamma is rounded about once, when its exponent is exponentiated,
// and digamma when the parts are added.
#include <algorithm>
#include <cmath>

#include "engine/gamma_digamma.h"
#include "engine/gamma_digamma_coefficients.h"
#include "numeric/double_double_constants.h"
#include "numeric/double_double_functions.h"
#include "numeric/polynomial.h"

namespace {

// The series are used from this modulus on; smaller arguments are shifted up to it.
constexpr double kSeriesFrom = 10.0;
// Beyond this pi |y| the hyperbolic functions are e^(pi |y|) / 2 to double precision.
constexpr double kHyperbolicLimit = 20.0;

struct ComplexDD {
    DoubleDouble re;
    DoubleDouble im;
};

ComplexDD operator+(const ComplexDD& a, const ComplexDD& b) {
    return {a.re + b.re, a.im + b.im};
}
ComplexDD operator-(const ComplexDD& a, const ComplexDD& b) {
    return {a.re - b.re, a.im - b.im};
}
ComplexDD operator*(const ComplexDD& a, const ComplexDD& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
ComplexDD operator*(const ComplexDD& a, double b) {
    return {a.re * b, a.im * b};
}

DoubleDouble Scaled(const DoubleDouble& a, int exponent) {
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// The power of two that brings the larger part of a near 1, or 0 when its square is safe.
int ScaleOf(const ComplexDD& a) {
    const double larger = std::max(std::fabs(a.re.hi), std::fabs(a.im.hi));
    if (larger > 0x1p-500 && larger < 0x1p500) return 0;
    return -std::ilogb(larger);
}

// 1 / a for a != 0.
ComplexDD ReciprocalDD(const ComplexDD& a) {
    const int scale = ScaleOf(a);
    const ComplexDD s = scale == 0 ? a : ComplexDD{Scaled(a.re, scale), Scaled(a.im, scale)};
    const DoubleDouble inverseNorm = DoubleDouble(1.0) / (s.re * s.re + s.im * s.im);
    const ComplexDD r{s.re * inverseNorm, -(s.im * inverseNorm)};
    return scale == 0 ? r : ComplexDD{Scaled(r.re, scale), Scaled(r.im, scale)};
}

// ln a (principal value) for a != 0.
ComplexDD LogComplexDD(const ComplexDD& a) {
    const int scale = ScaleOf(a);
    const ComplexDD s = scale == 0 ? a : ComplexDD{Scaled(a.re, scale), Scaled(a.im, scale)};
    const DoubleDouble lnModulus =
        LogDD(s.re * s.re + s.im * s.im) * 0.5 - kLn2DD * static_cast<double>(scale);
    return {lnModulus, Atan2DD(a.im, a.re)};
}

// e^e, rounded once; a huge negative real part gives 0.
Complex Exponential(const ComplexDD& e) {
    if (e.re.hi < -760.0) return {0.0, 0.0};
    const double magnitude = std::exp(e.re.hi) * (1.0 + e.re.lo);
    const double c = std::cos(e.im.hi);
    const double s = std::sin(e.im.hi);
    return {magnitude * (c - s * e.im.lo), magnitude * (s + c * e.im.lo)};
}

// The series of ln Gamma and psi in powers of v = 1/w, |w| >= 10: sum c[k] v^(2k+1) and
// sum c[k] v^(2k+2), both far below 1/100, so that double precision serves.
Complex SeriesInInverseSquare(const double* c, int count, const Complex& v2) {
    Complex s(c[count - 1]);
    for (int k = count - 2; k >= 0; --k)
        s = s * v2 + Complex(c[k]);
    return s;
}

template <std::size_t N>
Complex Series(const double (&c)[N], const Complex& v2) {
    return SeriesInInverseSquare(c, static_cast<int>(N), v2);
}

// The shift of u (Re u >= 1/2) to w = u + n with |w| >= kSeriesFrom.
int ShiftCount(const ComplexDD& u) {
    if (std::fabs(u.im.hi) >= kSeriesFrom || u.re.hi >= kSeriesFrom) return 0;
    return static_cast<int>(std::ceil(kSeriesFrom - u.re.hi));
}

// ln Gamma(u) up to a multiple of 2 pi i, for Re u >= 1/2: the Stirling series at
// w = u + n, less ln(u (u + 1) ... (u + n - 1)).
ComplexDD LogGammaRight(const ComplexDD& u) {
    const int shift = ShiftCount(u);
    ComplexDD product{DoubleDouble(1.0), DoubleDouble(0.0)};
    ComplexDD w = u;
    for (int k = 0; k < shift; ++k) {
        product = product * w;
        w.re = w.re + 1.0;
    }
    const ComplexDD lnW = LogComplexDD(w);
    const ComplexDD wLessHalf{w.re - 0.5, w.im};
    ComplexDD e = wLessHalf * lnW - w;
    e.re = e.re + kHalfLnTwoPiDD;
    const Complex v = Reciprocal(Complex(w.re.hi, w.im.hi));
    const Complex series = v * Series(kStirling, v * v);
    e = e + ComplexDD{DoubleDouble(series.re), DoubleDouble(series.im)};
    if (shift > 0) e = e - LogComplexDD(product);
    return e;
}

// ln sin(pi z) up to a multiple of 2 pi i, for y != 0, from
// sin(pi z) = sin(pi x) cosh(pi y) + i cos(pi x) sinh(pi y), |sin(pi z)|^2 = sin^2(pi x) +
// sinh^2(pi y).
ComplexDD LogSinPi(double x, double y) {
    const SinCosDD sc = SinCosPi(x);
    const double sign = y < 0.0 ? -1.0 : 1.0;
    const DoubleDouble v = TwoProduct(std::fabs(y), kPiDD.hi) + std::fabs(y) * kPiDD.lo;
    if (v.hi > kHyperbolicLimit) {
        // sinh v = cosh v = e^v / 2 but for e^(-2v) < 5e-18; ln|sin| = v - ln 2 + small terms.
        const double e2 = std::exp(-2.0 * v.hi);
        const double s = sc.sin.hi;
        const double small = std::log1p(-e2) + 0.5 * std::log1p(4.0 * s * s * e2);
        return {v - kLn2DD + small, Atan2DD(sc.cos * sign, sc.sin)};
    }
    const SinhCoshDD h = SinhCoshOf(v);
    const DoubleDouble norm = sc.sin * sc.sin + h.sinh * h.sinh;
    return {LogDD(norm) * 0.5, Atan2DD(sc.cos * h.sinh * sign, sc.sin * h.cosh)};
}

// pi cot(pi z) for y != 0: pi (sin(pi x) cos(pi x) - i sinh(pi y) cosh(pi y)) / |sin(pi z)|^2.
ComplexDD PiCotPi(double x, double y) {
    const SinCosDD sc = SinCosPi(x);
    const double sign = y < 0.0 ? -1.0 : 1.0;
    const DoubleDouble v = TwoProduct(std::fabs(y), kPiDD.hi) + std::fabs(y) * kPiDD.lo;
    if (v.hi > kHyperbolicLimit) {
        const double e2 = std::exp(-2.0 * v.hi);
        const double re = 4.0 * sc.sin.hi * sc.cos.hi * e2;
        return {kPiDD * re, kPiDD * DoubleDouble(-sign, -sign * 2.0 * e2)};
    }
    const SinhCoshDD h = SinhCoshOf(v);
    const DoubleDouble norm = sc.sin * sc.sin + h.sinh * h.sinh;
    return {kPiDD * (sc.sin * sc.cos) / norm, kPiDD * (-(h.sinh * h.cosh) * sign) / norm};
}

// psi(u) for Re u >= 1/2: the asymptotic series at w = u + n, less 1/u + ... + 1/(u + n - 1).
ComplexDD DigammaRight(const ComplexDD& u) {
    const int shift = ShiftCount(u);
    ComplexDD sum{DoubleDouble(0.0), DoubleDouble(0.0)};
    ComplexDD w = u;
    for (int k = 0; k < shift; ++k) {
        sum = sum + ReciprocalDD(w);
        w.re = w.re + 1.0;
    }
    const Complex v = Reciprocal(Complex(w.re.hi, w.im.hi));
    const Complex v2 = v * v;
    const Complex series = v2 * Series(kDigammaAsymptotic, v2);
    const ComplexDD psi = LogComplexDD(w) - ReciprocalDD(w) * 0.5 - sum;
    return psi - ComplexDD{DoubleDouble(series.re), DoubleDouble(series.im)};
}

}  // namespace

Complex ComplexGamma(const Complex& z) {
    const double x = z.re;
    const double y = z.im;
    if (std::isnan(x) || std::isnan(y)) return {NAN, NAN};
    if (x > 171.0) return {kGammaPole, 0.0};
    if (y == 0.0) return {RealGamma(x), 0.0};
    if (std::isinf(y) || x == -INFINITY) return {0.0, 0.0};
    if (x >= 0.5) return Exponential(LogGammaRight({DoubleDouble(x), DoubleDouble(y)}));
    // Gamma(z) = pi / (sin(pi z) Gamma(1 - z)), 1 - x carried exactly.
    const ComplexDD lnGamma = LogGammaRight({TwoSum(1.0, -x), DoubleDouble(-y)});
    ComplexDD e = ComplexDD{DoubleDouble(0.0), DoubleDouble(0.0)} - LogSinPi(x, y) - lnGamma;
    e.re = e.re + kLnPiDD;
    return Exponential(e);
}

Complex ComplexDigamma(const Complex& z) {
    const double x = z.re;
    const double y = z.im;
    if (std::isnan(x) || std::isnan(y)) return {NAN, NAN};
    if (y == 0.0) return {RealDigamma(x), 0.0};
    if (std::isinf(x) || std::isinf(y))
        return {INFINITY, std::isinf(y) ? std::copysign(kHalfPiDD.hi, y) : 0.0};
    if (x >= 0.5) {
        const ComplexDD psi = DigammaRight({DoubleDouble(x), DoubleDouble(y)});
        return {psi.re.hi, psi.im.hi};
    }
    // psi(z) = psi(1 - z) - pi cot(pi z).
    const ComplexDD psi = DigammaRight({TwoSum(1.0, -x), DoubleDouble(-y)}) - PiCotPi(x, y);
    return {psi.re.hi, psi.im.hi};
}
