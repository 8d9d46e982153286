// The elementary functions: square root, exponentials and logarithms, and the circular and
// hyperbolic functions with their inverses. One row per function code says how each kind
// of argument is computed:
//  - a real argument inside the function's real domain: the C library's real function, so
//    that the digits agree with it and a pole gives an infinity rather than a NaN pair;
//  - a real argument outside it (Sqrt(-4), ASin(2), Ln(-1)): the complex function on x + 0i,
//    whose result stays COMPLEX;
//  - a COMPLEX argument: the complex function (a zero imaginary part leaves a DOUBLE);
//  - a symbolic argument: the function text "Sin(x)" for the few functions that compose;
//  - every other kind: no result.
// In degree mode a direct function first turns its argument into radians (a COMPLEX one
// then has no result), and an inverse function turns its result into degrees; the circular
// ones work in degrees throughout (functions_angle.cpp), so that Sin(180) is exactly 0.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/a_stack.h"
#include "engine/function_library.h"
#include "engine/function_table.h"
#include "engine/result_cells.h"
#include "numeric/complex_functions.h"
#include "values/symbolic_compose.h"

namespace {

enum class AngleStep : uint8_t {
    None,
    ArgumentToRadians,  // direct circular and hyperbolic functions
    ResultToDegrees,    // their inverses
};

using RealFunction = double (*)(double);
using RealDomain = bool (*)(double);
using ComplexFunctionPtr = Complex (*)(const Complex&);

struct ElementaryRow {
    int32_t code;
    RealFunction real;           // null: real arguments go through the complex column
    RealDomain realDomain;       // where the real column applies; null: every real
    ComplexFunctionPtr complex;  // null: a COMPLEX argument has no result
    const char* composes;        // the name a symbolic argument composes with, or null
    AngleStep angle;
    // A BOOL counts as the complex number 0 or 1 (only Ln takes every numeric scalar).
    bool takesBool = false;
};

constexpr AngleStep kNone = AngleStep::None;
constexpr AngleStep kToRadians = AngleStep::ArgumentToRadians;
constexpr AngleStep kToDegrees = AngleStep::ResultToDegrees;

// Real domains of the functions whose real values stop at a branch point.
constexpr RealDomain kNonNegative = [](double x) { return x >= 0.0; };
constexpr RealDomain kUnitInterval = [](double x) { return std::fabs(x) <= 1.0; };
constexpr RealDomain kOutsideUnitInterval = [](double x) { return std::fabs(x) >= 1.0; };
constexpr RealDomain kFromOne = [](double x) { return x >= 1.0; };
constexpr RealDomain kPositiveToOne = [](double x) { return x > 0.0 && x <= 1.0; };

// The reciprocal functions on reals; at a pole the quotient is an infinity.
double Cotangent(double x) {
    return std::cos(x) / std::sin(x);
}
double HyperbolicCotangent(double x) {
    return 1.0 / std::tanh(x);
}

// The inverse reciprocal functions near their branch points at +-1, where rounding 1/x
// first would cost half the digits: the forms below use |x| - 1 or 1 - x, which are exact
// there.
// acos(1/x) for |x| >= 1.
double ArcSecant(double x) {
    const double a = std::fabs(x);
    const double angle = std::atan(std::sqrt((a - 1.0) * (a + 1.0)));
    return x > 0.0 ? angle : std::numbers::pi - angle;
}
// asin(1/x) for |x| >= 1.
double ArcCosecant(double x) {
    const double a = std::fabs(x);
    // Far from 1 the reciprocal is exact enough, and the square would overflow.
    if (a > 1e150) return std::asin(1.0 / x);
    return std::copysign(std::atan2(1.0, std::sqrt((a - 1.0) * (a + 1.0))), x);
}
// atanh(1/x) = ln((x + 1) / (x - 1)) / 2 for |x| >= 1.
double HyperbolicArcCotangent(double x) {
    const double a = std::fabs(x);
    return std::copysign(0.5 * std::log1p(2.0 / (a - 1.0)), x);
}
// acosh(1/x) = ln(1 + t + sqrt(t (t + 2))) with t = 1/x - 1 = (1 - x) / x, for 0 < x <= 1.
double HyperbolicArcSecant(double x) {
    // For tiny x, acosh(1/x) = ln(2/x) - x^2/4 - ...; t^2 would overflow.
    if (x < 1e-8) return std::log(2.0) - std::log(x);
    const double t = (1.0 - x) / x;
    return std::log1p(t + std::sqrt(t * (t + 2.0)));
}

constexpr ElementaryRow kRows[] = {
    {14, [](double x) { return std::sqrt(x); }, kNonNegative, &Sqrt, "Sqrt", kNone},
    {17, [](double x) { return std::exp(x); }, nullptr, &Exp, nullptr, kNone},
    // Ln takes every numeric scalar, a BOOL too (Ln of True is 0), but like every function
    // here has no result for a value that is no number (taking such a value as 0 would
    // answer -infinity for Ln(x)).
    {18, [](double x) { return std::log(x); }, kNonNegative, &Ln, nullptr, kNone, true},
    {19, [](double x) { return std::log10(x); }, kNonNegative, &Log10, nullptr, kNone},
    // ln(1 + x) and e^x - 1 by the library's own functions: forming 1 + x first would lose
    // every digit of a small x.
    {21, [](double x) { return std::log1p(x); }, nullptr, nullptr, nullptr, kNone},
    {22, [](double x) { return std::expm1(x); }, nullptr, nullptr, nullptr, kNone},
    {23, [](double x) { return std::sin(x); }, nullptr, &Sin, "Sin", kToRadians},
    {24, [](double x) { return std::sinh(x); }, nullptr, &SinH, nullptr, kToRadians},
    {25, [](double x) { return std::asin(x); }, kUnitInterval, &ASin, "ASin", kToDegrees},
    {26, [](double x) { return std::asinh(x); }, nullptr, &ASinH, nullptr, kToDegrees},
    {27, [](double x) { return std::cos(x); }, nullptr, &Cos, "Cos", kToRadians},
    {28, [](double x) { return std::cosh(x); }, nullptr, &CosH, nullptr, kToRadians},
    {29, [](double x) { return std::acos(x); }, kUnitInterval, &ACos, nullptr, kToDegrees},
    {30, [](double x) { return std::acosh(x); }, kFromOne, &ACosH, nullptr, kToDegrees},
    {31, [](double x) { return std::tan(x); }, nullptr, &Tan, "Tan", kToRadians},
    {32, [](double x) { return std::tanh(x); }, nullptr, &TanH, nullptr, kToRadians},
    {33, [](double x) { return std::atan(x); }, nullptr, &ATan, nullptr, kToDegrees},
    {34, [](double x) { return std::atanh(x); }, kUnitInterval, &ATanH, nullptr, kToDegrees},
    {35, &Cotangent, nullptr, &Ctg, nullptr, kToRadians},
    {36, &HyperbolicCotangent, nullptr, &CtgH, nullptr, kToRadians},
    {37, [](double x) { return std::atan(1.0 / x); }, nullptr, &ACtg, nullptr, kToDegrees},
    {38, &HyperbolicArcCotangent, kOutsideUnitInterval, &ACtgH, nullptr, kToDegrees},
    {39, [](double x) { return 1.0 / std::cos(x); }, nullptr, &Sec, nullptr, kToRadians},
    {40, [](double x) { return 1.0 / std::cosh(x); }, nullptr, &SecH, nullptr, kToRadians},
    {41, &ArcSecant, kOutsideUnitInterval, &ASec, nullptr, kToDegrees},
    {42, &HyperbolicArcSecant, kPositiveToOne, &ASecH, nullptr, kToDegrees},
    {43, [](double x) { return 1.0 / std::sin(x); }, nullptr, &Csc, nullptr, kToRadians},
    {44, [](double x) { return 1.0 / std::sinh(x); }, nullptr, &CscH, nullptr, kToRadians},
    {45, &ArcCosecant, kOutsideUnitInterval, &ACsc, nullptr, kToDegrees},
    {46, [](double x) { return std::asinh(1.0 / x); }, nullptr, &ACscH, nullptr, kToDegrees},
};

const ElementaryRow* FindRow(int32_t code) {
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                   [code](const ElementaryRow& r) { return r.code == code; });
    return row == std::end(kRows) ? nullptr : row;
}

atom Evaluate(const ElementaryRow& row, const atom& x) {
    if (x.IsReal()) {
        const double v = x.ToDouble();
        if (row.real && (!row.realDomain || row.realDomain(v))) return RealResult(row.real(v));
        // Beyond the real domain an inverse function takes the real axis from below (x - 0i:
        // ASin(2) = pi/2 - 1.317i, ASecH(2) = ACosH(1/(2 - 0i)) = 1.047i); the logarithm and
        // the square root from above (Ln(-1) = i pi).
        const double side = row.angle == kToDegrees ? -0.0 : 0.0;
        return row.complex ? ComplexResult(row.complex(Complex(v, side))) : atom();
    }
    const bool complexArgument = x.GetKind() == atom::COMPLEX || (x.IsBool() && row.takesBool);
    if (complexArgument && row.complex) return ComplexResult(row.complex(x.ToComplex()));
    return atom();
}

}  // namespace

bool HasElementaryRow(int32_t code) {
    return FindRow(code) != nullptr;
}

atom ComputeElementary(FunctionCall& call) {
    const ElementaryRow* row = FindRow(call.row.code);
    if (!row) return atom();
    const atom& argument = call.Arg(0);
    // Angles do not touch symbolic values: the conversion happens when the text is evaluated.
    if (argument.IsSymbolic())
        return row->composes ? ComposeFunction(argument, row->composes) : atom();

    if (row->angle == kToRadians && call.stack.GetAngleMode() != AStack::kRadians) {
        if (std::optional<atom> value = DirectInDegrees(call.row.name, argument)) return *value;
        const atom radians = DegreesToRadians(argument);
        return radians.IsNull() ? atom() : Evaluate(*row, radians);
    }
    atom result = Evaluate(*row, argument);
    if (row->angle == kToDegrees && call.stack.GetAngleMode() == AStack::kDegrees &&
        !result.IsNull()) {
        if (std::optional<atom> value = InverseToDegrees(call.row.name, argument, result))
            return *value;
        return RadiansToDegrees(result);
    }
    return result;
}
