// The TVM solver against textbook cases computed independently at 40 digits: each
// register of a consistent set solved from the other four must come back to 1e-9.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "apps/tvm_solver.h"

namespace {

struct TvmCase {
    const char* name;
    TvmRegisters registers;  // N, P/Y, I%YR, PV, PMT, FV
    bool begin;
};

// clang-format off
const TvmCase kCases[] = {
    // 30-year mortgage: PMT -1264.14.
    {"mortgage", {360, 12, 6.5, 200000, -1264.136046985927464091663, 0}, false},
    // Savings plan: 1000 now and 200 a month for ten years at 5 %.
    {"savings plan", {120, 12, 5, -1000, -200, 32703.46538682386867509801}, false},
    // Annuity due: twenty yearly payments of 10000 at the start of each year, 6 %.
    {"annuity due", {20, 1, 6, 121581.1649167917216222266, -10000, 0}, true},
    // Car loan whose rate is searched: 48 payments of 500 for 20000.
    {"car loan", {48, 12, 9.241766985842452579162956, 20000, -500, 0}, false},
    // Balloon loan: 60 payments of 400 and 5000 at the end for 25000.
    {"balloon", {60, 12, 5.130598929744280463629073, 25000, -400, -5000}, false},
    // Quarterly deposits at the start of each quarter.
    {"quarterly, begin", {40, 4, 4, 0, -500, 24687.61854620515418604886}, true},
    // A loss: 1000 becomes 800 in ten years, a negative rate.
    {"negative rate", {10, 1, -2.206723145707148989823579, -1000, 0, 800}, false},
    // No interest: ten payments of 100 repay 1000.
    {"zero rate", {10, 12, 0, 1000, -100, 0}, false},
};
// clang-format on

const char* const kRegisterNames[] = {"N", "P/Y", "I%YR", "PV", "PMT", "FV"};

void ExpectClose(double expected, double actual, const std::string& what) {
    const double tolerance = expected == 0.0 ? 1e-9 : 1e-9 * std::fabs(expected);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

TEST(TvmSolver, EachRegisterOfTextbookCasesSolvesBackFromTheOthers) {
    for (const TvmCase& c : kCases) {
        for (int which : {kTvmPeriods, kTvmRate, kTvmPresentValue, kTvmPayment, kTvmFutureValue}) {
            const std::string what = std::string(c.name) + ", solving " + kRegisterNames[which];
            TvmRegisters registers = c.registers;
            // The register solved for starts from a value that is no help.
            registers[static_cast<std::size_t>(which)] = 12345.0;
            const double pmt = c.registers[kTvmPayment];
            double out = 0.0;
            const TvmSolveStatus status = SolveTvm(registers, which, c.begin, out);
            if ((which == kTvmPeriods && pmt >= 0) || (which == kTvmRate && pmt > 0)) {
                EXPECT_EQ(status, TvmSolveStatus::PaymentNotNegative) << what;
                continue;
            }
            ASSERT_EQ(status, TvmSolveStatus::Solved) << what;
            ExpectClose(c.registers[static_cast<std::size_t>(which)], out, what);
        }
    }
}

TEST(TvmSolver, MortgagePaymentRoundsToTheTextbookFigure) {
    double pmt = 0.0;
    ASSERT_EQ(SolveTvm({360, 12, 6.5, 200000, 0, 0}, kTvmPayment, false, pmt),
              TvmSolveStatus::Solved);
    EXPECT_DOUBLE_EQ(std::round(pmt * 100) / 100, -1264.14);
}

TEST(TvmSolver, ThePerYearRegisterScalesTheRate) {
    // The same loan paid monthly and quarterly: a quarter's payment is about three months'.
    double monthly = 0.0;
    double quarterly = 0.0;
    ASSERT_EQ(SolveTvm({120, 12, 6, 50000, 0, 0}, kTvmPayment, false, monthly),
              TvmSolveStatus::Solved);
    ASSERT_EQ(SolveTvm({40, 4, 6, 50000, 0, 0}, kTvmPayment, false, quarterly),
              TvmSolveStatus::Solved);
    EXPECT_NEAR(monthly, -555.1025097082473, 1e-9);
    EXPECT_NEAR(quarterly, -1671.355084863951, 1e-9);
    double rate = 0.0;
    ASSERT_EQ(SolveTvm({40, 4, 0, 50000, quarterly, 0}, kTvmRate, false, rate),
              TvmSolveStatus::Solved);
    EXPECT_NEAR(rate, 6.0, 1e-9);
}

struct NoSolutionCase {
    const char* name;
    TvmRegisters registers;
    bool begin;
    int which;
    TvmSolveStatus status;
};

// clang-format off
const NoSolutionCase kNoSolutionCases[] = {
    // Interest-only payments never repay the loan: PMT = -r PV.
    {"N, interest only", {0, 12, 12, 100000, -1000, 0}, false, kTvmPeriods, TvmSolveStatus::NoSolution},
    {"N, interest only, begin", {0, 12, 12, 101000, -1000, 0}, true, kTvmPeriods, TvmSolveStatus::NoSolution},
    // Payments below the interest: the debt grows for ever.
    {"N, payment below interest", {0, 12, 12, 100000, -500, 0}, false, kTvmPeriods, TvmSolveStatus::NoSolution},
    // No payment and no interest: nothing ever changes.
    {"N, zero rate, no payment", {0, 12, 0, 1000, 0, 0}, false, kTvmPeriods, TvmSolveStatus::PaymentNotNegative},
    {"N, payment not negative", {0, 12, 5, -1000, 100, 0}, false, kTvmPeriods, TvmSolveStatus::PaymentNotNegative},
    // Money only received: no rate balances it.
    {"I%YR, all received", {12, 12, 0, 1000, 0, 1000}, false, kTvmRate, TvmSolveStatus::NoSolution},
    {"I%YR, payments too small", {12, 12, 0, 1000, -10, 1000}, false, kTvmRate, TvmSolveStatus::NoSolution},
    {"I%YR, no money moves", {12, 12, 0, 0, 0, 0}, false, kTvmRate, TvmSolveStatus::NoSolution},
    {"I%YR, no periods", {0, 12, 0, 1000, -100, 0}, false, kTvmRate, TvmSolveStatus::NoSolution},
    {"I%YR, payment positive", {12, 12, 0, -1000, 100, 0}, false, kTvmRate, TvmSolveStatus::PaymentNotNegative},
    // A payment over no periods.
    {"PMT, no periods", {0, 12, 5, 1000, 0, 0}, false, kTvmPayment, TvmSolveStatus::NoSolution},
    // A present value at a rate of -100 % a period.
    {"PV, rate -100 %", {10, 12, -1200, 0, -100, 500}, false, kTvmPresentValue, TvmSolveStatus::NoSolution},
    // P/Y is 0, or P/Y is asked for: nothing is solved.
    {"P/Y zero", {360, 0, 6, 100000, 0, 0}, false, kTvmPayment, TvmSolveStatus::NotSolved},
    {"P/Y itself", {360, 12, 6, 100000, -599.55, 0}, false, kTvmPerYear, TvmSolveStatus::NotSolved},
};
// clang-format on

TEST(TvmSolver, CasesWithoutSolutionSaySoAndGiveNothing) {
    for (const NoSolutionCase& c : kNoSolutionCases) {
        double out = 777.0;
        EXPECT_EQ(SolveTvm(c.registers, c.which, c.begin, out), c.status) << c.name;
        EXPECT_EQ(out, 777.0) << c.name;
    }
}

TEST(TvmSolver, RateSearchTakesTheRateNearestTheStart) {
    // -1000 now, +2300 after one period, -1320 after two: both 10 % and 20 % a period
    // balance these flows (PMT 2300, FV -3620).
    double rate = 0.0;
    ASSERT_TRUE(TvmPeriodicRate(2, -1000, 2300, -3620, false, 0.01, rate));
    EXPECT_NEAR(rate, 0.10, 1e-12);
    ASSERT_TRUE(TvmPeriodicRate(2, -1000, 2300, -3620, false, 0.25, rate));
    EXPECT_NEAR(rate, 0.20, 1e-12);
}

TEST(TvmSolver, RateSearchStaysWithinItsBounds) {
    double rate = 0.0;
    // 900 % a period is reached, 1900 % is beyond the search.
    ASSERT_TRUE(TvmPeriodicRate(1, -1, 0, 10, false, 0.01, rate));
    EXPECT_NEAR(rate, 9.0, 1e-12);
    EXPECT_FALSE(TvmPeriodicRate(1, -1, 0, 20, false, 0.01, rate));
    // Close to -100 %: 1000 shrinking to 1 in one period is -99.9 %.
    ASSERT_TRUE(TvmPeriodicRate(1, -1000, 0, 1, false, 0.01, rate));
    EXPECT_NEAR(rate, -0.999, 1e-12);
    // Long horizons whose growth overflows near -100 % still find an ordinary rate.
    ASSERT_TRUE(TvmPeriodicRate(100000, 200000, -1000, 0, false, 0.01, rate));
    EXPECT_NEAR(rate, 0.005, 1e-12);
}

TEST(TvmSolver, PeriodsOfAZeroRateAreTheLimitOfTheRelation) {
    double n = 0.0;
    ASSERT_TRUE(TvmPeriods(0.0, 1000, -100, 0, false, n));
    EXPECT_DOUBLE_EQ(n, 10.0);
    ASSERT_TRUE(TvmPeriods(0.0, 1000, -100, -500, false, n));
    EXPECT_DOUBLE_EQ(n, 5.0);
    // A negative count of periods is no answer.
    EXPECT_FALSE(TvmPeriods(0.0, -1000, -100, 0, false, n));
}

}  // namespace
