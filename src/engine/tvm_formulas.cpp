#include "engine/tvm_formulas.h"

#include <cmath>

namespace {

struct Growth {
    double q;           // (1 + r)^n
    double annuity;     // (q - 1) / r, or n at a rate of 0
    double discounted;  // annuity / q, the present value of the payments
    double qInverse;    // 1 / q
    double timing;      // 1 + r t
};

// Where 1 + r > 0 the powers go through log1p, exp and expm1, so that small rates keep
// their digits instead of losing them in q - 1, and a long horizon whose q overflows still
// discounts to a finite present value.
Growth GrowthOf(double n, double i, double timing) {
    const double r = i / 100.0;
    Growth g{};
    g.timing = 1.0 + r * (timing != 0.0 ? 1.0 : 0.0);
    if (r == 0.0) {
        g.q = 1.0;
        g.annuity = n;
        g.discounted = n;
        g.qInverse = 1.0;
    } else if (1.0 + r > 0.0) {
        const double lnQ = n * std::log1p(r);
        g.q = std::exp(lnQ);
        g.annuity = std::expm1(lnQ) / r;
        g.discounted = -std::expm1(-lnQ) / r;
        g.qInverse = std::exp(-lnQ);
    } else {
        g.q = std::pow(1.0 + r, n);
        g.annuity = (g.q - 1.0) / r;
        g.discounted = g.annuity / g.q;
        g.qInverse = 1.0 / g.q;
    }
    return g;
}

}  // namespace

bool TvmFutureValue(double n, double i, double pv, double pmt, double timing, double& out) {
    const Growth g = GrowthOf(n, i, timing);
    out = -pv * g.q - g.timing * pmt * g.annuity;
    return true;
}

bool TvmPayment(double n, double i, double pv, double fv, double timing, double& out) {
    const Growth g = GrowthOf(n, i, timing);
    // r / (q - 1) is 1 / annuity.
    const double divisor = g.annuity * g.timing;
    if (divisor == 0.0) return false;
    out = (-fv - g.q * pv) / divisor;
    return true;
}

bool TvmPresentValue(double n, double i, double fv, double pmt, double timing, double& out) {
    const Growth g = GrowthOf(n, i, timing);
    if (g.q == 0.0) return false;
    out = -g.timing * pmt * g.discounted - fv * g.qInverse;
    return true;
}
