// Rounding and whole-number functions: Floor, Ceil, Round, Gcd, Lcm, Comb and Perm. Two
// INTs give an exact INT and are refused rather than wrapped beyond 32 bits; a DOUBLE
// among the arguments gives a DOUBLE.
#include <cmath>
#include <limits>

#include "engine/function_table.h"
#include "function_cases.h"

namespace {

// Codes are resolved by name, as in the other function tests.
constexpr int kFloor = FunctionCodeOf("Floor"), kCeil = FunctionCodeOf("Ceil");
constexpr int kRound = FunctionCodeOf("Round"), kGcd = FunctionCodeOf("Gcd");
constexpr int kLcm = FunctionCodeOf("Lcm"), kComb = FunctionCodeOf("Comb");
constexpr int kPerm = FunctionCodeOf("Perm");
constexpr uint8_t kE = atom::FORMAT_EXP;
// NaN and infinity feed the refusal rows, which show that a non-finite argument is refused rather
// than rounded.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The INT limits mark where a 32-bit result stops being representable.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(Rounding, Results) {
    // Floor and Ceil of a DOUBLE give an INT while the result fits in 32 bits. 3e9 + 0.5 floors to
    // 3e9, which is past 2147483647, so it stays a DOUBLE. Round keeps the kind of its first
    // argument and rounds half away from zero. It works on the decimal digits, so 1.005 becomes
    // 1.01 even though the nearest double is just below 1.005. Negative digit counts round to
    // powers of ten: 1234 to -2 gives 1200, and -1250 gives -1300. For kIntMax, -9 gives
    // 2000000000, while -10 gives 0, because 2147483647 is below half of 1E10.
    ExpectResults({
        {"Floor of an INT is itself", {I(7)}, kFloor, atom::INT, "7"},
        {"Floor(2.5)", {D(2.5)}, kFloor, atom::INT, "2"},
        {"Floor(-2.5) goes down", {D(-2.5)}, kFloor, atom::INT, "-3"},
        {"Floor(-0.5)", {D(-0.5)}, kFloor, atom::INT, "-1"},
        {"Floor beyond 32 bits stays a DOUBLE", {D(3e9 + 0.5)}, kFloor, atom::DOUBLE, "3E9", kE},
        {"Ceil(2.1)", {D(2.1)}, kCeil, atom::INT, "3"},
        {"Ceil(-2.9) goes up", {D(-2.9)}, kCeil, atom::INT, "-2"},
        {"Ceil(-0.5) is 0", {D(-0.5)}, kCeil, atom::INT, "0"},
        {"Ceil of the smallest INT", {I(kIntMin)}, kCeil, atom::INT, "-2147483648"},
        {"Round half away from zero", {D(2.5), I(0)}, kRound, atom::DOUBLE, "3"},
        {"Round a negative half", {D(-2.5), I(0)}, kRound, atom::DOUBLE, "-3"},
        {"Round the digits shown, not the binary value",
         {D(1.005), I(2)},
         kRound,
         atom::DOUBLE,
         "1.01"},
        {"Round 0.125 to 2", {D(0.125), I(2)}, kRound, atom::DOUBLE, "0.13"},
        {"Round carries into a new digit", {D(9.995), I(2)}, kRound, atom::DOUBLE, "10"},
        {"Round to 2 decimals", {D(1234.5678), D(2.0)}, kRound, atom::DOUBLE, "1234.57"},
        {"Round to hundreds", {D(1234.5678), I(-2)}, kRound, atom::DOUBLE, "1200"},
        {"Round a small negative to +0", {D(-0.4), I(0)}, kRound, atom::DOUBLE, "0."},
        {"Round a tiny number to 0", {D(1e-20), I(5)}, kRound, atom::DOUBLE, "0."},
        {"Round to more decimals than there are",
         {D(123.456), D(1e300)},
         kRound,
         atom::DOUBLE,
         "123.456"},
        {"Round to fewer than there are", {D(123.456), D(-1e300)}, kRound, atom::DOUBLE, "0."},
        {"Round of an INT keeps it", {I(1234), I(3)}, kRound, atom::INT, "1234"},
        {"Round of an INT to hundreds", {I(1234), I(-2)}, kRound, atom::INT, "1200"},
        {"Round of a negative INT", {I(-1250), I(-2)}, kRound, atom::INT, "-1300"},
        {"Round of an INT to billions", {I(kIntMax), I(-9)}, kRound, atom::INT, "2000000000"},
        {"Round of an INT beyond its size", {I(kIntMax), I(-10)}, kRound, atom::INT, "0"},
    });
    // Code 11 marks an unusable argument: a complex, a symbol, NaN, infinity, or a digit count
    // that is not whole, such as 0.5. Code 10 marks a result that does not fit. Rounding kIntMax
    // to -1 gives 2147483650, past 32 bits. Rounding 1.797E308 to -308 gives 2E308, past the
    // largest double.
    ExpectRefusals({
        {"Floor of a complex", {V("(1;1i)")}, kFloor, 11, "(Floor): Invalid argument(s)!"},
        {"Floor of NaN", {D(kNaN)}, kFloor, 11, "(Floor): Invalid argument(s)!"},
        {"Ceil of infinity", {D(kInf)}, kCeil, 11, "(Ceil): Invalid argument(s)!"},
        {"Ceil of a symbol", {V("x")}, kCeil, 11, "(Ceil): Invalid argument(s)!"},
        {"Round to half a decimal", {D(2.5), D(0.5)}, kRound, 11, "(Round): Invalid argument(s)!"},
        {"Round of a complex", {V("(1;1i)"), I(1)}, kRound, 11, "(Round): Invalid argument(s)!"},
        {"Round of NaN", {D(kNaN), I(1)}, kRound, 11, "(Round): Invalid argument(s)!"},
        {"Round to a symbol", {D(1.0), V("x")}, kRound, 11, "(Round): Invalid argument(s)!"},
        {"Round of an INT past 32 bits",
         {I(kIntMax), I(-1)},
         kRound,
         10,
         "(Round): Invalid result!"},
        {"Round past the largest double",
         {D(1.7976931348623157e308), I(-308)},
         kRound,
         10,
         "(Round): Invalid result!"},
    });
}

TEST(WholeNumbers, Results) {
    // The sign of an argument is ignored, Gcd(0;0) is 0, and an Lcm involving 0 is 0. Gcd(2^60;
    // 3*2^40) = 2^40 = 1099511627776, computed exactly. The coprime 65536 and 65537 have an Lcm of
    // 4295032832, which exceeds 32 bits and is legal only as a DOUBLE. Likewise Comb(34;17) =
    // 2333606220 and 13! = 6227020800. Comb(n;n) is 1 even for n = 1e300. 170! is the last
    // factorial below the largest double.
    ExpectResults({
        {"Gcd of typed numbers", {D(12.0), D(18.0)}, kGcd, atom::DOUBLE, "6"},
        {"Gcd of INTs", {I(12), I(18)}, kGcd, atom::INT, "6"},
        {"Gcd of either sign", {I(-12), I(18)}, kGcd, atom::INT, "6"},
        {"Gcd with 0", {I(0), I(-5)}, kGcd, atom::INT, "5"},
        {"Gcd of zeros", {I(0), I(0)}, kGcd, atom::INT, "0"},
        {"Gcd of large doubles stays exact",
         {D(0x1p60), D(0x3p40)},
         kGcd,
         atom::DOUBLE,
         "1.099512E12",
         kE},
        {"Lcm of typed numbers", {D(4.0), D(6.0)}, kLcm, atom::DOUBLE, "12"},
        {"Lcm of INTs of either sign", {I(4), I(-6)}, kLcm, atom::INT, "12"},
        {"Lcm with 0", {I(0), I(5)}, kLcm, atom::INT, "0"},
        {"Lcm beyond 32 bits as DOUBLE",
         {D(65536.0), D(65537.0)},
         kLcm,
         atom::DOUBLE,
         "4.295033E9",
         kE},
        {"Comb(5;2)", {D(5.0), D(2.0)}, kComb, atom::DOUBLE, "10"},
        {"Comb of INTs", {I(52), I(5)}, kComb, atom::INT, "2598960"},
        {"Comb(n;0)", {D(5.0), D(0.0)}, kComb, atom::DOUBLE, "1"},
        {"Comb(0;0)", {I(0), I(0)}, kComb, atom::INT, "1"},
        {"Comb(n;n) of a huge n", {D(1e300), D(1e300)}, kComb, atom::DOUBLE, "1"},
        {"Comb beyond 32 bits as DOUBLE",
         {D(34.0), D(17.0)},
         kComb,
         atom::DOUBLE,
         "2.333606E9",
         kE},
        {"Comb(100;50)", {D(100.0), D(50.0)}, kComb, atom::DOUBLE, "1.008913E29", kE},
        {"Comb(1000;500)", {D(1000.0), D(500.0)}, kComb, atom::DOUBLE, "2.702882E299", kE},
        {"Perm(5;2)", {D(5.0), D(2.0)}, kPerm, atom::DOUBLE, "20"},
        {"Perm of INTs", {I(5), I(5)}, kPerm, atom::INT, "120"},
        {"Perm(n;0)", {D(10.0), D(0.0)}, kPerm, atom::DOUBLE, "1"},
        {"Perm(170;170)", {D(170.0), D(170.0)}, kPerm, atom::DOUBLE, "7.257416E306", kE},
        {"Perm of 13 as DOUBLE", {D(13.0), D(13.0)}, kPerm, atom::DOUBLE, "6.227021E9", kE},
    });
    // An INT pair whose exact result passes 32 bits is refused with code 10, where the same
    // numbers as DOUBLEs succeed. Gcd(kIntMin;0) is 2^31, one past kIntMax. Comb(1e300;7) is near
    // 1e2100/5040, so it is refused as a result, not as an argument. A BOOL is refused even beside
    // an INT.
    ExpectRefusals({
        {"Gcd of a fraction", {D(2.5), D(1.0)}, kGcd, 11, "(Gcd): Invalid argument(s)!"},
        {"Gcd of infinity", {D(kInf), D(1.0)}, kGcd, 11, "(Gcd): Invalid argument(s)!"},
        {"Gcd of a BOOL", {atom(true), I(1)}, kGcd, 11, "(Gcd): Invalid argument(s)!"},
        {"Gcd of 2^31", {I(kIntMin), I(0)}, kGcd, 10, "(Gcd): Invalid result!"},
        {"Lcm of INTs past 32 bits", {I(65536), I(65537)}, kLcm, 10, "(Lcm): Invalid result!"},
        {"Lcm past the largest double", {D(1e308), D(3.0)}, kLcm, 10, "(Lcm): Invalid result!"},
        {"Lcm of a complex", {V("(1;1i)"), I(2)}, kLcm, 11, "(Lcm): Invalid argument(s)!"},
        {"Comb with k > n", {D(5.0), D(6.0)}, kComb, 11, "(Comb): Invalid argument(s)!"},
        {"Comb of a negative n", {D(-5.0), D(2.0)}, kComb, 11, "(Comb): Invalid argument(s)!"},
        {"Comb of a negative k", {I(5), I(-1)}, kComb, 11, "(Comb): Invalid argument(s)!"},
        {"Comb of a fraction", {D(5.5), D(2.0)}, kComb, 11, "(Comb): Invalid argument(s)!"},
        {"Comb of INTs past 32 bits", {I(34), I(17)}, kComb, 10, "(Comb): Invalid result!"},
        {"Comb past the largest double",
         {D(1100.0), D(550.0)},
         kComb,
         10,
         "(Comb): Invalid result!"},
        {"Comb of a huge n", {D(1e300), D(7.0)}, kComb, 10, "(Comb): Invalid result!"},
        {"Perm with k > n", {I(2), I(3)}, kPerm, 11, "(Perm): Invalid argument(s)!"},
        {"Perm of a fraction", {D(5.0), D(0.5)}, kPerm, 11, "(Perm): Invalid argument(s)!"},
        {"Perm of INTs past 32 bits", {I(13), I(13)}, kPerm, 10, "(Perm): Invalid result!"},
        {"Perm past the largest double",
         {D(171.0), D(171.0)},
         kPerm,
         10,
         "(Perm): Invalid result!"},
    });
}

// Every INT pair of a small range against the exact values: the INT results never wrap.
TEST(WholeNumbers, IntegerResultsAreExactOrRefused) {
    // The exact C(n;k) peaks at C(40;20) = 137846528820, which is well past 32 bits. So for larger
    // n some values are expected as INTs and others are expected to be refused.
    for (int32_t n = 0; n <= 40; ++n) {
        int64_t row = 1;  // C(n, k) built along the row
        // This is n!/(n-k)!, the exact Perm(n;k), built along the row.
        int64_t falling = 1;
        for (int32_t k = 0; k <= n; ++k) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            // The helper returns the single result of calling the function on the two INTs.
            const atom comb = CallResult({I(n), I(k)}, kComb);
            const atom perm = CallResult({I(n), I(k)}, kPerm);
            // While the exact value fits in 32 bits, the result must be an INT equal to it.
            // Otherwise the call must be refused.
            if (row <= kIntMax) {
                EXPECT_EQ(comb.GetKind(), atom::INT);
                EXPECT_EQ(comb.ToInt(), row);
            } else {
                EXPECT_TRUE(comb.IsNull());
            }
            // Only the value is compared here. The kind of a Perm result is not checked.
            if (falling <= kIntMax) {
                EXPECT_EQ(perm.ToInt(), falling);
            } else {
                EXPECT_TRUE(perm.IsNull());
            }
            // The recurrence C(n;k+1) = C(n;k) * (n-k) / (k+1) always divides exactly. Its largest
            // product, about 20 * C(40;20) = 2.76E12, fits in int64. At k = n the factor is 0, but
            // the loop ends there.
            row = row * (n - k) / (k + 1);
            // Once the falling product passes kIntMax it stops growing, because every later Perm
            // is refused anyway. This keeps it below kIntMax * 40, so it never overflows int64.
            // For example, n = 13 reaches 13! = 6227020800 only at k = 13.
            falling = falling <= kIntMax ? falling * (n - k) : falling;
        }
    }
}

TEST(WholeNumbers, ByNameThroughTheInterpreter) {
    Engine e;
    // Function names match without regard to case, as lcm, floor and CEIL show.
    EXPECT_EQ(e.Eval("Gcd(12;18)"), "6");
    EXPECT_EQ(e.Eval("lcm(4;6)"), "12");
    // Comb(5;2) + Perm(5;2) = 10 + 20 = 30.
    EXPECT_EQ(e.Eval("Comb(5;2)+Perm(5;2)"), "30");
    EXPECT_EQ(e.Eval("Round(2.345;2)"), "2.35");
    // -3 + 3 = 0.
    EXPECT_EQ(e.Eval("floor(-2.5)+CEIL(2.5)"), "0");
    EXPECT_EQ(e.Eval("Log2(8)"), "3");
    // A refused call leaves the line's text empty, and its reason is in the stack's error text.
    EXPECT_EQ(e.Eval("Comb(5;6)"), "");
    EXPECT_EQ(e.stack.GetErrorText(), "(Comb): Invalid argument(s)!");
}

}  // namespace
