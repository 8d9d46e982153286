// Inverse hyperbolic functions of a complex argument, through the inverse circular ones.
// Each identity holds with signed zeros too (i z turns x + iy into -y + ix), so that a point
// on a cut takes the side the sign of its zero part names, as in the circular functions.
#include <cmath>

#include "numeric/complex_functions.h"

// asinh z = -i asin(iz)
Complex ASinH(const Complex& z) {
    return TimesMinusI(ASin(TimesI(z)));
}

// acosh z = +-i acos z, the sign chosen so that the real part is >= 0: i acos z on the upper
// side of the real axis (+0 included), -i acos z on the lower side.
Complex ACosH(const Complex& z) {
    const Complex w = ACos(z);
    return std::signbit(z.im) ? TimesMinusI(w) : TimesI(w);
}

// atanh z = -i atan(iz)
Complex ATanH(const Complex& z) {
    return TimesMinusI(ATan(TimesI(z)));
}

// actgh z = atanh(1/z) = -i atan(i/z) = -i actg(-iz)
Complex ACtgH(const Complex& z) {
    return TimesMinusI(ACtg(TimesMinusI(z)));
}

// asech z = acosh(1/z) = +-i asec z: 1/z lies on the upper side exactly when z lies on the
// lower side, so i asec z there (ASecH(0.5) = ACosH(2) = 1.3169579, real part >= 0).
Complex ASecH(const Complex& z) {
    const Complex w = ASec(z);
    return std::signbit(z.im) ? TimesI(w) : TimesMinusI(w);
}

// acsch z = asinh(1/z) = -i asin(i/z) = -i acsc(-iz)
Complex ACscH(const Complex& z) {
    return TimesMinusI(ACsc(TimesMinusI(z)));
}
