#pragma once
// Result cells of the function library: a real computation gives a DOUBLE in decimal
// format; a complex one a COMPLEX stored by value, so that an imaginary part of exactly 0
// leaves a DOUBLE.

#include "numeric/complex.h"
#include "values/atom.h"

inline atom RealResult(double x) {
    return atom(x, atom::FORMAT_DEC);
}

inline atom ComplexResult(const Complex& z) {
    atom result(z, atom::FORMAT_DEC);
    result.Normalize();
    return result;
}
