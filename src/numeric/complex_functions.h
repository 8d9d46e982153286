#pragma once
// The elementary functions of a complex argument. Every result is complex; callers turn a
// result with a zero imaginary part into a real.
//
// Branch conventions (one for every function with a cut): the cuts are the usual ones, and
// a point on a cut is on the side that the sign of its zero part names, as in C99 and IEEE
// 754 arithmetic: x + 0i lies on the upper side of a cut along the real axis, x - 0i on the
// lower side; +0 + iy on the right side of a cut along the imaginary axis, -0 + iy on the
// left side. So
//  - Sqrt, Ln, Log10, Log2 on the negative real axis: Ln(-1 + 0i) = i pi, Ln(-1 - 0i) = -i pi;
//  - ASin(2 - 0i) = pi/2 - 1.3169579i, ACos(2 - 0i) = 1.3169579i, ACosH(0.5 - 0i) =
//    -1.0471976i, ATanH(2 - 0i) = 0.5493061 - i pi/2, and the upper sides with +0;
//  - ATan(+0 + 2i) = pi/2 + 0.5493061i, ATan(-0 + 2i) = -pi/2 + 0.5493061i; ASinH(+0 + 2i)
//    = 1.3169579 + i pi/2, ASinH(-0 + 2i) = -1.3169579 + i pi/2.
// The reciprocal inverses are their defining identities, on the cuts too, with 1/z =
// conj(z) / |z|^2 keeping the signs of zeros: ASec(z) = ACos(1/z), ACsc(z) = ASin(1/z),
// ACtg(z) = ATan(1/z), ASecH(z) = ACosH(1/z), ACscH(z) = ASinH(1/z), ACtgH(z) = ATanH(1/z)
// (so ASecH(2 - 0i) = ACosH(0.5 + 0i) = 1.0471976i). ATan is the principal value
// everywhere (ATan(2) = 1.1071487), and so are the functions built on it. ACosH and ASecH
// always have a real part >= 0.
//
// The function library passes a real argument beyond a real domain as x - 0i to the inverse
// circular and hyperbolic functions (ASin(2) = pi/2 - 1.3169579i) and as x + 0i to the
// logarithm and the square root (Ln(-1) = i pi).

#include "numeric/complex.h"

Complex Exp(const Complex& z);
Complex Ln(const Complex& z);
Complex Log10(const Complex& z);
Complex Log2(const Complex& z);
Complex Sqrt(const Complex& z);
// a^b: 1 when b = 0; 0 when a = 0 and re b > 0; a whole b up to 64 by repeated squaring;
// otherwise exp(b * ln a).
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
