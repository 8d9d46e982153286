// Degree and radian conversion: the functions "Deg2Rad" and "Rad2Deg", and the angle
// handling of the circular and hyperbolic functions in degree mode.
#include <cmath>
#include <cstring>

#include "engine/function_library.h"
#include "engine/result_cells.h"
#include "numeric/degree_trig.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The circular functions whose degree-mode values are computed in degrees; the hyperbolic
// ones keep the conversion of their argument and result.
struct DegreeRow {
    const char* direct;
    const char* inverse;
    DegreeFunction function;
};

constexpr DegreeRow kDegreeRows[] = {
    {"Sin", "ASin", DegreeFunction::Sin}, {"Cos", "ACos", DegreeFunction::Cos},
    {"Tan", "ATan", DegreeFunction::Tan}, {"Ctg", "ACtg", DegreeFunction::Ctg},
    {"Sec", "ASec", DegreeFunction::Sec}, {"Csc", "ACsc", DegreeFunction::Csc},
};

const DegreeRow* FindDegreeRow(const char* name, bool inverse) {
    for (const DegreeRow& row : kDegreeRows) {
        if (std::strcmp(inverse ? row.inverse : row.direct, name) == 0) return &row;
    }
    return nullptr;
}

}  // namespace

atom DegreesToRadians(const atom& x) {
    if (!x.IsReal()) return atom();
    // pi * x first, then the division, so that the digits match the usual calculator ones.
    return RealResult(kPi * x.ToDouble() / 180.0);
}

atom RadiansToDegrees(const atom& z) {
    if (z.IsReal()) return RealResult(180.0 * z.ToDouble() / kPi);
    if (z.GetKind() != atom::COMPLEX) return atom();
    const Complex w = z.ToComplex();
    return ComplexResult(Complex(180.0 * w.re / kPi, 180.0 * w.im / kPi));
}

std::optional<atom> DirectInDegrees(const char* name, const atom& x) {
    const DegreeRow* row = FindDegreeRow(name, false);
    if (!row) return std::nullopt;
    if (!x.IsReal()) return atom();
    const double value = DirectDegrees(row->function, x.ToDouble());
    // A pole (Tan(90)) has no value: the invalid result, like every infinite one.
    if (!std::isfinite(value)) return atom(RealResult(value), 0);
    return RealResult(value);
}

std::optional<atom> InverseToDegrees(const char* name, const atom& argument, const atom& radians) {
    const DegreeRow* row = FindDegreeRow(name, true);
    if (!row) return std::nullopt;
    if (radians.IsReal()) {
        return RealResult(
            InverseResultInDegrees(row->function, argument.ToDouble(), radians.ToDouble()));
    }
    if (radians.GetKind() != atom::COMPLEX) return atom();
    const Complex w = radians.ToComplex();
    return ComplexResult(Complex(RadiansToDegreesRounded(w.re), RadiansToDegreesRounded(w.im)));
}

atom ComputeDeg2Rad(FunctionCall& call) {
    return DegreesToRadians(call.Arg(0));
}

atom ComputeRad2Deg(FunctionCall& call) {
    return RadiansToDegrees(call.Arg(0));
}
