#include "engine/gamma_digamma.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEulerGamma = 0.5772156649015329;
// 2 ln 2, the constant of the half-whole digamma sums.
constexpr double kTwoLn2 = 1.386294361119891;

// The power series of 1/Gamma(z) = sum g[k] z^(k+1) (Abramowitz and Stegun 6.1.34).
constexpr std::array<double, 25> kReciprocalGamma = {
    1.0,
    0.5772156649015329,
    -0.6558780715202538,
    -0.0420026350340952,
    0.1665386113822915,
    -0.0421977345555443,
    -0.009621971527877,
    0.007218943246663,
    -0.0011651675918591,
    -0.0002152416741149,
    0.0001280502823882,
    -2.01348547807e-05,
    -1.2504934821e-06,
    1.133027232e-06,
    -2.056338417e-07,
    6.116095e-09,
    5.0020075e-09,
    -1.1812746e-09,
    1.043427e-10,
    7.7823e-12,
    -3.6968e-12,
    5.1e-13,
    -2.06e-14,
    -5.4e-15,
    1.4e-15,
};

// Stirling series of ln Gamma: a[k] multiplies z^-(2k+1).
constexpr std::array<double, 10> kStirling = {
    0.08333333333333333,   -0.002777777777777778, 0.0007936507936507937, -0.0005952380952380952,
    0.0008417508417508418, -0.001917526917526918, 0.00641025641025641,   -0.02955065359477124,
    0.1796443723688307,    -1.3924322169059,
};

// Asymptotic series of digamma: b[k] multiplies z^-(2k+2). b[0] is the short decimal the
// algorithm was tuned with, not -1/12.
constexpr std::array<double, 8> kDigammaSeries = {
    -0.08333333333333,     0.008333333333333333, -0.003968253968253968, 0.004166666666666667,
    -0.007575757575757576, 0.021092796092796094, -0.08333333333333333,  0.4432598039215686,
};

// The exact harmonic sums are used up to this argument; past it they would cost one step
// per unit (a hang for 1e15) and round worse than the asymptotic series does.
constexpr double kExactSumLimit = 1000.0;

// Beyond this |pi y| cosh and sinh overflow; the reflection then uses their common
// asymptote e^|pi y| / 2 in logarithmic form.
constexpr double kHyperbolicLimit = 700.0;

bool IsWhole(double x) {
    return x == std::trunc(x);
}

// sin(pi x) and cos(pi x) with x first reduced by the nearest whole number k (exactly, in
// binary), so that pi times a large x does not round away the digits the reflection
// formulas divide by: sin(pi x) = (-1)^k sin(pi (x - k)).
double Parity(double k) {
    return std::fmod(k, 2.0) == 0.0 ? 1.0 : -1.0;
}
double SinPi(double x) {
    const double k = std::nearbyint(x);
    return Parity(k) * std::sin(kPi * (x - k));
}
double CosPi(double x) {
    const double k = std::nearbyint(x);
    return Parity(k) * std::cos(kPi * (x - k));
}

}  // namespace

double RealGamma(double x) {
    if (x > 171.0) return kGammaPole;
    if (IsWhole(x)) {
        if (x <= 0.0) return kGammaPole;
        double product = 1.0;
        for (double k = 2.0; k < x; k += 1.0)
            product *= k;
        return product;
    }
    const bool reduce = std::fabs(x) > 1.0;
    double z = x;
    double r = 1.0;
    if (reduce) {
        const double y = std::fabs(x);
        const double m = std::trunc(y);
        // All factors but the last are at least 1, so once the product overflows it stays
        // infinite: stopping there bounds the loop for arguments like -1e15 - 0.5.
        for (double k = 1.0; k <= m && !std::isinf(r); k += 1.0)
            r *= y - k;
        z = y - m;
    }
    double s = kReciprocalGamma[24];
    for (int k = 23; k >= 0; --k)
        s = s * z + kReciprocalGamma[static_cast<std::size_t>(k)];
    double gamma = 1.0 / (s * z);
    if (reduce) {
        gamma *= r;
        if (x < 0.0) gamma = -kPi / (x * gamma * SinPi(x));
    }
    return gamma;
}

Complex ComplexGamma(const Complex& input) {
    double x = input.re;
    double y = input.im;
    if (x > 171.0) return Complex(kGammaPole, 0.0);
    if (y == 0.0 && IsWhole(x) && x <= 0.0) return Complex(kGammaPole, 0.0);
    // Left half-plane: ln Gamma(-z) first, then the reflection formula. The imaginary axis
    // itself needs none: the shifted series covers it, and reflecting there without the
    // sign change would give the conjugate.
    const bool reflect = x < 0.0;
    if (reflect) {
        x = -x;
        y = -y;
    }
    double x0 = x;
    int shift = 0;
    if (x <= 7.0) {
        shift = static_cast<int>(7.0 - x);
        x0 = x + shift;
    }
    // hypot instead of the square root of the sum of squares: no overflow for large |y|.
    const double z1 = std::hypot(x0, y);
    const double th = std::atan(y / x0);
    const double lnZ1 = std::log(z1);
    double gr = (x0 - 0.5) * lnZ1 - th * y - x0 + 0.5 * std::log(2.0 * kPi);
    double gi = th * (x0 - 0.5) + y * lnZ1 - y;
    for (int k = 0; k < 10; ++k) {
        const double t = std::pow(z1, -1.0 - 2.0 * k);
        const double a = kStirling[static_cast<std::size_t>(k)];
        gr += a * t * std::cos((2.0 * k + 1.0) * th);
        gi -= a * t * std::sin((2.0 * k + 1.0) * th);
    }
    if (x <= 7.0) {
        double sumLn = 0.0;
        double sumArg = 0.0;
        for (int j = 0; j < shift; ++j) {
            sumLn += std::log(std::hypot(x + j, y));
            sumArg += std::atan(y / (x + j));
        }
        gr -= sumLn;
        gi -= sumArg;
    }
    if (reflect) {
        // Gamma(z) = -pi / (z sin(pi z) Gamma(-z)) with w = -z = x + iy here. The angle of
        // -sin(pi w) is taken whole by atan2 (atan of the quotient, plus pi on the left),
        // which also holds where sin(pi x) is an exact zero.
        const double th1 = std::atan(y / x);
        double lnZ2 = 0.0;
        double th2 = 0.0;
        if (std::fabs(kPi * y) < kHyperbolicLimit) {
            const double sr = -SinPi(x) * std::cosh(kPi * y);
            const double si = -CosPi(x) * std::sinh(kPi * y);
            lnZ2 = std::log(std::hypot(sr, si));
            th2 = std::atan2(si, sr);
        } else {
            const double sr = -SinPi(x);
            const double si = -CosPi(x) * (y < 0.0 ? -1.0 : 1.0);
            lnZ2 = kPi * std::fabs(y) - std::log(2.0) + std::log(std::hypot(sr, si));
            th2 = std::atan2(si, sr);
        }
        gr = std::log(kPi) - std::log(std::hypot(x, y)) - lnZ2 - gr;
        gi = -th1 - th2 - gi;
    }
    const double magnitude = std::exp(gr);
    return Complex(magnitude * std::cos(gi), magnitude * std::sin(gi));
}

double RealDigamma(double x) {
    if (IsWhole(x) && x <= 0.0) return kGammaPole;
    double a = std::fabs(x);
    double psi = 0.0;
    if (IsWhole(a) && a <= kExactSumLimit) {
        double s = 0.0;
        for (double k = 1.0; k < a; k += 1.0)
            s += 1.0 / k;
        psi = s - kEulerGamma;
    } else if (IsWhole(a + 0.5) && a <= kExactSumLimit) {
        const double n = a - 0.5;
        double s = 0.0;
        for (double k = 1.0; k <= n; k += 1.0)
            s += 1.0 / (2.0 * k - 1.0);
        psi = 2.0 * s - kEulerGamma - kTwoLn2;
    } else {
        double s = 0.0;
        if (a < 10.0) {
            const double n = 10.0 - std::trunc(a);
            for (double k = 0.0; k < n; k += 1.0)
                s += 1.0 / (a + k);
            a += n;
        }
        const double r = 1.0 / (a * a);
        double series = kDigammaSeries[7];
        for (int k = 6; k >= 0; --k)
            series = series * r + kDigammaSeries[static_cast<std::size_t>(k)];
        psi = r * series + std::log(a) - 0.5 / a - s;
    }
    if (x < 0.0) psi = psi - kPi * CosPi(x) / SinPi(x) - 1.0 / x;
    return psi;
}

Complex ComplexDigamma(const Complex& z) {
    const double x = z.re;
    const double y = z.im;
    if (y == 0.0 && IsWhole(x) && x <= 0.0) return Complex(kGammaPole, 0.0);
    const double x1 = x < 0.0 ? -x : x;
    const double y1 = x < 0.0 ? -y : y;
    double x0 = x1;
    int shift = 0;
    if (x1 < 8.0) {
        shift = 8 - static_cast<int>(std::trunc(x1));
        x0 = x1 + shift;
    }
    const double th = (x0 == 0.0 && y1 != 0.0) ? kPi / 2.0 : std::atan(y1 / x0);
    const double q = x0 * x0 + y1 * y1;
    // ln |w| through hypot, so that a huge |w| gives its logarithm rather than infinity.
    double re = std::log(std::hypot(x0, y1)) - 0.5 * x0 / q;
    double im = th + 0.5 * y1 / q;
    for (int k = 1; k <= 8; ++k) {
        const double t = std::pow(q, -static_cast<double>(k));
        const double b = kDigammaSeries[static_cast<std::size_t>(k - 1)];
        re += b * t * std::cos(2.0 * k * th);
        im -= b * t * std::sin(2.0 * k * th);
    }
    if (x1 < 8.0) {
        for (int k = 1; k <= shift; ++k) {
            const double d = x0 - k;
            const double denominator = d * d + y1 * y1;
            re -= d / denominator;
            im += y1 / denominator;
        }
    }
    if (x < 0.0) {
        const double tn = SinPi(x1) / CosPi(x1);
        const double tm = std::tanh(kPi * y1);
        const double c = tn * tn + tm * tm;
        const double w2 = x1 * x1 + y1 * y1;
        re = re + x1 / w2 + kPi * (tn - tn * tm * tm) / c;
        im = im - y1 / w2 - kPi * tm * (1.0 + tn * tn) / c;
    }
    return Complex(re, im);
}
