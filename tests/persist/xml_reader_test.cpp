// The forgiving XML reader: elements, text, attributes and their kinds, entities, the
// child getters, load results and deep nesting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/xmltree.h"
#include "temp_folder.h"
#include "xml_describe.h"

namespace {

// One row: a label shown on failure, the input text and the expected Describe output.
struct ReadCase {
    const char* what;
    std::string document;
    const char* expected;
};

// Nothing here counts as an error; what the reader cannot parse is dropped or kept as text. An
// element keeps only the text before its first child, and end-tag names are never checked against
// open tags. A repeated attribute keeps its first value.
TEST(XmlReader, ReadsDocumentsForgivingly) {
    const ReadCase cases[] = {
        {"attributes and text", R"(<a x="1" y="two words">v</a>)", "a[x=1/7 y=two words/1]{v}"},
        {"text and children", "<a>hello<b>x</b><c/></a>", "a{hello}(b{x} c)"},
        {"self-closing is no parent", "<r><s/><t>1</t></r><u/>", "r(s t{1}) u"},
        {"text after an end tag is lost", "<r><a>1</a>lost<b>2</b>lost</r>", "r(a{1} b{2})"},
        {"declaration and comment skipped", R"(<?xml version="1.0"?><!-- note --><r/>)", "r"},
        {"unmatched end tags stop at the top", "</x></y><a></b></c><d/>", "a d"},
        {"end-tag names are not compared", "<a><b></x>t<c/></a>", "a(b c)"},
        {"stray text outside", "junk<a>1</a>junk", "a{1}"},
        {"unterminated tag dropped", "<a>1</a><b x=\"1\"", "a{1}"},
        {"unterminated text dropped", "<a>text", "a"},
        {"line breaks and tabs dropped", "<a>\r\n\t 1 \r\n</a>\r\n", "a{1}"},
        {"text trimmed of spaces", "<a>   spaced  out   </a>", "a{spaced  out}"},
        {"slash inside quotes", R"(<a href="x/y">t</a><b/>)", "a[href=x/y/1]{t} b"},
        {"attribute without value", "<a flag y=2/>", "a[flag=/0 y=2/7]"},
        {"repeated attribute keeps the first", R"(<a x="1" x="2"/>)", "a[x=1/7]"},
        {"spaces around values", R"(<a   x=" 1 "    y="z"  />)", "a[x=1/7 y=z/1]"},
        {"value kinds",
         R"(<a b="TRUE" c="false" d="-12" e="" f="3.5" g="-0.5" h="1.2.3" i="12a" j="." k="-"/>)",
         "a[b=TRUE/9 c=false/9 d=-12/7 e=/7 f=3.5/5 g=-0.5/5 h=1.2.3/1 i=12a/1 j=./1 k=-/7]"},
        {"empty document", "", ""},
        {"no elements", "just text", ""},
        {"entities in text and attributes",
         R"(<a v="&lt;&amp;&gt;&quot;&apos;">&#65;&#x42;&#X43;&#0068;</a>)",
         R"(a[v=<&>"'/1]{ABCD})"},
        {"references above one byte", "<a>&#256;&#x20AC;</a>", "a{??}"},
        {"unknown and malformed references kept",
         "<a>&unknown; &amp &#; &#xZZ; &#0; &#1114112; &#12345678901234567890; &</a>",
         "a{&unknown; &amp &#; &#xZZ; &#0; &#1114112; &#12345678901234567890; &}"},
        {"references are decoded after trimming", "<a>&#32;x&#32;</a>", "a{ x }"},
        {"degree sign passes through", "<a>90\xB0</a>", "a{90\xB0}"},
    };
    for (const ReadCase& c : cases) {
        xmltree tree;
        // Read must report the whole input as consumed, even when a tag or text is cut off, and
        // ErrorCode stays kXmlOk.
        EXPECT_EQ(tree.Read(c.document), static_cast<int32_t>(c.document.size())) << c.what;
        // Text is trimmed before references are decoded, so "&#32;" survives at the edges.
        // References above one byte become "?", and unknown or malformed ones stay verbatim.
        EXPECT_EQ(Describe(tree), c.expected) << c.what;
        EXPECT_EQ(tree.ErrorCode(), kXmlOk) << c.what;
    }
}

// A missing child gives the default, but a present child whose text does not parse gives 0
// instead. ChildBoolean accepts only the true/false words, so "1" is false. ChildText's default
// applies only when the child is missing, not when its text is empty.
TEST(XmlReader, ChildGettersAndTheirDefaults) {
    xmltree tree;
    tree.Read(
        "<s><Left>120</Left><Neg>-7</Neg><Name>abc</Name><On>true</On><One>1</One>"
        "<Off>FALSE</Off><Real>2.5</Real><Empty/><Left>999</Left></s>");
    const xmlnode* s = tree.Root();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ChildInteger("Left", -1), 120);  // the first of two
    EXPECT_EQ(s->ChildInteger("Neg", 0), -7);
    EXPECT_EQ(s->ChildInteger("Name", 5), 0);  // not a number
    EXPECT_EQ(s->ChildInteger("Missing", 5), 5);
    EXPECT_TRUE(s->ChildBoolean("On", false));
    EXPECT_FALSE(s->ChildBoolean("One", true));
    EXPECT_FALSE(s->ChildBoolean("Off", true));
    EXPECT_TRUE(s->ChildBoolean("Missing", true));
    EXPECT_DOUBLE_EQ(s->ChildReal("Real", 0), 2.5);
    EXPECT_DOUBLE_EQ(s->ChildReal("Name", 9), 0);
    EXPECT_DOUBLE_EQ(s->ChildReal("Missing", 9), 9);
    EXPECT_EQ(s->ChildText("Name"), "abc");
    EXPECT_EQ(s->ChildText("Empty", "x"), "");
    EXPECT_EQ(s->ChildText("Missing"), "");
    EXPECT_EQ(s->ChildText("Missing", "dflt"), "dflt");
    EXPECT_EQ(s->FindChild("left"), nullptr);  // names are exact
}

// ErrorCode starts at kXmlNotLoaded. Load returns a positive byte count, or the negated error code
// on failure, and a failed load empties the tree, so RootName falls back to "?".
TEST(XmlReader, LoadSetsErrorCodesAndReplacesTheContent) {
    TempFolder folder;
    xmltree tree;
    EXPECT_EQ(tree.ErrorCode(), kXmlNotLoaded);

    const std::string good = folder.File("state.xml");
    TempFolder::WriteBytes(
        good, "<?xml version=\"1.0\"?>\r\n<OrvelCalc>\r\n   <Mode>RPN</Mode>\r\n</OrvelCalc>\r\n");
    EXPECT_GT(tree.Load(good.c_str()), 0);
    EXPECT_EQ(tree.ErrorCode(), kXmlOk);
    EXPECT_EQ(tree.RootName(), "OrvelCalc");
    // Unlike CreateForWriting, a loaded tree has no Declaration node.
    EXPECT_EQ(tree.Declaration(), nullptr);  // declarations are skipped
    EXPECT_EQ(tree.Root()->ChildText("Mode"), "RPN");

    EXPECT_EQ(tree.Load(folder.File("missing.xml").c_str()), -kXmlMissing);
    EXPECT_EQ(tree.ErrorCode(), kXmlMissing);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.RootName(), "?");

    EXPECT_GT(tree.Load(good.c_str()), 0);
    // A folder fails with kXmlCannotOpen, a code apart from the one for a missing file.
    EXPECT_EQ(tree.Load(folder.Path().string().c_str()), -kXmlCannotOpen);  // a folder
    EXPECT_EQ(tree.ErrorCode(), kXmlCannotOpen);
    EXPECT_TRUE(tree.IsEmpty());

    EXPECT_GT(tree.Load(good.c_str()), 0);
    EXPECT_GT(tree.Load(good.c_str()), 0);
    // Two elements, OrvelCalc and Mode, after two loads show that the second load replaced the
    // first.
    EXPECT_EQ(tree.CountAll(), 2);  // loading replaces, it does not append
}

// The reader, the writer and the freeing of the tree all have to cope with 100000 levels of
// nesting.
TEST(XmlReader, HundredThousandNestedElementsLoadSaveAndFree) {
    constexpr int kDeep = 100000;
    std::string document;
    for (int i = 0; i < kDeep; ++i)
        document += "<e>";
    document += "core";
    for (int i = 0; i < kDeep; ++i)
        document += "</e>";

    xmltree tree;
    tree.Read(document);
    EXPECT_EQ(tree.CountAll(), kDeep);
    const pnode* deepest = tree.Root();
    while (deepest->FirstChild())
        deepest = deepest->FirstChild();
    // Levels count from zero at the root, so the innermost of kDeep elements sits at kDeep - 1.
    EXPECT_EQ(deepest->Level(), kDeep - 1);
    EXPECT_EQ(AsXml(deepest)->Text(), "core");

    TempFolder folder;
    const std::string path = folder.File("deep.xml");
    const int32_t bytes = tree.Save(path.c_str());
    ASSERT_GT(bytes, 0);
    // Indentation stops growing, so the file stays linear in the depth.
    EXPECT_LT(bytes, 250 * kDeep);
    xmltree again;
    // Loading the saved file returns the same byte count Save reported.
    EXPECT_EQ(again.Load(path.c_str()), bytes);
    EXPECT_EQ(again.CountAll(), kDeep);
    again.Clear();
    // Clear also resets ErrorCode to kXmlNotLoaded.
    EXPECT_EQ(again.ErrorCode(), kXmlNotLoaded);
}

}  // namespace
