// The simple real functions: sign, modulus, integer and fractional parts, and the choice
// between exponent and decimal display of a real.
#include <cmath>
#include <limits>

#include "engine/function_library.h"
#include "engine/result_cells.h"

atom ComputeSign(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (!x.IsReal()) return atom();
    return atom(int32_t{x.ToDouble() >= 0.0 ? 1 : -1}, atom::FORMAT_DEC);
}

atom ComputeAbs(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (x.IsReal() || x.GetKind() == atom::COMPLEX) return RealResult(Abs(x.ToComplex()));
    if (const CVector* v = x.GetVector()) return RealResult(v->Length());
    return atom();
}

atom ComputeIntegerPart(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (!x.IsReal()) return atom();
    if (x.IsInt()) return atom(x.ToInt(), atom::FORMAT_DEC);
    const double whole = std::trunc(x.ToDouble());
    // An integer part beyond the 32-bit range stays a real rather than being clipped.
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    if (!(whole >= kLow && whole <= kHigh)) return RealResult(whole);
    return atom(static_cast<int32_t>(whole), atom::FORMAT_DEC);
}

atom ComputeFractionalPart(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (!x.IsReal()) return atom();
    const double v = x.ToDouble();
    return RealResult(v - std::trunc(v));
}

atom ComputeToExponentForm(FunctionCall& call) {
    const atom& x = call.Arg(0);
    return x.IsReal() ? atom(x.ToDouble(), atom::FORMAT_EXP) : atom();
}

atom ComputeToDecimalForm(FunctionCall& call) {
    const atom& x = call.Arg(0);
    return x.IsReal() ? atom(x.ToDouble(), atom::FORMAT_DEC) : atom();
}
