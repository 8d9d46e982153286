// The one-argument forms built on the operators, and "RootN".
#include <cmath>

#include "engine/arithmetic_operators.h"
#include "engine/function_library.h"
#include "engine/result_cells.h"
#include "numeric/complex_functions.h"
#include "numeric/real_root.h"

namespace {

// a^(1/n) on reals. An odd whole n takes the real root of a negative a (-8 RootN 3 is -2),
// where the power function would give NaN.
double RealRoot(double a, double n) {
    const bool oddWhole = std::isfinite(n) && std::trunc(n) == n && std::fmod(n, 2.0) != 0.0;
    if (a < 0.0 && oddWhole) return -NthRoot(-a, n);
    return NthRoot(a, n);
}

// The integer root: truncated, except that a root that is exactly a whole number is not
// lost to rounding (64 RootN 3 is 4 although pow gives 3.9999999999999996).
int32_t IntegerRoot(int32_t a, int32_t n) {
    const double root = RealRoot(a, n);
    if (n > 0 && std::isfinite(root)) {
        const double nearest = std::round(root);
        if (std::pow(nearest, n) == static_cast<double>(a)) return atom(nearest).ToInt();
    }
    return atom(root).ToInt();
}

}  // namespace

atom ComputeReciprocal(FunctionCall& call) {
    return ApplyBinary(kDivideOperator, atom(1.0, atom::FORMAT_DEC), call.Arg(0));
}

atom ComputeSquare(FunctionCall& call) {
    return ApplyBinary(kPowerOperator, call.Arg(0), atom(2.0, atom::FORMAT_DEC));
}

atom ComputeAntiLog(FunctionCall& call) {
    return ApplyBinary(kPowerOperator, atom(10.0, atom::FORMAT_DEC), call.Arg(0));
}

atom ComputeRootN(FunctionCall& call) {
    const atom& a = call.Arg(0);
    const atom& n = call.Arg(1);
    if (a.IsReal() && n.IsReal()) {
        if (n.ToDouble() == 0.0) return atom();
        // 0 to a negative power has no integer value (the real root is infinite).
        if (a.IsInt() && n.IsInt() && a.ToInt() == 0 && n.ToInt() < 0) return atom();
        if (a.IsInt() && n.IsInt())
            return atom(IntegerRoot(a.ToInt(), n.ToInt()), atom::FORMAT_DEC);
        return RealResult(RealRoot(a.ToDouble(), n.ToDouble()));
    }
    const bool complexPair = a.GetKind() == atom::COMPLEX || n.GetKind() == atom::COMPLEX;
    if (complexPair && a.IsNumeric() && n.IsNumeric()) {
        const Complex degree = n.ToComplex();
        if (degree.IsZero()) return atom();
        return ComplexResult(Pow(a.ToComplex(), Reciprocal(degree)));
    }
    return atom();
}
