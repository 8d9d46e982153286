/*
 * Implements complex arithmetic and the basic helpers on two public doubles. The compound *= and
 * /= go through the binary operators, so multiplication and Smith division each have a single
 * implementation. Real-over-complex division and Reciprocal reuse that same division.
 */
#include "numeric/complex.h"

#include <cmath>

Complex& Complex::operator+=(const Complex& other) {
    re += other.re;
    im += other.im;
    return *this;
}

Complex& Complex::operator-=(const Complex& other) {
    re -= other.re;
    im -= other.im;
    return *this;
}

Complex& Complex::operator*=(const Complex& other) {
    return *this = *this * other;
}

Complex& Complex::operator/=(const Complex& other) {
    return *this = *this / other;
}

Complex operator-(const Complex& z) {
    return {-z.re, -z.im};
}

Complex operator+(const Complex& a, const Complex& b) {
    return {a.re + b.re, a.im + b.im};
}

Complex operator-(const Complex& a, const Complex& b) {
    return {a.re - b.re, a.im - b.im};
}

Complex operator*(const Complex& a, const Complex& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex operator*(const Complex& a, double x) {
    return {a.re * x, a.im * x};
}

Complex operator*(double x, const Complex& a) {
    return {x * a.re, x * a.im};
}

Complex operator/(const Complex& a, const Complex& b) {
    const double c = b.re;
    const double d = b.im;
    // Dividing through by the larger part of the divisor keeps r within [-1, 1]. For 1 / 2i the
    // second branch runs with r = 0 and den = 2, giving -0.5i.
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double den = c + r * d;
        return {(a.re + a.im * r) / den, (a.im - a.re * r) / den};
    }
    const double r = c / d;
    const double den = c * r + d;
    return {(a.re * r + a.im) / den, (a.im * r - a.re) / den};
}

Complex operator/(const Complex& a, double x) {
    return {a.re / x, a.im / x};
}

Complex operator/(double x, const Complex& b) {
    return Complex(x, 0.0) / b;
}

bool operator==(const Complex& a, const Complex& b) {
    return a.re == b.re && a.im == b.im;
}

bool operator!=(const Complex& a, const Complex& b) {
    return !(a == b);
}

double Abs(const Complex& z) {
    const double p = std::fabs(z.re);
    const double q = std::fabs(z.im);
    // An exact zero part returns the other magnitude directly, which also avoids 0 / 0 when both
    // parts are zero.
    if (q == 0.0) return p;
    if (p == 0.0) return q;
    // Scaling by the larger part keeps t at most 1, so t * t cannot overflow. For 3 + 4i, t = 0.75
    // and the result is 4 * 1.25 = 5.
    if (q < p) {
        const double t = q / p;
        return p * std::sqrt(1.0 + t * t);
    }
    const double t = p / q;
    return q * std::sqrt(1.0 + t * t);
}

double Arg(const Complex& z) {
    // Adding +0.0 turns -0.0 into +0.0: the calculator does not tell the two zeros apart.
    return std::atan2(z.im + 0.0, z.re + 0.0);
}

Complex Conj(const Complex& z) {
    return {z.re, -z.im};
}

Complex Polar(double r, double theta) {
    return {r * std::cos(theta), r * std::sin(theta)};
}

Complex TimesI(const Complex& z) {
    // Swapping the parts with one sign change multiplies by i: (1, 2) becomes (-2, 1).
    return {-z.im, z.re};
}

Complex TimesMinusI(const Complex& z) {
    return {z.im, -z.re};
}

Complex Reciprocal(const Complex& z) {
    // Smith's method divides inf by inf when both parts are infinite; the limit is 0.
    if (std::isinf(z.re) || std::isinf(z.im)) return {0.0, 0.0};
    return 1.0 / z;
}
