// The parts of a complex number and its polar construction.
#include "engine/function_library.h"
#include "engine/result_cells.h"

atom ComputeRealPart(FunctionCall& call) {
    const atom& z = call.Arg(0);
    return z.IsNumeric() ? RealResult(z.ToComplex().re) : atom();
}

atom ComputeImaginaryPart(FunctionCall& call) {
    const atom& z = call.Arg(0);
    return z.GetKind() == atom::COMPLEX ? RealResult(z.ToComplex().im) : atom();
}

// Always in radians, whatever the angle mode.
atom ComputeArgument(FunctionCall& call) {
    const atom& z = call.Arg(0);
    return z.GetKind() == atom::COMPLEX ? RealResult(Arg(z.ToComplex())) : atom();
}

atom ComputeConjugate(FunctionCall& call) {
    const atom& z = call.Arg(0);
    return z.IsNumeric() ? ComplexResult(Conj(z.ToComplex())) : atom();
}

// The squared modulus re^2 + im^2.
atom ComputeNorm(FunctionCall& call) {
    const atom& z = call.Arg(0);
    if (!z.IsNumeric()) return atom();
    const Complex w = z.ToComplex();
    return RealResult(w.re * w.re + w.im * w.im);
}

// r (cos theta + i sin theta), theta in radians whatever the angle mode.
atom ComputePolar(FunctionCall& call) {
    const atom& r = call.Arg(0);
    const atom& theta = call.Arg(1);
    if (!r.IsReal() || !theta.IsReal()) return atom();
    return ComplexResult(Polar(r.ToDouble(), theta.ToDouble()));
}
