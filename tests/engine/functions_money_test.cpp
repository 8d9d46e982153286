// Percentages and the time-value-of-money functions.
#include <cmath>

#include "engine/function_table.h"
#include "engine/tvm_formulas.h"
#include "function_cases.h"

namespace {

// Each constant is the code of the table row with that name, so the tests below call the rows by
// code instead of through the parser.
constexpr int kPercent = FunctionCodeOf("%"), kPercentTotal = FunctionCodeOf("%T"),
              kPercentChange = FunctionCodeOf("%CH");
constexpr int kPV = FunctionCodeOf("PV"), kPMT = FunctionCodeOf("PMT"), kFV = FunctionCodeOf("FV");

// The base is the deeper argument and the percentage the upper one, so {200, 15} gives 15 % of 200
// = 30. %CH divides by the signed base: from -50 to -25 is (-25 - -50) / -50 * 100 = -50. INT
// arguments still give a DOUBLE, with no integer division, as 50 and 3 give 1.5.
TEST(Percentages, Results) {
    ExpectResults({
        {"% of a base", {D(200), D(15)}, kPercent, atom::DOUBLE, "30"},
        {"% of INTs is a DOUBLE", {I(50), I(3)}, kPercent, atom::DOUBLE, "1.5"},
        {"%T share of the total", {D(200), D(50)}, kPercentTotal, atom::DOUBLE, "25"},
        {"%CH rise", {D(200), D(250)}, kPercentChange, atom::DOUBLE, "25"},
        {"%CH fall", {I(200), D(150)}, kPercentChange, atom::DOUBLE, "-25"},
        {"%CH from a negative base", {D(-50), D(-25)}, kPercentChange, atom::DOUBLE, "-50"},
    });
}

// A zero base for %T or %CH is refused with code 4, while % refuses a kind it has no result for
// with code 5; each text is built from the row's name.
TEST(Percentages, Refusals) {
    ExpectRefusals({
        {"%T of a zero total", {D(0), D(5)}, kPercentTotal, 4, "(%T): Division by zero!"},
        {"%CH from zero", {I(0), D(5)}, kPercentChange, 4, "(%CH): Division by zero!"},
        {"% of a string", {V("\"a\""), D(5)}, kPercent, 5, "(%): NULL result!"},
        {"% of a complex", {V("(1;1i)"), D(5)}, kPercent, 5, "(%): NULL result!"},
        // Every empty result of these rows reads as a division by zero.
        {"%T of a symbol", {V("x"), D(5)}, kPercentTotal, 4, "(%T): Division by zero!"},
    });
}

// The arguments are n, the rate in percent per period, then pv and pmt for FV, pv and fv for PMT,
// and fv and pmt for PV. At rate 0, FV is -pv - n*pmt = -100 + 100 = 0. At -100 % the growth
// factor is 0 and FV is -pmt = 10. PV of the rounded payment gives 99999.999975 instead of 100000.
TEST(TimeValueOfMoney, Results) {
    ExpectResults({
        {"PMT of a 30-year loan",
         {D(360), D(0.5), D(100000), D(0)},
         kPMT,
         atom::DOUBLE,
         "-599.550525"},
        {"PV of its payments",
         {D(360), D(0.5), D(0), D(-599.550525)},
         kPV,
         atom::DOUBLE,
         "99999.999975"},
        {"FV of a saving plan", {D(10), D(5), D(-1000), D(-100)}, kFV, atom::DOUBLE, "2886.68388"},
        // At a rate of 0 the relations take their limit instead of dividing 0 by 0.
        {"FV at rate 0", {D(10), D(0), D(100), D(-10)}, kFV, atom::DOUBLE, "0."},
        {"PMT at rate 0", {I(10), I(0), D(100), D(0)}, kPMT, atom::DOUBLE, "-10"},
        {"PV at rate 0", {D(10), D(0), D(50), D(-10)}, kPV, atom::DOUBLE, "50"},
        {"FV at a rate of -100 %", {D(5), D(-100), D(100), D(-10)}, kFV, atom::DOUBLE, "10"},
        {"FV over no periods", {D(0), D(5), D(100), D(10)}, kFV, atom::DOUBLE, "-100"},
        // A horizon so long that (1 + r)^n overflows still discounts to the perpetuity.
        {"PV of a perpetuity", {D(1e6), D(5), D(0), D(-1)}, kPV, atom::DOUBLE, "20"},
        {"numeric scalars count by their real part",
         {atom(true), V("(10;3i)"), D(100), I(0)},
         kFV,
         atom::DOUBLE,
         "-110"},
    });
}

// With n = 0 the growth factor is 1, and the payment would divide by zero; at -100 % the present
// value would divide by a growth factor of 0. All of these are refused with code 11, not code 4.
TEST(TimeValueOfMoney, Refusals) {
    ExpectRefusals({
        {"PMT over no periods",
         {D(0), D(5), D(100), D(0)},
         kPMT,
         11,
         "(PMT): Invalid argument(s)!"},
        {"PMT over no periods at rate 0",
         {D(0), D(0), D(100), D(0)},
         kPMT,
         11,
         "(PMT): Invalid argument(s)!"},
        {"PV at a rate of -100 %",
         {D(5), D(-100), D(100), D(10)},
         kPV,
         11,
         "(PV): Invalid argument(s)!"},
        {"a string argument",
         {D(5), D(1), V("\"a\""), D(10)},
         kFV,
         11,
         "(FV): Invalid argument(s)!"},
        {"a symbol as the fourth",
         {D(5), D(1), D(100), V("x")},
         kPMT,
         11,
         "(PMT): Invalid argument(s)!"},
        {"too few arguments", {D(5), D(1), D(100)}, kPV, 2, "(PV): Not enough arguments on stack!"},
    });
}

// The relations as written, for comparison with the computed forms.
struct Written {
    // r is the rate as a fraction, q the growth factor (1 + r)^n, and b the timing, with 1 meaning
    // payments at the start of each period.
    double r, q, b;
    Written(double n, double i, double t) : r(i / 100.0), q(std::pow(1.0 + i / 100.0, n)), b(t) {}
    // Each relation divides by r, so the rates in the loop below leave out 0.
    double Fv(double pv, double pmt) const { return -pv * q - (1 + r * b) * pmt * (q - 1) / r; }
    double Pmt(double pv, double fv) const { return r * (-fv - q * pv) / ((q - 1) * (1 + r * b)); }
    double Pv(double fv, double pmt) const { return (-(1 + r * b) * pmt * (q - 1) / r - fv) / q; }
};

TEST(TimeValueOfMoney, AgreesWithTheWrittenRelations) {
    // The loop takes in a fractional count of periods, 60.5, and rates both below zero and far
    // above 100 %.
    for (double n : {1.0, 12.0, 60.5, 360.0}) {
        for (double i : {-50.0, -0.25, 0.01, 0.5, 7.0, 250.0}) {
            for (double t : {0.0, 1.0}) {
                SCOPED_TRACE(testing::Message() << n << " " << i << " " << t);
                const Written w(n, i, t);
                double out = 0.0;
                ASSERT_TRUE(TvmFutureValue(n, i, 1000.0, -25.0, t, out));
                // The absolute 1e-9 keeps the bound from shrinking to nothing should the written
                // future value come out as zero.
                EXPECT_NEAR(out, w.Fv(1000.0, -25.0), 1e-9 * std::fabs(w.Fv(1000.0, -25.0)) + 1e-9);
                ASSERT_TRUE(TvmPayment(n, i, 1000.0, -300.0, t, out));
                EXPECT_NEAR(out, w.Pmt(1000.0, -300.0), 1e-9 * std::fabs(w.Pmt(1000.0, -300.0)));
                ASSERT_TRUE(TvmPresentValue(n, i, -300.0, -25.0, t, out));
                EXPECT_NEAR(out, w.Pv(-300.0, -25.0), 1e-9 * std::fabs(w.Pv(-300.0, -25.0)));
            }
        }
    }
    // Payments at the beginning of each period at -100 % have no value.
    double out = 7.0;
    // Here 1 + r*b is 0, so the denominator of the payment is zero; the call must return false and
    // leave out as it was.
    EXPECT_FALSE(TvmPayment(12.0, -100.0, 1000.0, 0.0, 1.0, out));
    EXPECT_EQ(out, 7.0);
}

TEST(TimeValueOfMoney, TinyRatesApproachTheRateZeroLimit) {
    double out = 0.0;
    // Here r is 1e-14, and 1 + r as a double keeps only about two digits of it. The 1e-8 bound
    // therefore checks that the result follows the rate-0 limits -pv/n = -277.78 and -n*pmt = 360.
    ASSERT_TRUE(TvmPayment(360.0, 1e-12, 100000.0, 0.0, 0.0, out));
    EXPECT_NEAR(out, -100000.0 / 360.0, 1e-8);
    ASSERT_TRUE(TvmFutureValue(360.0, 1e-12, 0.0, -1.0, 0.0, out));
    EXPECT_NEAR(out, 360.0, 1e-8);
}

TEST(TimeValueOfMoney, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("PMT(360,0.5,100000,0)"), "-599.550525");
    // Fed the unrounded payment, PV comes back to 100000, unlike the row test that uses the
    // printed payment.
    EXPECT_EQ(e.Eval("PV(360,0.5,0,PMT(360,0.5,100000,0))"), "100000");
    // The percentage names begin with an operator sign, so they are reached as RPN words.
    e.stack.Clear();
    // 80 to 100 is a 25 % change, and then 200 % of 25 is 50.
    ASSERT_TRUE(e.stack.ProcessLine("80 100 %CH 200 %", false));
    EXPECT_EQ(e.StackText(), "50");
}

}  // namespace
