// Inverse hyperbolic functions of a complex argument, through the inverse circular ones.
#include "numeric/complex_functions.h"

// asinh z = -i asin(iz)
Complex ASinH(const Complex& z) {
    return TimesMinusI(ASin(TimesI(z)));
}

// acosh z = +-i acos z, the sign chosen so that the real part is >= 0: i acos z above the
// real axis, -i acos z on and below it.
Complex ACosH(const Complex& z) {
    const Complex w = ACos(z);
    return z.im > 0.0 ? TimesI(w) : TimesMinusI(w);
}

// atanh z = -i atan(iz)
Complex ATanH(const Complex& z) {
    return TimesMinusI(ATan(TimesI(z)));
}

// actgh z = i actg(iz)
Complex ACtgH(const Complex& z) {
    return TimesI(ACtg(TimesI(z)));
}

// asech z = acosh(1/z) = +-i asec z, so that ASecH(0.5) = ACosH(2) = 1.3169579 (real part
// >= 0): i asec z where 1/z lies above the real axis, that is where z lies below it.
Complex ASecH(const Complex& z) {
    const Complex w = ASec(z);
    return z.im < 0.0 ? TimesI(w) : TimesMinusI(w);
}

// acsch z = i acsc(iz)
Complex ACscH(const Complex& z) {
    return TimesI(ACsc(TimesI(z)));
}
