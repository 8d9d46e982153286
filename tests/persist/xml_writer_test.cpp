// The XML writer: exact layout and bytes, escaping and round trips, safe saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/xmltree.h"
#include "temp_folder.h"
#include "xml_describe.h"

namespace {

// Elements without text or children are written self-closing, and attributes appear in the order
// they were set. An element with both text and children puts the text right after its start tag
// and the children on the following lines.
TEST(XmlWriter, WritesTheExactLayoutWithCrLf) {
    xmltree tree;
    tree.CreateForWriting("OrvelCalc");
    EXPECT_EQ(tree.ErrorCode(), kXmlOk);
    xmlnode* root = tree.Root();
    xmlnode* position = tree.AddElement("Position", "", root);
    tree.AddElement("Left", "120", position);
    tree.AddElement("StayOnTop", "False", position);
    tree.AddElement("RPN", "", root);
    xmlnode* variables = tree.AddElement("Variables", "", root);
    xmlnode* x = tree.AddElement("Variable", "0.", variables);
    x->SetAttribute("name", "X", true);
    x->SetAttribute("type", "3", true);
    x->SetAttribute("format", "1", true);
    xmlnode* flagged = tree.AddElement("Flagged", "", variables);
    // An attribute of kind none is still written, as an empty quoted value.
    flagged->AddAttribute({"bare", "", kXmlValueNone});
    xmlnode* note = tree.AddElement("Note", "hello", root);
    tree.AddElement("Inner", "", note);

    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
        "<OrvelCalc>\r\n"
        "   <Position>\r\n"
        "      <Left>120</Left>\r\n"
        "      <StayOnTop>False</StayOnTop>\r\n"
        "   </Position>\r\n"
        "   <RPN/>\r\n"
        "   <Variables>\r\n"
        "      <Variable name=\"X\" type=\"3\" format=\"1\">0.</Variable>\r\n"
        "      <Flagged bare=\"\"/>\r\n"
        "   </Variables>\r\n"
        "   <Note>hello\r\n"
        "      <Inner/>\r\n"
        "   </Note>\r\n"
        "</OrvelCalc>\r\n";
    std::string text;
    // Write returns the number of characters produced, and Save the bytes written; both equal the
    // expected length.
    EXPECT_EQ(tree.Write(text), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(text, expected);

    TempFolder folder;
    const std::string path = folder.File("state.xml");
    EXPECT_EQ(tree.Save(path.c_str()), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(TempFolder::ReadBytes(path), expected);

    // Read back: text with children, attributes and empty elements survive.
    xmltree loaded;
    // Kinds are derived from values on reading, so bare reads back with the kind of an empty
    // value, not the none kind it was added with.
    loaded.Load(path.c_str());
    EXPECT_EQ(Describe(loaded),
              "OrvelCalc(Position(Left{120} StayOnTop{False}) RPN "
              "Variables(Variable[name=X/1 type=3/7 format=1/7]{0.} Flagged[bare=/7]) "
              "Note{hello}(Inner))");
}

// An empty root name falls back to "XMLTree". The declaration is the first top-level node and the
// root the last.
TEST(XmlWriter, DefaultRootNameAndDeclaration) {
    xmltree tree;
    tree.CreateForWriting("");
    EXPECT_EQ(tree.RootName(), "XMLTree");
    ASSERT_NE(tree.Declaration(), nullptr);
    EXPECT_EQ(tree.Declaration()->Name(), "?xml");
    EXPECT_EQ(tree.FirstTopLevel(), tree.Declaration());
    EXPECT_EQ(tree.LastTopLevel(), tree.Root());
    std::string text;
    tree.Write(text);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<XMLTree/>\r\n");
    // A second CreateForWriting discards everything, leaving just the declaration and the new
    // root.
    tree.CreateForWriting("Again");  // starts over
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.RootName(), "Again");
}

struct EscapeCase {
    std::string value;
    const char* as_text;       // how it is written as element text
    const char* as_attribute;  // and as an attribute value
};

// <, > and & are escaped everywhere, but double quotes only in attributes. Edge spaces, tabs and
// CR/LF become numeric references so the reader's trimming and line-break dropping cannot lose
// them. The byte \xB0 passes unchanged.
TEST(XmlWriter, EscapesSoThatEveryTextReadsBack) {
    const EscapeCase cases[] = {
        {"plain", "plain", "plain"},
        {"a<b", "a&lt;b", "a&lt;b"},
        {"x & y", "x &amp; y", "x &amp; y"},
        {"1 > 0", "1 &gt; 0", "1 &gt; 0"},
        {"\"quoted\" 'single'", "\"quoted\" 'single'", "&quot;quoted&quot; 'single'"},
        {"</a><b x=\"/\">", "&lt;/a&gt;&lt;b x=\"/\"&gt;", "&lt;/a&gt;&lt;b x=&quot;/&quot;&gt;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {" lead", "&#32;lead", "&#32;lead"},
        {"trail ", "trail&#32;", "trail&#32;"},
        {"  ", "&#32;&#32;", "&#32;&#32;"},
        {"tab\there", "tab&#9;here", "tab&#9;here"},
        {"line\r\nbreak", "line&#13;&#10;break", "line&#13;&#10;break"},
        {"90\xB0", "90\xB0", "90\xB0"},
    };
    for (const EscapeCase& c : cases) {
        xmltree tree;
        tree.CreateForWriting("R");
        xmlnode* e = tree.AddElement("E", CalcString(c.value), tree.Root());
        e->SetAttribute("v", CalcString(c.value), true);
        std::string text;
        tree.Write(text);
        EXPECT_NE(text.find(std::string(">") + c.as_text + "</E>"), std::string::npos) << c.value;
        EXPECT_NE(text.find(std::string("v=\"") + c.as_attribute + "\""), std::string::npos)
            << c.value;

        xmltree back;
        back.Read(text);
        ASSERT_NE(back.Root(), nullptr);
        const xmlnode* read = back.Root()->FindChild("E");
        ASSERT_NE(read, nullptr) << c.value;
        EXPECT_EQ(read->Text(), CalcString(c.value));
        EXPECT_EQ(read->AttributeValue("v"), CalcString(c.value));
        // A count of two shows that markup inside a value created no extra elements.
        EXPECT_EQ(back.CountAll(), 2) << c.value;
    }
}

// The escaped text written before the children reads back intact, and the child order is kept.
TEST(XmlWriter, TextWithChildrenRoundTrips) {
    xmltree tree;
    tree.CreateForWriting("R");
    xmlnode* a = tree.AddElement("A", "x < y & z", tree.Root());
    tree.AddElement("B", "b", a);
    tree.AddElement("C", "", a);
    std::string text;
    tree.Write(text);
    xmltree back;
    back.Read(text);
    EXPECT_EQ(Describe(back), "R(A{x < y & z}(B{b} C))");
}

// No file named path plus ".tmp~" is left, after success or failure.
TEST(XmlWriter, SaveIsSafe) {
    TempFolder folder;
    const std::string path = folder.File("state.xml");
    TempFolder::WriteBytes(path, "<Old/>");
    xmltree tree;
    tree.CreateForWriting("New");
    EXPECT_GT(tree.Save(path.c_str()), 0);
    EXPECT_NE(TempFolder::ReadBytes(path).find("<New/>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));

    const std::string blocked = folder.File("blocked.xml");
    std::filesystem::create_directory(blocked);
    // When the target is a directory or its folder does not exist, Save returns kTreeWriteError
    // and leaves the directory and the earlier file as they were.
    EXPECT_EQ(tree.Save(blocked.c_str()), kTreeWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp~"));
    EXPECT_EQ(tree.Save(folder.File("missing/state.xml").c_str()), kTreeWriteError);
    EXPECT_NE(TempFolder::ReadBytes(path).find("<New/>"), std::string::npos);
}

}  // namespace
