#pragma once
// Double-double numbers: the unevaluated sum hi + lo of two doubles, |lo| <= ulp(hi) / 2,
// about 106 bits. They carry the few steps where a result must be right to the last bit of
// a double although it is built from several rounded ones: the degree-mode angle, the
// exponent of the complex gamma function, the sums of the digamma function.
//
// The error-free steps need double arithmetic rounded to nearest without extended
// precision (SSE2, not the x87 unit), no contraction of a * b + c into one instruction (the
// ISO modes of the compilers) and an exact std::fma. Infinities and NaNs are not
// carried: callers deal with them before they reach these routines.

#include <cmath>

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;

    constexpr DoubleDouble() = default;
    constexpr DoubleDouble(double high, double low = 0.0) : hi(high), lo(low) {}  // NOLINT
};

// a + b = s + e exactly, for any a and b.
inline DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b = s + e exactly, when |a| >= |b| (or a is 0).
inline DoubleDouble FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b = p + e exactly (barring underflow).
inline DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

inline DoubleDouble operator-(const DoubleDouble& a) {
    return {-a.hi, -a.lo};
}

inline DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

inline DoubleDouble operator+(const DoubleDouble& a, double b) {
    const DoubleDouble s = TwoSum(a.hi, b);
    return FastTwoSum(s.hi, s.lo + a.lo);
}

inline DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) {
    return a + (-b);
}

inline DoubleDouble operator-(const DoubleDouble& a, double b) {
    return a + (-b);
}

inline DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble operator*(const DoubleDouble& a, double b) {
    const DoubleDouble p = TwoProduct(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// Long division with two correction steps; b must not be 0.
inline DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return FastTwoSum(q1, q2) + q3;
}

inline DoubleDouble operator/(double a, const DoubleDouble& b) {
    return DoubleDouble(a) / b;
}

inline DoubleDouble operator/(const DoubleDouble& a, double b) {
    return a / DoubleDouble(b);
}

// The double nearest to hi + lo (hi itself once normalised; kept for readability).
inline double Rounded(const DoubleDouble& a) {
    return a.hi + a.lo;
}
