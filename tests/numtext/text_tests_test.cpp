/*
 * Runs each numtext form predicate over rows of text and expected verdicts, where every predicate
 * judges the whole text; Check reports the predicate's name and the text of any row that
 * disagrees.
 */
#include "numtext/text_tests.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace numtext;

struct TestRow {
    const char* text;
    bool expected;
};

// The name is passed beside the function pointer because the pointer alone cannot print which
// predicate failed.
void Check(bool (*test)(std::string_view), const char* name, std::initializer_list<TestRow> rows) {
    for (const auto& row : rows) {
        EXPECT_EQ(test(row.text), row.expected) << name << "(\"" << row.text << "\")";
    }
}

// A sign or a point alone still passes as decimal or integer text, but empty text never does;
// integers take a leading + or -, while decimals take only -.
TEST(TextTests, DecimalAndInteger) {
    Check(IsDecimalText, "IsDecimalText",
          {{"0", true},
           {"12.5", true},
           {"-3", true},
           {"-", true},
           {".", true},
           {"-.", true},
           {".5", true},
           {"5.", true},
           {"", false},
           {"1.2.3", false},
           {"+1", false},
           {"1-", false},
           {"--1", false},
           {"1e5", false},
           {" 1", false},
           {"1,5", false}});
    Check(IsIntegerText, "IsIntegerText",
          {{"0", true},
           {"-12", true},
           {"+7", true},
           {"-", true},
           {"+", true},
           {"", false},
           {"1.0", false},
           {"1+", false},
           {"+-1", false}});
}

// The first E splits the text into a decimal part and an integer part, both non-empty, so ".e-"
// passes because "." and "-" each pass alone.
TEST(TextTests, Exponent) {
    Check(IsExponentText, "IsExponentText",
          {{"1e5", true},
           {"1.5E3", true},
           {"-2.5e-4", true},
           {"1e+3", true},
           {".e-", true},
           {"e5", false},    // E first
           {"1e", false},    // E last
           {"1e5e", false},  // the first E decides; "5e" is no integer
           {"1.2.3e4", false},
           {"1e2.5", false},
           {"1x5", false}});
}

TEST(TextTests, BasedForms) {
    Check(IsHexText, "IsHexText",
          {{"#hff", true},
           {"#HFF", true},
           {"#h0aF9", true},
           {"#h", false},
           {"#hg", false},
           {"hff", false},
           {"#xff", false}});
    Check(IsOctalText, "IsOctalText",
          {{"#o17", true}, {"#O0", true}, {"#o8", false}, {"#o", false}, {"#h17", false}});
    // Based forms need '#', the base letter in either case and at least one digit of that base,
    // with nothing after them.
    Check(IsBinaryText, "IsBinaryText",
          {{"#b101", true}, {"#B0", true}, {"#b2", false}, {"#b", false}, {"#b1 ", false}});
}

// Each part may be decimal or exponent text, and the imaginary part may end in i; with that i
// removed it must still be non-empty, and a third part or a space makes the text fail.
TEST(TextTests, Complex) {
    Check(IsComplexText, "IsComplexText",
          {{"(1;2i)", true},
           {"(1,2i)", true},
           {"(1;2)", true},
           {"(1.5,-0.5i)", true},
           {"(1e3;2E-2i)", true},
           {"(-.;.)", true},
           {"(1;2", false},
           {"1;2i)", false},
           {"(1;)", false},   // 4 characters
           {"(1;i)", false},  // the imaginary part is empty
           {"(1 2i)", false},
           {"(1;2;3)", false},
           {"(a;2i)", false},
           {"(1,2;3i)", false}});
}

TEST(TextTests, QuotedSymbolVectorMatrixMeasure) {
    Check(IsStringText, "IsStringText",
          {{"\"abc\"", true}, {"\"\"", true}, {"\"", false}, {"\"abc", false}, {"'a'", false}});
    Check(IsExpressionText, "IsExpressionText",
          {{"'x+1'", true}, {"''", true}, {"'", false}, {"x+1'", false}});
    // IsSymbolText accepts letters only, and it accepts empty text.
    Check(IsSymbolText, "IsSymbolText",
          {{"Pi", true}, {"abcXYZ", true}, {"", true}, {"x1", false}, {"a_b", false}});
    Check(IsVectorText, "IsVectorText",
          {{"[1 2]", true},
           {"[1]", true},
           {"[]", false},
           {"[[1 2]]", false},
           {"[1 2", false},
           {"[1]]", false}});
    Check(IsMatrixText, "IsMatrixText",
          {{"[[1 2][3 4]]", true}, {"[[1]]", true}, {"[[]]", false}, {"[1 2]", false}});
    // A measure is an optional number, an underscore and a non-empty unit; "1_m_s" passing shows
    // that the unit may itself hold an underscore.
    Check(IsMeasureText, "IsMeasureText",
          {{"1_m", true},
           {"_m", true},
           {"2.5e3_kg*m/s^2", true},
           {"-.5_in", true},
           {"1_", false},
           {"_", false},
           {"abc_m", false},
           {"1m", false},
           {"1_m_s", true}});
}

}  // namespace
