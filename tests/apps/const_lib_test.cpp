// The constants library screen: the list, its scrolling, and the pick into each mode.

#include <string>

#include "apps/apps_fixture.h"
#include "apps/calc_const_lib.h"

namespace {

class ConstLibTest : public AppsTest {
protected:
    // The constants library screen installed in the fixture's application.
    TCalcConstLib* Consts() { return Screen<TCalcConstLib>(ScreenSlot::ConstantsLibrary); }
    // Presses Down until the cursor is on the constant of that index.
    static std::string DownTo(int index) {
        // DownTo(2) gives "btnDown btnDown "; the trailing blank lets the next key name be
        // appended directly.
        std::string keys;
        for (int i = 0; i < index; ++i)
            keys += "btnDown ";
        return keys;
    }
};

TEST_F(ConstLibTest, ListsTheConstantsUnderItsTitle) {
    h.Queue("btnConstants");
    Look([&](const LcdReport& lcd) {
        // Row indices count up from the bottom, so the title sits on the highest row, the first
        // constant just below it, and the down marker on row 0.
        const int top = Rows() - 1;
        EXPECT_NE(lcd.Row(top).find("CONSTANTS"), std::string::npos);
        EXPECT_EQ(lcd.Row(top - 1), "Pi: Value of PI");
        EXPECT_EQ(lcd.Row(top - 2), "e: Natural log base");
        EXPECT_TRUE(lcd.RowInverted(top - 1));
        EXPECT_EQ(lcd.rows[0].back(), '\x12') << "more below";
        EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"STCK", "CANCL", "", "", "", ""}));
    });
    h.Press("btnF2");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
    EXPECT_EQ(Consts()->Chosen(), -1);
    EXPECT_EQ(Engine().stack.GetCount(), 0);
}

TEST_F(ConstLibTest, PicksFromRpnPushTheConstantWithItsName) {
    struct Row {
        int index;
        const char* name;
        atom::Kind kind;
        uint8_t format;
    };
    // Each row gives a constant's index in the library and the kind and format its pushed copy
    // must keep, such as index 6 arriving as a MEASURE in exponent form.
    const Row rows[] = {
        {2, "i", atom::COMPLEX, atom::FORMAT_DEC},
        {13, "c", atom::MEASURE, atom::FORMAT_DEC},
        {6, "h", atom::MEASURE, atom::FORMAT_EXP},
        {0, "Pi", atom::DOUBLE, atom::FORMAT_DEC},
    };
    for (const Row& row : rows) {
        Engine().stack.Clear();
        // The library is opened, moved to the index and picked with F1, the STCK soft key.
        h.Press("btnConstants " + DownTo(row.index) + "btnF1");
        ASSERT_EQ(Engine().stack.GetCount(), 1) << row.name;
        const atom& top = Engine().stack.At(0);
        EXPECT_EQ(top.GetName(), row.name);
        EXPECT_EQ(top.GetKind(), row.kind) << row.name;
        EXPECT_EQ(top.GetFormat(), row.format) << row.name;
        // The pushed value must be identical to the library's entry, not merely print alike.
        EXPECT_TRUE(top.Identical(Engine().constants.At(row.index))) << row.name;
        EXPECT_EQ(Consts()->Chosen(), row.index);
    }
}

TEST_F(ConstLibTest, PickFromTheAlgebraicModeInsertsTheName) {
    h.Queue("code:184 btn2 btnMul btnConstants");
    Look([&](const LcdReport& lcd) { EXPECT_EQ(lcd.softKeys[0], "EXPR"); });
    h.Press(DownTo(13) + "btnEnter");
    EXPECT_EQ(h.app.CurrentScreen(), alg);
    EXPECT_EQ(alg->Line().Text(), "2*c");
    EXPECT_EQ(Engine().stack.GetCount(), 0);
}

TEST_F(ConstLibTest, ScrollsToTheLastConstantAndStopsThere) {
    const int count = Engine().constants.Count();
    // Three Downs more than the list holds: the extra presses must leave the cursor on the last
    // entry without a tone.
    h.Queue("btnConstants " + DownTo(count + 3));
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(Consts()->Cursor().Index(), count - 1);
        EXPECT_EQ(lcd.Row(0), "m0: Permeability of vacuum");
        EXPECT_TRUE(lcd.RowInverted(0));
        // With the cursor at the end, the row just below the title carries the more-above marker
        // and row 0 no longer carries the more-below one.
        EXPECT_EQ(lcd.rows[static_cast<std::size_t>(Rows() - 2)].back(), '\x13') << "more above";
        EXPECT_NE(lcd.rows[0].back(), '\x12');
        EXPECT_TRUE(h.host.tones.empty()) << "Down at the end is taken without a beep";
    });
    h.Queue("btnUp");
    Look([&](const LcdReport&) { EXPECT_EQ(Consts()->Cursor().Index(), count - 2); });
    h.Press("btnF2");
    // Each opening starts at the top again.
    h.Queue("btnConstants");
    Look([&](const LcdReport&) { EXPECT_EQ(Consts()->Cursor().Index(), 0); });
    h.Press("btnF2");
}

}  // namespace
