#pragma once
// The columns the elementary functions (square root, exponentials and logarithms, the
// circular and hyperbolic functions and their inverses) add to their function-table rows,
// and the real forms those columns point at (functions_elementary.cpp).

#include <cstdint>

#include "numeric/complex.h"

// What degree mode does to an elementary function.
enum class AngleStep : uint8_t {
    None,
    ArgumentToRadians,  // direct circular and hyperbolic functions
    ResultToDegrees,    // their inverses
};

// The reals on which a real form applies; a real argument outside goes through the complex
// form, whose result stays COMPLEX (Sqrt(-4), ASin(2), Ln(-1)).
enum class RealDomain : uint8_t {
    All,
    NonNegative,          // x >= 0
    UnitInterval,         // |x| <= 1
    OutsideUnitInterval,  // |x| >= 1
    FromOne,              // x >= 1
    PositiveToOne,        // 0 < x <= 1
};

using RealForm = double (*)(double);
using ComplexForm = Complex (*)(const Complex&);

struct ElementaryForms {
    // The C library's real function, so that the digits agree with it and a pole gives an
    // infinity rather than a NaN pair. Null on every row outside the family.
    RealForm real = nullptr;
    RealDomain domain = RealDomain::All;
    // Null: a COMPLEX argument (and a real outside the domain) has no result.
    ComplexForm complex = nullptr;
    AngleStep angle = AngleStep::None;
    // A BOOL counts as the complex number 0 or 1.
    bool takesBool = false;
};

bool InRealDomain(RealDomain domain, double x);

// ---- The real forms.
double RealSqrt(double x);
double RealExp(double x);
double RealLn(double x);
double RealLog10(double x);
double RealLog2(double x);
double RealLnp1(double x);
double RealExpm(double x);
double RealSin(double x);
double RealCos(double x);
double RealTan(double x);
double RealCtg(double x);
double RealSec(double x);
double RealCsc(double x);
double RealSinH(double x);
double RealCosH(double x);
double RealTanH(double x);
double RealCtgH(double x);
double RealSecH(double x);
double RealCscH(double x);
double RealASin(double x);
double RealACos(double x);
double RealATan(double x);
double RealACtg(double x);
double RealASec(double x);
double RealACsc(double x);
double RealASinH(double x);
double RealACosH(double x);
double RealATanH(double x);
double RealACtgH(double x);
double RealASecH(double x);
double RealACscH(double x);
