/*
 * Exercises atom as a value cell: kind numbering and names, construction from typed values and
 * from text, copy and move rules, naming and clearing, kind predicates and numeric conversions.
 * Most tests are table-driven and stream the failing atom into the message. One cross-check ties
 * KindName to sample cells, so a named kind with no sample cell makes it fail.
 */
#include "values/atom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(AtomKinds, NamesByKindNumber) {
    // Kind numbers are sparse: 0 to 8, 16, 17 and 32 have names, other values up to 33 give an
    // empty name, and anything negative or from 34 up gives "?".
    const std::vector<std::pair<int32_t, std::string>> rows = {
        {0, "UNKNOWN"}, {1, "INT"},      {2, "BOOL"},
        {3, "DOUBLE"},  {4, "EXPONENT"}, {5, "MEASURE"},
        {6, "COMPLEX"}, {7, "VECTOR"},   {8, "MATRIX"},
        {9, ""},        {15, ""},        {16, "STRING"},
        {17, "EXPRSS"}, {18, ""},        {31, ""},
        {32, "SYMBOL"}, {33, ""},        {34, "?"},
        {35, "?"},      {-1, "?"},       {std::numeric_limits<int32_t>::max(), "?"},
    };
    for (const auto& [kind, name] : rows)
        EXPECT_EQ(atom::KindName(kind), name) << kind;
    EXPECT_STREQ(atom(1.5).GetKindName(), "DOUBLE");
}

// The kind table against cells of every kind: each named kind prints and keeps its record,
// and a cell of every named kind is among the samples (EXPONENT only names a display form).
TEST(AtomKinds, EveryNamedKindPrintsAndKeepsItsRecord) {
    // There is one sample per named kind except EXPONENT, which no cell carries; text kinds are
    // built with MakeText so the kind is set directly.
    const atom samples[] = {
        atom(),
        atom(int32_t{1}),
        atom(true),
        atom(2.5),
        atom(measure(1.0, "m")),
        atom(Complex(1.0, 2.0)),
        atom(CVector{1.0}),
        atom(CMatrix(1, 1)),
        atom::MakeText(atom::STRING, "s"),
        atom::MakeText(atom::EXPRSS, "x+1"),
        atom::MakeText(atom::SYMBOL, "x"),
    };
    std::set<int32_t> covered;
    for (const atom& cell : samples) {
        SCOPED_TRACE(cell.GetKindName());
        covered.insert(cell.GetKind());
        // Among these samples only the null cell prints as NULL.
        EXPECT_EQ(cell.Print(6) == "NULL", cell.GetKind() == atom::UNKNOWN);
        ByteWriter out;
        ASSERT_TRUE(cell.Write(out));
        ByteReader in(out.Bytes());
        atom back;
        ASSERT_TRUE(back.Read(in));
        EXPECT_TRUE(back.Identical(cell));
    }
    // The scan runs past both ends of the table, so a named kind outside the expected range is
    // caught too.
    for (int32_t kind = -1; kind <= 40; ++kind) {
        const std::string name = atom::KindName(kind);
        const bool named = !name.empty() && name != "?";
        EXPECT_EQ(named, covered.count(kind) == 1 || kind == atom::EXPONENT) << kind;
    }
}

TEST(AtomConstruction, TypedConstructorsSetKindFormatAndValidity) {
    struct Row {
        atom cell;
        atom::Kind kind;
        uint8_t format;
        bool valid;
    };
    // Typed constructors default to format 1, FORMAT_DEC as the complex row shows; only the empty
    // atom has format 0 and is invalid.
    const Row rows[] = {
        {atom(), atom::UNKNOWN, 0, false},
        {atom(int32_t{7}, atom::FORMAT_HEX), atom::INT, 2, true},
        {atom(true), atom::BOOL, 1, true},
        {atom(2.5, atom::FORMAT_EXP), atom::DOUBLE, 5, true},
        {atom(1.0, 2.0, atom::FORMAT_DEC), atom::COMPLEX, 1, true},
        {atom(Complex(1, -1), atom::FORMAT_EXP), atom::COMPLEX, 5, true},
        {atom(CVector{1.0, 2.0}), atom::VECTOR, 1, true},
        {atom(CMatrix(2, 3)), atom::MATRIX, 1, true},
        {atom(measure(3.0, "m"), atom::FORMAT_EXP), atom::MEASURE, 5, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.cell.GetKind(), row.kind) << row.cell;
        EXPECT_EQ(row.cell.GetFormat(), row.format) << row.cell;
        EXPECT_EQ(row.cell.IsValid(), row.valid) << row.cell;
        EXPECT_FALSE(row.cell.HasName());
        EXPECT_EQ(row.cell.IsNull(), row.kind == atom::UNKNOWN) << row.cell;
    }
    // Construction does not collapse a complex with a zero imaginary part; AtomCopy covers when it
    // does.
    EXPECT_EQ(atom(Complex(2.5, 0)).GetKind(), atom::COMPLEX);  // kept until copied
}

TEST(AtomConstruction, TextIsClassifiedAsStringExpressionOrSymbol) {
    struct Row {
        const char* text;
        atom::Kind kind;
        bool valid;
        const char* payload;  // null: none
    };
    // Double quotes give STRING and single quotes EXPRSS, both stripped; letters alone give
    // SYMBOL; anything else, such as a digit or mismatched quotes, is UNKNOWN with no payload but
    // still format 1.
    const Row rows[] = {
        {"\"abc\"", atom::STRING, true, "abc"},
        {"\"\"", atom::STRING, true, ""},
        {"'x+1'", atom::EXPRSS, true, "x+1"},
        {"Pi", atom::SYMBOL, true, "Pi"},
        {"", atom::SYMBOL, true, ""},  // the empty text passes the letters test
        {"x1", atom::UNKNOWN, false, nullptr},
        {"\"", atom::UNKNOWN, false, nullptr},  // a lone quote is no quoted text
        {"'", atom::UNKNOWN, false, nullptr},
        {"12", atom::UNKNOWN, false, nullptr},  // numbers are never recognised here
        {"\"a'", atom::UNKNOWN, false, nullptr},
    };
    for (const auto& row : rows) {
        const atom cell(row.text);
        EXPECT_EQ(cell.GetKind(), row.kind) << row.text;
        EXPECT_EQ(cell.IsValid(), row.valid) << row.text;
        EXPECT_EQ(cell.GetFormat(), atom::FORMAT_DEC) << row.text;
        if (row.payload) {
            ASSERT_NE(cell.GetString(), nullptr) << row.text;
            EXPECT_STREQ(cell.GetString(), row.payload);
        } else {
            EXPECT_EQ(cell.GetString(), nullptr) << row.text;
        }
    }
    // A null pointer is accepted and yields an empty cell rather than a SYMBOL.
    const atom none(static_cast<const char*>(nullptr));
    EXPECT_EQ(none.GetKind(), atom::UNKNOWN);
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(atom(CalcString("\"hi\"")).GetKind(), atom::STRING);
}

TEST(AtomConstruction, MakeTextTakesTextKindsOnly) {
    EXPECT_STREQ(atom::MakeText(atom::EXPRSS, "a b").GetString(), "a b");
    // The view holds five bytes, but the stored text ends at the embedded NUL.
    EXPECT_STREQ(atom::MakeText(atom::SYMBOL, std::string_view("ab\0cd", 5)).GetString(), "ab");
    // A kind such as INT, which is not a text kind, gives an UNKNOWN cell.
    EXPECT_EQ(atom::MakeText(atom::INT, "5").GetKind(), atom::UNKNOWN);
}

TEST(AtomCopy, ComplexWithZeroImaginaryPartBecomesDouble) {
    // Both signed zeros count as zero, so a copy, copy assignment, move or move assignment of such
    // a complex yields a DOUBLE that keeps the real part and the format.
    for (double im : {0.0, -0.0}) {
        const atom z(Complex(2.5, im), atom::FORMAT_EXP);
        const atom copy(z);
        EXPECT_EQ(copy.GetKind(), atom::DOUBLE) << im;
        EXPECT_EQ(copy.ToDouble(), 2.5);
        EXPECT_EQ(copy.GetFormat(), atom::FORMAT_EXP);  // format copied
        atom assigned;
        assigned = z;
        EXPECT_EQ(assigned.GetKind(), atom::DOUBLE);
        atom source(Complex(1, im));
        atom moved(std::move(source));
        EXPECT_EQ(moved.GetKind(), atom::DOUBLE);  // moves follow the same rule
        atom target;
        target = atom(Complex(1, im));
        EXPECT_EQ(target.GetKind(), atom::DOUBLE);
    }
    // A nonzero imaginary part, however small, keeps the kind COMPLEX.
    const atom kept(atom(Complex(1, 1e-300)));
    EXPECT_EQ(kept.GetKind(), atom::COMPLEX);
}

TEST(AtomCopy, CopiesAreDeepAndCarryName) {
    atom original(CVector{1.0, 2.0, 3.0});
    original.SetName("v");
    atom copy(original);
    EXPECT_EQ(copy.GetName(), "v");
    // Different vector addresses show the payload was duplicated, not shared.
    EXPECT_NE(copy.GetVector(), original.GetVector());
    EXPECT_TRUE(copy.Identical(original));
    original = atom(int32_t{1});
    EXPECT_EQ(copy.GetVector()->Size(), 3);  // the copy kept its own payload

    // Constructing from an atom plus a CalcString names it; an atom plus a uint8_t sets the valid
    // byte, which does not stop the value from being read.
    const atom named(atom(2.0), CalcString("X"));
    EXPECT_EQ(named.GetName(), "X");
    const atom invalid(atom(2.0), uint8_t{0});
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.ToDouble(), 2.0);

    atom self(CVector{4.0});
    const atom& alias = self;
    self = alias;  // self-assignment keeps the value
    EXPECT_EQ(self.GetVector()->Size(), 1);
}

TEST(AtomOperations, ClearAndSetName) {
    atom cell(3.5, atom::FORMAT_EXP);
    cell.SetName("R");
    EXPECT_TRUE(cell.HasName());
    // An empty name and a null name both remove the name.
    cell.SetName("");
    EXPECT_FALSE(cell.HasName());
    cell.SetName("R");
    cell.SetName(nullptr);
    EXPECT_FALSE(cell.HasName());
    cell.SetName("R");
    cell.Clear();
    EXPECT_EQ(cell.GetKind(), atom::UNKNOWN);
    EXPECT_TRUE(cell.IsNull());
    EXPECT_FALSE(cell.HasName());
    EXPECT_EQ(cell.GetFormat(), atom::FORMAT_EXP);  // format and valid stay
    EXPECT_TRUE(cell.IsValid());
    // Empty() is a fresh cell, so its format is 0, unlike a cleared one.
    EXPECT_TRUE(atom::Empty().IsNull());
    EXPECT_EQ(atom::Empty().GetFormat(), 0);
}

TEST(AtomQueries, NumericScalarsAndSameKind) {
    // c is COMPLEX because it has two parts; x is a SYMBOL and e an EXPRSS.
    const atom i(int32_t{1}), b(true), d(1.0), c(1.0, 1.0, 1), s("\"s\""), x("x"), e("'e'");
    const atom v(CVector{1.0});
    EXPECT_TRUE(i.IsNumeric() && b.IsNumeric() && d.IsNumeric() && c.IsNumeric());
    EXPECT_FALSE(s.IsNumeric() || v.IsNumeric() || atom().IsNumeric());
    // SameKind groups INT, BOOL, DOUBLE and COMPLEX together but keeps each text kind and VECTOR
    // apart; two null cells match.
    EXPECT_TRUE(i.SameKind(c));
    EXPECT_TRUE(b.SameKind(d));
    EXPECT_TRUE(s.SameKind(atom("\"t\"")));
    EXPECT_FALSE(s.SameKind(x));
    EXPECT_FALSE(x.SameKind(e));
    EXPECT_FALSE(v.SameKind(d));
    EXPECT_TRUE(atom().SameKind(atom()));
    EXPECT_TRUE(x.IsSymbolic() && e.IsSymbolic() && !s.IsSymbolic());
    // IsReal is narrower than IsNumeric because BOOL and COMPLEX are excluded.
    EXPECT_TRUE(i.IsReal() && d.IsReal() && !b.IsReal() && !c.IsReal());
}

TEST(AtomConversions, ByKind) {
    struct Row {
        atom cell;
        int32_t asInt;
        double asDouble;
        bool asBool;
        Complex asComplex;
    };
    // ToInt truncates doubles toward zero and clamps them to the int32 range, so 1e300 gives
    // INT32_MAX; a complex converts by its real part but is true if either part is nonzero, as
    // with (0,1); strings, vectors, measures and null give zero and false.
    const Row rows[] = {
        {atom(true), 1, 1.0, true, {1, 0}},
        {atom(false), 0, 0.0, false, {0, 0}},
        {atom(int32_t{-7}), -7, -7.0, true, {-7, 0}},
        {atom(int32_t{0}), 0, 0.0, false, {0, 0}},
        {atom(-2.7), -2, -2.7, true, {-2.7, 0}},
        {atom(0.0), 0, 0.0, false, {0, 0}},
        {atom(3.9, 8.0, 1), 3, 3.9, true, {3.9, 8}},
        {atom(0.0, 1.0, 1), 0, 0.0, true, {0, 1}},
        {atom(Complex(0, 0)), 0, 0.0, false, {0, 0}},
        {atom(1e300), std::numeric_limits<int32_t>::max(), 1e300, true, {1e300, 0}},
        {atom(-1e300), std::numeric_limits<int32_t>::min(), -1e300, true, {-1e300, 0}},
        {atom("\"5\""), 0, 0.0, false, {0, 0}},
        {atom(CVector{5.0}), 0, 0.0, false, {0, 0}},
        {atom(measure(5.0, "m")), 0, 0.0, false, {0, 0}},
        {atom(), 0, 0.0, false, {0, 0}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.cell.ToInt(), row.asInt) << row.cell;
        EXPECT_EQ(row.cell.ToDouble(), row.asDouble) << row.cell;
        EXPECT_EQ(row.cell.ToBool(), row.asBool) << row.cell;
        EXPECT_EQ(row.cell.ToComplex(), row.asComplex) << row.cell;
    }
    // NaN has no integer value and converts to 0.
    EXPECT_EQ(atom(std::nan("")).ToInt(), 0);
}

TEST(AtomText, NamedString) {
    atom cell(2.5);
    // PrintNamed adds "name: " only when a name is set, while Print never shows the name;
    // precision -1 falls back to 6 digits.
    EXPECT_EQ(cell.PrintNamed(-1), "2.5");
    cell.SetName("X");
    EXPECT_EQ(cell.PrintNamed(-1), "X: 2.5");
    EXPECT_EQ(cell.Print(3), "2.5");
}

}  // namespace
