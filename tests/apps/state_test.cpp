// Each application screen's part of the saved state, written into an XML document, read
// back as text and loaded into the screens of a second application.

#include <cmath>
#include <string>

#include "apps/apps_fixture.h"
#include "apps/calc_tvm.h"
#include "apps/calc_unit_conv.h"
#include "apps/calc_var_list.h"
#include "lists/variable_store.h"
#include "persist/xmltree.h"
#include "values/value_text.h"

namespace {

// Single-character text used as the leading character of the converter's base unit text below.
const std::string kDegree(1, '\xB0');

// A document with the root "OrvelCalc" and one empty element under it.
struct Document {
    // node is the empty element under the root into which a screen's SaveState writes.
    explicit Document(const char* element) {
        tree.CreateForWriting("OrvelCalc");
        node = tree.AddElement(element, CalcString(), tree.Root());
    }
    // The document written out and read back into a new tree; the element found again.
    const xmlnode* RoundTrip(const char* element) {
        // The text is cleared so each round trip holds only this write; the element is looked up
        // in the second tree, and the returned pointer lives as long as this Document.
        text.clear();
        tree.Write(text);
        read.Read(text);
        return read.FindElement(CalcString("OrvelCalc/") + element);
    }
    xmltree tree;
    xmlnode* node = nullptr;
    std::string text;
    xmltree read;
};

// A second application with the application screens, to load into.
struct Other {
    // The second application gets only the application screens and is never started; the tests
    // call LoadState on its screens directly.
    Other() { InstallApplicationScreens(h.app); }
    template <class T>
    T* Screen(ScreenSlot slot) {
        return static_cast<T*>(h.app.Screen(slot));
    }
    AppHarness h;
};

class StateTest : public AppsTest {};

TEST_F(StateTest, TvmRegistersAndTimingComeBack) {
    auto* tvm = Screen<TCalcTVM>(ScreenSlot::TvmSolver);
    // The six registers in save order; the payment value checks that a long decimal survives
    // without loss.
    const TvmRegisters values{360, 12, 6.5, 200000, -1264.1360469859, 0};
    for (int k = 0; k < kTvmRegisterCount; ++k)
        tvm->SetRegister(k, values[static_cast<std::size_t>(k)]);
    tvm->SetPaymentsAtBeginning(true);
    Document doc("TVM");
    tvm->SaveState(*doc.node);
    const xmlnode* element = doc.RoundTrip("TVM");
    ASSERT_NE(element, nullptr);
    // The registers in their order, each as the shortest text that reads back exactly.
    EXPECT_NE(doc.text.find("<PN>360</PN>"), std::string::npos) << doc.text;
    EXPECT_LT(doc.text.find("<PN>"), doc.text.find("<PY>"));
    EXPECT_LT(doc.text.find("<PY>"), doc.text.find("<IYR>"));
    EXPECT_LT(doc.text.find("<PMT>"), doc.text.find("<FV>"));
    EXPECT_NE(doc.text.find("<FV>0</FV>"), std::string::npos);
    EXPECT_NE(doc.text.find("<Begin>True</Begin>"), std::string::npos);

    Other other;
    auto* loaded = other.Screen<TCalcTVM>(ScreenSlot::TvmSolver);
    loaded->LoadState(*element);
    // Exact equality shows that every register, -1264.1360469859 included, came back bit for bit.
    EXPECT_EQ(loaded->Registers(), values);
    EXPECT_TRUE(loaded->PaymentsAtBeginning());
}

TEST_F(StateTest, TvmLoadTakesMissingAndUnreadableRegistersAsZero) {
    Other other;
    auto* tvm = other.Screen<TCalcTVM>(ScreenSlot::TvmSolver);
    xmltree tree;
    tree.Read("<OrvelCalc><TVM><Begin>yes</Begin></TVM></OrvelCalc>");
    tvm->LoadState(*tree.FindElement("OrvelCalc/TVM"));
    // Without a Registers element the registers keep a fresh screen's values, and "yes" does not
    // count as True.
    EXPECT_EQ(tvm->Registers(), (TvmRegisters{0, 12, 0, 0, 0, 0})) << "no registers: unchanged";
    EXPECT_FALSE(tvm->PaymentsAtBeginning());

    tree.Clear();
    // Once a Registers element exists, each register is read from it: PY, absent here, drops from
    // 12 to 0, "abc" reads as 0, and a 1 followed by 400 zeros, beyond the double range, is
    // expected as 0 too.
    tree.Read("<OrvelCalc><TVM><Registers><PN>12</PN><IYR>abc</IYR><PV>1" + std::string(400, '0') +
              "</PV></Registers></TVM></OrvelCalc>");
    tvm->LoadState(*tree.FindElement("OrvelCalc/TVM"));
    EXPECT_EQ(tvm->Registers(), (TvmRegisters{12, 0, 0, 0, 0, 0}));
}

TEST_F(StateTest, ConverterSelectionComesBack) {
    auto* conv = Screen<TCalcUnitConv>(ScreenSlot::UnitConverter);
    conv->Converter().SetCategory(12);
    ASSERT_TRUE(conv->Converter().SetBaseUnitText(CalcString(kDegree + "C")));
    conv->Converter().SetValue(25);
    Document doc("UnitConverter");
    conv->SaveState(*doc.node);
    const xmlnode* element = doc.RoundTrip("UnitConverter");
    ASSERT_NE(element, nullptr);
    EXPECT_NE(doc.text.find("<Category>12</Category>"), std::string::npos) << doc.text;
    EXPECT_NE(doc.text.find("<Value>25</Value>"), std::string::npos);

    Other other;
    auto* loaded = other.Screen<TCalcUnitConv>(ScreenSlot::UnitConverter);
    loaded->LoadState(*element);
    EXPECT_EQ(loaded->Converter().Category(), 12);
    EXPECT_EQ(std::string(loaded->Converter().BaseUnitText()), kDegree + "C");
    EXPECT_EQ(loaded->Converter().Value(), 25.0);
    ASSERT_EQ(loaded->Converter().Rows().size(), 2u) << "recomputed";
    // Rows are recomputed on load: the first row holds 298.15, that is 25 plus 273.15.
    EXPECT_NEAR(loaded->Converter().Rows()[0].value.ToDouble(), 298.15, 1e-9);
}

TEST_F(StateTest, ConverterFallsBackOnAnUnknownCategoryOrUnit) {
    Other other;
    auto* conv = other.Screen<TCalcUnitConv>(ScreenSlot::UnitConverter);
    xmltree tree;
    tree.Read(
        "<OrvelCalc><UnitConverter><Category>6</Category><BaseUnit>parsec</BaseUnit>"
        "<Value>2</Value></UnitConverter></OrvelCalc>");
    conv->LoadState(*tree.FindElement("OrvelCalc/UnitConverter"));
    EXPECT_EQ(conv->Converter().Category(), 6);
    // An unknown unit falls back to "kg" in category 6 while the category and the value are kept.
    EXPECT_EQ(std::string(conv->Converter().BaseUnitText()), "kg");
    EXPECT_EQ(conv->Converter().Value(), 2.0);

    tree.Clear();
    tree.Read("<OrvelCalc><UnitConverter><Category>999</Category></UnitConverter></OrvelCalc>");
    conv->LoadState(*tree.FindElement("OrvelCalc/UnitConverter"));
    // An unknown category falls back to category 1 with base unit "m" and its 17 rows.
    EXPECT_EQ(conv->Converter().Category(), 1);
    EXPECT_EQ(std::string(conv->Converter().BaseUnitText()), "m");
    EXPECT_EQ(conv->Converter().Rows().size(), 17u);
}

TEST_F(StateTest, VariablesOfEveryKindComeBackInOrder) {
    ValueList& store = Engine().variables;
    // Slot 0 holds X, which is kept separate from the added variables.
    store.Replace(0, atom(2.5), kVariableX);
    // One text for each form the general reader makes: plain and exponent reals, hex and binary
    // integers, complex, measure, vector, quoted string, quoted expression and a bare symbol.
    const char* texts[] = {"1.25",          "1.5E-20", "#hFF",          "#b101", "(1,2i)",
                           "9.80665_m/s^2", "[1 2 3]", "\"two words\"", "'A+B'", "abc"};
    const char* names[] = {"RR", "TINY", "HX", "BN", "CX", "GR", "V", "S", "EXPR", "SYM"};
    for (int i = 0; i < 10; ++i)
        store.Add(ValueFromText(texts[i]), names[i]);
    store.Add(atom(true), "FLAG");
    store.Add(atom(int32_t{-7}), "N");

    Document doc("Variables");
    Screen<TCalcVarList>(ScreenSlot::VariablesList)->SaveState(*doc.node);
    const xmlnode* element = doc.RoundTrip("Variables");
    ASSERT_NE(element, nullptr);
    // A variable record carries the name, kind number and format number as attributes, with the
    // record text as content.
    EXPECT_NE(doc.text.find("<Variable name=\"X\" type=\"3\" format=\"1\">2.5</Variable>"),
              std::string::npos)
        << doc.text;

    Other other;
    other.Screen<TCalcVarList>(ScreenSlot::VariablesList)->LoadState(*element);
    const ValueList& loaded = other.h.app.Engine().variables;
    ASSERT_EQ(loaded.Count(), store.Count());
    for (int i = 0; i < store.Count(); ++i) {
        const atom& want = store.At(i);
        const atom& got = loaded.At(i);
        EXPECT_EQ(got.GetName(), want.GetName());
        EXPECT_EQ(got.GetKind(), want.GetKind()) << want.GetName();
        EXPECT_EQ(got.GetFormat(), want.GetFormat()) << want.GetName();
        // Values are compared through their 12-digit printed text together with name, kind and
        // format.
        EXPECT_EQ(got.Print(12), want.Print(12)) << want.GetName();
    }
}

TEST_F(StateTest, LoadedVariablesKeepTheNamingRules) {
    Other other;
    ValueList& store = other.h.app.Engine().variables;
    xmltree tree;
    // Records with a repeated name, lower-case, built-in, function or digit-led names, an empty
    // name, an X record typed as another kind, and an element other than Variable.
    tree.Read(
        "<OrvelCalc><Variables>"
        "<Variable name=\"A\" type=\"3\" format=\"1\">1</Variable>"
        "<Variable name=\"A\" type=\"3\" format=\"1\">2</Variable>"
        "<Variable name=\"x\" type=\"3\" format=\"1\">3</Variable>"
        "<Variable name=\"Pi\" type=\"3\" format=\"1\">4</Variable>"
        "<Variable name=\"SIN\" type=\"3\" format=\"1\">5</Variable>"
        "<Variable name=\"2B\" type=\"3\" format=\"1\">6</Variable>"
        "<Variable name=\"\" type=\"3\" format=\"1\">7</Variable>"
        "<Variable name=\"X\" type=\"6\" format=\"5\">1.5E3</Variable>"
        "<Other name=\"Q\" type=\"3\" format=\"1\">8</Other>"
        "</Variables></OrvelCalc>");
    other.Screen<TCalcVarList>(ScreenSlot::VariablesList)
        ->LoadState(*tree.FindElement("OrvelCalc/Variables"));
    // Only two records survive the load: X, first in the list although its record came last, and
    // the first A.
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store.At(0).GetName(), "X");
    EXPECT_EQ(store.At(0).GetKind(), atom::DOUBLE) << "X stays real whatever the record says";
    EXPECT_EQ(store.At(0).ToDouble(), 1500.0);
    EXPECT_EQ(store.At(0).GetFormat(), atom::FORMAT_EXP);
    EXPECT_EQ(store.At(1).GetName(), "A");
    EXPECT_EQ(store.At(1).ToDouble(), 1.0) << "the first of two records of a name is kept";
}

}  // namespace
