// The elementary functions: square root, exponentials and logarithms, and the circular and
// hyperbolic functions with their inverses. The function-table row's elementary columns
// (engine/elementary_forms.h) say how each kind of argument is computed:
//  - a real argument inside the function's real domain: the C library's real function, so
//    that the digits agree with it and a pole gives an infinity rather than a NaN pair;
//  - a real argument outside it (Sqrt(-4), ASin(2), Ln(-1)): the complex function on x + 0i,
//    whose result stays COMPLEX;
//  - a COMPLEX argument: the complex function (a zero imaginary part leaves a DOUBLE);
//  - every other kind: no result (a symbolic argument of a row that composes never gets
//    here: the dispatcher writes "Sin(x)" for it, whatever the angle mode).
// In degree mode a direct function first turns its argument into radians (a COMPLEX one
// then has no result), and an inverse function turns its result into degrees; the circular
// ones work in degrees throughout (functions_angle.cpp), so that Sin(180) is exactly 0.
#include <optional>
#include <cmath>
#include <numbers>

#include "engine/a_stack.h"
#include "engine/function_library.h"
#include "engine/function_table.h"
#include "engine/result_cells.h"
#include "numeric/complex_functions.h"

namespace {

atom Evaluate(const ElementaryForms& forms, const atom& x) {
    if (x.IsReal()) {
        const double v = x.ToDouble();
        if (forms.real && InRealDomain(forms.domain, v)) return RealResult(forms.real(v));
        // Beyond the real domain an inverse function takes the real axis from below (x - 0i:
        // ASin(2) = pi/2 - 1.317i, ASecH(2) = ACosH(1/(2 - 0i)) = 1.047i); the logarithm and
        // the square root from above (Ln(-1) = i pi).
        const double side = forms.angle == AngleStep::ResultToDegrees ? -0.0 : 0.0;
        return forms.complex ? ComplexResult(forms.complex(Complex(v, side))) : atom();
    }
    const bool complexArgument = x.GetKind() == atom::COMPLEX || (x.IsBool() && forms.takesBool);
    if (complexArgument && forms.complex) return ComplexResult(forms.complex(x.ToComplex()));
    return atom();
}

}  // namespace

bool InRealDomain(RealDomain domain, double x) {
    switch (domain) {
        case RealDomain::NonNegative:
            return x >= 0.0;
        case RealDomain::UnitInterval:
            return std::fabs(x) <= 1.0;
        case RealDomain::OutsideUnitInterval:
            return std::fabs(x) >= 1.0;
        case RealDomain::FromOne:
            return x >= 1.0;
        case RealDomain::PositiveToOne:
            return x > 0.0 && x <= 1.0;
        case RealDomain::All:
            break;
    }
    return true;
}

double RealSqrt(double x) {
    return std::sqrt(x);
}
double RealExp(double x) {
    return std::exp(x);
}
double RealLn(double x) {
    return std::log(x);
}
double RealLog10(double x) {
    return std::log10(x);
}
double RealLog2(double x) {
    return std::log2(x);
}
// ln(1 + x) and e^x - 1 by the library's own functions: forming 1 + x first would lose
// every digit of a small x.
double RealLnp1(double x) {
    return std::log1p(x);
}
double RealExpm(double x) {
    return std::expm1(x);
}
double RealSin(double x) {
    return std::sin(x);
}
double RealCos(double x) {
    return std::cos(x);
}
double RealTan(double x) {
    return std::tan(x);
}
double RealSec(double x) {
    return 1.0 / std::cos(x);
}
double RealCsc(double x) {
    return 1.0 / std::sin(x);
}
double RealSinH(double x) {
    return std::sinh(x);
}
double RealCosH(double x) {
    return std::cosh(x);
}
double RealTanH(double x) {
    return std::tanh(x);
}
double RealSecH(double x) {
    return 1.0 / std::cosh(x);
}
double RealCscH(double x) {
    return 1.0 / std::sinh(x);
}
double RealASin(double x) {
    return std::asin(x);
}
double RealACos(double x) {
    return std::acos(x);
}
double RealATan(double x) {
    return std::atan(x);
}
double RealACtg(double x) {
    return std::atan(1.0 / x);
}
double RealASinH(double x) {
    return std::asinh(x);
}
double RealACosH(double x) {
    return std::acosh(x);
}
double RealATanH(double x) {
    return std::atanh(x);
}
double RealACscH(double x) {
    return std::asinh(1.0 / x);
}

// The reciprocal functions on reals; at a pole the quotient is an infinity.
double RealCtg(double x) {
    return std::cos(x) / std::sin(x);
}
double RealCtgH(double x) {
    return 1.0 / std::tanh(x);
}

// The inverse reciprocal functions near their branch points at +-1, where rounding 1/x
// first would cost half the digits: the forms below use |x| - 1 or 1 - x, which are exact
// there.
// acos(1/x) for |x| >= 1.
double RealASec(double x) {
    const double a = std::fabs(x);
    const double angle = std::atan(std::sqrt((a - 1.0) * (a + 1.0)));
    return x > 0.0 ? angle : std::numbers::pi - angle;
}
// asin(1/x) for |x| >= 1.
double RealACsc(double x) {
    const double a = std::fabs(x);
    // Far from 1 the reciprocal is exact enough, and the square would overflow.
    if (a > 1e150) return std::asin(1.0 / x);
    return std::copysign(std::atan2(1.0, std::sqrt((a - 1.0) * (a + 1.0))), x);
}
// atanh(1/x) = ln((x + 1) / (x - 1)) / 2 for |x| >= 1.
double RealACtgH(double x) {
    const double a = std::fabs(x);
    return std::copysign(0.5 * std::log1p(2.0 / (a - 1.0)), x);
}
// acosh(1/x) = ln(1 + t + sqrt(t (t + 2))) with t = 1/x - 1 = (1 - x) / x, for 0 < x <= 1.
double RealASecH(double x) {
    // For tiny x, acosh(1/x) = ln(2/x) - x^2/4 - ...; t^2 would overflow.
    if (x < 1e-8) return std::log(2.0) - std::log(x);
    const double t = (1.0 - x) / x;
    return std::log1p(t + std::sqrt(t * (t + 2.0)));
}

atom ComputeElementary(FunctionCall& call) {
    const ElementaryForms& forms = call.row.elementary;
    const atom& argument = call.Arg(0);
    const AngleMode mode = call.stack.GetAngleMode();
    if (forms.angle == AngleStep::ArgumentToRadians && mode == AngleMode::Degrees) {
        if (std::optional<atom> value = DirectInDegrees(call.row.name.data(), argument)) return *value;
        const atom radians = DegreesToRadians(argument);
        return radians.IsNull() ? atom() : Evaluate(forms, radians);
    }
    atom result = Evaluate(forms, argument);
    if (forms.angle == AngleStep::ResultToDegrees && mode == AngleMode::Degrees &&
        !result.IsNull()) {
        if (std::optional<atom> value = InverseToDegrees(call.row.name.data(), argument, result))
            return *value;
        return RadiansToDegrees(result);
    }
    return result;
}
