#pragma once
// Gamma and digamma on reals and complex numbers: the numeric routines behind "Gamma",
// "Psi" and the factorial's non-integer branch. The poles, and gamma past 171, give
// kGammaPole (1e308).

#include "numeric/complex.h"

inline constexpr double kGammaPole = 1e308;

// Accuracy (checked by the accuracy table of the tests against 60-digit references):
//  - RealGamma within 1 ulp on the whole range (whole numbers correctly rounded);
//  - RealDigamma within 2e-16 (1 + |x psi'(x) / psi(x)|) relative, the last factor being the
//    function's own condition number (large only next to its zeros);
//  - ComplexGamma and ComplexDigamma within 1e-15 relative (as complex numbers) wherever the
//    result is neither tiny against its parts' rounding nor near a pole or zero.

// Gamma(x): polynomials on [1, 2] with the product recurrence and the reflection formula,
// carried in double-double. Whole numbers are exact products up to 22! and 1e308 past 171.
double RealGamma(double x);

// Gamma(z) by the Stirling series with a shift to |w| >= 10 and reflection for Re < 1/2; a
// real z gives RealGamma.
Complex ComplexGamma(const Complex& z);

// Digamma psi(x): polynomials on [1, 2] (one of them through the zero 1.4616...) with the
// recurrence below 10, the asymptotic series from 10 on, reflection for x < 0.
double RealDigamma(double x);

// Digamma psi(z): the asymptotic series with a shift to |w| >= 10, reflection for Re < 1/2;
// a real z gives RealDigamma.
Complex ComplexDigamma(const Complex& z);
