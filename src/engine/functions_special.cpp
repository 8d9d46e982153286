// Factorial, gamma, digamma and primality.
#include <cmath>
#include <cstdint>

#include "engine/function_library.h"
#include "engine/gamma_digamma.h"
#include "engine/prime_table.h"
#include "engine/result_cells.h"

namespace {

// The largest n whose product 1*2*...*n fits 32 bits; from 13! on the factorial is the
// DOUBLE Gamma(n + 1), since the wrapped product would be a plainly wrong number.
constexpr double kLargestIntFactorial = 12.0;

// The pole value stands for an infinite result, which no value may be: it is refused as
// an invalid result.
atom RealOrPole(double x) {
    atom result = RealResult(x);
    if (x == kGammaPole) result.SetValid(0);
    return result;
}

atom ComplexOrPole(const Complex& z) {
    atom result = ComplexResult(z);
    if (z.re == kGammaPole && z.im == 0.0) result.SetValid(0);
    return result;
}

}  // namespace

atom ComputeFactorial(FunctionCall& call) {
    const atom& arg = call.Arg(0);
    if (!arg.IsReal()) return atom();
    const double x = arg.ToDouble();
    const double n = std::trunc(x);
    if (n == x && n >= 0.0 && n <= kLargestIntFactorial) {
        int32_t product = 1;
        for (int32_t k = 2; k <= static_cast<int32_t>(n); ++k)
            product *= k;
        return atom(product, atom::FORMAT_DEC);
    }
    return RealOrPole(RealGamma(x + 1.0));
}

atom ComputeGamma(FunctionCall& call) {
    const atom& arg = call.Arg(0);
    if (arg.IsReal()) return RealOrPole(RealGamma(arg.ToDouble()));
    if (const Complex* z = arg.GetComplex()) return ComplexOrPole(ComplexGamma(*z));
    return atom();
}

atom ComputePsi(FunctionCall& call) {
    const atom& arg = call.Arg(0);
    if (arg.IsReal()) return RealOrPole(RealDigamma(arg.ToDouble()));
    if (const Complex* z = arg.GetComplex()) return ComplexOrPole(ComplexDigamma(*z));
    return atom();
}

atom ComputeIsPrime(FunctionCall& call) {
    const atom& arg = call.Arg(0);
    if (arg.IsInt()) return atom(IsPrimeNumber(arg.ToInt()));
    if (!arg.IsDouble()) return atom();
    const double x = arg.ToDouble();
    if (std::trunc(x) != x) return atom();  // a fraction (or NaN) has no primality
    // From 2^53 up every double is even; the bound also keeps the conversion defined.
    constexpr double kTwoTo53 = 9007199254740992.0;
    if (x < 2.0 || x >= kTwoTo53) return atom(false);
    return atom(IsPrimeNumber(static_cast<int64_t>(x)));
}
