// Circular and hyperbolic functions of a complex argument. The exponential formulas
// (sin z = (e^iz - e^-iz) / 2i and so on) are evaluated in their expanded real form
// (sin x cosh y + i cos x sinh y), which gives the same values without the cancellation
// of e^y - e^-y for small y; tangents use a form that stays finite for large parts.
#include <cmath>

#include "numeric/complex_functions.h"

namespace {

// a * b, but an exact zero factor gives 0 even against an infinite one: the term vanishes
// for a real or an imaginary argument, whatever the size of the other part.
double Term(double a, double b) {
    return (a == 0.0 || b == 0.0) ? 0.0 : a * b;
}

}  // namespace

Complex SinH(const Complex& z) {
    return {Term(std::sinh(z.re), std::cos(z.im)), Term(std::cosh(z.re), std::sin(z.im))};
}

Complex CosH(const Complex& z) {
    return {Term(std::cosh(z.re), std::cos(z.im)), Term(std::sinh(z.re), std::sin(z.im))};
}

Complex TanH(const Complex& z) {
    const double x = z.re;
    const double y = z.im;
    if (std::fabs(x) > 22.0) {
        // tanh x is +-1 to double precision; the imaginary part is 2 sin 2y e^(-2|x|).
        return {std::copysign(1.0, x),
                4.0 * std::sin(y) * std::cos(y) * std::exp(-2.0 * std::fabs(x))};
    }
    // tanh z = (sinh 2x + i sin 2y) / (cosh 2x + cos 2y), rewritten with t = tan y and
    // s = sinh x so that no difference of nearly equal terms occurs.
    const double t = std::tan(y);
    const double beta = 1.0 + t * t;
    const double s = std::sinh(x);
    const double rho = std::sqrt(1.0 + s * s);
    const double den = 1.0 + beta * s * s;
    return {beta * rho * s / den, t / den};
}

Complex CtgH(const Complex& z) {
    return Reciprocal(TanH(z));
}
Complex SecH(const Complex& z) {
    return Reciprocal(CosH(z));
}
Complex CscH(const Complex& z) {
    return Reciprocal(SinH(z));
}

Complex Sin(const Complex& z) {
    return {Term(std::sin(z.re), std::cosh(z.im)), Term(std::cos(z.re), std::sinh(z.im))};
}

Complex Cos(const Complex& z) {
    return {Term(std::cos(z.re), std::cosh(z.im)), -Term(std::sin(z.re), std::sinh(z.im))};
}

// tan z = -i tanh(iz).
Complex Tan(const Complex& z) {
    return TimesMinusI(TanH(TimesI(z)));
}

Complex Ctg(const Complex& z) {
    return Reciprocal(Tan(z));
}
Complex Sec(const Complex& z) {
    return Reciprocal(Cos(z));
}
Complex Csc(const Complex& z) {
    return Reciprocal(Sin(z));
}
