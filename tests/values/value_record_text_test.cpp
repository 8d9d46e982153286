/*
 * Checks that record text written for a value reads back as the same value, with kind, format and
 * every double bit for bit, and that the reader accepts older and malformed texts. SameValue
 * compares two atoms field by field, and RoundTrip writes a value and reads it back with its own
 * kind and format. Table-driven tests fix both the exact text written and the result of reading
 * it. A seeded random test sweeps finite doubles through every kind that carries them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "values/value_record_text.h"

namespace {

// memcpy reads the representation without aliasing problems, so -0.0 and 0.0 give different bits
// here.
uint64_t Bits(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Doubles equal bit for bit (any NaN equals a NaN of the same sign: text has no payload).
bool SameDouble(double a, double b) {
    // NaN payloads are not written, so for NaNs only the sign is compared. Every other double must
    // match in every bit, which keeps -0.0 apart from 0.0.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return Bits(a) == Bits(b);
}

bool SameComplex(const Complex& a, const Complex& b) {
    return SameDouble(a.re, b.re) && SameDouble(a.im, b.im);
}

// Sizes are compared first, so differing lengths never index past the shorter vector.
bool SameElements(const std::vector<Complex>& a, const std::vector<Complex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!SameComplex(a[k], b[k])) return false;
    }
    return true;
}

// Kind, format and payload identical, doubles bit for bit.
::testing::AssertionResult SameValue(const atom& expected, const atom& actual) {
    // The failure message prints both values at 17 digits, with kind name and format number, so a
    // one-bit difference shows in the output.
    const auto fail = [&] {
        return ::testing::AssertionFailure()
               << "expected " << expected.GetKindName() << "/" << int(expected.GetFormat()) << " "
               << expected.Print(17) << ", got " << actual.GetKindName() << "/"
               << int(actual.GetFormat()) << " " << actual.Print(17);
    };
    if (expected.GetKind() != actual.GetKind() || expected.GetFormat() != actual.GetFormat())
        return fail();
    // Kinds that hold doubles are compared through SameDouble. For every other kind, Identical
    // decides.
    switch (expected.GetKind()) {
        case atom::DOUBLE:
            if (!SameDouble(expected.ToDouble(), actual.ToDouble())) return fail();
            break;
        case atom::COMPLEX:
            if (!SameComplex(expected.ToComplex(), actual.ToComplex())) return fail();
            break;
        case atom::VECTOR:
            if (!SameElements(expected.GetVector()->Elements(), actual.GetVector()->Elements()))
                return fail();
            break;
        case atom::MATRIX: {
            const CMatrix& a = *expected.GetMatrix();
            const CMatrix& b = *actual.GetMatrix();
            // Shape is compared too, because a 2x2 and a 1x4 matrix can hold the same list of
            // elements.
            if (a.Rows() != b.Rows() || a.Columns() != b.Columns() ||
                !SameElements(a.Elements(), b.Elements()))
                return fail();
            break;
        }
        case atom::MEASURE: {
            const measure& a = *expected.GetMeasure();
            const measure& b = *actual.GetMeasure();
            // A measure's exponent form is part of the value, so the same number and unit written
            // in the two forms are different records.
            if (!SameDouble(a.Value(), b.Value()) || !(a.Unit() == b.Unit()) ||
                a.ExponentForm() != b.ExponentForm())
                return fail();
            break;
        }
        default:
            if (!expected.Identical(actual)) return fail();
    }
    return ::testing::AssertionSuccess();
}

atom RoundTrip(const atom& value) {
    // Reading is given the written value's own kind and format, because ValueFromRecordText needs
    // both besides the text.
    return ValueFromRecordText(ValueRecordText(value).view(), value.GetKind(), value.GetFormat());
}

// Fills row by row: a and b form the first row, c and d the second.
CMatrix Matrix2x2(Complex a, Complex b, Complex c, Complex d) {
    CMatrix m(2, 2);
    m.Set(0, 0, a);
    m.Set(0, 1, b);
    m.Set(1, 0, c);
    m.Set(1, 1, d);
    return m;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Each row: a value, the text it is written as, and that it reads back as itself.
TEST(ValueRecordText, WritesEachKindExactlyInItsReadersForm) {
    struct Row {
        atom value;
        const char* text;
    };
    // Decimal format writes doubles in full positional form (1e21 as 22 digits, 1e-15 with all its
    // zeros), and exponent format uses a capital E. Integers carry a #h, #b or #o prefix, and a
    // negative hex integer shows its 32-bit pattern. Complex numbers are written (re,imi), vectors
    // and matrices are separated by blanks, and a measure without a unit is its bare number.
    // Strings are quoted with inner quotes left as they are.
    const Row rows[] = {
        // Twelve decimals lost these: small, many-digit and negative zero doubles.
        {atom(1e-15), "0.000000000000001"},
        {atom(0.1 + 0.2), "0.30000000000000004"},
        {atom(-0.0), "-0"},
        {atom(0.0), "0"},
        {atom(2.5), "2.5"},
        {atom(1e21), "1000000000000000000000"},
        {atom(1e-15, atom::FORMAT_EXP), "1E-15"},
        {atom(6.02214076e23, atom::FORMAT_EXP), "6.02214076E23"},
        {atom(-1.0, atom::FORMAT_EXP), "-1E0"},
        {atom(kInf), "inf"},
        {atom(-kInf, atom::FORMAT_EXP), "-inf"},
        {atom(kNaN), "nan"},
        {atom(int32_t{255}, atom::FORMAT_HEX), "#hFF"},
        {atom(int32_t{-1}, atom::FORMAT_HEX), "#hFFFFFFFF"},
        {atom(int32_t{5}, atom::FORMAT_BIN), "#b101"},
        {atom(int32_t{8}, atom::FORMAT_OCT), "#o10"},
        {atom(int32_t{-2147483647 - 1}), "-2147483648"},
        {atom(true), "True"},
        {atom(false), "False"},
        {atom(1.0 / 3.0, -2.0, atom::FORMAT_DEC), "(0.3333333333333333,-2i)"},
        {atom(1500.0, 1e-20, atom::FORMAT_EXP), "(1.5E3,1E-20i)"},
        {atom(CVector{Complex(1.0, 0.0), Complex(0.1, -0.0), Complex(2.0, 3.0)}),
         "[1 (0.1,-0i) (2,3i)]"},
        {atom(CVector()), "[]"},
        {atom(Matrix2x2(1.0, Complex(0.0, 1.0), 1e-9, -4.0)), "[[1 (0,1i)][0.000000001 -4]]"},
        {atom(CMatrix()), "[[]]"},
        {atom(measure(9.81, "m/s^2")), "9.81_m/s^2"},
        {atom(measure(1e-12, unitexpr::Parse("F"), true), atom::FORMAT_EXP), "1E-12_F"},
        {atom(measure(0.1, unitexpr())), "0.1"},
        {atom(measure(2.0, unitexpr(), true)), "2E0"},
        {atom::MakeText(atom::STRING, "say \"hi\" & <go>"), "\"say \"hi\" & <go>\""},
        {atom::MakeText(atom::STRING, ""), "\"\""},
        {atom::MakeText(atom::EXPRSS, "2"), "2"},
        {atom::MakeText(atom::EXPRSS, "x+1"), "x+1"},
        {atom::MakeText(atom::SYMBOL, "Pi"), "Pi"},
    };
    // Each row checks both directions: first the exact text, then that reading it back gives the
    // value unchanged.
    for (const Row& row : rows) {
        EXPECT_EQ(ValueRecordText(row.value), row.text) << row.value.GetKindName();
        EXPECT_TRUE(SameValue(row.value, RoundTrip(row.value))) << row.text;
    }
}

// Random bit patterns: every finite double, in both forms, alone, in a complex number, a
// vector and a measure.
TEST(ValueRecordText, RandomDoublesReadBackBitForBit) {
    // A fixed seed makes any failing pattern reproducible, and the failing text is streamed with
    // the assertion.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        double x = 0.0;
        const uint64_t bits = random();
        std::memcpy(&x, &bits, sizeof x);
        // Infinities and NaNs are covered by the fixed rows. Raw bits produce them whenever the
        // exponent bits are all ones.
        if (!std::isfinite(x)) continue;
        // y is a second, moderate value between 0 and about 1003 (999999 / 997). Each complex
        // number and vector therefore pairs a random double with an ordinary one.
        const double y = static_cast<double>(random() % 1000000) / 997.0;
        const atom values[] = {
            atom(x),
            atom(x, atom::FORMAT_EXP),
            atom(x, y, atom::FORMAT_DEC),
            atom(y, x, atom::FORMAT_EXP),
            atom(CVector{Complex(x, y), Complex(y, 0.0)}),
            atom(measure(x, unitexpr::Parse("kg*m/s^2"))),
            atom(measure(x, unitexpr::Parse("m"), true), atom::FORMAT_EXP),
        };
        for (const atom& value : values) {
            // ASSERT stops at the first mismatch, so one bad pattern does not flood the output
            // with thousands of failures.
            ASSERT_TRUE(SameValue(value, RoundTrip(value))) << ValueRecordText(value);
        }
    }
    // The smallest positive subnormal is checked explicitly in both formats, because random bit
    // patterns hit it only by chance.
    EXPECT_TRUE(SameValue(atom(kTiny), RoundTrip(atom(kTiny))));
    EXPECT_TRUE(
        SameValue(atom(-kTiny, atom::FORMAT_EXP), RoundTrip(atom(-kTiny, atom::FORMAT_EXP))));
}

// Texts written by older versions (twelve decimals, vectors with commas, booleans that the
// old reader turned into names) still read.
TEST(ValueRecordText, ReadsOlderTexts) {
    struct Row {
        const char* text;
        int32_t kind;
        int32_t format;
        atom expected;
    };
    // Kind and format arrive as the raw integers of a record. In these rows, 1 goes with the
    // decimal format, 2 with hex, 4 with binary and 5 with exponent format, as the expected values
    // show. The older forms include twelve decimals, a trailing point, lower-case hex and exponent
    // letters, upper-case booleans, a semicolon in complex numbers, and commas in vectors and
    // matrices.
    const Row rows[] = {
        {"0.333333333333", atom::DOUBLE, 1, atom(0.333333333333)},
        {"2", atom::DOUBLE, 1, atom(2.0)},
        {"0.", atom::DOUBLE, 1, atom(0.0)},
        {"1.234567E6", atom::DOUBLE, 5, atom(1234567.0, atom::FORMAT_EXP)},
        {"2.5e-3", atom::DOUBLE, 5, atom(0.0025, atom::FORMAT_EXP)},
        {"#hff", atom::INT, 2, atom(int32_t{255}, atom::FORMAT_HEX)},
        {"#b101", atom::INT, 4, atom(int32_t{5}, atom::FORMAT_BIN)},
        {"-17", atom::INT, 1, atom(int32_t{-17})},
        {"TRUE", atom::BOOL, 1, atom(true)},
        {"False", atom::BOOL, 1, atom(false)},
        {"(1,2i)", atom::COMPLEX, 1, atom(1.0, 2.0, atom::FORMAT_DEC)},
        {"(1.5E3;2E0)", atom::COMPLEX, 5, atom(1500.0, 2.0, atom::FORMAT_EXP)},
        {"[1, 2.5]", atom::VECTOR, 1, atom(CVector{1.0, 2.5})},
        {"[1,(2,3i)]", atom::VECTOR, 1, atom(CVector{Complex(1, 0), Complex(2, 3)})},
        {"[[1 2][3 4]]", atom::MATRIX, 1, atom(Matrix2x2(1, 2, 3, 4))},
        {"[[1,2],[3,4]]", atom::MATRIX, 1, atom(Matrix2x2(1, 2, 3, 4))},
        {"9.810000000000_m/s^2", atom::MEASURE, 1, atom(measure(9.81, "m/s^2"))},
        {"1.5E3_m", atom::MEASURE, 5,
         atom(measure(1500.0, unitexpr::Parse("m"), true), atom::FORMAT_EXP)},
        {"\"abc\"", atom::STRING, 1, atom::MakeText(atom::STRING, "abc")},
        {"x+1", atom::EXPRSS, 1, atom::MakeText(atom::EXPRSS, "x+1")},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(SameValue(row.expected, ValueFromRecordText(row.text, row.kind, row.format)))
            << row.text;
    }
}

// Text that fits no form reads as the kind's zero; unknown kinds read as an RPN word would;
// nothing crashes on absurd sizes.
TEST(ValueRecordText, MalformedTextReadsAsTheKindsZero) {
    struct Row {
        const char* text;
        int32_t kind;
        int32_t format;
        atom expected;
    };
    // A complex number with a bad part, an unclosed vector or a ragged matrix falls back to that
    // kind's zero or empty value, still in the record's format. An unknown kind reads the text as
    // a free-form word, and the result can be a double or a complex number.
    const Row rows[] = {
        {"abc", atom::DOUBLE, 1, atom(0.0)},
        {"", atom::DOUBLE, 5, atom(0.0, atom::FORMAT_EXP)},
        {"1E", atom::DOUBLE, 5, atom(0.0, atom::FORMAT_EXP)},
        {"12x", atom::INT, 1, atom(int32_t{0})},
        {"(1,x)", atom::COMPLEX, 1, atom(0.0, 0.0, atom::FORMAT_DEC)},
        {"[1 2", atom::VECTOR, 1, atom(CVector())},
        {"[[1 2][3]]", atom::MATRIX, 1, atom(CMatrix())},
        {"", atom::UNKNOWN, 0, atom()},
        {"2.5", 99, 1, atom(2.5)},
        {"(1,2i)", 99, 1, atom(1.0, 2.0, atom::FORMAT_DEC)},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(SameValue(row.expected, ValueFromRecordText(row.text, row.kind, row.format)))
            << row.text;
    }
    // A record's format outside the display formats leaves the reader's own.
    EXPECT_EQ(ValueFromRecordText("2", atom::DOUBLE, 77).GetFormat(), atom::FORMAT_DEC);
    // A huge exponent saturates instead of failing.
    EXPECT_EQ(ValueFromRecordText("1E999999999999", atom::DOUBLE, 5).ToDouble(), kInf);
}

TEST(ValueRecordText, RealRegistersReadBackExactly) {
    // These cover zero of both signs, a value that twelve decimals would round, a large magnitude,
    // the smallest subnormal, and a sum whose shortest exact text needs 17 digits.
    const double values[] = {0.0, -0.0, 1e-7, 123456.789, -1e300, 5e-324, 0.1 + 0.2};
    for (const double x : values) {
        EXPECT_TRUE(SameDouble(x, RealFromRecordText(RealRecordText(x).view())))
            << RealRecordText(x);
    }
    // Real registers use the same positional text, so 1e-7 is written without an exponent.
    EXPECT_EQ(RealRecordText(1e-7), "0.0000001");
    // Older files: twelve decimals, padding, exponent text.
    EXPECT_EQ(RealFromRecordText("1000.500000000000"), 1000.5);
    // Surrounding blanks are skipped, and text that is no number reads as 0.
    EXPECT_EQ(RealFromRecordText("  12.5 "), 12.5);
    EXPECT_EQ(RealFromRecordText("1.5E3"), 1500.0);
    EXPECT_EQ(RealFromRecordText("junk"), 0.0);
}

}  // namespace
