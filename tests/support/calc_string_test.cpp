/*
 * Tests pin down the calculator's string type and the numchars text helpers. They cover one-based
 * positions, where reads out of range give '\0' or empty text, and building strings by
 * concatenation and in-place editing. They also cover trimming and upper-casing, and conversion to
 * and from integers and reals.
 */
#include "support/calc_string.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/number_chars.h"

// Find returns a one-based position, or 0 when the text is absent. Starting at 6 skips the 'o' at
// 5 and finds the one at 8. An empty needle matches at Length()+1 (12), but a start of 13 gives 0.
TEST(CalcString, PositionsAreOneBasedAndOutOfRangeIsEmpty) {
    const CalcString s("Hello world");
    EXPECT_EQ(s.Length(), 11);
    EXPECT_EQ(s.At(1), 'H');
    EXPECT_EQ(s.At(11), 'd');
    EXPECT_EQ(s.At(0), '\0');
    EXPECT_EQ(s.At(12), '\0');
    EXPECT_EQ(s.Sub(7, 5), "world");
    EXPECT_EQ(s.Sub(7, 100), "world");  // cut at the end
    EXPECT_EQ(s.Sub(0, 3), "");
    EXPECT_EQ(s.Sub(12, 1), "");
    EXPECT_EQ(s.Sub(3, 0), "");
    EXPECT_EQ(s.Find("o"), 5);
    EXPECT_EQ(s.Find("o", 6), 8);
    EXPECT_EQ(s.Find("o", 9), 0);
    EXPECT_EQ(s.Find("xyz"), 0);
    EXPECT_EQ(s.Find("", 12), 12);
    EXPECT_EQ(s.Find("d", 13), 0);
}

TEST(CalcString, BuildsByConcatenationAndEditing) {
    CalcString s('a');
    s += "bc";
    s += CalcString("de");
    s += 'f';
    EXPECT_EQ(s, "abcdef");
    EXPECT_EQ("x" + s + "y", "xabcdefy");
    EXPECT_EQ(s + CalcString("!"), "abcdef!");
    // Insert at position 1 puts text before the first character, and a position past the end (100)
    // appends it, which gives "<abcdef>".
    s.Insert(1, "<");
    s.Insert(100, ">");
    EXPECT_EQ(s, "<abcdef>");
    // Delete(2, 3) removes three characters starting at position 2, so "<abcdef>" becomes "<def>".
    s.Delete(2, 3);
    EXPECT_EQ(s, "<def>");
    s.SetAt(1, '[');
    EXPECT_EQ(s, "[def>");
    EXPECT_FALSE(CalcString("abc") == CalcString("ABC"));  // equality is case-sensitive
}

TEST(CalcString, TrimsSpacesOnlyAndUpperCasesWesternLetters) {
    EXPECT_EQ(CalcString("  a b  ").Trimmed(), "a b");
    // Only spaces are trimmed, so the tabs remain.
    EXPECT_EQ(CalcString("\ta\t").Trimmed(), "\ta\t");
    EXPECT_EQ(CalcString("    ").Trimmed(), "");
    EXPECT_EQ(CalcString("abc xyz 1.5e").Upper(), "ABC XYZ 1.5E");
    // e acute to E acute; the degree sign and division sign stay.
    EXPECT_EQ(CalcString("\xE9\xB0\xF7").Upper(), "\xC9\xB0\xF7");
}

TEST(CalcString, ConvertsIntegers) {
    struct Row {
        const char* text;
        bool integer;
        int32_t value;
    };
    const Row rows[] = {
        {"0", true, 0},
        {"-42", true, -42},
        {"123", true, 123},
        {"", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"1.0", false, 0},
        {"abc", false, 0},
        {"99999999999", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
    };
    // Each row checks IsInteger and ToInteger together. Text that is not an integer converts to 0,
    // and that includes a leading '+' or space. A digit string too large for 32 bits still counts
    // as an integer and clamps to INT32_MAX, while INT32_MIN is reached exactly.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(CalcString(r.text).IsInteger(), r.integer);
        EXPECT_EQ(CalcString(r.text).ToInteger(), r.value);
    }
    EXPECT_EQ(CalcString::FromInteger(-1234567890123LL), "-1234567890123");
}

TEST(CalcString, ConvertsReals) {
    // ToReal skips leading spaces, accepts a leading '+' or a bare '.', and stops at the first
    // character that cannot continue the number. Text with no number gives 0, overflow gives
    // infinity, and underflow gives 0.
    EXPECT_DOUBLE_EQ(CalcString("  2.5e3xyz").ToReal(), 2500.0);
    EXPECT_DOUBLE_EQ(CalcString("-.5").ToReal(), -0.5);
    EXPECT_DOUBLE_EQ(CalcString("+7").ToReal(), 7.0);
    EXPECT_EQ(CalcString("abc").ToReal(), 0.0);
    EXPECT_TRUE(std::isinf(CalcString("1e999").ToReal()));
    EXPECT_EQ(CalcString("1e-999").ToReal(), 0.0);

    struct Row {
        double value;
        const char* text;
    };
    // FromReal drops a zero fraction, as in "2" and "100", but writes zero itself as "0.". Small
    // values are written in full positional form, with no exponent.
    const Row rows[] = {
        {0.0, "0."},
        {1.5, "1.5"},
        {2.0, "2"},
        {-3.25, "-3.25"},
        {100.0, "100"},
        {1e-10, "0.0000000001"},
        {-1234.0625, "-1234.0625"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CalcString::FromReal(r.value), r.text) << r.value;
    }
}

TEST(NumberChars, MatchesPrintfForms) {
    EXPECT_EQ(numchars::Fixed(1.0 / 3.0, 5), "0.33333");
    EXPECT_EQ(numchars::Fixed(2.5, 0), "2");  // round half to even, as printf
    EXPECT_EQ(numchars::Scientific(12345.678, 3), "1.235e+04");
    EXPECT_EQ(numchars::Scientific(1e-300, 2), "1.00e-300");
    EXPECT_EQ(numchars::General(0.0001, 6), "0.0001");
    EXPECT_EQ(numchars::General(1e20, 6), "1e+20");
    double v = 0;
    // ParseReal returns how many characters it consumed: 6 for "12.5e2", which leaves the 'x'. It
    // returns 0 when no number starts the text, as with a lone "-".
    EXPECT_EQ(numchars::ParseReal("12.5e2x", v), 6u);
    EXPECT_EQ(v, 1250.0);
    EXPECT_EQ(numchars::ParseReal("x", v), 0u);
    EXPECT_EQ(numchars::ParseReal("-", v), 0u);
    // Out of range: 0 when the number is tiny, HUGE_VAL when it is huge, whatever the
    // exponent's sign says.
    const std::string zeros(400, '0');
    // The consumed count is "0." plus 400 zeros plus the final "1", that is 400 + 3.
    EXPECT_EQ(numchars::ParseReal(("0." + zeros + "1").c_str(), v), zeros.size() + 3);
    EXPECT_EQ(v, 0.0);
    numchars::ParseReal(("1" + zeros + "e-5").c_str(), v);
    EXPECT_EQ(v, HUGE_VAL);
    numchars::ParseReal("-1e99999999999999999999", v);
    EXPECT_EQ(v, -HUGE_VAL);
    numchars::ParseReal("1e-99999999999999999999", v);
    EXPECT_EQ(v, 0.0);
}
