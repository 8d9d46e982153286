// Unit expressions: parsing unit text, printing it, dimension vectors and the power limit.
#include "units/unit_expr.h"

#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <vector>

namespace {

// The expected terms are in stored order, which is their order of first appearance in the text,
// not printed order. The dimension lists m, kg, s, A, K and mol, then two more exponents.
struct ParseRow {
    const char* text;
    const char* printed;
    std::vector<UnitTerm> terms;
    DimVector dimension;
};

// Codes as the rows use them: 109 m, 114 km, 209 kg, 301 s, 303 h, 601 A. A power beyond 9999
// drops its whole factor. A factor that would push an existing term past 9999 is dropped too, so
// m^9999*m stays m^9999.
const ParseRow kParseRows[] = {
    {"kg*m^2/A*s^3",
     "kg*m^2/A*s^3",
     {{209, 1}, {109, 2}, {601, -1}, {301, -3}},
     {2, 1, -3, -1, 0, 0, 0, 0}},
    {"1/s", "1/s", {{301, -1}}, {0, 0, -1, 0, 0, 0, 0, 0}},
    {"/s", "1/s", {{301, -1}}, {0, 0, -1, 0, 0, 0, 0, 0}},
    {"m^2", "m^2", {{109, 2}}, {2, 0, 0, 0, 0, 0, 0, 0}},
    {"kg/m*s^2", "kg/m*s^2", {{209, 1}, {109, -1}, {301, -2}}, {-1, 1, -2, 0, 0, 0, 0, 0}},
    {"km/h", "km/h", {{114, 1}, {303, -1}}, {1, 0, -1, 0, 0, 0, 0, 0}},
    // Repeated and cancelling terms.
    {"m*m", "m^2", {{109, 2}}, {2, 0, 0, 0, 0, 0, 0, 0}},
    {"m*s/m", "s", {{301, 1}}, {0, 0, 1, 0, 0, 0, 0, 0}},
    {"m/m", "", {}, {}},
    {"m^2/m^2*s", "1/s", {{301, -1}}, {0, 0, -1, 0, 0, 0, 0, 0}},
    {"s*m/s", "m", {{109, 1}}, {1, 0, 0, 0, 0, 0, 0, 0}},
    // Unknown symbols (and the numerator "1") are skipped.
    {"kg*foo", "kg", {{209, 1}}, {0, 1, 0, 0, 0, 0, 0, 0}},
    {"foo/qux", "", {}, {}},
    {"k", "", {}, {}},
    {"1", "", {}, {}},
    {"", "", {}, {}},
    {"m**s", "m*s", {{109, 1}, {301, 1}}, {1, 0, 1, 0, 0, 0, 0, 0}},
    // Exponents: missing or malformed counts as 1; signed; zero adds nothing.
    {"m^", "m", {{109, 1}}, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"m^x", "m", {{109, 1}}, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"m^2.5", "m", {{109, 1}}, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"m^-2", "1/m^2", {{109, -2}}, {-2, 0, 0, 0, 0, 0, 0, 0}},
    {"s^-1*m", "m/s", {{301, -1}, {109, 1}}, {1, 0, -1, 0, 0, 0, 0, 0}},
    {"m/s^-1", "m*s", {{109, 1}, {301, 1}}, {1, 0, 1, 0, 0, 0, 0, 0}},
    {"m^0*s", "s", {{301, 1}}, {0, 0, 1, 0, 0, 0, 0, 0}},
    // A further "/" in the denominator separates factors too.
    {"kg/m/s", "kg/m*s", {{209, 1}, {109, -1}, {301, -1}}, {-1, 1, -1, 0, 0, 0, 0, 0}},
    // Spaces around factors are tolerated.
    {" kg * m ^ 2 ", "kg*m^2", {{209, 1}, {109, 2}}, {2, 1, 0, 0, 0, 0, 0, 0}},
    // Symbols are case-sensitive.
    {"C*c", "C*c", {{2007, 1}, {1403, 1}}, {1, 0, 0, 1, 0, 0, 0, 0}},
    {"Pa*P*a", "Pa*P*a", {{1301, 1}, {2006, 1}, {402, 1}}, {0, 2, -3, 0, 0, 0, 0, 0}},
    // The degree sign is one byte.
    {"J/\xB0K", "J/\xB0K", {{1101, 1}, {701, -1}}, {2, 1, -2, 0, -1, 0, 0, 0}},
    {"\xB0"
     "C",
     "\xB0"
     "C",
     {{702, 1}},
     {0, 0, 0, 0, 1, 0, 0, 0}},
    // Aliases read as their units and print with the table's symbols.
    {"K", "\xB0K", {{701, 1}}, {0, 0, 0, 0, 1, 0, 0, 0}},
    {"J/mol*K", "J/mol*\xB0K", {{1101, 1}, {801, -1}, {701, -1}}, {2, 1, -2, 0, -1, -1, 0, 0}},
    {"degK*degC/degF",
     "\xB0K*\xB0"
     "C/\xB0"
     "F",
     {{701, 1}, {702, 1}, {703, -1}},
     {0, 0, 0, 0, 1, 0, 0, 0}},
    // Powers beyond the limit are refused factor by factor.
    {"m^9999", "m^9999", {{109, 9999}}, {9999, 0, 0, 0, 0, 0, 0, 0}},
    {"m^10000*s", "s", {{301, 1}}, {0, 0, 1, 0, 0, 0, 0, 0}},
    {"m^99999999999999999999", "", {}, {}},
    {"m^9999*m", "m^9999", {{109, 9999}}, {9999, 0, 0, 0, 0, 0, 0, 0}},
    {"m^9999/m", "m^9998", {{109, 9998}}, {9998, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(UnitExprParse, Rows) {
    for (const ParseRow& row : kParseRows) {
        SCOPED_TRACE(row.text);
        const unitexpr unit = unitexpr::Parse(row.text);
        EXPECT_EQ(unit.Terms(), row.terms);
        EXPECT_EQ(unit.Dimension(), row.dimension);
        EXPECT_EQ(unit.ToText(), row.printed);
        // IsEmpty follows the terms alone; m/m yields no terms and a zero dimension.
        EXPECT_EQ(unit.IsEmpty(), row.terms.empty());
        // The printed text parses back to the same unit.
        EXPECT_EQ(unitexpr::Parse(unit.ToText().view()), unit);
    }
}

// The first unknown symbol, split as Parse splits the text, by its place in the text.
TEST(UnitExprParse, FindsTheFirstUnknownSymbol) {
    // Offsets and lengths count bytes in the text. An exponent is not part of the symbol, so Km^2
    // gives length 2. An empty factor, as after a trailing '*' or in an empty string, is reported
    // with length 0.
    const struct {
        const char* text;
        bool found;
        std::size_t offset;
        std::size_t length;
    } rows[] = {
        {"kg*m^2/A*s^3", false, 0, 0},
        {"1/s", false, 0, 0},  // the numerator 1 is no symbol
        {"/s", false, 0, 0},   // nor is an empty numerator
        {"J/K", false, 0, 0},  // aliases are known
        {"foo", true, 0, 3},
        {"kg*foo/s", true, 3, 3},
        {"m/s*bar^2*qux", true, 10, 3},  // bar is the pressure unit
        {"m/sec*qux", true, 2, 3},       // the first unknown only
        {"Km^2", true, 0, 2},
        {"1", true, 0, 1},  // a 1 without a denominator is no unit
        {"", true, 0, 0},
        {"m*", true, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The outputs start at 99, so a found row shows they were set; on not found they are not
        // checked.
        std::size_t offset = 99;
        std::size_t length = 99;
        EXPECT_EQ(unitexpr::FindUnknownSymbol(row.text, offset, length), row.found);
        if (row.found) {
            EXPECT_EQ(offset, row.offset);
            EXPECT_EQ(length, row.length);
        }
    }
}

// Positive powers print first in term order, then '/' and the negative ones joined by '*', also in
// term order. With no positive term the numerator is 1, as in 1/s^2*m.
TEST(UnitExprText, PrintsPositivePowersFirstThenTheDenominator) {
    struct Row {
        std::vector<UnitTerm> terms;
        const char* text;
    };
    const Row rows[] = {
        {{}, ""},
        {{{301, -1}, {109, 1}}, "m/s"},
        {{{301, -2}, {109, -1}}, "1/s^2*m"},
        {{{209, 1}, {301, -2}, {109, 3}}, "kg*m^3/s^2"},
        {{{601, 12}}, "A^12"},
        {{{601, -12}}, "1/A^12"},
    };
    for (const Row& row : rows) {
        unitexpr unit;
        for (const UnitTerm& term : row.terms)
            ASSERT_TRUE(unit.AddTerm(term.code, term.power));
        EXPECT_EQ(unit.ToText(), row.text);
    }
}

// In the conversion tests lx is cd*sr/m^2, so its steradian exponent keeps it apart from cd/m^2,
// while sb has none.
TEST(UnitExprDimension, SameDimensionCompares) {
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    const Row rows[] = {
        {"kg/m*s^2", "Pa", true},
        {"N", "J", false},
        {"J", "N*m", true},
        {"W*s", "J", true},
        {"Hz", "1/s", true},
        {"\xB0"
         "C",
         "\xB0"
         "F",
         true},
        {"lx", "cd/m^2", false},
        {"sb", "cd/m^2", true},
        {"", "m/m", true},
        {"", "m", false},
        {"km/h", "mph", true},
        {"ohm", "V/A", true},
        {"F", "C/V", true},
        {"S", "1/ohm", true},
        {"m", "m^2", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SameDimension(unitexpr::Parse(row.a), unitexpr::Parse(row.b)), row.same)
            << row.a << " vs " << row.b;
    }
}

// Equality ignores term order, including a power negated as kg^-1 inside a denominator.
TEST(UnitExprEquality, SameTermsInAnyOrder) {
    EXPECT_EQ(unitexpr::Parse("kg*m"), unitexpr::Parse("m*kg"));
    EXPECT_EQ(unitexpr::Parse("kg/s*m"), unitexpr::Parse("1/m*s*kg^-1"));
    EXPECT_FALSE(unitexpr::Parse("kg*m") == unitexpr::Parse("kg*m^2"));
    EXPECT_FALSE(unitexpr::Parse("kg*m") == unitexpr::Parse("kg"));
    EXPECT_FALSE(unitexpr::Parse("N") == unitexpr::Parse("kg*m/s^2"));  // same dimension only
}

TEST(UnitExprEdit, AddMergeAndScaleKeepTheInvariants) {
    unitexpr unit;
    // Codes 9999 and 0 have no table row, so both are refused; a zero power is accepted without
    // adding a term.
    EXPECT_FALSE(unit.AddTerm(9999, 1));  // unknown code
    EXPECT_FALSE(unit.AddTerm(0, 1));
    EXPECT_TRUE(unit.AddTerm(109, 0));  // no-op
    EXPECT_TRUE(unit.IsEmpty());
    EXPECT_TRUE(unit.AddTerm(109, 3));
    EXPECT_TRUE(unit.AddTerm(301, -1));
    // IsBaseOnly holds while every term is a base unit; adding km ends it.
    EXPECT_TRUE(unit.IsBaseOnly());
    EXPECT_TRUE(unit.AddTerm(114, 1));
    EXPECT_FALSE(unit.IsBaseOnly());
    // The new km term goes after m^3 in stored order and is not merged with it, because it is a
    // distinct code.
    EXPECT_EQ(unit.ToText(), "m^3*km/s");

    unitexpr inverse = unit;
    // Scale(-1) negates each power; the dimension sums both length terms, 3 + 1 = 4, and negates
    // that to -4.
    ASSERT_TRUE(inverse.Scale(-1));
    EXPECT_EQ(inverse.ToText(), "s/m^3*km");
    EXPECT_EQ(inverse.Dimension(), (DimVector{-4, 0, 1, 0, 0, 0, 0, 0}));

    unitexpr product = unit;
    // Merging with +1 adds the other's powers term by term; every term cancels, so no terms remain
    // and the dimension is zero.
    ASSERT_TRUE(product.Merge(inverse, +1));
    EXPECT_TRUE(product.IsEmpty());
    EXPECT_EQ(product.Dimension(), DimVector{});

    unitexpr quotient = unit;
    // With -1 the powers are subtracted, which doubles each: m^3 becomes m^6 and s^-1 becomes
    // s^-2.
    ASSERT_TRUE(quotient.Merge(inverse, -1));
    EXPECT_EQ(quotient.ToText(), "m^6*km^2/s^2");

    unitexpr squared = unitexpr::Parse("kg/s");
    ASSERT_TRUE(squared.Scale(2));
    EXPECT_EQ(squared.ToText(), "kg^2/s^2");
    // Scaling by 0 removes every term; it does not keep terms with zero powers.
    ASSERT_TRUE(squared.Scale(0));
    EXPECT_TRUE(squared.IsEmpty());
    EXPECT_EQ(squared.Dimension(), DimVector{});

    unitexpr cleared = unitexpr::Parse("kg/s");
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared.Dimension(), DimVector{});
}

TEST(UnitExprEdit, PowersBeyondTheLimitAreRefusedAndLeaveTheUnitAsItWas) {
    unitexpr big = unitexpr::Parse("m^5000*s");
    const unitexpr before = big;
    // 5000 doubled is 10000, one past the limit, so the call fails and changes nothing, not even
    // the s term.
    EXPECT_FALSE(big.Scale(2));  // m^10000
    EXPECT_EQ(big, before);
    EXPECT_EQ(big.Dimension(), before.Dimension());
    // The merge would make m^10000 and s^2, yet neither term changes, so a merge is all or
    // nothing.
    EXPECT_FALSE(big.Merge(unitexpr::Parse("s*m^5000"), +1));
    EXPECT_EQ(big, before);
    EXPECT_FALSE(big.AddTerm(109, 5000));
    // The most negative int is refused as a power.
    EXPECT_FALSE(big.AddTerm(109, -2147483647 - 1));
    EXPECT_EQ(big, before);
    // 5000 + 4999 is exactly 9999, the largest power allowed.
    EXPECT_TRUE(big.Merge(unitexpr::Parse("m^4999"), +1));
    EXPECT_EQ(big.ToText(), "m^9999*s");
    // Repeated squaring, as x*x*x... would do, stops at the limit instead of overflowing.
    unitexpr unit = unitexpr::Parse("m*s");
    int doublings = 0;
    while (unit.Scale(2))
        ++doublings;
    EXPECT_EQ(doublings, 13);  // 2^13 = 8192, 2^14 would exceed 9999
    // Scaling the reached power 8192 by the most negative int is refused.
    EXPECT_FALSE(unit.Scale(-2147483647 - 1));
}

}  // namespace
