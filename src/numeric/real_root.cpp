#include "numeric/real_root.h"

#include <cmath>

#include "numeric/double_double.h"

namespace {

constexpr double kMostExactDegree = 1000.0;

// x^m for a whole m >= 1 by repeated squaring.
DoubleDouble Power(const DoubleDouble& x, long m) {
    DoubleDouble result(1.0);
    DoubleDouble base = x;
    while (m > 0) {
        if (m & 1) result = result * base;
        base = base * base;
        m >>= 1;
    }
    return result;
}

}  // namespace

double NthRoot(double a, double n) {
    const double m = std::fabs(n);
    const double estimate = std::pow(a, 1.0 / n);
    if (!(a > 0.0) || !std::isfinite(a) || std::trunc(n) != n || m > kMostExactDegree ||
        !std::isfinite(estimate) || estimate == 0.0) {
        return estimate;
    }
    // a = s * 2^(k m) with 1 <= s < 2^m: the root of s lies in [1, 2), and its powers up to
    // the m-th stay far from overflow and underflow.
    const int k = static_cast<int>(std::floor(std::log2(a) / m));
    const int shift = -k * static_cast<int>(m);
    const double s = std::ldexp(a, shift);
    if (!std::isfinite(s) || s == 0.0) return estimate;
    double r = std::ldexp(n > 0.0 ? estimate : 1.0 / estimate, -k);
    // Newton on r^m = s: r - (r^m - s) / (m r^(m-1)) = r (1 - (r^m - s) / (m r^m)).
    const long degree = static_cast<long>(m);
    const DoubleDouble p = Power(DoubleDouble(r), degree);
    const double correction = (p - s).hi / (m * p.hi);
    const DoubleDouble root = TwoProduct(r, 1.0) - TwoProduct(r, correction);
    const DoubleDouble value = n > 0.0 ? root : DoubleDouble(1.0) / root;
    return std::ldexp(value.hi, n > 0.0 ? k : -k);
}
