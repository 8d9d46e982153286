#include "numeric/degree_trig.h"

#include <cmath>

#include "numeric/double_double_constants.h"
#include "numeric/double_double_functions.h"

namespace {

// sin and cos of x degrees in double-double.
SinCosDD SinCosDegrees(double x) {
    const double r = std::fmod(x, 360.0);             // exact, |r| < 360
    const double quarter = std::nearbyint(r / 90.0);  // -4..4
    const double t = r - 90.0 * quarter;              // exact, |t| <= 45
    SinCosDD sc;
    if (t == 0.0) {
        sc = {DoubleDouble(t), DoubleDouble(1.0)};
    } else if (std::fabs(t) == 30.0) {
        sc = {DoubleDouble(std::copysign(0.5, t)), kSqrt3Over2DD};
    } else if (std::fabs(t) == 45.0) {
        sc = {t > 0.0 ? kSqrtHalfDD : -kSqrtHalfDD, kSqrtHalfDD};
    } else {
        sc = SinCosKernel(TwoProduct(t, kPiOver180DD.hi) + t * kPiOver180DD.lo);
    }
    switch (static_cast<int>(quarter) & 3) {
        case 1:
            return {sc.cos, -sc.sin};
        case 2:
            return {-sc.sin, -sc.cos};
        case 3:
            return {-sc.cos, sc.sin};
        default:
            return sc;
    }
}

// a / b rounded once; a pole (b exactly 0) gives an infinity with the sign of a.
double Quotient(const DoubleDouble& a, const DoubleDouble& b) {
    if (b.hi == 0.0) return std::copysign(INFINITY, a.hi);
    return (a / b).hi;
}

}  // namespace

double DirectDegrees(DegreeFunction function, double x) {
    if (!std::isfinite(x)) return NAN;
    // Sin(-0) stays -0, like the radian function.
    if (x == 0.0 && function == DegreeFunction::Sin) return x;
    const SinCosDD sc = SinCosDegrees(x);
    switch (function) {
        case DegreeFunction::Sin:
            return sc.sin.hi;
        case DegreeFunction::Cos:
            return sc.cos.hi;
        case DegreeFunction::Tan:
            return Quotient(sc.sin, sc.cos);
        case DegreeFunction::Ctg:
            return Quotient(sc.cos, sc.sin);
        case DegreeFunction::Sec:
            return Quotient(DoubleDouble(1.0), sc.cos);
        case DegreeFunction::Csc:
            return Quotient(DoubleDouble(1.0), sc.sin);
    }
    return NAN;
}

double RadiansToDegreesRounded(double radians) {
    if (!std::isfinite(radians)) return radians * k180OverPiDD.hi;
    return (TwoProduct(radians, k180OverPiDD.hi) + radians * k180OverPiDD.lo).hi;
}

double InverseResultInDegrees(DegreeFunction function, double argument, double radians) {
    const double degrees = RadiansToDegreesRounded(radians);
    // The nearest multiple of 15; the library's inverse is within a few ulp of it whenever
    // the argument is a special value.
    const double angle = 15.0 * std::nearbyint(degrees / 15.0);
    const bool special = std::fmod(angle, 30.0) == 0.0 || std::fmod(angle, 45.0) == 0.0;
    if (special && std::fabs(degrees - angle) <= 1e-12 &&
        DirectDegrees(function, angle) == argument)
        return angle;
    return degrees;
}
