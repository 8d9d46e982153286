// Inverse circular functions of a complex argument.
//
// ASin and ACos use P = |z + 1|, M = |z - 1|, A = (P + M) / 2, B = (P - M) / 2 and
// L = ln(A + sqrt(A^2 - 1)): asin z = asin B +- iL, acos z = acos B -+ iL, the sign of the
// imaginary part following the sign of y (y = 0 counts with y < 0). B, L and the real
// parts are computed from the same quantities rearranged so that none of them loses
// digits to cancellation (A - 1 near the real segment, asin B near B = 1) or overflows:
// B = x / A, L = log1p((A - 1) + sqrt((A - 1)(A + 1))), and asin B = atan(x / sqrt(A^2 - x^2)).
//
// ASec, ACsc and ACtg are acos, asin and atan of 1/z. Near their branch points (z near +-1,
// or +-i for ACtg) rounding 1/z first would cost digits, so P, M and x - 1 of 1/z (and the
// arctangent's 1 - |1/z|^2) are formed from z itself.
#include <cmath>
#include <numbers>

#include "numeric/complex_functions.h"

namespace {

// A point u = x + iy with x, y >= 0, with the quantities of the formulas that would lose
// digits if formed from rounded x and y: p = |u + 1|, m = |u - 1| and x - 1.
struct ArcSineInput {
    double x;
    double y;
    double p;
    double m;
    double xMinus1;
};

ArcSineInput DirectInput(double x, double y) {
    return {x, y, std::hypot(x + 1.0, y), std::hypot(x - 1.0, y), x - 1.0};
}

// The input for u = 1/z, reflected into the first quadrant, from x, y >= 0 of z.
ArcSineInput ReciprocalInput(double x, double y) {
    const double r = std::hypot(x, y);
    if (!(r > 1e-150 && r < 1e150)) {
        // Far from the branch points (or 0): the rounded reciprocal serves, and r^2 would
        // leave the double range.
        const Complex u = Reciprocal(Complex(x, y));
        return DirectInput(std::fabs(u.re), std::fabs(u.im));
    }
    const double n = r * r;
    // x/n - 1 = (x (1 - x) - y^2) / n: 1 - x is exact where x/n can be near 1.
    return {x / n, y / n, std::hypot(x + 1.0, y) / r, std::hypot(x - 1.0, y) / r,
            (x * (1.0 - x) - y * y) / n};
}

struct ArcSineParts {
    double asinReal;  // asin B, in [0, pi/2]
    double acosReal;  // acos B, in [0, pi/2]
    double l;         // L >= 0
};

ArcSineParts ArcSineCore(const ArcSineInput& in) {
    const double x = in.x;
    const double y = in.y;
    const double p = in.p;
    const double m = in.m;
    const double a = 0.5 * (p + m);
    const double b = x / a;
    // p - (x + 1) = y^2 / (p + x + 1), m - |x - 1| = y^2 / (m + |x - 1|): the parts of
    // A - 1 and A - x that would otherwise cancel.
    const double yOverP = y / (p + (x + 1.0));
    ArcSineParts parts{};
    if (a <= 1.5) {
        double aMinus1;
        double root;  // sqrt((A - 1)(A + 1))
        if (in.xMinus1 < 0.0) {
            // A - 1 = y^2 q with q kept apart so that a tiny y does not underflow to 0.
            const double q = 0.5 * (1.0 / (p + (x + 1.0)) + 1.0 / (m - in.xMinus1));
            aMinus1 = y * y * q;
            root = y * std::sqrt(q * (a + 1.0));
        } else {
            aMinus1 = 0.5 * (y * yOverP + (m + in.xMinus1));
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
        if (in.xMinus1 <= 0.0) {
            d = std::sqrt(0.5 * (a + x) * (y * yOverP + (m - in.xMinus1)));
        } else {
            d = y * std::sqrt(0.5 * ((a + x) / (p + (x + 1.0)) + (a + x) / (m + in.xMinus1)));
        }
        parts.asinReal = std::atan2(x, d);
        parts.acosReal = std::atan2(d, x);
    }
    return parts;
}

// asin of u with sign of re u and whether im u > 0.
Complex AssembleASin(const ArcSineParts& parts, bool negativeRe, bool positiveIm) {
    return {negativeRe ? -parts.asinReal : parts.asinReal, positiveIm ? parts.l : -parts.l};
}

Complex AssembleACos(const ArcSineParts& parts, bool negativeRe, bool positiveIm) {
    return {negativeRe ? std::numbers::pi - parts.acosReal : parts.acosReal,
            positiveIm ? -parts.l : parts.l};
}

// D = 1 - x^2 - y^2, subtracting the smaller square from an exact (1 - t)(1 + t).
double OneMinusModulusSquared(double x, double y) {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    return ay >= ax ? (1.0 - ay) * (1.0 + ay) - ax * ax : (1.0 - ax) * (1.0 + ax) - ay * ay;
}

// ln(((y+1)^2 + x^2) / ((y-1)^2 + x^2)) / 4.
double ATanImaginary(double x, double y) {
    // With t = |y| the quotient is 1 + 4t / h^2, h = |x + (t-1)i|: log1p keeps the digits
    // of a small t, and the logarithm of the two moduli those of a point near +-i.
    const double ay = std::fabs(y);
    const double h = std::hypot(x, ay - 1.0);
    double im;
    if (h * h > 4.0 * ay) {
        im = 0.25 * std::log1p((ay / h) * (4.0 / h));
    } else {
        im = 0.5 * (std::log(std::hypot(x, ay + 1.0)) - std::log(h));
    }
    return std::copysign(im, y);
}

}  // namespace

// The signs of the parts, zeros included, say the quadrant and so the side of a cut.
Complex ASin(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(DirectInput(std::fabs(z.re), std::fabs(z.im)));
    return AssembleASin(parts, std::signbit(z.re), !std::signbit(z.im));
}

Complex ACos(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(DirectInput(std::fabs(z.re), std::fabs(z.im)));
    return AssembleACos(parts, std::signbit(z.re), !std::signbit(z.im));
}

// acos(1/z), 1/z = conj(z) / |z|^2: the real part keeps the sign of x, the imaginary part
// takes the opposite sign of y (a zero too).
Complex ASec(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(ReciprocalInput(std::fabs(z.re), std::fabs(z.im)));
    return AssembleACos(parts, std::signbit(z.re), std::signbit(z.im));
}

// asin(1/z).
Complex ACsc(const Complex& z) {
    const ArcSineParts parts = ArcSineCore(ReciprocalInput(std::fabs(z.re), std::fabs(z.im)));
    return AssembleASin(parts, std::signbit(z.re), std::signbit(z.im));
}

// Principal value: re = atan2(2x, 1 - x^2 - y^2) / 2 (for |z| <= 1 the same as
// atan(2x / D) / 2), im = ln(((y+1)^2 + x^2) / ((y-1)^2 + x^2)) / 4.
Complex ATan(const Complex& z) {
    const double x = z.re;  // on the cut, +0 takes the right side and -0 the left one
    return {0.5 * std::atan2(x, 0.5 * OneMinusModulusSquared(x, z.im)), ATanImaginary(x, z.im)};
}

// atan(1/z): with u = 1/z, 2 re u / (1 - |u|^2) = 2x / (|z|^2 - 1), and the quotient of the
// imaginary part turns over, so both come from z without rounding 1/z. At z = 0 this is
// the limit along the real axis, pi/2.
Complex ACtg(const Complex& z) {
    // |z|^2 would overflow; so far from +-i the rounded reciprocal serves.
    if (Abs(z) > 1e150) return ATan(Reciprocal(z));
    const double x = z.re;  // the sign of re(1/z)
    return {0.5 * std::atan2(x, -0.5 * OneMinusModulusSquared(x, z.im)), -ATanImaginary(x, z.im)};
}
