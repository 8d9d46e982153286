/*
 * Checks the numtext readers against exact expected values. ReadDecimal takes the longest prefix
 * that fits its form, while ReadExponent, ReadReal and the based readers give zero unless the
 * whole text fits. The based readers keep only the low 32 bits, and ReadComplex falls back to zero
 * one part at a time.
 */
#include "numtext/number_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numtext/number_format.h"

namespace {

using namespace numtext;

// EXPECT_EQ compares doubles with ==, so -0.0 and 0.0 match here; the sign of zero is checked
// separately with std::signbit.
struct RealRow {
    const char* text;
    double value;
};

// Only a leading minus is taken as a sign: "+3" stops at once and gives 0, "--2" stops at the
// second minus and gives -0, and "1e5" stops at the e and gives 1.
TEST(ReadDecimal, ReadsUpToTheFirstMisfit) {
    const RealRow rows[] = {
        {"12.5", 12.5}, {"12.5x", 12.5}, {"-.5", -0.5},
        {".25", 0.25},  {"7.", 7.0},     {"1.2.3", 1.2},
        {"abc", 0.0},   {"", 0.0},       {"-", -0.0},
        {"1e5", 1.0},   {"+3", 0.0},     {"0.1", 0.1},
        {"0.3", 0.3},   {"--2", -0.0},   {"123456789012", 123456789012.0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ReadDecimal(row.text), row.value) << row.text;
    }
    EXPECT_TRUE(std::signbit(ReadDecimal("-")));
    // Four hundred nines are far beyond the largest double, so the read overflows to infinity
    // rather than wrapping.
    EXPECT_TRUE(std::isinf(ReadDecimal(std::string(400, '9'))));
    // Beyond the smallest double a decimal text reads as 0, not as infinity.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(ReadDecimal(tiny), 0.0);
    EXPECT_EQ(ReadDecimal("-" + tiny), 0.0);
    EXPECT_TRUE(std::signbit(ReadDecimal("-" + tiny)));
}

TEST(ReadDecimal, IsCorrectlyRoundedSoPrintedDigitsReadBack) {
    // Digit-by-digit accumulation would drift by a few units in the last place here.
    EXPECT_EQ(ReadDecimal("0.123456789012345678"), 0.123456789012345678);
    EXPECT_EQ(ReadDecimal("1.15"), 1.15);
    // 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, so correct
    // rounding picks the even one, 2^53.
    EXPECT_EQ(ReadDecimal("9007199254740993"), 9007199254740992.0);
    for (double x : {1.0 / 3.0, 2.718281828459045, 1e-7, 123456.789, 0.1 + 0.2}) {
        // std::stod rounds correctly, so matching it on 17-place text shows that ReadDecimal reads
        // back the digits FormatNumber prints.
        EXPECT_EQ(ReadDecimal(FormatNumber(x, 17).view()), std::stod(FormatNumber(x, 17).str()));
    }
}

// The E may be either case but is neither first nor last, and a sign with no digits after it
// counts as exponent 0, so "1e-" gives 1; a zero mantissa gives 0 even with a huge exponent.
TEST(ReadExponent, MantissaTimesPowerOfTen) {
    const RealRow rows[] = {
        {"1.5e3", 1500.0}, {"1.5E3", 1500.0}, {"2.5E-4", 0.00025}, {"-1e+2", -100.0},
        {"5.e1", 50.0},    {".5e1", 5.0},     {"1e-", 1.0},        {"2e+", 2.0},
        {"1e", 0.0},       {"e5", 0.0},       {"1.5", 0.0},        {"1e2x", 0.0},
        {"0e999999", 0.0}, {"1e-99999", 0.0}, {"-.e5", -0.0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ReadExponent(row.text), row.value) << row.text;
    }
    EXPECT_EQ(ReadExponent("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadExponent("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadExponent("1.1e-5"), 1.1e-5);
    // Overflow and underflow follow the size of the number, not the exponent's sign.
    const std::string manyZeros(500, '0');
    // 1 followed by 500 zeros is 1e500, and times 1e-5 it is still 1e495, beyond any double; the
    // next line is 1e-501 times 1e5, below the smallest denormal, so it reads as 0.
    EXPECT_EQ(ReadExponent("1" + manyZeros + "e-5"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadExponent("0." + manyZeros + "1e5"), 0.0);
    // The mantissa is 2.5e-501 and the exponent 501, so the product 2.5 comes out exactly even
    // though the mantissa alone does not fit a double.
    EXPECT_EQ(ReadExponent("0." + manyZeros + "25e501"), 2.5);
    EXPECT_EQ(ReadExponent("1" + manyZeros + "e-501"), 0.1);
}

TEST(ReadReal, DecimalOrExponentElseZero) {
    EXPECT_EQ(ReadReal("2.5"), 2.5);
    EXPECT_EQ(ReadReal("2.5e1"), 25.0);
    EXPECT_EQ(ReadReal("2.5x"), 0.0);  // unlike ReadDecimal, the whole text must fit
}

// The prefix letter may be either case, and a missing prefix or any digit outside the base gives
// 0; "#h1FFFFFFFF" keeps only its low 32 bits, FFFFFFFF, which reads as -1.
TEST(ReadBased, AccumulatesWithWrapAround) {
    struct Row {
        int32_t (*read)(std::string_view);
        const char* text;
        int32_t value;
    };
    const Row rows[] = {
        {ReadHex, "#hff", 255},
        {ReadHex, "#HFF", 255},
        {ReadHex, "#hFFFFFFFF", -1},
        {ReadHex, "#h1FFFFFFFF", -1},  // wraps in 32 bits
        {ReadHex, "#h", 0},
        {ReadHex, "#hfg", 0},
        {ReadHex, "ff", 0},
        {ReadHex, "#o17", 0},
        {ReadOctal, "#o17", 15},
        {ReadOctal, "#O777", 511},
        {ReadOctal, "#o8", 0},
        {ReadBinary, "#b101", 5},
        {ReadBinary, "#B11111111111111111111111111111111", -1},
        {ReadBinary, "#b102", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.read(row.text), row.value) << row.text;
    }
}

// A pair is two parts in parentheses, split at the first ';' or ','. The trailing i is optional,
// and a part that does not read gives 0 for that part alone. A missing closing parenthesis or an
// unreadable lone number gives (0, 0).
TEST(ReadComplex, PairsLoneNumbersAndFallbacks) {
    struct Row {
        const char* text;
        double re;
        double im;
    };
    const Row rows[] = {
        {"(1;2i)", 1, 2}, {"(1,2i)", 1, 2},   {"(1.5,-0.5i)", 1.5, -0.5}, {"(1e3;2E-1)", 1000, 0.2},
        {"2.5", 2.5, 0},  {"2.5e2", 250, 0},  {"(a;2i)", 0, 2},           {"(1;2", 0, 0},
        {"abc", 0, 0},    {"(1,2;3i)", 1, 0},  // the first comma separates; "2;3" reads as 0
        {"(;)", 0, 0},
    };
    for (const auto& row : rows) {
        const ComplexParts c = ReadComplex(row.text);
        EXPECT_EQ(c.re, row.re) << row.text;
        EXPECT_EQ(c.im, row.im) << row.text;
    }
}

}  // namespace
