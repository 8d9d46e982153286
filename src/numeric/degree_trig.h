#pragma once
// The circular functions of an angle in degrees, and the inverse functions' results in
// degrees. The angle is reduced in degrees first, exactly (modulo 360, then to the nearest
// multiple of 90), so that:
//  - every multiple of 90 gives an exact 0, +-1 or a pole (an infinity);
//  - every multiple of 30 and 45 gives the correctly rounded value (Sin(45) = sqrt(1/2),
//    Tan(60) = sqrt(3) rounded once);
//  - every other angle gives its value within 1 ulp (the remainder is turned into radians
//    and evaluated in double-double, then rounded once).

#include <cstdint>

enum class DegreeFunction : uint8_t { Sin, Cos, Tan, Ctg, Sec, Csc };

// The function at x degrees; NaN for an infinite or NaN x, an infinity at a pole.
double DirectDegrees(DegreeFunction function, double x);

// radians * 180 / pi rounded once.
double RadiansToDegreesRounded(double radians);

// The result of the inverse of `function` at `argument`, given in radians, in degrees: the
// angle A exactly when A is a multiple of 30 or 45 and the argument is the direct function's
// value there (ASin(0.5) = 30, ATan(Tan(60)) = 60), otherwise RadiansToDegreesRounded.
double InverseResultInDegrees(DegreeFunction function, double argument, double radians);
