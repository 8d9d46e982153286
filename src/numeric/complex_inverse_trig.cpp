// Inverse circular functions of a complex argument.
//
// ASin and ACos use P = |z + 1|, M = |z - 1|, A = (P + M) / 2, B = (P - M) / 2 and
// L = ln(A + sqrt(A^2 - 1)): asin z = asin B +- iL, acos z = acos B -+ iL, the sign of the
// imaginary part following the sign of y (y = 0 counts with y < 0). B, L and the real
// parts are computed from the same quantities rearranged so that none of them loses
// digits to cancellation (A - 1 near the real segment, asin B near B = 1) or overflows:
// B = x / A, L = log1p((A - 1) + sqrt((A - 1)(A + 1))), and asin B = atan(x / sqrt(A^2 - x^2)).
#include <cmath>
#include <numbers>

#include "numeric/complex_functions.h"

namespace {

struct ArcSineParts {
    double asinReal;  // asin B, in [0, pi/2]
    double acosReal;  // acos B, in [0, pi/2]
    double l;         // L >= 0
};

// For x, y >= 0.
ArcSineParts ArcSineCore(double x, double y) {
    const double p = std::hypot(x + 1.0, y);
    const double m = std::hypot(x - 1.0, y);
    const double a = 0.5 * (p + m);
    const double b = x / a;
    // p - (x + 1) = y^2 / (p + x + 1), m - |x - 1| = y^2 / (m + |x - 1|): the parts of
    // A - 1 and A - x that would otherwise cancel.
    const double yOverP = y / (p + (x + 1.0));
    ArcSineParts parts{};
    if (a <= 1.5) {
        double aMinus1;
        double root;  // sqrt((A - 1)(A + 1))
        if (x < 1.0) {
            // A - 1 = y^2 q with q kept apart so that a tiny y does not underflow to 0.
            const double q = 0.5 * (1.0 / (p + (x + 1.0)) + 1.0 / (m + (1.0 - x)));
            aMinus1 = y * y * q;
            root = y * std::sqrt(q * (a + 1.0));
        } else {
            aMinus1 = 0.5 * (y * yOverP + (m + (x - 1.0)));
            root = std::sqrt(aMinus1 * (a + 1.0));
        }
        parts.l = std::log1p(aMinus1 + root);
    } else {
        parts.l = std::acosh(a);
    }
    if (b <= 0.6417) {
        parts.asinReal = std::asin(b);
        parts.acosReal = std::acos(b);
    } else {
        // d = sqrt(A^2 - x^2) = A sqrt(1 - B^2), from A - x without cancellation.
        double d;
        if (x <= 1.0) {
            d = std::sqrt(0.5 * (a + x) * (y * yOverP + (m + (1.0 - x))));
        } else {
            d = y * std::sqrt(0.5 * ((a + x) / (p + (x + 1.0)) + (a + x) / (m + (x - 1.0))));
        }
        parts.asinReal = std::atan2(x, d);
        parts.acosReal = std::atan2(d, x);
    }
    return parts;
}

}  // namespace

Complex ASin(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(std::fabs(z.re), std::fabs(z.im));
    const double re = z.re < 0.0 ? -parts.asinReal : parts.asinReal;
    return {re, z.im > 0.0 ? parts.l : -parts.l};
}

Complex ACos(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(std::fabs(z.re), std::fabs(z.im));
    const double re = z.re < 0.0 ? std::numbers::pi - parts.acosReal : parts.acosReal;
    return {re, z.im > 0.0 ? -parts.l : parts.l};
}

// Principal value: re = atan2(2x, 1 - x^2 - y^2) / 2 (for |z| <= 1 the same as
// atan(2x / D) / 2), im = ln(((y+1)^2 + x^2) / ((y-1)^2 + x^2)) / 4.
Complex ATan(const Complex& z) {
    const double x = z.re + 0.0;  // -0 counts as +0: a point on the cut takes the right side
    const double ax = std::fabs(x);
    const double ay = std::fabs(z.im);
    // D = 1 - x^2 - y^2, subtracting the smaller square from an exact (1 - t)(1 + t).
    const double d = ay >= ax ? (1.0 - ay) * (1.0 + ay) - x * x : (1.0 - ax) * (1.0 + ax) - ay * ay;
    const double re = 0.5 * std::atan2(x, 0.5 * d);
    // With t = |y|: ln(((t+1)^2 + x^2) / ((t-1)^2 + x^2)) = log1p(4t / h^2), h = |x + (t-1)i|.
    const double h = std::hypot(x, ay - 1.0);
    double im;
    if (h * h > 4.0 * ay) {
        im = 0.25 * std::log1p((ay / h) * (4.0 / h));
    } else {
        im = 0.5 * (std::log(std::hypot(x, ay + 1.0)) - std::log(h));
    }
    return {re, z.im < 0.0 ? -im : im};
}

Complex ACtg(const Complex& z) {
    // atan(1/z) at z = 0 is the limit along the real axis, atan(+inf) = pi/2.
    if (z.IsZero()) return {0.5 * std::numbers::pi, 0.0};
    return ATan(Reciprocal(z));
}

Complex ASec(const Complex& z) {
    return ACos(Reciprocal(z));
}

Complex ACsc(const Complex& z) {
    return ASin(Reciprocal(z));
}
