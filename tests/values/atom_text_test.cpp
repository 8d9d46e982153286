/*
 * Pins the exact text that Print gives for each kind and format, for matrices, and for long
 * values, which are never truncated.
 */
#include <gtest/gtest.h>

#include <string>

#include "values/atom.h"

namespace {

TEST(AtomPrint, EachKindByItsRule) {
    struct Row {
        atom cell;
        int precision;
        const char* text;
    };
    // Negative integers print as #b0 and #o0 in binary and octal, but hex shows the 32-bit two's
    // complement, so -5 is #hFFFFFFFB; a whole double keeps a trailing point, and exponent form
    // writes mantissa E exponent with no plus sign.
    const Row rows[] = {
        {atom(int32_t{-5}), 6, "-5"},
        {atom(int32_t{-5}, atom::FORMAT_BIN), 6, "#b0"},
        {atom(int32_t{-5}, atom::FORMAT_OCT), 6, "#o0"},
        {atom(int32_t{-5}, atom::FORMAT_HEX), 6, "#hFFFFFFFB"},
        {atom(int32_t{-1}, atom::FORMAT_HEX), 6, "#hFFFFFFFF"},
        {atom(int32_t{255}, atom::FORMAT_HEX), 6, "#hFF"},
        {atom(int32_t{10}, atom::FORMAT_BIN), 6, "#b1010"},
        {atom(int32_t{8}, atom::FORMAT_OCT), 6, "#o10"},
        {atom(int32_t{42}, atom::FORMAT_EXP), 6, "42"},  // any other format is decimal
        {atom(true), 6, "True"},
        {atom(false), 6, "False"},
        {atom(0.0), 6, "0."},
        {atom(2.0 / 3.0), 4, "0.6667"},
        {atom(2.0 / 3.0), -1, "0.666667"},  // negative precision means 6
        {atom(1234567.0, atom::FORMAT_EXP), 6, "1.234567E6"},
        {atom(1.0, 2.0, atom::FORMAT_DEC), 6, "(1,2i)"},
        {atom(1.5, -0.5, atom::FORMAT_DEC), 6, "(1.5,-0.5i)"},
        {atom(1500.0, 2.0, atom::FORMAT_EXP), 6, "(1.5E3,2E0i)"},
        {atom(Complex(2.5, 0.0)), 6, "2.5"},  // a real complex prints as a double
        {atom(Complex(2500, 0.0), atom::FORMAT_EXP), 6, "2.5E3"},
        {atom(CVector{1.0, 2.5}), 6, "[1 2.5]"},
        {atom(CVector()), 6, "[]"},
        {atom(measure(9.81, "m/s^2")), 6, "9.81_m/s^2"},
        {atom(measure(1500.0, "m"), atom::FORMAT_EXP), 6, "1.5E3_m"},
        {atom("\"abc\""), 6, "\"abc\""},
        {atom("'x+1'"), 6, "x+1"},
        {atom("Pi"), 6, "Pi"},
        {atom(), 6, "NULL"},
        {atom("x1"), 6, "NULL"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.cell.Print(row.precision), row.text) << row.cell.GetKindName();
    }
}

TEST(AtomPrint, MatrixPrintsAsRowsInBrackets) {
    CMatrix m(2, 2);
    m.Set(0, 0, 1);
    m.Set(0, 1, 2);
    m.Set(1, 0, Complex(3, 1));
    m.Set(1, 1, 4);
    // Each row is bracketed with its elements space-separated, and nothing separates the rows.
    EXPECT_EQ(atom(m).Print(6), "[[1 2][(3,1i) 4]]");
}

TEST(AtomPrint, LongTextsPrintWhole) {
    const std::string longText(5000, 'a');
    atom s = atom::MakeText(atom::STRING, longText);
    // The length is 5000 characters plus the two quotes.
    EXPECT_EQ(s.Print(6).Length(), 5002);
    std::vector<double> many(2000, 1.25);
    const atom v(CVector(many.data(), static_cast<int>(many.size())));
    // Each 1.25 takes 4 characters, with 1999 single spaces between the 2000 elements and the two
    // brackets around them.
    EXPECT_EQ(v.Print(6).Length(), 2 + 2000 * 4 + 1999);
}

}  // namespace
