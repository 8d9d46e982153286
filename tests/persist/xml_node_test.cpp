// Elements and their attributes, navigation helpers of the document, and path searches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persist/xmltree.h"
#include "xml_describe.h"

namespace {

// SetAttribute's last argument only decides whether a missing attribute is created; an existing
// one is changed either way. AddAttribute with a name already present ("b") keeps the first value,
// so three attributes remain.
TEST(XmlNode, AttributesAreSetAddedAndLookedUp) {
    xmlnode e("E");
    EXPECT_FALSE(e.SetAttribute("a", "1", false));  // not created without create
    EXPECT_EQ(e.Attribute("a"), nullptr);
    EXPECT_EQ(e.AttributeValue("a"), "");
    EXPECT_TRUE(e.SetAttribute("a", "1", true));
    EXPECT_TRUE(e.SetAttribute("b", "x y", true));
    EXPECT_TRUE(e.SetAttribute("a", "2.5", false));  // changed in place
    e.AddAttribute({"b", "ignored", kXmlValueText});
    e.AddAttribute({"c", "", kXmlValueNone});
    EXPECT_EQ(e.AttributeValue("a"), "2.5");
    // The kind follows the value set in place, so "2.5" makes it real, not the integer kind "1"
    // gave.
    EXPECT_EQ(e.Attribute("a")->kind, kXmlValueReal);
    EXPECT_EQ(e.AttributeValue("b"), "x y");
    ASSERT_EQ(e.Attributes().size(), 3u);
    EXPECT_EQ(e.Attributes()[2].name, "c");
    e.ClearAttributes();
    EXPECT_TRUE(e.Attributes().empty());
}

// AddChildElement needs the owning document; the written text shows three more spaces of indent
// per level and CRLF line ends.
TEST(XmlNode, ChildrenAreAddedThroughTheDocument) {
    xmltree tree;
    tree.CreateForWriting("OrvelCalc");
    xmlnode* stack = tree.Root()->AddChildElement("Stack");
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(stack->AddChildElement("Atom", "1.5"), nullptr);
    std::string text;
    tree.Write(text);
    EXPECT_NE(text.find("<OrvelCalc>\r\n   <Stack>\r\n      <Atom>1.5</Atom>\r\n   </Stack>"),
              std::string::npos)
        << text;
    // An element outside any document has nowhere to put a child.
    xmlnode loose("Loose");
    EXPECT_EQ(loose.AddChildElement("Child"), nullptr);
}

// Booleans are true or false in any letter case; integers are an optional minus and digits, and
// the empty string counts as one too. Reals need one dot, with digits on either side. Exponents,
// an inner minus, a leading space or extra letters make text.
TEST(XmlNode, ValueKinds) {
    struct Case {
        const char* value;
        int32_t kind;
    };
    for (const Case& c :
         {Case{"True", kXmlValueBoolean}, Case{"fALSE", kXmlValueBoolean},
          Case{"0", kXmlValueInteger}, Case{"-0012", kXmlValueInteger}, Case{"", kXmlValueInteger},
          Case{"1.", kXmlValueReal}, Case{".5", kXmlValueReal}, Case{"-1.5", kXmlValueReal},
          Case{"1e5", kXmlValueText}, Case{"1-2", kXmlValueText}, Case{" 1", kXmlValueText},
          Case{"TRUEX", kXmlValueText}}) {
        EXPECT_EQ(XmlValueKind(c.value), c.kind) << c.value;
    }
}

// The *Of helpers take the parent explicitly, nullptr meaning the top level. They return nullptr
// when the node is not under that parent, as for b under nullptr.
TEST(XmlTree, NavigationHelpers) {
    xmltree tree;
    tree.Read("<a><b/><c/><d/></a><e/>");
    xmlnode* a = tree.FirstChildOf(nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "a");
    EXPECT_EQ(tree.LastChildOf(nullptr)->Name(), "e");
    xmlnode* b = tree.FirstChildOf(a);
    xmlnode* d = tree.LastChildOf(a);
    EXPECT_EQ(b->Name(), "b");
    EXPECT_EQ(d->Name(), "d");
    xmlnode* c = tree.NextSiblingOf(a, b);
    EXPECT_EQ(c->Name(), "c");
    EXPECT_EQ(tree.PrevSiblingOf(a, c), b);
    EXPECT_EQ(tree.NextSiblingOf(nullptr, b), nullptr);  // b's parent is a
    EXPECT_EQ(tree.NextSiblingOf(nullptr, a)->Name(), "e");
    EXPECT_EQ(tree.PrevSiblingOf(a, b), nullptr);
    EXPECT_EQ(tree.FirstSiblingOf(d), b);
    EXPECT_EQ(tree.LastSiblingOf(b), d);
    EXPECT_EQ(tree.LastSiblingOf(a)->Name(), "e");
    EXPECT_EQ(a->NextChild(b), c);
    EXPECT_EQ(a->PrevChild(b), nullptr);
    // NextChild checks membership: a is not among its own children.
    EXPECT_EQ(a->NextChild(a), nullptr);  // not its child
    EXPECT_EQ(c->ParentElement(), a);
    EXPECT_EQ(a->ParentElement(), nullptr);
    // A node's FirstSibling is itself when it already starts its sibling list.
    EXPECT_EQ(b->FirstSibling(), b);
    EXPECT_EQ(b->LastSibling(), d);

    // Nodes of another tree are not found in this one, so both helpers give nullptr.
    xmltree other;
    other.Read("<z/>");
    EXPECT_EQ(tree.FirstChildOf(other.Root()), nullptr);
    EXPECT_EQ(tree.NextSiblingOf(nullptr, other.Root()), nullptr);
}

// AddNode refuses a plain pnode and returns nullptr. InsertNodeBefore puts B ahead of A under R,
// and MoveNode with nullptr lifts A to the top level after R.
TEST(XmlTree, HoldsOnlyElementsAndSupportsTreeOperations) {
    xmltree tree;
    tree.CreateForWriting("R");
    EXPECT_EQ(tree.AddNode(std::make_unique<pnode>("plain"), tree.Root()), nullptr);
    xmlnode* a = tree.AddElement("A", "1", tree.Root());
    tree.InsertNodeBefore(std::make_unique<xmlnode>("B", "2"), a);
    tree.MoveNode(a, nullptr);
    // The declaration from CreateForWriting stays first at the top level. The numbers after the
    // slashes are attribute kinds.
    EXPECT_EQ(Describe(tree), "?xml[version=1.0/5 encoding=windows-1250/1] R(B{2}) A{1}");
    EXPECT_EQ(tree.Root()->Name(), "R");
    // Removing the root makes the next top-level element, A, the root.
    tree.RemoveNode(tree.Root());
    EXPECT_EQ(tree.RootName(), "A");
}

// Each path segment matches names one level down, and '*' matches any name. A non-empty attribute
// must be present, and a non-empty value must match exactly. Matches come in document order across
// both Variables elements, and "?" marks one without text, the Other element. Outer slashes are
// ignored, and an empty path finds nothing.
TEST(XmlTree, PathSearches) {
    xmltree tree;
    tree.Read(
        "<OrvelCalc><Variables>"
        "<Variable name=\"X\">1</Variable><Other name=\"X\"/>"
        "<Variable name=\"Y\">2</Variable><Variable>3</Variable>"
        "</Variables><Variables><Variable name=\"Y\">4</Variable></Variables>"
        "<RPN><Stack><Atom>5</Atom></Stack></RPN></OrvelCalc>");
    struct Case {
        const char* path;
        const char* attribute;
        const char* value;
        const char* texts;  // of every match, in order
    };
    const Case cases[] = {
        {"OrvelCalc/Variables/Variable", "", "", "1 2 3 4"},
        {"OrvelCalc/Variables/Variable", "name", "", "1 2 4"},
        {"OrvelCalc/Variables/Variable", "name", "Y", "2 4"},
        {"OrvelCalc/Variables/Variable", "name", "Z", ""},
        {"OrvelCalc/*/Variable", "name", "X", "1"},
        {"OrvelCalc/Variables/*", "name", "X", "1 ?"},
        {"/OrvelCalc/RPN/Stack/Atom/", "", "", "5"},
        {"Variables/Variable", "", "", ""},  // paths start at the top level
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        std::string texts;
        for (const xmlnode* e : tree.FindAllElements(c.path, c.attribute, c.value)) {
            if (!texts.empty()) texts += ' ';
            texts += e->Text().IsEmpty() ? "?" : e->Text().str();
        }
        EXPECT_EQ(texts, c.texts) << c.path << " " << c.attribute << "=" << c.value;
    }
    // FindNextElement resumes the same search after a given match and ends with nullptr. From a
    // nullptr start it also gives nullptr rather than starting over.
    const xmlnode* first = tree.FindElement("OrvelCalc/Variables/Variable", "name", "Y");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "2");
    const xmlnode* second =
        tree.FindNextElement(first, "OrvelCalc/Variables/Variable", "name", "Y");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), "4");
    EXPECT_EQ(tree.FindNextElement(second, "OrvelCalc/Variables/Variable", "name", "Y"), nullptr);
    EXPECT_EQ(tree.FindNextElement(nullptr, "OrvelCalc"), nullptr);
}

}  // namespace
