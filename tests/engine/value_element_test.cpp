// Value records of the saved state: every kind written and read back through an XML
// document, the attribute orders, and records that do not fit.

#include <gtest/gtest.h>

#include <string>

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
