// Value records of the saved state: every kind written and read back through an XML
// document, the attribute orders, and records that do not fit.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/value_element.h"
#include "persist/xmltree.h"
#include "values/value_text.h"

namespace {

// The value written into a record, the document written out and read back.
atom RoundTrip(const atom& value, std::string* text = nullptr) {
    xmltree tree;
    tree.CreateForWriting("OrvelCalc");
    xmlnode* node = tree.AddElement("Variable", CalcString(), tree.Root());
    WriteValueRecord(*node, value, ValueAttributeOrder::NameTypeFormat);
    std::string written;
    tree.Write(written);
    if (text) *text = written;
    xmltree read;
    read.Read(written);
    const xmlnode* element = read.FindElement("OrvelCalc/Variable");
    return element ? ReadValueRecord(*element) : atom();
}

TEST(ValueElement, EveryKindComesBackAsItWasSaved) {
    const char* texts[] = {"2.5",     "-1.5E-20",  "#hFF",          "#o17",
                           "#b101",   "(1,-2i)",   "9.80665_m/s^2", "6.674E-11_m^3/kg*s^2",
                           "[1 2 3]", "\"a & b\"", "'x<1'",         "abc"};
    for (const char* text : texts) {
        atom value = ValueFromText(text);
        value.SetName("v");
        const atom back = RoundTrip(value);
        EXPECT_EQ(back.GetKind(), value.GetKind()) << text;
        EXPECT_EQ(back.GetFormat(), value.GetFormat()) << text;
        EXPECT_EQ(back.GetName(), "v") << text;
        EXPECT_EQ(back.Print(12), value.Print(12)) << text;
    }
    CMatrix matrix;
    ASSERT_TRUE(matrix.Parse("[[1 2][3 4]]"));
    for (const atom& value : {atom(true), atom(false), atom(int32_t{-42}), atom(matrix)}) {
        const atom back = RoundTrip(value);
        EXPECT_TRUE(back.Identical(value)) << value.Print(6);
    }
}

TEST(ValueElement, ATinyDecimalValueIsSavedInExponentForm) {
    std::string text;
    const atom back = RoundTrip(atom(1.5e-20, atom::FORMAT_DEC), &text);
    EXPECT_NE(text.find(">1.5E-20<"), std::string::npos) << text;
    EXPECT_EQ(back.GetFormat(), atom::FORMAT_DEC);
    EXPECT_NEAR(back.ToDouble(), 1.5e-20, 1e-32);
    // An ordinary value keeps its decimal text.
    RoundTrip(atom(0.125, atom::FORMAT_DEC), &text);
    EXPECT_NE(text.find(">0.125<"), std::string::npos) << text;
}

// Every number comes back as the same double, whatever its size and digits, in each kind
// that holds numbers and in both display formats.
TEST(ValueElement, NumbersReadBackExactly) {
    const double numbers[] = {1.0 / 3,
                              0.1 + 0.2,
                              -2.0 / 3 * 1e-9,
                              6.5 / 12,
                              1e23,
                              1e-300,
                              5e-324,
                              1.7976931348623157e308,
                              -123456789.12345678,
                              2.5,
                              0.0,
                              1234.1};
    for (const double x : numbers) {
        for (const uint8_t format : {uint8_t{atom::FORMAT_DEC}, uint8_t{atom::FORMAT_EXP}}) {
            std::string text;
            const atom back = RoundTrip(atom(x, format), &text);
            EXPECT_EQ(back.GetKind(), atom::DOUBLE) << text;
            EXPECT_EQ(back.GetFormat(), format) << text;
            EXPECT_EQ(back.ToDouble(), x) << text;

            const atom z = RoundTrip(atom(x, -x / 7, format));
            ASSERT_NE(z.GetComplex(), nullptr) << x;
            EXPECT_EQ(z.GetComplex()->re, x);
            EXPECT_EQ(z.GetComplex()->im, -x / 7);
        }
        const atom m = ValueFromText("1_m/s");
        ASSERT_NE(m.GetMeasure(), nullptr);
        atom speed(measure(x, m.GetMeasure()->Unit()), atom::FORMAT_DEC);
        const atom back = RoundTrip(speed);
        ASSERT_NE(back.GetMeasure(), nullptr) << x;
        EXPECT_EQ(back.GetMeasure()->Value(), x);
        EXPECT_EQ(back.GetMeasure()->Unit().ToText(), "m/s");

        const Complex elements[] = {{x, 0.0}, {1.0 / 3, x}, {-x, 1e-20}};
        const atom vector(CVector(std::vector<Complex>(std::begin(elements), std::end(elements))));
        EXPECT_TRUE(RoundTrip(vector).Identical(vector)) << x;
        CMatrix matrix(2, 2);
        matrix.Set(0, 0, Complex(x, 0.0));
        matrix.Set(1, 1, Complex(1.0 / 3, -x));
        EXPECT_TRUE(RoundTrip(atom(matrix)).Identical(atom(matrix))) << x;
    }
}

// The shortest text that reads back: plain while it is short, the exponent form otherwise.
TEST(ValueElement, NumberTextsAreTheShortestThatReadBack) {
    struct Row {
        double x;
        uint8_t format;
        const char* text;
    };
    const Row rows[] = {
        {0.1 + 0.2, atom::FORMAT_DEC, "0.30000000000000004"},
        {1.0 / 3, atom::FORMAT_DEC, "0.3333333333333333"},
        {2.5, atom::FORMAT_DEC, "2.5"},
        {1e23, atom::FORMAT_DEC, "100000000000000000000000"},
        {1e30, atom::FORMAT_DEC, "1E30"},
        {1.2345678901234568e-5, atom::FORMAT_DEC, "1.2345678901234568E-5"},
        {2.5, atom::FORMAT_EXP, "2.5E0"},
        {1.0 / 3, atom::FORMAT_EXP, "3.333333333333333E-1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ValueRecordText(atom(row.x, row.format)), row.text) << row.x;
}

// Files written before numbers were saved exactly hold them cut to 12 decimals.
TEST(ValueElement, TwelveDecimalRecordsStillRead) {
    xmltree tree;
    tree.Read(
        "<Variables>"
        "<Variable name=\"A\" type=\"3\" format=\"1\">0.333333333333</Variable>"
        "<Variable name=\"B\" type=\"6\" format=\"1\">(0.666666666667,-1.5i)</Variable>"
        "<Variable name=\"C\" type=\"5\" format=\"1\">9.806650000000_m/s^2</Variable>"
        "<Variable name=\"D\" type=\"3\" format=\"5\">1.234567890123E-20</Variable>"
        "</Variables>");
    ASSERT_NE(tree.Root(), nullptr);
    std::vector<atom> values;
    for (const xmlnode* v = tree.Root()->FirstChildElement(); v; v = tree.Root()->NextChild(v))
        values.push_back(ReadValueRecord(*v));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].ToDouble(), 0.333333333333);
    EXPECT_EQ(values[0].GetName(), "A");
    EXPECT_EQ(values[1].GetKind(), atom::COMPLEX);
    EXPECT_EQ(values[1].GetComplex()->re, 0.666666666667);
    EXPECT_EQ(values[2].GetKind(), atom::MEASURE);
    EXPECT_EQ(values[2].GetMeasure()->Value(), 9.80665);
    EXPECT_EQ(values[3].GetFormat(), atom::FORMAT_EXP);
    EXPECT_EQ(values[3].ToDouble(), 1.234567890123e-20);
}

TEST(ValueElement, AttributesComeInTheOrderAsked) {
    xmltree tree;
    tree.CreateForWriting("OrvelCalc");
    atom value(int32_t{255}, atom::FORMAT_HEX);
    value.SetName("H");
    WriteValueRecord(*tree.AddElement("Variable", CalcString(), tree.Root()), value,
                     ValueAttributeOrder::NameTypeFormat);
    WriteValueRecord(*tree.AddElement("Atom", CalcString(), tree.Root()), value,
                     ValueAttributeOrder::TypeFormatName);
    std::string text;
    tree.Write(text);
    EXPECT_NE(text.find("<Variable name=\"H\" type=\"1\" format=\"2\">#hFF</Variable>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<Atom type=\"1\" format=\"2\" name=\"H\">#hFF</Atom>"), std::string::npos)
        << text;
}

TEST(ValueElement, RecordsThatDoNotFitReadAsTheirReadersSay) {
    struct Row {
        const char* record;
        atom::Kind kind;
        const char* printed;
    };
    const Row rows[] = {
        // A decimal integer record, and one whose text is no number.
        {"<V type=\"1\" format=\"1\">-12</V>", atom::INT, "-12"},
        {"<V type=\"1\" format=\"1\">abc</V>", atom::INT, "0"},
        // DOUBLE in exponent format from text that is no exponent text.
        {"<V type=\"3\" format=\"5\">12</V>", atom::DOUBLE, "0."},
        // The kind number 4 names a double in exponent form.
        {"<V type=\"4\" format=\"1\">2.5E2</V>", atom::DOUBLE, "2.5E2"},
        // No type: the general value reader.
        {"<V>2.5</V>", atom::DOUBLE, "2.5"},
        {"<V type=\"junk\" format=\"99\">x+1</V>", atom::EXPRSS, "x+1"},
        // A vector text that is none.
        {"<V type=\"7\" format=\"1\">1 2</V>", atom::EXPRSS, "1 2"},
        {"<V type=\"2\" format=\"1\">true</V>", atom::BOOL, "True"},
        // Numbers beyond a double read as 0.
        {"<V type=\"3\" format=\"5\">1E400</V>", atom::DOUBLE, "0."},
        {"<V type=\"5\" format=\"1\">1E400_m</V>", atom::DOUBLE, "0."},
        {"<V type=\"6\" format=\"1\">(1,1E999i)</V>", atom::DOUBLE, "0."},
    };
    for (const Row& row : rows) {
        xmltree tree;
        tree.Read(row.record);
        ASSERT_NE(tree.Root(), nullptr) << row.record;
        const atom value = ReadValueRecord(*tree.Root());
        EXPECT_EQ(value.GetKind(), row.kind) << row.record;
        EXPECT_EQ(value.Print(6), row.printed) << row.record;
    }
}

}  // namespace
