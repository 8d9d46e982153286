#pragma once
// Horner's rule over a coefficient table, constant term first.

#include <cstddef>

template <std::size_t N>
constexpr double Polynomial(const double (&c)[N], double x) {
    double s = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;)
        s = s * x + c[k];
    return s;
}
