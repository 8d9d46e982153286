#include "apps/tvm_solver.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/tvm_formulas.h"

namespace {

// The rate's bounds, searched in u = ln(1 + rate): from just above -1 to 10.
constexpr double kRateMin = -1.0 + 1e-9;
constexpr double kRateMax = 10.0;
// The search around the start: steps of kFirstStep * 2^k in u, each side.
constexpr double kFirstStep = 1e-4;
constexpr int kMaxOutwardSteps = 64;
constexpr int kMaxRefineSteps = 200;
constexpr double kAcceptedResidue = 1e-9;

// The balance of the cash flows at periodic rate x, discounted to the start, with the
// size of its terms for the acceptance test.
struct Balance {
    double value;
    double size;
};

Balance BalanceAt(double n, double pv, double pmt, double fv, bool begin, double x) {
    const double ln_discount = -n * std::log1p(x);
    const double discount = std::exp(ln_discount);
    const double annuity = x == 0.0 ? n : -std::expm1(ln_discount) / x;
    const double payments = (1.0 + (begin ? x : 0.0)) * pmt * annuity;
    const double future = fv * discount;
    return Balance{pv + payments + future, std::fabs(pv) + std::fabs(payments) + std::fabs(future)};
}

// Brent's method on [a, b] whose ends give values of opposite signs.
template <class F>
double Refine(F&& f, double a, double b, double fa, double fb) {
    if (std::fabs(fa) < std::fabs(fb)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int step = 0; step < kMaxRefineSteps && fb != 0.0; ++step) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance =
            2.0 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 1e-300;
        const double middle = 0.5 * (c - b);
        if (std::fabs(middle) <= tolerance) break;
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            // Inverse quadratic interpolation, or the secant when two points coincide.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2.0 * middle * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * middle * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) {
                q = -q;
            } else {
                p = -p;
            }
            if (2.0 * p <
                std::fmin(3.0 * middle * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = middle;
                e = d;
            }
        } else {
            d = middle;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tolerance ? d : (middle > 0.0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

}  // namespace

bool TvmPeriods(double r, double pv, double pmt, double fv, bool begin, double& n) {
    double result;
    if (r == 0.0) {
        if (pmt == 0.0) return false;
        result = -(pv + fv) / pmt;
    } else {
        if (!(1.0 + r > 0.0)) return false;
        const double payment = (1.0 + (begin ? r : 0.0)) * pmt;
        const double numerator = payment - r * fv;
        const double denominator = r * pv + payment;
        if (denominator == 0.0) return false;
        const double ratio = numerator / denominator;
        if (!(ratio > 0.0) || !std::isfinite(ratio)) return false;
        result = std::log(ratio) / std::log1p(r);
    }
    if (!std::isfinite(result) || result < 0.0) return false;
    n = result;
    return true;
}

bool TvmPeriodicRate(double n, double pv, double pmt, double fv, bool begin, double start,
                     double& rate) {
    if (!(n > 0.0) || !std::isfinite(n)) return false;
    // Without any money moving every rate balances; none is the answer.
    if (pv == 0.0 && pmt == 0.0 && fv == 0.0) return false;
    auto balance = [&](double x) { return BalanceAt(n, pv, pmt, fv, begin, x).value; };
    const double u_min = std::log1p(kRateMin);
    const double u_max = std::log1p(kRateMax);
    double u0 = std::isfinite(start) && start > -1.0 ? std::log1p(start) : 0.0;
    u0 = std::fmin(std::fmax(u0, u_min), u_max);

    // Outwards from the start, one step up then one down, each twice as far as the last;
    // the first step that crosses a sign change brackets the rate nearest the start.
    struct Side {
        double x;   // the last rate reached on this side
        double fx;  // its balance (not finite where it overflowed)
        bool done;  // the bound is reached
    };
    const double x0 = std::expm1(u0);
    const double f0 = balance(x0);
    Side up{x0, f0, false};
    Side down{x0, f0, false};
    double a = x0;
    double b = x0;
    double fa = f0;
    double fb = f0;
    bool found = f0 == 0.0;
    // Takes the next rate of a side; true when it brackets a sign change with the last.
    auto advance = [&](Side& side, double u, double bound) {
        side.done = bound > u0 ? u >= bound : u <= bound;
        const double x = std::expm1(side.done ? bound : u);
        const double fx = balance(x);
        // A balance that overflowed says nothing; the side goes on from its last value.
        if (!std::isfinite(fx)) return false;
        const bool crossed = std::isfinite(side.fx) && (fx == 0.0 || (fx > 0.0) != (side.fx > 0.0));
        if (crossed) {
            a = std::fmin(side.x, x);
            b = std::fmax(side.x, x);
            fa = a == x ? fx : side.fx;
            fb = b == x ? fx : side.fx;
        }
        side.x = x;
        side.fx = fx;
        return crossed;
    };
    for (int k = 0; k < kMaxOutwardSteps && !found && !(up.done && down.done); ++k) {
        const double step = kFirstStep * std::ldexp(1.0, k);
        if (!up.done) found = advance(up, u0 + step, u_max);
        if (!found && !down.done) found = advance(down, u0 - step, u_min);
    }
    if (!found) return false;

    double x;
    if (fa == 0.0) {
        x = a;
    } else if (fb == 0.0) {
        x = b;
    } else {
        x = Refine(balance, a, b, fa, fb);
    }
    const Balance at = BalanceAt(n, pv, pmt, fv, begin, x);
    if (!std::isfinite(x) || !std::isfinite(at.value) ||
        std::fabs(at.value) > kAcceptedResidue * at.size || x <= -1.0 || x > kRateMax) {
        return false;
    }
    rate = x;
    return true;
}

TvmSolveStatus SolveTvm(const TvmRegisters& registers, int which, bool begin, double& out) {
    const double per_year = registers[kTvmPerYear];
    if (which == kTvmPerYear || which < 0 || which >= kTvmRegisterCount || per_year == 0.0)
        return TvmSolveStatus::NotSolved;
    for (int k = 0; k < kTvmRegisterCount; ++k) {
        if (k != which && !std::isfinite(registers[k])) return TvmSolveStatus::NoSolution;
    }
    const double n = registers[kTvmPeriods];
    const double percent = registers[kTvmRate] / per_year;  // per period
    const double r = percent / 100.0;
    const double pv = registers[kTvmPresentValue];
    const double pmt = registers[kTvmPayment];
    const double fv = registers[kTvmFutureValue];
    const double timing = begin ? 1.0 : 0.0;

    double result = 0.0;
    bool ok = false;
    switch (which) {
        case kTvmFutureValue:
            ok = TvmFutureValue(n, percent, pv, pmt, timing, result);
            break;
        case kTvmPresentValue:
            ok = TvmPresentValue(n, percent, fv, pmt, timing, result);
            break;
        case kTvmPayment:
            ok = TvmPayment(n, percent, pv, fv, timing, result);
            break;
        case kTvmPeriods:
            if (!(pmt < 0.0)) return TvmSolveStatus::PaymentNotNegative;
            ok = TvmPeriods(r, pv, pmt, fv, begin, result);
            break;
        case kTvmRate: {
            if (pmt > 0.0) return TvmSolveStatus::PaymentNotNegative;
            double x = 0.0;
            ok = TvmPeriodicRate(n, pv, pmt, fv, begin, 1.0 / (100.0 * per_year), x);
            result = 100.0 * per_year * x;
            break;
        }
        default:
            break;
    }
    if (!ok || !std::isfinite(result)) return TvmSolveStatus::NoSolution;
    out = result;
    return TvmSolveStatus::Solved;
}
