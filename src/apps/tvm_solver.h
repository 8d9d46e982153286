#pragma once
// Solving the time-value-of-money registers: any one of N, I%YR, PV, PMT and FV from the
// other four, with P/Y periods a year and payments at the end of each period or, with
// begin set, at its beginning. Money paid out is negative.
//
// The periodic rate is r = I%YR / P/Y / 100. FV, PV and PMT come from the closed forms of
// engine/tvm_formulas.h; N from
//     N = ln(((1 + r b) PMT - r FV) / (r PV + (1 + r b) PMT)) / ln(1 + r)
// (N = -(PV + FV) / PMT at r = 0); I%YR from a bounded search for the rate at which
//     PV + (1 + r b) PMT (1 - (1 + r)^-N) / r + FV (1 + r)^-N = 0.
// Every solution is finite: where the relation has no value the result says so and the
// registers are left to the caller unchanged.

#include <array>

enum TvmRegister : int {
    kTvmPeriods = 0,  // N
    kTvmPerYear = 1,  // P/Y
    kTvmRate = 2,     // I%YR
    kTvmPresentValue = 3,
    kTvmPayment = 4,
    kTvmFutureValue = 5,
};
inline constexpr int kTvmRegisterCount = 6;
using TvmRegisters = std::array<double, kTvmRegisterCount>;

enum class TvmSolveStatus {
    Solved,
    // P/Y is 0 (nothing is solved), or the register asked for is P/Y.
    NotSolved,
    // N needs PMT < 0, I%YR needs PMT <= 0.
    PaymentNotNegative,
    // No finite value satisfies the relation (or no rate was reached).
    NoSolution,
};

// Solves register which (any but P/Y) from the others; out is set only when Solved.
TvmSolveStatus SolveTvm(const TvmRegisters& registers, int which, bool begin, double& out);

// The number of periods at periodic rate r; false when there is none (finite and >= 0).
bool TvmPeriods(double r, double pv, double pmt, double fv, bool begin, double& n);

// The periodic rate in (-1, 10) balancing n > 0 periods, searched outwards from start
// (the rate nearest to it is taken when there are several). A fixed number of steps; the
// rate is accepted when the relation's residue is within 1e-9 of the size of its terms.
// False when no rate is reached.
bool TvmPeriodicRate(double n, double pv, double pmt, double fv, bool begin, double start,
                     double& rate);
