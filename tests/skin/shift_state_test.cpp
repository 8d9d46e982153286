/*
 * Tests EvaluateButton, which turns a button press into an action code under one-shot Mode 1, Mode
 * 2 and ALPHA shifts held in a ShiftState passed by reference. With no shift armed, a shift key
 * only arms its state and returns 0. Under a shift, the next key of any kind returns that shift's
 * result and clears the state. AlphaCharCode numbers the characters ALPHA yields, and
 * ShiftIndicators and the LCD overloads write the armed shift's glyphs into the status row.
 */
#include "skin/shift_state.h"

#include <gtest/gtest.h>

#include "skin/button_action_table.h"

namespace {

// Char defaults to '?', which AlphaCharCode maps to 0, so buttons built without a character give 0
// under ALPHA.
SkinButton Button(ActionCode a1, ActionCode a2, ActionCode a3, unsigned char chr = '?') {
    SkinButton b;
    b.action[0] = a1;
    b.action[1] = a2;
    b.action[2] = a3;
    b.chr = chr;
    return b;
}

}  // namespace

TEST(ShiftState, EvaluatesButtonsThroughEachState) {
    const SkinButton sin =
        Button(ActionCodeOf("btnSin"), ActionCodeOf("btnASin"), ActionCodeOf("btnSinH"), 'S');
    const SkinButton mode1 = Button(ActionCodeOf("btnMode1"), 0, 0);
    const SkinButton mode2 = Button(ActionCodeOf("btnMode2"), 77, 78, 'M');
    const SkinButton alpha = Button(ActionCodeOf("btnAlpha"), 5, 6, 'Q');
    const SkinButton seven = Button(8, 0, 0, '7');
    const SkinButton noAction2 = Button(40, 0, 99, 'x');
    struct Row {
        const char* what;
        ShiftState before;
        const SkinButton* button;
        ActionCode result;
        ShiftState after;
    };
    // Under a shift, Mode 1 reads Action2 (index 1), Mode 2 reads Action3 (index 2) and ALPHA
    // reads the code of Char, so 'S' gives 11 + 18 = 29. A shift key pressed while another is
    // armed is read like any other key, and when several bits are set the first of Mode 1, Mode 2,
    // ALPHA decides.
    const Row rows[] = {
        {"plain key", kShiftNone, &sin, 69, kShiftNone},
        {"Mode 1 key arms Mode 1", kShiftNone, &mode1, 0, kShiftMode1},
        {"Mode 2 key arms Mode 2", kShiftNone, &mode2, 0, kShiftMode2},
        {"ALPHA key arms ALPHA", kShiftNone, &alpha, 0, kShiftAlpha},
        {"Mode 1 gives Action2", kShiftMode1, &sin, 73, kShiftNone},
        {"Mode 2 gives Action3", kShiftMode2, &sin, 77, kShiftNone},
        {"ALPHA gives the letter", kShiftAlpha, &sin, 11 + ('S' - 'A'), kShiftNone},
        {"ALPHA digit", kShiftAlpha, &seven, 8, kShiftNone},
        {"ALPHA lower case gives 0", kShiftAlpha, &noAction2, 0, kShiftNone},
        {"ALPHA without Char gives 0", kShiftAlpha, &mode1, 0, kShiftNone},
        {"Mode 1 then empty Action2 gives 0", kShiftMode1, &noAction2, 0, kShiftNone},
        {"a shift applies to one key: Mode 1 then Mode 2 key", kShiftMode1, &mode2, 77, kShiftNone},
        {"Mode 2 then ALPHA key gives its Action3", kShiftMode2, &alpha, 6, kShiftNone},
        {"ALPHA then Mode 1 key gives its char", kShiftAlpha, &mode1, 0, kShiftNone},
        {"Mode 1 wins over Mode 2", kShiftMode1 | kShiftMode2, &sin, 73, kShiftNone},
        {"Mode 2 wins over ALPHA", kShiftMode2 | kShiftAlpha, &sin, 77, kShiftNone},
    };
    for (const Row& r : rows) {
        // A copy per row, because EvaluateButton rewrites the state it is given.
        ShiftState state = r.before;
        EXPECT_EQ(EvaluateButton(*r.button, state), r.result) << r.what;
        EXPECT_EQ(state, r.after) << r.what;
    }
}

// Digits map to 1 through 10 and capitals to 11 through 36; lower case, the punctuation next to
// both ranges, NUL and bytes above 127 all give 0.
TEST(ShiftState, AlphaCharCodesCoverDigitsAndCapitalsOnly) {
    EXPECT_EQ(AlphaCharCode('0'), 1);
    EXPECT_EQ(AlphaCharCode('9'), 10);
    EXPECT_EQ(AlphaCharCode('A'), 11);
    EXPECT_EQ(AlphaCharCode('Z'), 36);
    for (unsigned char c : {'a', 'z', '?', ' ', '@', '[', '/', ':', '\0', '\xC1'}) {
        EXPECT_EQ(AlphaCharCode(c), 0) << int{c};
    }
}

TEST(ShiftState, IndicatorsShowTheGlyphsOfTheArmedShift) {
    struct Row {
        ShiftState state;
        const char* mode1;
        const char* mode2;
        const char* alpha;
    };
    // Each state puts its glyphs in its own field and blanks of the same width in the other two.
    const Row rows[] = {
        {kShiftNone, "  ", "  ", "     "},
        {kShiftMode1, "\x0E\x0F", "  ", "     "},
        {kShiftMode2, "  ", "\x0C\x0D", "     "},
        {kShiftAlpha, "  ", "  ", "ALPHA"},
    };
    for (const Row& r : rows) {
        const auto ind = ShiftIndicators(r.state);
        ASSERT_EQ(ind[0].field, StatusField::Mode1);
        ASSERT_EQ(ind[1].field, StatusField::Mode2);
        ASSERT_EQ(ind[2].field, StatusField::Alpha);
        EXPECT_EQ(ind[0].text, r.mode1) << r.state;
        EXPECT_EQ(ind[1].text, r.mode2) << r.state;
        EXPECT_EQ(ind[2].text, r.alpha) << r.state;
    }
}

TEST(ShiftState, EachIndicatorFillsItsStatusFieldExactly) {
    // Against the LCD's own field table: a text shorter than its field would leave part of
    // the field unused, a longer one would be cut; either means a wrong row.
    LcdDisplay lcd;
    lcd.SetRect(0, 0, 200, 40);
    std::vector<CalcString> messages;
    ASSERT_TRUE(lcd.CreateWithFontImages(Image(96, 128, kWhite), Image(64, 96, kWhite), messages));
    lcd.CreateStatusSlots();
    for (const ShiftState state : {kShiftNone, kShiftMode1, kShiftMode2, kShiftAlpha}) {
        for (const ShiftIndicator& ind : ShiftIndicators(state)) {
            // StatusSlots is indexed by the StatusField value, so the enum order has to match the
            // LCD's slot table.
            const StatusSlot& slot = lcd.StatusSlots()[static_cast<std::size_t>(ind.field)];
            EXPECT_EQ(ind.text.Length(), slot.characters)
                << state << " field " << static_cast<int>(ind.field);
        }
    }
}

TEST(ShiftState, IndicatorsAreWrittenIntoTheStatusRow) {
    LcdDisplay lcd;
    lcd.SetRect(0, 0, 96, 40);
    lcd.SetUpRowSize(8);
    lcd.SetDownRowSize(8);
    std::vector<CalcString> messages;
    ASSERT_TRUE(lcd.CreateWithFontImages(Image(96, 128, kWhite), Image(64, 96, kWhite), messages));
    lcd.CreateStatusSlots();
    lcd.SetStatusText(StatusField::WorkingMode, "RPN");
    ShiftState state = kShiftNone;
    const SkinButton alpha = Button(ActionCodeOf("btnAlpha"), 0, 0);
    // With no shift armed, the ALPHA key returns 0, arms ALPHA and writes its indicator, blanking
    // Mode 1 and Mode 2.
    EXPECT_EQ(EvaluateButton(alpha, state, lcd), 0);
    EXPECT_EQ(lcd.StatusText(StatusField::Alpha), "ALPHA");
    EXPECT_EQ(lcd.StatusText(StatusField::Mode1), "  ");
    EXPECT_EQ(lcd.StatusText(StatusField::Mode2), "  ");
    EXPECT_EQ(lcd.StatusText(StatusField::WorkingMode), "RPN");  // other fields stay
    // ALPHA then the ALPHA key: its char "?" gives 0 and the state returns to normal.
    EXPECT_EQ(EvaluateButton(alpha, state, lcd), 0);
    EXPECT_EQ(state, kShiftNone);
    EXPECT_EQ(lcd.StatusText(StatusField::Alpha), "     ");
    const SkinButton mode2 = Button(ActionCodeOf("btnMode2"), 0, 0);
    // The Mode 2 key now arms Mode 2 from the cleared state and shows its glyphs.
    EvaluateButton(mode2, state, lcd);
    EXPECT_EQ(lcd.StatusText(StatusField::Mode2), "\x0C\x0D");
    // ShowShiftIndicators writes the fields for the state it is handed, without reading or
    // changing the caller's ShiftState.
    ShowShiftIndicators(lcd, kShiftNone);  // the hot key clears the indicators
    EXPECT_EQ(lcd.StatusText(StatusField::Mode2), "  ");
}
