/*
 * Tests LcdDisplay, which draws into its own Image (Device) with a normal and a small font. It
 * lays out a text grid counted from the bottom between a status row and a soft-key row, cut-off
 * texts, centred soft-key labels and status fields in fixed slots. It also handles row inversion,
 * shapes, an about box, and a copy into a window image at the display's place. The fixture builds
 * its display from in-memory font images and turns text recording on, so each drawn text is
 * checked both through TextRecords and by reading glyphs back from pixels. Creation from BMP files
 * and hostile geometry use displays of their own.
 */
#include "lcd/lcd_display.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "lcd/bmp_file.h"
#include "lcd_test_support.h"

using lcdtest::CellsAt;
using lcdtest::SyntheticFont;

namespace {

// Ink, paper and red are distinct, so checks tell drawn, background and untouched pixels apart.
constexpr Colour kInk = MakeColour(16, 32, 48);
constexpr Colour kPaper = MakeColour(160, 200, 150);
constexpr Colour kRed = MakeColour(255, 0, 0);

// 200 x 120 LCD, status row 10, soft-key row 12; normal font 8 x 12, small font 6 x 8:
// 8 text rows (tops 96, 84, ..., 12), 25 columns, soft-key cells of 33 pixels.
class LcdDisplayTest : public ::testing::Test {
protected:
    // Geometry, colours and fonts come before creation. Status slots are made after it, since a
    // display without them keeps no status text. Recording is on before Clear, so every test
    // starts with an empty record list.
    void SetUp() override {
        Configure(lcd);
        std::vector<CalcString> messages;
        ASSERT_TRUE(lcd.CreateWithFontImages(SyntheticFont(8, 12), SyntheticFont(6, 8), messages));
        EXPECT_TRUE(messages.empty());
        lcd.CreateStatusSlots();
        lcd.SetTextRecording(true);
        lcd.Clear();
    }

    // Shared by the fixture and the tests that build their own displays, which may override the
    // rectangle afterwards. The place (20,30) is where CopyToWindowImage puts the LCD.
    static void Configure(LcdDisplay& display) {
        display.SetRect(20, 30, 200, 120);
        display.SetUpRowSize(10);
        display.SetDownRowSize(12);
        display.SetInkColour(kInk);
        display.SetBackgroundColour(kPaper);
        display.SetFontPaths("normal.bmp", "small.bmp");
    }

    const LcdFont& Normal() const { return lcd.Font(LcdFontId::Normal); }
    const LcdFont& Small() const { return lcd.Font(LcdFontId::Small); }
    std::string NormalCells(int x, int y, int count, bool inverted = false) const {
        return CellsAt(lcd.Device(), Normal(), x, y, count, inverted);
    }
    std::string SmallCells(int x, int y, int count, bool inverted = false) const {
        return CellsAt(lcd.Device(), Small(), x, y, count, inverted);
    }

    LcdDisplay lcd;
};

// Concatenates unit times; a count of zero or less gives an empty string.
std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

}  // namespace

TEST_F(LcdDisplayTest, TextModelCountsRowsFromTheBottom) {
    EXPECT_EQ(lcd.RowCount(), 8);
    EXPECT_EQ(lcd.ColumnCount(), 25);
    // Row 0 is lowest, topping at 108 - 12 = 96, and each row up subtracts 12, so row 7 starts at
    // 96 - 84 = 12, two pixels below the status row.
    EXPECT_EQ(lcd.RowTop(0), 96);
    EXPECT_EQ(lcd.RowTop(7), 12);
    // The reported area is row 0's band across the full width, from 96 down to 108, where the
    // soft-key row starts.
    const LcdRect area = lcd.TextAreaRect();
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 96);
    EXPECT_EQ(area.right, 200);
    EXPECT_EQ(area.bottom, 108);
}

TEST_F(LcdDisplayTest, TextsStartInsideTheTextAreaAndAreCutAtTheRightEdge) {
    struct Drawn {
        int x;
        int y;
        LcdFontId font;
        std::string text;
    };
    struct Case {
        const char* name;
        std::function<void(LcdDisplay&)> draw;
        std::vector<Drawn> expected;  // empty: nothing at all is drawn
    };
    // Forty characters, more than the 25 columns, so only the first 25 may appear.
    const std::string long_text = Repeat("0123456789", 4);
    // A cell lies at column * 8 and the row's top, so column 3 of row 7 is (24,12), while the
    // small font uses 6-pixel columns: (12,84). Texts stop before a character would cross x 200,
    // which leaves one character at column 24 and none from pixel 193. Rows 8 and -1 and y below
    // 10 fall outside the area, and y 97 overruns 108 with the 12-pixel font but y 100 fits the
    // 8-pixel one.
    const std::vector<Case> cases = {
        {"row 0 column 0, longer than the row",
         [&](LcdDisplay& d) { d.TextAtCell(0, 0, CalcString(long_text.c_str())); },
         {{0, 96, LcdFontId::Normal, long_text.substr(0, 25)}}},
        {"top row",
         [](LcdDisplay& d) { d.TextAtCell(3, 7, "TOP"); },
         {{24, 12, LcdFontId::Normal, "TOP"}}},
        {"row in the status row", [](LcdDisplay& d) { d.TextAtCell(0, 8, "STATUS"); }, {}},
        {"row below the text area", [](LcdDisplay& d) { d.TextAtCell(0, -1, "SOFT"); }, {}},
        {"column past the edge", [](LcdDisplay& d) { d.TextAtCell(25, 0, "X"); }, {}},
        {"last column",
         [](LcdDisplay& d) { d.TextAtCell(24, 0, "XY"); },
         {{192, 96, LcdFontId::Normal, "X"}}},
        {"small font at a cell: small columns, normal rows",
         [](LcdDisplay& d) { d.TextAtCell(2, 1, "ab", LcdFontId::Small); },
         {{12, 84, LcdFontId::Small, "ab"}}},
        {"upper half of the font",
         [](LcdDisplay& d) {
             // Bytes of 128 and above must be drawn and recorded like any others.
             d.TextAtCell(0, 2,
                          "\xB0"
                          "C\x80\xFF");
         },
         {{0, 72, LcdFontId::Normal,
           "\xB0"
           "C\x80\xFF"}}},
        {"pixel start one past the right limit",
         [](LcdDisplay& d) { d.TextAtPixel(193, 50, "AB"); },
         {}},
        {"pixel start at the right limit",
         [](LcdDisplay& d) { d.TextAtPixel(192, 50, "AB"); },
         {{192, 50, LcdFontId::Normal, "A"}}},
        {"negative x", [](LcdDisplay& d) { d.TextAtPixel(-1, 50, "AB"); }, {}},
        {"y in the status row", [](LcdDisplay& d) { d.TextAtPixel(0, 9, "AB"); }, {}},
        {"y at the top of the text area",
         [](LcdDisplay& d) { d.TextAtPixel(0, 10, "AB"); },
         {{0, 10, LcdFontId::Normal, "AB"}}},
        {"y too low for the normal font", [](LcdDisplay& d) { d.TextAtPixel(0, 97, "AB"); }, {}},
        {"y low but fine for the small font",
         [](LcdDisplay& d) { d.TextAtPixel(0, 100, "AB", LcdFontId::Small); },
         {{0, 100, LcdFontId::Small, "AB"}}},
        {"width limit",
         [](LcdDisplay& d) { d.TextAtPixelLimited(5, 40, 40, "ABCDEFGH"); },
         {{5, 40, LcdFontId::Normal, "ABCD"}}},
        {"width limit counts normal cells even in the small font",
         [](LcdDisplay& d) { d.TextAtPixelLimited(5, 40, 41, "ABCDEFGH", LcdFontId::Small); },
         {{5, 40, LcdFontId::Small, "ABCDE"}}},
        {"width limit of one cell",
         [](LcdDisplay& d) { d.TextAtPixelLimited(5, 40, 8, "AB"); },
         {}},
        {"edge cuts before the limit",
         [](LcdDisplay& d) { d.TextAtPixelLimited(180, 40, 1000, "ABCDEFGH"); },
         {{180, 40, LcdFontId::Normal, "AB"}}},
        {"empty text", [](LcdDisplay& d) { d.TextAtCell(0, 0, ""); }, {}},
        {"absurd cell", [](LcdDisplay& d) { d.TextAtCell(INT_MAX, INT_MIN, "X"); }, {}},
    };
    // The width-limited cases expect (limit - 1) / 8 normal cells whatever the font: 4 for 40, 5
    // for 41 and 0 for 8. The right edge can cut sooner, as from x 180, where (200 - 180) / 8 = 2
    // fit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lcd.Clear();
        // A case that draws nothing must also leave every pixel as this snapshot had it.
        const Image cleared = lcd.Device();
        c.draw(lcd);
        // The count is asserted first, because the loop below indexes records by the expected
        // entries.
        ASSERT_EQ(lcd.TextRecords().size(), c.expected.size());
        if (c.expected.empty()) {
            EXPECT_EQ(lcd.Device(), cleared);
        }
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const Drawn& want = c.expected[i];
            const LcdTextRecord& got = lcd.TextRecords()[i];
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.font, want.font);
            EXPECT_EQ(got.text, CalcString(want.text.c_str()));
            EXPECT_FALSE(got.inverted);
            // Each record is also read back from the pixels in the font it was drawn with.
            const LcdFont& font = lcd.Font(want.font);
            const int count = static_cast<int>(want.text.size());
            EXPECT_EQ(CellsAt(lcd.Device(), font, want.x, want.y, count), want.text);
            // Nothing drawn after the last character.
            EXPECT_TRUE(lcdtest::GlyphAt(lcd.Device(), font, want.x + count * font.CellWidth(),
                                         want.y, false) < 0);
        }
    }
}

TEST_F(LcdDisplayTest, SoftKeyLabelsAreCutToTheirCellAndCentredInInverseVideo) {
    // Labels are stored whole but shown cut to the cell, and the empty one still gets its
    // ink-filled cell.
    const char* labels[6] = {"ABCDEFGH", "OK", "", "12345", "123456", "\xB0"};
    // (w - 2) / small width characters a cell: 31 / 6 and 34 / 6 are both 5.
    const char* shown[6] = {"ABCDE", "OK", "", "12345", "12345", "\xB0"};
    // Widths 200 and 216 give cells of 33 and 36 pixels, both holding 5 small characters.
    for (int width : {200, 216}) {
        SCOPED_TRACE(width);
        LcdDisplay d;
        Configure(d);
        d.SetRect(0, 0, width, 120);
        std::vector<CalcString> messages;
        ASSERT_TRUE(d.CreateWithFontImages(SyntheticFont(8, 12), SyntheticFont(6, 8), messages));
        for (int i = 0; i < 6; ++i)
            d.SetSoftKeyLabel(i + 1, labels[i]);
        // Keys are numbered 1 to 6; labels for 0 and 7 are ignored and read back as empty.
        d.SetSoftKeyLabel(0, "NONE");
        d.SetSoftKeyLabel(7, "NONE");
        d.Clear();
        const Image& image = d.Device();
        const int w = width / 6;
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d.SoftKeyLabel(i + 1), labels[i]);
            const int cell_left = i * w + 1;
            const int length = static_cast<int>(std::string(shown[i]).size());
            // The label is centred in the inner w - 2 pixels. For w 33 and "OK" that is 1 + (31 -
            // 12) / 2 = 10, at y 110, two below the soft-key row's top.
            const int x = cell_left + ((w - 2) - length * 6) / 2;
            EXPECT_EQ(CellsAt(image, d.Font(LcdFontId::Small), x, 110, length, true), shown[i]);
            // The cell is filled with ink from one pixel in on the left to two pixels short
            // of the next cell, from one pixel below the soft-key row's top to the bottom.
            EXPECT_EQ(image.Pixel(cell_left, 109), kInk);
            EXPECT_EQ(image.Pixel(cell_left + w - 3, 119), kInk);
            EXPECT_EQ(image.Pixel(cell_left + w - 2, 115), kPaper);
            EXPECT_EQ(image.Pixel(cell_left - 1, 115), kPaper);
            EXPECT_EQ(image.Pixel(cell_left, 108), kPaper);
        }
        EXPECT_EQ(d.SoftKeyLabel(0), "");
        EXPECT_EQ(d.SoftKeyLabel(7), "");
    }
}

TEST_F(LcdDisplayTest, StatusFieldsSitInTheirColumnsAndShowAtMostTheirWidth) {
    struct Slot {
        int x;
        int width;
    };
    // In 6-pixel columns the slots start at 0, 4, 8, 11, 14 and 29 and hold 3, 3, 2, 2, 5 and 4
    // characters. The last is placed from the right: 200 / 6 = 33, and 33 - 4 = 29 gives x 174,
    // ending at 198.
    const Slot slots[6] = {{0, 18}, {24, 18}, {48, 12}, {66, 12}, {84, 30}, {174, 24}};
    ASSERT_EQ(lcd.StatusSlots().size(), static_cast<std::size_t>(kStatusFieldCount));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lcd.StatusSlots()[i].x, slots[i].x) << i;
        EXPECT_EQ(lcd.StatusSlots()[i].width, slots[i].width) << i;
    }
    // Set without a Clear: drawn at once.
    lcd.SetStatusText(StatusField::WorkingMode, "RPNX");
    // "RPNX" is kept whole but shown cut to its slot's 3 characters.
    lcd.SetStatusText(StatusField::AngleUnit, "Rad");
    lcd.SetStatusText(StatusField::Mode2, "\x0C\x0D");
    lcd.SetStatusText(StatusField::Alpha, "ALPHA");
    lcd.SetStatusText(StatusField::Free, "ABCDEFG");
    // Field values below 0 or from kStatusFieldCount up are neither drawn nor stored.
    lcd.SetStatusText(static_cast<StatusField>(-1), "bad");
    lcd.SetStatusText(static_cast<StatusField>(kStatusFieldCount), "bad");
    // Glyphs are read at y 1. A '~' marks a cell where no glyph is read back, as in the unset slot
    // at x 66, and nothing may appear at x 198, past the free slot.
    const auto check = [&] {
        EXPECT_EQ(SmallCells(0, 1, 4), "RPN~");
        EXPECT_EQ(SmallCells(24, 1, 3), "Rad");
        EXPECT_EQ(SmallCells(48, 1, 2), "\x0C\x0D");
        EXPECT_EQ(SmallCells(66, 1, 2), "~~");
        EXPECT_EQ(SmallCells(84, 1, 5), "ALPHA");
        EXPECT_EQ(SmallCells(174, 1, 4), "ABCD");
        EXPECT_EQ(lcdtest::GlyphAt(lcd.Device(), Small(), 198, 1, false), -1);
    };
    check();
    lcd.Clear();  // the fields survive the start of a frame
    check();
    // The stored text stays whole even where the slot shows less, and an out-of-range field reads
    // as empty.
    EXPECT_EQ(lcd.StatusText(StatusField::WorkingMode), "RPNX");
    EXPECT_EQ(lcd.StatusText(static_cast<StatusField>(kStatusFieldCount)), "");
    // The status row's underline spans the width.
    for (int x = 0; x < 200; ++x)
        ASSERT_EQ(lcd.Device().Pixel(x, 9), kInk) << x;

    // No CreateStatusSlots here, so the display has no slots to hold status text.
    LcdDisplay bare;
    Configure(bare);
    std::vector<CalcString> messages;
    ASSERT_TRUE(bare.CreateWithFontImages(SyntheticFont(8, 12), SyntheticFont(6, 8), messages));
    bare.SetStatusText(StatusField::WorkingMode, "RPN");  // no slots yet: ignored
    EXPECT_EQ(bare.StatusText(StatusField::WorkingMode), "");
    EXPECT_TRUE(bare.StatusSlots().empty());
}

TEST_F(LcdDisplayTest, StatusFieldsNeitherOverlapNorLeaveTheLcdOnAnyWidth) {
    // The free field is placed from the right edge: on every width wide enough for the row
    // (23 small-font columns), it must still lie after the other fields and inside the LCD.
    for (const int width : {138, 144, 200, 333, 600}) {
        // At the narrowest width, 138 / 6 = 23 columns put the free slot at column 19, x 114,
        // exactly where the 30-pixel slot from x 84 ends.
        SCOPED_TRACE(width);
        LcdDisplay d;
        Configure(d);
        d.SetRect(0, 0, width, 120);
        std::vector<CalcString> messages;
        ASSERT_TRUE(d.CreateWithFontImages(SyntheticFont(8, 12), SyntheticFont(6, 8), messages));
        d.CreateStatusSlots();
        const std::vector<StatusSlot>& slots = d.StatusSlots();
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(kStatusFieldCount));
        // end is the previous slot's right edge, so slots must come in order without overlap and
        // the last must end within the width.
        int end = 0;
        for (const StatusSlot& slot : slots) {
            EXPECT_EQ(slot.x, slot.first_column * 6);
            EXPECT_EQ(slot.width, slot.characters * 6);
            EXPECT_GE(slot.x, end) << slot.first_column;
            end = slot.x + slot.width;
        }
        EXPECT_LE(end, width);
    }
}

TEST_F(LcdDisplayTest, AShorterStatusTextLeavesNothingOfALongerOne) {
    struct Step {
        StatusField field;
        const char* first;
        const char* then;
        int x;
        int characters;
    };
    // x and characters give each field's slot, the span that must be blank after the shorter text.
    const Step steps[] = {
        {StatusField::WorkingMode, "RPN", "AL", 0, 3},
        {StatusField::AngleUnit, "Rad", "", 24, 3},
        {StatusField::Alpha, "ALPHA", "A", 84, 5},
        {StatusField::Free, "WXYZ", "Q", 174, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.first);
        lcd.SetStatusText(s.field, s.first);
        lcd.SetStatusText(s.field, s.then);
        const std::string then = s.then;
        EXPECT_EQ(SmallCells(s.x, 1, static_cast<int>(then.size())), then);
        // Every pixel of the field after the new text is background again, at once and
        // after the next frame starts.
        for (const bool cleared : {false, true}) {
            // Clear redraws the fields from their stored texts, so the blanked tail must stay
            // blank afterwards too.
            if (cleared) lcd.Clear();
            for (int x = s.x + static_cast<int>(then.size()) * 6; x < s.x + s.characters * 6; ++x) {
                for (int y = 1; y < 9; ++y)
                    ASSERT_EQ(lcd.Device().Pixel(x, y), kPaper) << x << "," << y;
            }
        }
    }
    // The neighbours of a rewritten field keep their glyphs.
    lcd.SetStatusText(StatusField::WorkingMode, "RPN");
    // Blanking WorkingMode must touch only its own slot, not the slot at x 24.
    lcd.SetStatusText(StatusField::AngleUnit, "Deg");
    lcd.SetStatusText(StatusField::WorkingMode, "");
    EXPECT_EQ(SmallCells(24, 1, 3), "Deg");
    // The underline below the status row is not touched by the blanking.
    for (int x = 0; x < 200; ++x)
        ASSERT_EQ(lcd.Device().Pixel(x, 9), kInk) << x;
}

TEST_F(LcdDisplayTest, InvertRowSwapsTheBandAboveTheRowAndIgnoresRowsOutsideTheArea) {
    // FillArea includes both corners, and red is neither ink nor paper, so inversion must leave
    // it.
    lcd.FillArea(LcdRect{150, 20, 160, 100}, kRed);  // other colours stay
    lcd.TextAtCell(0, 0, "ROW0");
    lcd.TextAtCell(0, 7, "ROW7");
    const Image before = lcd.Device();
    // Rows below 0, from 8 up and the extreme ints must change nothing.
    for (int r : {-1, 8, 100, INT_MIN, INT_MAX}) {
        lcd.InvertRow(r);
        EXPECT_EQ(lcd.Device(), before) << r;
    }
    struct Case {
        int row;
        int first_y;  // band rows, inclusive
        int last_y;
    };
    // A row's band runs from one pixel above its top for 12 rows: row 0 with top 96 gives 95..106,
    // and row 7 gives 11..22. The pixel rows just above and below the band must stay untouched.
    for (const Case c : {Case{0, 95, 106}, Case{7, 11, 22}}) {
        SCOPED_TRACE(c.row);
        lcd.InvertRow(c.row);
        const Image& after = lcd.Device();
        for (int y = c.first_y - 1; y <= c.last_y + 1; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Colour was = before.Pixel(x, y);
                const bool in_band = y >= c.first_y && y <= c.last_y;
                Colour want = was;
                if (in_band && was == kInk) want = kPaper;
                if (in_band && was == kPaper) want = kInk;
                ASSERT_EQ(after.Pixel(x, y), want) << x << "," << y;
            }
        }
        const std::string text = c.row == 0 ? "ROW0" : "ROW7";
        // Records keep drawing order, so ROW0 is record 0 and ROW7 record 1, and inverting a row
        // flags the text on it.
        const LcdTextRecord& record = lcd.TextRecords()[c.row == 0 ? 0 : 1];
        EXPECT_EQ(record.text, CalcString(text.c_str()));
        EXPECT_TRUE(record.inverted);
        lcd.InvertRow(c.row);  // twice gives the picture back
        EXPECT_EQ(lcd.Device(), before);
        EXPECT_FALSE(record.inverted);
    }
}

TEST_F(LcdDisplayTest, TextRecordReadsTheFrameBack) {
    lcd.TextAtCell(0, 0, "1: 42");
    lcd.TextAtCell(0, 3, "MENU", LcdFontId::Small);
    lcd.TextAtPixel(3, 40, "free");
    lcd.TextAtCell(0, 9, "hidden");  // not drawn, not recorded
    lcd.InvertRow(3);
    ASSERT_EQ(lcd.TextRecords().size(), 3u);
    const LcdTextRecord& first = lcd.TextRecords()[0];
    EXPECT_EQ(first.row, 0);
    EXPECT_EQ(first.column, 0);
    EXPECT_EQ(first.text, "1: 42");
    EXPECT_FALSE(first.inverted);
    const LcdTextRecord& menu = lcd.TextRecords()[1];
    EXPECT_EQ(menu.row, 3);
    EXPECT_EQ(menu.font, LcdFontId::Small);
    EXPECT_TRUE(menu.inverted);
    // Texts placed by pixel have no cell, so their row and column are -1.
    const LcdTextRecord& free_text = lcd.TextRecords()[2];
    EXPECT_EQ(free_text.row, -1);
    EXPECT_EQ(free_text.column, -1);

    // A cursor cell inverted inside a longer text does not mark the text.
    lcd.InvertArea(LcdRect{8, 96, 15, 107});
    EXPECT_FALSE(lcd.TextRecords()[0].inverted);
    // A fill that covers a text (a dialog drawn over it) removes it; one that only touches
    // it does not.
    lcd.FillArea(LcdRect{0, 60, 199, 95});
    // The fill spans y 60..95, wholly covering the small-font MENU on row 3 (top 60, 8 pixels
    // high), so only "1: 42" and "free" remain.
    ASSERT_EQ(lcd.TextRecords().size(), 2u);
    EXPECT_EQ(lcd.TextRecords()[1].text, "free");
    lcd.FillRect(0, 40, 200, 45, false);
    // This FillRect covers y 40..44, only part of "free" at 40..51, so the record stays.
    ASSERT_EQ(lcd.TextRecords().size(), 2u);

    // Clear empties the records; with recording off, nothing drawn is recorded.
    lcd.Clear();
    EXPECT_TRUE(lcd.TextRecords().empty());
    lcd.SetTextRecording(false);
    lcd.TextAtCell(0, 0, "off");
    EXPECT_TRUE(lcd.TextRecords().empty());
}

TEST_F(LcdDisplayTest, LinesAndRectanglesFollowTheirEdgeRules) {
    struct Case {
        const char* name;
        std::function<void(LcdDisplay&)> draw;
        std::vector<std::pair<int, int>> ink;    // must be ink
        std::vector<std::pair<int, int>> paper;  // must stay background
    };
    // Coordinates are left, top, right, bottom. Line leaves out its end and FillRect its right
    // column and bottom row, while RectOutline, FillArea and InvertArea include both. A true last
    // argument makes Line and RectOutline draw background but makes FillRect draw ink.
    const std::vector<Case> cases = {
        {"line leaves out its end",
         [](LcdDisplay& d) { d.Line(10, 20, 15, 20); },
         {{10, 20}, {14, 20}},
         {{15, 20}, {9, 20}}},
        {"rectangle outline includes both corners",
         [](LcdDisplay& d) { d.RectOutline(10, 20, 15, 25); },
         {{10, 20}, {15, 20}, {15, 25}, {10, 25}, {12, 25}},
         {{12, 22}, {16, 25}, {10, 26}}},
        {"fill rectangle leaves out the right and bottom edges",
         [](LcdDisplay& d) { d.FillRect(10, 20, 15, 25, true); },
         {{10, 20}, {14, 24}},
         {{15, 24}, {14, 25}}},
        {"fill area includes them",
         [](LcdDisplay& d) {
             d.FillArea(LcdRect{10, 20, 15, 25}, kInk);
         },
         {{10, 20}, {15, 25}},
         {{16, 25}, {15, 26}}},
        {"invert area includes them",
         [](LcdDisplay& d) {
             d.InvertArea(LcdRect{10, 20, 15, 25});
         },
         {{10, 20}, {15, 25}},
         {{16, 25}, {15, 26}, {9, 20}}},
        {"erasing draws background",
         [](LcdDisplay& d) {
             d.FillRect(0, 20, 40, 30, true);
             d.Line(0, 22, 40, 22, true);
             d.RectOutline(2, 24, 8, 28, true);
         },
         {{0, 21}, {3, 25}},
         {{5, 22}, {2, 24}, {8, 28}}},
        {"far-away coordinates are clipped",
         [](LcdDisplay& d) {
             // Extreme coordinates must be clipped without overflow: the line fills all of row 50
             // and (0,49) stays background.
             d.Line(INT_MIN, 50, INT_MAX, 50);
             d.RectOutline(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
             d.FillRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN, true);
             d.FillArea(LcdRect{INT_MAX, INT_MAX, INT_MAX, INT_MAX});
             d.InvertArea(LcdRect{INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         },
         {{0, 50}, {199, 50}},
         {{0, 49}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lcd.Clear();
        c.draw(lcd);
        for (auto [x, y] : c.ink)
            EXPECT_EQ(lcd.Device().Pixel(x, y), kInk) << x << "," << y;
        for (auto [x, y] : c.paper)
            EXPECT_EQ(lcd.Device().Pixel(x, y), kPaper) << x << "," << y;
    }
}

TEST_F(LcdDisplayTest, AboutScreenDrawsAFramedBoxWithShadowAndFourCentredLines) {
    lcd.AboutScreen();
    // Box from x 5 to 193; height 5 * 8 + 10 = 50, top (120 - 50) / 2 = 35, bottom 85.
    const Image& image = lcd.Device();
    // Box edges are ink and the inside paper. The shadow is two pixels wide at right and bottom,
    // its columns starting one and two rows below the box top, and it does not reach (5,86) or
    // (196,88).
    EXPECT_EQ(image.Pixel(5, 35), kInk);
    EXPECT_EQ(image.Pixel(193, 85), kInk);
    EXPECT_EQ(image.Pixel(6, 36), kPaper);
    EXPECT_EQ(image.Pixel(194, 86), kInk);  // shadow, first line
    EXPECT_EQ(image.Pixel(195, 87), kInk);  // shadow, second line
    EXPECT_EQ(image.Pixel(195, 37), kInk);  // up to one pixel below top + 1
    EXPECT_EQ(image.Pixel(195, 36), kPaper);
    EXPECT_EQ(image.Pixel(194, 36), kInk);
    EXPECT_EQ(image.Pixel(194, 35), kPaper);
    EXPECT_EQ(image.Pixel(5, 86), kPaper);
    EXPECT_EQ(image.Pixel(196, 88), kPaper);
    ASSERT_EQ(lcd.TextRecords().size(), 4u);
    const LcdTextRecord& title = lcd.TextRecords()[0];
    EXPECT_EQ(title.text, "Orvel Calculator (SE)");
    EXPECT_EQ(title.font, LcdFontId::Small);
    EXPECT_EQ(title.x, (190 - 21 * 6) / 2);
    EXPECT_EQ(title.y, 5 + 35);
    for (int i = 1; i < 4; ++i) {
        const LcdTextRecord& line = lcd.TextRecords()[i];
        EXPECT_EQ(line.y, 40 + 10 * i);
        EXPECT_EQ(line.x, (190 - line.text.Length() * 6) / 2);
    }
}

TEST_F(LcdDisplayTest, CopiesIntoTheWindowImageAtItsPlace) {
    lcd.TextAtCell(0, 0, "Hi");
    Image window(300, 200, kRed);
    lcd.CopyToWindowImage(window);
    // Device appears at (20,30), the place Configure set, and pixels just outside keep the
    // window's red.
    EXPECT_EQ(window.Crop(20, 30, 200, 120), lcd.Device());
    EXPECT_EQ(window.Pixel(19, 30), kRed);
    EXPECT_EQ(window.Pixel(220, 150), kRed);
    // A window smaller than the LCD's place gets the part that fits.
    Image small(100, 100, kRed);
    // A 100 x 100 window has room for 80 x 70 from (20,30), so only that top-left part of the LCD
    // arrives.
    lcd.CopyToWindowImage(small);
    EXPECT_EQ(small.Crop(20, 30, 80, 70), lcd.Device().Crop(0, 0, 80, 70));
}

TEST_F(LcdDisplayTest, ColourChangesAfterCreationRepaintTheFonts) {
    const Colour ink = MakeColour(200, 0, 0);
    // A new ink after creation must reach glyphs, the status underline and the font image itself.
    lcd.SetInkColour(ink);
    lcd.Clear();
    lcd.TextAtCell(0, 0, "A");
    EXPECT_EQ(NormalCells(0, 96, 1), "A");
    EXPECT_EQ(lcd.Device().Pixel(0, 9), ink);
    EXPECT_EQ(Normal().NormalImage().Pixel(0, 1), ink);  // pixel 8 of code 0 is always ink
}

TEST(LcdDisplayCreate, FailsOnBadGeometryPathsAndFontsWithTheirMessages) {
    lcdtest::ScratchDir dir;
    const std::string good_normal = dir.File("normal.bmp");
    const std::string good_small = dir.File("small.bmp");
    const std::string bad_size = dir.File("bad.bmp");
    CalcString error;
    // The fonts are saved as 1-bit and 24-bit BMPs, both loadable, and a 256 x 200 image has
    // dimensions refused for a font.
    ASSERT_TRUE(WriteBmpFile(good_normal.c_str(), SyntheticFont(8, 12), BmpFormat::Mono1, error));
    ASSERT_TRUE(WriteBmpFile(good_small.c_str(), SyntheticFont(6, 8), BmpFormat::Rgb24, error));
    ASSERT_TRUE(WriteBmpFile(bad_size.c_str(), Image(256, 200, kWhite), BmpFormat::Rgb24, error));
    const std::string missing = dir.File("missing.bmp");

    struct Case {
        const char* name;
        int width;
        int height;
        std::string normal;
        std::string small;
        bool ok;
        std::vector<std::string> messages;
    };
    // Bad geometry and "?" paths fail with no messages. A missing file or a wrong-sized font gives
    // two messages, first the file's and then the font's.
    const std::vector<Case> cases = {
        {"good", 120, 80, good_normal, good_small, true, {}},
        {"normal font path never set", 120, 80, "?", good_small, false, {}},
        {"small font path never set", 120, 80, good_normal, "?", false, {}},
        {"zero width", 0, 80, good_normal, good_small, false, {}},
        {"negative height", 120, -80, good_normal, good_small, false, {}},
        {"absurd size", 20000, 20000, good_normal, good_small, false, {}},
        {"normal font missing",
         120,
         80,
         missing,
         good_small,
         false,
         {"Error lodaing bitmap file [" + missing + "]!", "Error loading normal fonts!"}},
        {"small font of the wrong size",
         120,
         80,
         good_normal,
         bad_size,
         false,
         {"Bitmap file [" + bad_size + "] has incorrect dimensions!",
          "Error loading small fonts!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LcdDisplay lcd;
        lcd.SetRect(0, 0, c.width, c.height);
        lcd.SetUpRowSize(10);
        lcd.SetDownRowSize(10);
        lcd.SetFontPaths(c.normal.c_str(), c.small.c_str());
        std::vector<CalcString> messages;
        EXPECT_EQ(lcd.Create(messages), c.ok);
        EXPECT_EQ(lcd.IsCreated(), c.ok);
        ASSERT_EQ(messages.size(), c.messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i], CalcString(c.messages[i].c_str()));
        }
        if (c.ok) {
            // Fonts loaded from files keep their cell sizes: 12 high for normal and 6 wide for
            // small.
            EXPECT_EQ(lcd.Font(LcdFontId::Normal).CellHeight(), 12);
            EXPECT_EQ(lcd.Font(LcdFontId::Small).CellWidth(), 6);
            EXPECT_EQ(lcd.Device().Width(), 120);
        }
        // Drawing on a display that failed is harmless.
        lcd.Clear();
        lcd.TextAtCell(0, 0, "x");
        lcd.InvertRow(0);
        lcd.AboutScreen();
    }
}

TEST(LcdDisplayGeometry, HostileSkinValuesNeverOverflowOrDrawOutside) {
    const Image normal = SyntheticFont(8, 12);
    const Image small = SyntheticFont(6, 8);
    // Every mix of extreme sizes and row heights, 4 x 4 x 6 x 6 = 576 displays, must survive the
    // whole call sequence, and only 50 x 50 creates, whatever the row heights.
    const int sizes[] = {INT_MIN, 0, 50, INT_MAX};
    const int rows[] = {INT_MIN, -5, 0, 10, 200, INT_MAX};
    for (int width : sizes) {
        for (int height : sizes) {
            for (int up : rows) {
                for (int down : rows) {
                    SCOPED_TRACE(testing::Message()
                                 << width << " " << height << " " << up << " " << down);
                    LcdDisplay lcd;
                    // The place is at the ends of int's range, so offsets from it must be computed
                    // without overflow.
                    lcd.SetRect(INT_MAX, INT_MIN, width, height);
                    lcd.SetUpRowSize(up);
                    lcd.SetDownRowSize(down);
                    std::vector<CalcString> messages;
                    EXPECT_EQ(lcd.CreateWithFontImages(normal, small, messages),
                              width == 50 && height == 50);
                    lcd.CreateStatusSlots();
                    lcd.SetStatusText(StatusField::Free, "FREE");
                    lcd.SetSoftKeyLabel(1, "LABEL");
                    lcd.SetTextRecording(true);
                    lcd.Clear();
                    lcd.TextAtCell(INT_MIN, INT_MAX, "x");
                    lcd.TextAtCell(0, 0, "row zero");
                    // INT_MIN as width limit and a row size as y must do no harm.
                    lcd.TextAtPixelLimited(0, up, INT_MIN, "x");
                    lcd.InvertRow(0);
                    // RowCount can be 0 here, making this InvertRow(-1), which must be ignored.
                    lcd.InvertRow(lcd.RowCount() - 1);
                    (void)lcd.RowTop(INT_MAX);
                    (void)lcd.RowTop(INT_MIN);
                    (void)lcd.TextAreaRect();
                    lcd.AboutScreen();
                    Image window(10, 10);
                    lcd.CopyToWindowImage(window);
                }
            }
        }
    }
}
