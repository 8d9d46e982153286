// Whole-number functions: "Gcd", "Lcm", "Comb" and "Perm". Arguments are INTs or whole
// finite DOUBLEs. Two INTs give an exact INT, refused as an invalid result when it leaves
// 32 bits (never wrapped); any DOUBLE among the arguments gives a DOUBLE, refused when it
// overflows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "engine/function_library.h"
#include "engine/result_cells.h"
#include "engine/stack_errors.h"

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The value of a whole-number argument; nothing for fractions, NaN, the infinities and
// every kind but INT and DOUBLE.
std::optional<double> WholeValue(const atom& x) {
    if (x.IsInt()) return x.ToDouble();
    if (!x.IsDouble()) return std::nullopt;
    const double v = x.ToDouble();
    if (!std::isfinite(v) || std::trunc(v) != v) return std::nullopt;
    return v;
}

struct WholePair {
    double a;
    double b;
    bool integers;  // both arguments are INTs: the result is an INT
};

std::optional<WholePair> WholeArguments(const FunctionCall& call) {
    const std::optional<double> a = WholeValue(call.Arg(0));
    const std::optional<double> b = WholeValue(call.Arg(1));
    if (!a || !b) return std::nullopt;
    return WholePair{*a, *b, call.Arg(0).IsInt() && call.Arg(1).IsInt()};
}

// The result cell of an exact integer computation; refused beyond 32 bits.
atom IntegerResult(FunctionCall& call, int64_t value) {
    if (value > kIntMax || value < -kIntMax - 1) return call.Fail(kStackInvalidResult);
    return atom(static_cast<int32_t>(value), atom::FORMAT_DEC);
}

// The result cell of a real computation; refused when it overflowed.
atom DoubleResult(FunctionCall& call, double value) {
    if (!std::isfinite(value)) return call.Fail(kStackInvalidResult);
    return RealResult(value);
}

// Euclid's algorithm; fmod is exact for every pair of doubles, so whole numbers of any
// size keep an exact divisor.
double WholeGcd(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    while (b != 0.0) {
        const double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

int64_t IntegerGcd(int64_t a, int64_t b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Beyond these the results leave the double range: C(n, k) >= 2^k for k <= n/2, and
// P(n, k) >= k!, which overflows from 171 on.
constexpr double kLargestCombinationK = 1100.0;
constexpr double kLargestPermutationK = 170.0;

// n choose k (0 <= k <= n, k the smaller side) exactly in 64 bits, or nothing when a step
// would leave them. Every partial result is itself a binomial coefficient, so none
// exceeds the final one.
std::optional<uint64_t> ExactCombinations(uint64_t n, uint64_t k) {
    uint64_t c = 1;
    for (uint64_t i = 1; i <= k; ++i) {
        // c * (n - k + i) / i is whole; dividing out the common factor first keeps the
        // product small, and i / g then divides n - k + i.
        const uint64_t g = std::gcd(c, i);
        const uint64_t factor = (n - k + i) / (i / g);
        c /= g;
        if (factor != 0 && c > std::numeric_limits<uint64_t>::max() / factor) return std::nullopt;
        c *= factor;
    }
    return c;
}

double RealCombinations(double n, double k) {
    double c = 1.0;
    for (double i = 1.0; i <= k && std::isfinite(c); i += 1.0)
        c = c * (n - k + i) / i;
    return c;
}

}  // namespace

atom ComputeGcd(FunctionCall& call) {
    const std::optional<WholePair> p = WholeArguments(call);
    if (!p) return atom();
    if (p->integers) {
        return IntegerResult(call,
                             IntegerGcd(static_cast<int64_t>(p->a), static_cast<int64_t>(p->b)));
    }
    return DoubleResult(call, WholeGcd(p->a, p->b));
}

atom ComputeLcm(FunctionCall& call) {
    const std::optional<WholePair> p = WholeArguments(call);
    if (!p) return atom();
    if (p->integers) {
        const int64_t a = static_cast<int64_t>(p->a);
        const int64_t b = static_cast<int64_t>(p->b);
        if (a == 0 || b == 0) return atom(int32_t{0}, atom::FORMAT_DEC);
        // |a| / gcd and |b| are at most 2^31 each, so the product fits 64 bits.
        const int64_t lcm = (a < 0 ? -a : a) / IntegerGcd(a, b) * (b < 0 ? -b : b);
        return IntegerResult(call, lcm);
    }
    if (p->a == 0.0 || p->b == 0.0) return RealResult(0.0);
    return DoubleResult(call, std::fabs(p->a) / WholeGcd(p->a, p->b) * std::fabs(p->b));
}

atom ComputeCombinations(FunctionCall& call) {
    const std::optional<WholePair> p = WholeArguments(call);
    if (!p || p->a < 0.0 || p->b < 0.0 || p->b > p->a) return atom();
    const double n = p->a;
    const double k = std::min(p->b, n - p->b);
    if (k > kLargestCombinationK) return call.Fail(kStackInvalidResult);
    // Exact while n and the coefficient fit 64 bits (a DOUBLE result is then the
    // coefficient correctly rounded); beyond, the product of the quotients.
    std::optional<uint64_t> exact;
    if (n < 0x1p63) exact = ExactCombinations(static_cast<uint64_t>(n), static_cast<uint64_t>(k));
    if (p->integers) {
        if (!exact) return call.Fail(kStackInvalidResult);
        return IntegerResult(call, static_cast<int64_t>(std::min<uint64_t>(*exact, kIntMax + 1)));
    }
    if (exact) return RealResult(static_cast<double>(*exact));
    return DoubleResult(call, RealCombinations(n, k));
}

atom ComputePermutations(FunctionCall& call) {
    const std::optional<WholePair> p = WholeArguments(call);
    if (!p || p->a < 0.0 || p->b < 0.0 || p->b > p->a) return atom();
    const double n = p->a;
    const double k = p->b;
    if (k > kLargestPermutationK) return call.Fail(kStackInvalidResult);
    if (p->integers) {
        // n (n - 1) ... (n - k + 1); the factors are at least 1, so the product only grows.
        int64_t product = 1;
        for (int64_t i = 0; i < static_cast<int64_t>(k); ++i) {
            product *= static_cast<int64_t>(n) - i;
            if (product > kIntMax) return call.Fail(kStackInvalidResult);
        }
        return IntegerResult(call, product);
    }
    double product = 1.0;
    for (double i = 0.0; i < k && std::isfinite(product); i += 1.0)
        product *= n - i;
    return DoubleResult(call, product);
}
