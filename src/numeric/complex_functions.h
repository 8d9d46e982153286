#pragma once
// The elementary functions of a complex argument. Every result is complex; callers turn a
// result with a zero imaginary part into a real.
//
// Branch conventions (the same for every inverse function): the cuts are the usual ones,
// and a point on a cut takes the value of the side the formulas define for it:
//  - Sqrt, Ln, Log10, Log2 on the negative real axis: the upper side (Ln(-1) = i*pi).
//  - ASin, ACos, ACosH on the real axis outside their real domain: the lower side
//    (ASin(2) = pi/2 - 1.3169579i, ACosH(0.5) = -1.0471976i); so ASinH = -i ASin(iz) on
//    the imaginary axis beyond +-i takes the left side (ASinH(2i) = -1.3169579 + i*pi/2).
//  - ATan on the imaginary axis beyond +-i: the right side (real part +pi/2), so ATanH on
//    the real axis beyond +-1 takes the lower side (ATanH(2) = 0.5493061 - i*pi/2).
// ATan is the principal value everywhere (ATan(2) = 1.1071487), and so are the functions
// built on it. ACosH and ASecH always have a real part >= 0.

#include "numeric/complex.h"

Complex Exp(const Complex& z);
Complex Ln(const Complex& z);
Complex Log10(const Complex& z);
Complex Log2(const Complex& z);
Complex Sqrt(const Complex& z);
// a^b: 1 when b = 0; 0 when a = 0 and re b > 0; otherwise exp(b * ln a).
Complex Pow(const Complex& a, const Complex& b);

Complex Sin(const Complex& z);
Complex Cos(const Complex& z);
Complex Tan(const Complex& z);
Complex Ctg(const Complex& z);
Complex Sec(const Complex& z);
Complex Csc(const Complex& z);
Complex SinH(const Complex& z);
Complex CosH(const Complex& z);
Complex TanH(const Complex& z);
Complex CtgH(const Complex& z);
Complex SecH(const Complex& z);
Complex CscH(const Complex& z);

Complex ASin(const Complex& z);
Complex ACos(const Complex& z);
Complex ATan(const Complex& z);
Complex ACtg(const Complex& z);
Complex ASec(const Complex& z);
Complex ACsc(const Complex& z);
Complex ASinH(const Complex& z);
Complex ACosH(const Complex& z);
Complex ATanH(const Complex& z);
Complex ACtgH(const Complex& z);
Complex ASecH(const Complex& z);
Complex ACscH(const Complex& z);
