// Values as elements of the state document, through the whole write-and-read path of an
// XML file's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/value_element.h"
#include "persist/xmltree.h"

namespace {

// Returns a named copy, so the whole table of values below can be built as one initializer list.
atom Named(atom value, const char* name) {
    value.SetName(name);
    return value;
}

// Each value is written as a Variable element under an OrvelCalc root, the tree is turned into
// text, that text is parsed into a fresh tree, and each record must read back Identical. The
// values cover a very small exponent, a sum with no exact binary form, a hex format, a pair of
// numbers, XML special characters in both text and name, an expression and an unnamed stack entry.
TEST(ValueElement, ValuesSurviveTheDocumentText) {
    const std::vector<atom> values = {
        Named(atom(1e-15), "tiny"),
        Named(atom(0.1 + 0.2, atom::FORMAT_EXP), "sum"),
        Named(atom(int32_t{255}, atom::FORMAT_HEX), "mask"),
        Named(atom(1.0, -2.5, atom::FORMAT_DEC), "z"),
        Named(atom::MakeText(atom::STRING, "  a <b> & \"c\"\n"), "say & <quote>"),
        Named(atom::MakeText(atom::EXPRSS, "2"), "e"),
        atom(CVector{1.0, 2.0}),  // a stack entry has no name
    };
    xmltree out;
    out.CreateForWriting("OrvelCalc");
    for (const atom& v : values)
        WriteValueRecord(*out.Root()->AddChildElement("Variable"), v,
                         ValueAttributeOrder::NameTypeFormat);
    std::string text;
    out.Write(text);

    xmltree in;
    in.Read(text);
    const std::vector<xmlnode*> elements = in.FindAllElements("OrvelCalc/Variable");
    // ASSERT rather than EXPECT, so a count mismatch stops the test before elements[k] is read.
    ASSERT_EQ(elements.size(), values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        const atom back = ReadValueRecord(*elements[k]);
        // The message carries the whole document text, so a value lost in writing can be told from
        // one lost in reading.
        EXPECT_TRUE(back.Identical(values[k])) << k << ": " << back << " from " << text;
    }
}

// The same named 2.5 is written under two elements with the two ValueAttributeOrder settings. The
// exact substrings fix name-first order for Variable, name-last order for Atom, and type 3 and
// format 1 as written for a plain 2.5.
TEST(ValueElement, AttributeOrderFollowsTheElement) {
    xmltree out;
    out.CreateForWriting("OrvelCalc");
    WriteValueRecord(*out.Root()->AddChildElement("Variable"), Named(atom(2.5), "Y"),
                     ValueAttributeOrder::NameTypeFormat);
    WriteValueRecord(*out.Root()->AddChildElement("Atom"), Named(atom(2.5), "Y"),
                     ValueAttributeOrder::TypeFormatName);
    std::string text;
    out.Write(text);
    EXPECT_NE(text.find("<Variable name=\"Y\" type=\"3\" format=\"1\">2.5</Variable>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<Atom type=\"3\" format=\"1\" name=\"Y\">2.5</Atom>"), std::string::npos)
        << text;
}

// Each row is parsed as a whole document whose root is the record itself. ReadValueRecord must
// still give the expected value when type is missing, not a number or huge, when format is out of
// range, or when name is empty.
TEST(ValueElement, MissingOrHostileAttributesStillGiveAValue) {
    struct Row {
        const char* element;
        atom expected;
    };
    const Row rows[] = {
        // No type: read as an RPN word would.
        {"<A>2.5</A>", atom(2.5)},
        {"<A type=\"x\">#hFF</A>", atom(int32_t{255}, atom::FORMAT_HEX)},
        // Old files: twelve decimals; a format out of range keeps the reader's own.
        {"<A type=\"3\" format=\"5\">1.234567890000E-15</A>",
         atom(1.23456789e-15, atom::FORMAT_EXP)},
        {"<A type=\"3\" format=\"300\">1.5</A>", atom(1.5)},
        {"<A type=\"99999999999999\">7</A>", atom(7.0)},
        {"<A type=\"1\" format=\"2\" name=\"\">#hFFFFFFFF</A>",
         atom(int32_t{-1}, atom::FORMAT_HEX)},
    };
    for (const Row& row : rows) {
        xmltree in;
        in.Read(row.element);
        // Guards the dereference of the root on the next line.
        ASSERT_NE(in.Root(), nullptr);
        EXPECT_TRUE(ReadValueRecord(*in.Root()).Identical(row.expected)) << row.element;
    }
}

}  // namespace
