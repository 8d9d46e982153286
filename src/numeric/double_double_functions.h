#pragma once
// Sine, cosine, logarithm and argument in double-double precision (about 2^-100 relative),
// for the routines that must round only once at the end. Arguments are finite; what each
// accepts is said beside it.

#include "numeric/double_double.h"

struct SinCosDD {
    DoubleDouble sin;
    DoubleDouble cos;
};

// sin p and cos p for |p| <= pi/4 (a little more does no harm), by their Taylor series.
SinCosDD SinCosKernel(const DoubleDouble& p);

// sin(pi x) and cos(pi x) for any finite x: x is reduced by the nearest half-integer
// exactly, so that sin(pi n) is exactly 0 and no digits are lost for large x.
SinCosDD SinCosPi(double x);

// ln a for a finite a > 0 (subnormals too).
DoubleDouble LogDD(double a);
// ln(a.hi + a.lo) for a.hi > 0.
DoubleDouble LogDD(const DoubleDouble& a);

// The angle of x + iy in (-pi, pi], as atan2 gives it, for finite parts not both 0.
DoubleDouble Atan2DD(const DoubleDouble& y, const DoubleDouble& x);

struct SinhCoshDD {
    DoubleDouble sinh;
    DoubleDouble cosh;
};

// e^x for |x| <= 700.
DoubleDouble ExpDD(const DoubleDouble& x);

// sinh v and cosh v for 0 <= v <= 700 (a small v by its series, so sinh keeps its digits).
SinhCoshDD SinhCoshOf(const DoubleDouble& v);
