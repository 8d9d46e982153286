#pragma once
// Gamma and digamma on reals and complex numbers: the numeric routines behind "Gamma",
// "Psi" and the factorial's non-integer branch. The poles, and gamma past 171, give
// kGammaPole (1e308).

#include "numeric/complex.h"

inline constexpr double kGammaPole = 1e308;

// Gamma(x) from the power series of 1/Gamma on the reduced argument, with the product
// recurrence above 1 and the reflection formula below -1. Whole numbers are exact
// products up to 22! and 1e308 past 171.
double RealGamma(double x);

// Gamma(z) by the Stirling series with a shift to Re >= 7 and reflection for Re < 0.
Complex ComplexGamma(const Complex& z);

// Digamma psi(x): exact harmonic sums at whole and half-whole |x| up to 1000, the
// asymptotic series after shifting |x| to 10 or more elsewhere, reflection for x < 0.
double RealDigamma(double x);

// Digamma psi(z): asymptotic series after shifting Re to 8 or more, reflection for Re < 0.
Complex ComplexDigamma(const Complex& z);
