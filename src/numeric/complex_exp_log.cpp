// Exponential, logarithms, square root and power of a complex argument.
#include <cmath>
#include <utility>

#include "numeric/complex_functions.h"

namespace {

// Whole exponents up to this size are worked out by repeated squaring.
constexpr double kMostSquaringExponent = 64.0;

// ln|z|, without overflow for large parts and without losing digits when |z| is near 1.
double LogModulus(const Complex& z) {
    double a = std::fabs(z.re);
    double b = std::fabs(z.im);
    if (a < b) std::swap(a, b);
    if (a >= 0.5 && a <= 2.0) {
        // |z|^2 - 1 = (a - 1)(a + 1) + b^2, where a - 1 is exact in this range.
        return 0.5 * std::log1p((a - 1.0) * (a + 1.0) + b * b);
    }
    return std::log(Abs(z));
}

}  // namespace

Complex Exp(const Complex& z) {
    double scale = std::exp(z.re);
    const double c = std::cos(z.im);
    if (std::isinf(scale) && std::isfinite(z.re)) {
        // e^x alone overflows, yet e^x * cos y may not: apply e^(x/2) twice.
        const double half = std::exp(0.5 * z.re);
        const double s = std::sin(z.im);
        return {half * c * half, z.im == 0.0 ? 0.0 : half * s * half};
    }
    // A real argument keeps an exact zero imaginary part (no inf * 0).
    return {scale * c, z.im == 0.0 ? 0.0 : scale * std::sin(z.im)};
}

// On the negative real axis +0 takes the upper side (Ln(-1) = i pi) and -0 the lower one.
Complex Ln(const Complex& z) {
    return {LogModulus(z), std::atan2(z.im, z.re)};
}

Complex Log10(const Complex& z) {
    return Ln(z) / std::log(10.0);
}

Complex Log2(const Complex& z) {
    return Ln(z) / std::log(2.0);
}

Complex Sqrt(const Complex& z) {
    if (z.IsZero()) return {0.0, 0.0};
    const double x = z.re;
    const double y = z.im;
    const double a = std::fabs(x);
    const double b = std::fabs(y);
    double w;
    if (b <= a) {
        const double t = b / a;
        w = std::sqrt(a) * std::sqrt(0.5 * (1.0 + std::sqrt(1.0 + t * t)));
    } else {
        const double t = a / b;
        w = std::sqrt(b) * std::sqrt(0.5 * (t + std::sqrt(1.0 + t * t)));
    }
    if (x >= 0.0) return {w, y / (2.0 * w)};
    const double v = std::signbit(y) ? -w : w;  // the side of the cut, as in Ln
    return {y / (2.0 * v), v};
}

Complex Pow(const Complex& a, const Complex& b) {
    if (b.IsZero()) return {1.0, 0.0};
    if (a.IsZero() && b.re > 0.0) return {0.0, 0.0};
    // A small whole exponent by repeated squaring: a few roundings, where exp(b ln a) would
    // carry the rounding of b ln a magnified by its size (z^2 near 0 lost 4 digits).
    if (b.im == 0.0 && std::trunc(b.re) == b.re && std::fabs(b.re) <= kMostSquaringExponent) {
        Complex result(1.0, 0.0);
        Complex base = a;
        for (int m = static_cast<int>(std::fabs(b.re)); m > 0; m >>= 1) {
            if (m & 1) result = result * base;
            if (m > 1) base = base * base;
        }
        return b.re > 0.0 ? result : Reciprocal(result);
    }
    return Exp(b * Ln(a));
}
