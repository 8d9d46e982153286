#include "numeric/double_double_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "numeric/double_double_constants.h"
#include "numeric/polynomial.h"

namespace {

// The tails of the series below stay under 1/100 of the result, so rounding them in double
// costs less than 2^-60 of it.

// sin p = p - p^3/3! + p^5 (1/5! - p^2/7! + ...), through p^21/21! (below 2^-70 for |p| <= pi/4).
constexpr double kSineTail[] = {
    1.0 / 120.0,
    -1.0 / 5040.0,
    1.0 / 362880.0,
    -1.0 / 39916800.0,
    1.0 / 6227020800.0,
    -1.0 / 1307674368000.0,
    1.0 / 355687428096000.0,
    -1.0 / 121645100408832000.0,
    1.0 / 51090942171709440000.0,
};

// cos p = 1 - p^2/2 + p^4/4! + p^6 (-1/6! + p^2/8! - ...), through p^20/20!.
constexpr double kCosineTail[] = {
    -1.0 / 720.0,
    1.0 / 40320.0,
    -1.0 / 3628800.0,
    1.0 / 479001600.0,
    -1.0 / 87178291200.0,
    1.0 / 20922789888000.0,
    -1.0 / 6402373705728000.0,
    1.0 / 2432902008176640000.0,
};

// ln m = 2 atanh(s) = 2s + 2s^3/3 + s^5 (2/5 + 2s^2/7 + ...), s = (m - 1)/(m + 1), through
// s^25 (below 2^-70 for |s| <= 0.172).
constexpr double kAtanhTail[] = {
    2.0 / 5.0,  2.0 / 7.0,  2.0 / 9.0,  2.0 / 11.0, 2.0 / 13.0, 2.0 / 15.0,
    2.0 / 17.0, 2.0 / 19.0, 2.0 / 21.0, 2.0 / 23.0, 2.0 / 25.0,
};

// e^r = sum r^k / k!, through r^9, for |r| <= 2^-9 (the rest is below 2^-100).
constexpr double kExpSeries[] = {
    1.0,         1.0,         1.0 / 2.0,    1.0 / 6.0,     1.0 / 24.0,
    1.0 / 120.0, 1.0 / 720.0, 1.0 / 5040.0, 1.0 / 40320.0, 1.0 / 362880.0,
};

// The argument of e^x is reduced by multiples of ln 2, then halved this many times, and the
// series' sum squared back as often.
constexpr int kExpHalvings = 8;

// sinh v = v + v^3 (1/3! + v^2/5! + ...), cosh v = 1 + v^2/2 + v^4 (1/4! + v^2/6! + ...),
// through v^21 and v^20: below 2^-70 of the result for v <= 1/2.
constexpr double kSinhTail[] = {
    1.0 / 6.0,
    1.0 / 120.0,
    1.0 / 5040.0,
    1.0 / 362880.0,
    1.0 / 39916800.0,
    1.0 / 6227020800.0,
    1.0 / 1307674368000.0,
    1.0 / 355687428096000.0,
    1.0 / 121645100408832000.0,
    1.0 / 51090942171709440000.0,
};
constexpr double kCoshTail[] = {
    1.0 / 24.0,
    1.0 / 720.0,
    1.0 / 40320.0,
    1.0 / 3628800.0,
    1.0 / 479001600.0,
    1.0 / 87178291200.0,
    1.0 / 20922789888000.0,
    1.0 / 6402373705728000.0,
    1.0 / 2432902008176640000.0,
};

constexpr double kSinhSeriesBelow = 0.5;

// Turns sin and cos of an angle a into those of a + quarter * pi/2.
SinCosDD Rotate(const SinCosDD& sc, int quarter) {
    switch (quarter & 3) {
        case 1:
            return {sc.cos, -sc.sin};
        case 2:
            return {-sc.sin, -sc.cos};
        case 3:
            return {-sc.cos, sc.sin};
        default:
            return sc;
    }
}

}  // namespace

SinCosDD SinCosKernel(const DoubleDouble& p) {
    const DoubleDouble p2 = p * p;
    const DoubleDouble p3 = p2 * p;
    const DoubleDouble p4 = p2 * p2;
    const double x = p2.hi;
    const DoubleDouble sin = p + p3 * kMinusSixthDD + p3.hi * x * Polynomial(kSineTail, x);
    const DoubleDouble cos = DoubleDouble(1.0) - p2 * 0.5 + p4 * kTwentyFourthDD +
                             p4.hi * x * Polynomial(kCosineTail, x);
    return {sin, cos};
}

SinCosDD SinCosPi(double x) {
    if (!std::isfinite(x)) return {DoubleDouble(NAN), DoubleDouble(NAN)};
    if (std::fabs(x) >= 0x1p52) {
        // Every such double is a whole number: sin is 0, cos is +-1 by parity.
        const bool even = std::fmod(x, 2.0) == 0.0;
        return {DoubleDouble(0.0), DoubleDouble(even ? 1.0 : -1.0)};
    }
    // x = k/2 + t with |t| <= 1/4; both steps are exact.
    const double k = std::nearbyint(2.0 * x);
    const double t = x - 0.5 * k;
    const int quarter = static_cast<int>(std::fmod(k, 4.0));
    const DoubleDouble p = TwoProduct(t, kPiDD.hi) + t * kPiDD.lo;
    return Rotate(SinCosKernel(p), quarter);
}

DoubleDouble LogDD(double a) {
    int e = 0;
    double m = std::frexp(a, &e);  // a = m 2^e, 1/2 <= m < 1
    if (m < kSqrtHalfDD.hi) {
        m *= 2.0;
        --e;
    }
    const double f = m - 1.0;  // exact: m is within a factor 2 of 1
    const DoubleDouble s = DoubleDouble(f) / TwoSum(2.0, f);
    const DoubleDouble s2 = s * s;
    const DoubleDouble s3 = s2 * s;
    const DoubleDouble lnM =
        s * 2.0 + s3 * kTwoThirdsDD + s3.hi * s2.hi * Polynomial(kAtanhTail, s2.hi);
    const double scale = static_cast<double>(e);
    return FastTwoSum(scale * kLn2DD.hi, scale * kLn2DD.lo) + lnM;
}

DoubleDouble LogDD(const DoubleDouble& a) {
    return LogDD(a.hi) + a.lo / a.hi;
}

DoubleDouble Atan2DD(const DoubleDouble& y, const DoubleDouble& x) {
    if (y.hi == 0.0 && x.hi == 0.0) return DoubleDouble(std::atan2(y.hi, x.hi));
    // A common power of two keeps the products below in range; it does not change the angle.
    const int scale =
        -std::max(std::ilogb(y.hi == 0.0 ? x.hi : y.hi), std::ilogb(x.hi == 0.0 ? y.hi : x.hi));
    const DoubleDouble ys(std::ldexp(y.hi, scale), std::ldexp(y.lo, scale));
    const DoubleDouble xs(std::ldexp(x.hi, scale), std::ldexp(x.lo, scale));
    const double angle = std::atan2(ys.hi, xs.hi);
    // sin and cos of that angle in double-double: reduce by the nearest multiple of pi/2
    // (the first step is exact) and use the series.
    const double k = std::nearbyint(angle / kHalfPiDD.hi);
    const DoubleDouble reduced = TwoSum(angle - k * kHalfPiDD.hi, -k * kHalfPiDD.lo);
    const SinCosDD sc = Rotate(SinCosKernel(reduced), static_cast<int>(k) & 3);
    // The angle's remaining error d: y cos a - x sin a = r sin d, x cos a + y sin a = r cos d.
    const DoubleDouble n = ys * sc.cos - xs * sc.sin;
    const double d = xs.hi * sc.cos.hi + ys.hi * sc.sin.hi;
    return FastTwoSum(angle, n.hi / d);
}

DoubleDouble ExpDD(const DoubleDouble& x) {
    // x = k ln 2 + r, |r| <= ln 2 / 2; k ln2.hi is exact (42 bits times fewer than 11).
    const double k = std::nearbyint(x.hi / kLn2DD.hi);
    const DoubleDouble r = (x - k * kLn2DD.hi) - k * kLn2DD.lo;
    const DoubleDouble small(std::ldexp(r.hi, -kExpHalvings), std::ldexp(r.lo, -kExpHalvings));
    DoubleDouble sum(kExpSeries[std::size(kExpSeries) - 1]);
    for (std::size_t i = std::size(kExpSeries) - 1; i-- > 0;)
        sum = sum * small + kExpSeries[i];
    for (int i = 0; i < kExpHalvings; ++i)
        sum = sum * sum;
    const int scale = static_cast<int>(k);
    return {std::ldexp(sum.hi, scale), std::ldexp(sum.lo, scale)};
}

SinhCoshDD SinhCoshOf(const DoubleDouble& v) {
    if (v.hi < kSinhSeriesBelow) {
        const DoubleDouble v2 = v * v;
        const double x = v2.hi;
        const DoubleDouble sinh = v + (v2 * v) * Polynomial(kSinhTail, x);
        const DoubleDouble cosh =
            DoubleDouble(1.0) + v2 * 0.5 + (v2 * v2) * Polynomial(kCoshTail, x);
        return {sinh, cosh};
    }
    const DoubleDouble e = ExpDD(v);
    const DoubleDouble inverse = DoubleDouble(1.0) / e;
    return {(e - inverse) * 0.5, (e + inverse) * 0.5};
}
