// Algebraic mode through the whole application: key sequences on the default skin, checked
// against the history, the input line, the LCD and the tones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/clipboard_text.h"
#include "modes/mode_harness.h"
#include "persist/xmltree.h"

namespace {

using Tone = ScriptedHost::ToneRecord;
constexpr Tone kUnusedTone{kUnusedKeyFrequency, kUnusedKeyMilliseconds};
constexpr Tone kErrorTone{200, 30};
// The mode switch the working-modes menu gives.
constexpr const char* kAlg = "code:184 ";

bool Sounded(const ScriptedHost& host, Tone tone) {
    for (const Tone& t : host.tones) {
        if (t == tone) return true;
    }
    return false;
}

struct KeyCase {
    const char* script;                // after the switch to ALG
    std::vector<std::string> history;  // newest first: result, entry, result, ...
    const char* line = "";
    int cursor = -1;  // -1: at the end of the line
    bool beeps = false;
    int state = TCalcAlg::kEditState;
    const char* clipboard = nullptr;
};

const KeyCase kKeyCases[] = {
    {"type:1+2 btnEnter", {"3", "1+2"}},
    {"type:1+2 btnEnter type:2*3 btnEnter", {"6", "2*3", "3", "1+2"}},
    {"type:1+2 btnEnter btn5 btnClear", {"3", "1+2"}},
    {"type:1+2 btnEnter btn5 btnClear btnClear", {}},
    {"btnEnter", {}, "", -1, true},
    // Keys insert their texts; a function's cursor lands between its brackets.
    {"btnSin type:30", {}, "SIN(30)", 6},
    {"btnSin btn3 btn0 btnEnter", {"-0.98803", "SIN(30)"}},
    {"btnRndBracket btn4", {}, "(4)", 2},
    {"btn5 btnNeg", {}, "-5"},
    {"btnHist", {}},
    // Browse: moves, ECHO, DROP of the highlighted pair, and the ends.
    {"btnUp", {}, "", -1, true},
    {"btn7 btnUp", {}, "7", -1, true},
    {"type:1+2 btnEnter btnUp btnF3", {"3", "1+2"}, "3"},
    {"type:1+2 btnEnter btnUp btnUp btnF3", {"3", "1+2"}, "1+2"},
    {"type:1+2 btnEnter type:3*4 btnEnter btnUp btnUp btnUp btnUp btnF4", {"12", "3*4"}},
    {"type:1+2 btnEnter type:3*4 btnEnter btnUp btnUp btnUp btnF4", {"12", "3*4"}},
    {"type:1+2 btnEnter type:3*4 btnEnter btnUp btnUp btnF4", {"3", "1+2"}},
    {"type:1+2 btnEnter btnUp btnUp btnUp", {"3", "1+2"}, "", -1, true, TCalcAlg::kBrowseState},
    {"type:1+2 btnEnter btnUp btnDown", {"3", "1+2"}, "", -1, true, TCalcAlg::kBrowseState},
    {"type:1+2 btnEnter btnUp btn5", {"3", "1+2"}, "", -1, true, TCalcAlg::kBrowseState},
    {"type:1+2 btnEnter btnUp btnF6", {"3", "1+2"}},
    // ANS types the latest result at the cursor.
    {"type:6*7 btnEnter btn1 btnAdd btnAns btnEnter", {"43", "1+42", "42", "6*7"}},
    {"btnAns", {}, "", -1, true},
    // Errors: the box, the text kept, the cursor on the position named.
    {"type:1+*2 btnEnter btnEnter", {}, "1+*2", 1},
    // Undo: the history and the line, one change at a time.
    {"type:1+2 btnEnter btnUndo", {}, "1+2"},
    {"type:12 btnUndo", {}, "1"},
    {"type:1+2 btnEnter btnClear btnUndo", {"3", "1+2"}},
    {"type:1+2 btnEnter type:3*4 btnEnter btnUp btnUp btnUp btnF4 btnUndo",
     {"12", "3*4", "3", "1+2"}},
    {"type:1+2 btnEnter btnUp btnF3 key:ctrl+90", {"3", "1+2"}},
    {"type:1+2 btnEnter btnUp key:ctrl+90", {}, "1+2"},
    {"btnUndo", {}, "", -1, true},
    {"btn5 btnLeft btnUndo", {}, "", -1, false},
    // PASTE: the first line at the cursor, what the LCD cannot show dropped.
    {"btnF5", {}, "12+3", -1, false, TCalcAlg::kEditState, "12+3\nsecond"},
    {"btn4 btnLeft btnF5", {}, "2*4", 2, false, TCalcAlg::kEditState, "2*"},
    {"btnF5", {}, "1+2", -1, false, TCalcAlg::kEditState, "1\xE2\x82\xAC+\t2"},
    {"btnF5", {}, "", -1, true, TCalcAlg::kEditState, "\xCF\x80"},
};

TEST(AlgKeys, SequencesLeaveTheHistoryAndTheLine) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.script);
        ModeHarness h;
        if (c.clipboard) h.host.clipboard = c.clipboard;
        h.Press(std::string(kAlg) + c.script);
        EXPECT_FALSE(h.app.IsQuitting()) << "a box was left open";
        EXPECT_EQ(h.HistoryTexts(), c.history);
        EXPECT_EQ(h.Line().Text().str(), c.line);
        EXPECT_EQ(h.Line().Cursor(), c.cursor < 0 ? h.Line().Length() : c.cursor);
        EXPECT_EQ(Sounded(h.host, kUnusedTone), c.beeps);
        EXPECT_EQ(h.Alg().State(), c.state);
    }
}

TEST(AlgLcd, HistoryRowsResultsRightAlignedEntriesAfterAColon) {
    ModeHarness h;
    LcdReport lcd = h.Press(std::string(kAlg) + "type:1+2 btnEnter");
    const int cols = h.app.Display().ColumnCount();
    EXPECT_EQ(lcd.status[0], "ALG");
    EXPECT_EQ(lcd.Row(0), std::string(cols - 1, ' ') + "3");
    EXPECT_EQ(lcd.Row(1), ":1+2");
    EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"", "", "", "", "PASTE", "CLEAR"}));
    // Text on the line moves the history up one row; Enter brings it back.
    lcd = h.Press("btn4");
    EXPECT_EQ(lcd.Row(0), "4");
    EXPECT_EQ(lcd.Row(1), std::string(cols - 1, ' ') + "3");
    EXPECT_EQ(lcd.Row(2), ":1+2");
    lcd = h.Press("btnBackSpace");
    EXPECT_EQ(lcd.Row(1), ":1+2");
    // Browsing: the highlighted row, the browse keys, no menus.
    lcd = h.Press("btnUp btnUp");
    EXPECT_TRUE(lcd.RowInverted(1));
    EXPECT_FALSE(lcd.RowInverted(0));
    EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"", "", "ECHO", "DROP", "COPY", "CANCL"}));
    EXPECT_FALSE(h.app.MenusAllowed());
    lcd = h.Press("btnF6");
    EXPECT_FALSE(lcd.RowInverted(1));
    EXPECT_TRUE(h.app.MenusAllowed());
}

TEST(AlgLcd, LongResultEndsWithTheEllipsisInTheLastColumn) {
    ModeHarness h;
    // Unknown names compose into an expression longer than a row.
    const std::string entry = "ABCDEFGHIJ+KLMNOPQRST+UVWXYZABCD+EFGHIJKLMN";
    const LcdReport lcd = h.Press(std::string(kAlg) + "type:" + entry + " btnEnter");
    const int cols = h.app.Display().ColumnCount();
    ASSERT_EQ(h.HistoryTexts().size(), 2u);
    const std::string result = h.HistoryTexts().front();
    ASSERT_GE(static_cast<int>(result.size()), cols);
    EXPECT_EQ(lcd.Row(0), result.substr(0, cols - 1) + "\x7F");
    // The entry is clipped at the last column.
    EXPECT_EQ(lcd.Row(1), (":" + entry).substr(0, cols));
}

// Browsing past the LCD's rows scrolls the history; Down scrolls back to the newest.
TEST(AlgLcd, BrowsingScrollsTheHistory) {
    ModeHarness h;
    std::string script = kAlg;
    for (int i = 1; i <= 5; ++i)
        script += "type:" + std::to_string(i) + "*" + std::to_string(i) + " btnEnter ";
    h.Press(script);
    std::string up;
    for (int i = 0; i < 10; ++i)
        up += "btnUp ";
    LcdReport lcd = h.Press(up);
    // Row 7 is the top row: the oldest entry, two rows above the first screenful.
    EXPECT_EQ(h.Alg().FirstRow(), 2);
    EXPECT_EQ(h.Alg().SelectedRow(), 7);
    EXPECT_EQ(lcd.Row(7), ":1*1");
    EXPECT_TRUE(lcd.RowInverted(7));
    h.Press("btnUp");
    EXPECT_TRUE(Sounded(h.host, kUnusedTone));
    std::string down;
    for (int i = 0; i < 9; ++i)
        down += "btnDown ";
    lcd = h.Press(down);
    EXPECT_EQ(h.Alg().FirstRow(), 0);
    EXPECT_EQ(h.Alg().SelectedRow(), 0);
    EXPECT_TRUE(lcd.RowInverted(0));
}

TEST(AlgErrors, BoxShowsTheInterpreterMessageAndLeavesTheLine) {
    ModeHarness h;
    LcdReport lcd;
    h.Queue(std::string(kAlg) + "type:2+3 btnEnter type:1+*2 btnEnter");
    h.host.QueueCall([&] { lcd = h.Lcd(); });
    h.Press("btnF6");
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "*** ERROR ***"));
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "Error code 13 at pos.2 in:"));
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "...+*2"));
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "Missing operand for [+]"));
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kErrorTone});
    EXPECT_EQ(h.HistoryTexts(), (std::vector<std::string>{"5", "2+3"}));
    EXPECT_EQ(h.Line().Text(), "1+*2");
    EXPECT_EQ(h.Lcd().softKeys[5], "CLEAR");
}

TEST(AlgErrors, WithoutAnInterpreterEnterIsNotTaken) {
    ModeHarness h;
    h.Alg().SetInterpreter(nullptr);
    h.Press(std::string(kAlg) + "btn1 btnEnter");
    EXPECT_TRUE(Sounded(h.host, kUnusedTone));
    EXPECT_EQ(h.Line().Text(), "1");
    EXPECT_TRUE(h.HistoryTexts().empty());
}

TEST(AlgClipboard, PasteTakesAtMostOneInterpreterLine) {
    ModeHarness h;
    h.host.clipboard = std::string(100000, '7') + "\n8";
    h.Press(std::string(kAlg) + "btnF5");
    EXPECT_EQ(h.Line().Length(), static_cast<int>(kMaxPastedCharacters));
}

TEST(AlgClipboard, CopyPutsTheSelectedRowAsUtf8) {
    ModeHarness h;
    h.host.clipboard =
        "20_\xC2\xB0"
        "C";
    h.Press(std::string(kAlg) + "btnF5 btnEnter btnUp btnF5");
    EXPECT_EQ(h.HistoryTexts().front(),
              "20_\xB0"
              "C");
    EXPECT_EQ(h.host.clipboard,
              "20_\xC2\xB0"
              "C");
    h.Press("btn1 btnEnter btnUp btnUp btnF5");
    EXPECT_EQ(h.host.clipboard, "1");
    EXPECT_EQ(h.Alg().State(), TCalcAlg::kEditState);
}

TEST(AlgUndo, KeepsAHundredSteps) {
    ModeHarness h;
    std::string script = kAlg;
    for (int i = 0; i < 120; ++i)
        script += "btn1 ";
    h.Press(script);
    EXPECT_EQ(h.Alg().UndoSteps(), kMaxUndoSteps);
    std::string undo;
    for (int i = 0; i < 100; ++i)
        undo += "key:ctrl+90 ";
    h.Press(undo);
    EXPECT_EQ(h.Line().Length(), 20);
    EXPECT_FALSE(Sounded(h.host, kUnusedTone));
    h.Press("btnUndo");
    EXPECT_TRUE(Sounded(h.host, kUnusedTone));
}

TEST(AlgState, HistorySurvivesSaveLoadAndModeSwitches) {
    ModeHarness h;
    h.Press(std::string(kAlg) + "type:1+2 btnEnter type:2^10 btnEnter");
    xmltree tree;
    tree.CreateForWriting("State");
    xmlnode* mode = tree.AddElement("ALG", CalcString(), tree.Root());
    h.Alg().SaveState(*mode);
    std::string text;
    tree.Write(text);
    xmltree read;
    read.Read(text);
    ModeHarness restored;
    restored.Alg().LoadState(*read.Root()->FindChild("ALG"));
    EXPECT_EQ(restored.HistoryTexts(), h.HistoryTexts());
    const LcdReport before = h.Lcd();
    const LcdReport after = restored.Press(kAlg);
    EXPECT_EQ(after.rows, before.rows);

    // RPN and ALG keep their own content across switches.
    h.Press("code:185 btn5 btnEnter");
    LcdReport lcd = h.Lcd();
    EXPECT_EQ(lcd.status[0], "RPN");
    EXPECT_EQ(lcd.Row(0), "1:" + std::string(33, ' ') + "5");
    lcd = h.Press(kAlg);
    EXPECT_EQ(lcd.Row(0), before.Row(0));
    EXPECT_EQ(h.StackTexts(), std::vector<std::string>{"5"});
}

}  // namespace
