/*
 * Checks how free text becomes a value: which kind and format each written form yields, the
 * numbers it holds, and that printed doubles read back exactly as the standard parser reads the
 * same text.
 */
#include "values/value_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueFromText, TriesEachFormInOrder) {
    struct Row {
        const char* text;
        atom::Kind kind;
        uint8_t format;
        const char* printed;  // at precision 6
    };
    // A leading # with a base letter and digits gives an integer, and parentheses give a complex
    // number. Quotes and brackets give strings, expressions and vectors, and an underscore gives a
    // measure. Pi becomes a symbol, while x1, 2+x and incomplete forms such as 1e or #h become
    // expressions. A measure with no number before the underscore gets 1, and a zero imaginary
    // part collapses to a double.
    const Row rows[] = {
        {"2.5", atom::DOUBLE, 1, "2.5"},
        {"-.5", atom::DOUBLE, 1, "-0.5"},
        {"-", atom::DOUBLE, 1, "0."},  // decimal text by the letter of the test
        {"1.5e3", atom::DOUBLE, 5, "1.5E3"},
        {"2E-4", atom::DOUBLE, 5, "2E-4"},
        {"#hff", atom::INT, 2, "#hFF"},
        {"#o17", atom::INT, 3, "#o17"},
        {"#b101", atom::INT, 4, "#b101"},
        {"(1;2i)", atom::COMPLEX, 1, "(1,2i)"},
        {"(1,-2)", atom::COMPLEX, 1, "(1,-2i)"},
        {"(3;0i)", atom::DOUBLE, 1, "3"},  // a zero imaginary part gives a double
        {"\"hi there\"", atom::STRING, 1, "\"hi there\""},
        {"'x+1'", atom::EXPRSS, 1, "x+1"},
        {"Pi", atom::SYMBOL, 1, "Pi"},
        {"[1 2 3]", atom::VECTOR, 1, "[1 2 3]"},
        {"[(1,2i) 3]", atom::VECTOR, 1, "[(1,2i) 3]"},
        {"2_m/s", atom::MEASURE, 1, "2_m/s"},
        {"1.5e3_m", atom::MEASURE, 1, "1.5E3_m"},
        {"_kg", atom::MEASURE, 1, "1_kg"},
        {"2+x", atom::EXPRSS, 1, "2+x"},
        {"[[1 2][3 4]]", atom::EXPRSS, 1, "[[1 2][3 4]]"},  // matrices are not read here
        {"\"", atom::EXPRSS, 1, "\""},                      // a lone quote is no string
        {"x1", atom::EXPRSS, 1, "x1"},
        {"1e", atom::EXPRSS, 1, "1e"},
        {"#h", atom::EXPRSS, 1, "#h"},
        {"", atom::SYMBOL, 1, ""},
    };
    // Every row must give a valid value, including the rows that fall back to an expression.
    for (const auto& row : rows) {
        const atom cell = ValueFromText(row.text);
        EXPECT_EQ(cell.GetKind(), row.kind) << row.text;
        EXPECT_EQ(cell.GetFormat(), row.format) << row.text;
        EXPECT_TRUE(cell.IsValid()) << row.text;
        EXPECT_EQ(cell.Print(6), row.printed) << row.text;
    }
}

TEST(ValueFromText, ValuesOfTheSpecialRows) {
    EXPECT_EQ(ValueFromText("1.5e3").ToDouble(), 1500.0);
    EXPECT_EQ(ValueFromText("#hff").ToInt(), 255);
    // Eight hex digits wrap into the 32-bit integer, so FFFFFFFF reads as -1.
    EXPECT_EQ(ValueFromText("#hFFFFFFFF").ToInt(), -1);
    EXPECT_EQ(ValueFromText("(1;2i)").ToComplex(), Complex(1, 2));
    EXPECT_EQ(ValueFromText("12.5").ToDouble(), 12.5);
    // A null pointer gives an unknown, null value rather than failing.
    const atom none = ValueFromText(static_cast<const char*>(nullptr));
    EXPECT_EQ(none.GetKind(), atom::UNKNOWN);
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(ValueFromText(CalcString("7")).ToDouble(), 7.0);
}

TEST(ValueFromText, PrintedDoublesReadBackExactly) {
    for (double x : {1.0 / 3.0, 123456.789, 2.718281828459045, 1e-7, 0.1 + 0.2}) {
        // Text printed at 17 digits must read back to exactly what std::stod gives for the same
        // text, and exponent-format text must keep its format.
        EXPECT_EQ(ValueFromText(atom(x).Print(17)).ToDouble(), std::stod(atom(x).Print(17).str()));
        EXPECT_EQ(ValueFromText(atom(x, atom::FORMAT_EXP).Print(20)).GetFormat(), atom::FORMAT_EXP);
    }
}

}  // namespace
