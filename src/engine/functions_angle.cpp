// Degree and radian conversion: the functions "Deg2Rad" and "Rad2Deg", and the conversions
// the circular and hyperbolic functions apply in degree mode.
#include "engine/function_library.h"
#include "engine/result_cells.h"

namespace {

constexpr double kPi = 3.141592653589793;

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

atom ComputeDeg2Rad(FunctionCall& call) {
    return DegreesToRadians(call.Arg(0));
}

atom ComputeRad2Deg(FunctionCall& call) {
    return RadiansToDegrees(call.Arg(0));
}
