// RPN mode through the whole application: key sequences on the default skin, checked
// against the stack, the entry line, the LCD and the tones.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/calc_engine.h"
#include "engine/function_table.h"
#include "modes/mode_harness.h"
#include "modes/rpn_operation_table.h"
#include "persist/xmltree.h"

namespace {

using Tone = ScriptedHost::ToneRecord;
constexpr Tone kUnusedTone{kUnusedKeyFrequency, kUnusedKeyMilliseconds};
constexpr Tone kErrorTone{200, 30};

bool Sounded(const ScriptedHost& host, Tone tone) {
    for (const Tone& t : host.tones) {
        if (t == tone) return true;
    }
    return false;
}

struct KeyCase {
    const char* script;
    std::vector<std::string> stack;  // level 1 first, as printed
    const char* entry = "";          // the entry line afterwards
    bool beeps = false;              // some key was left unconsumed
    int state = TCalcRPN::kEntryState;
    const char* clipboard = nullptr;  // UTF-8 on the host's clipboard before the keys
};

const KeyCase kKeyCases[] = {
    // Enter, operators, duplicate and drop.
    {"btn3 btnEnter btn4 btnAdd", {"7"}},
    {"btn3 btnEnter btn4 btnEnter btnAdd", {"7"}},
    {"btn5 btnEnter btnEnter", {"5", "5"}},
    {"btnEnter", {}},
    {"btn1 btnEnter btn2 btnEnter btnBackSpace", {"1"}},
    {"btn1 btn2 btnBackSpace", {}, "1"},
    {"btn1 btnEnter btn9 btnClear", {}, "9"},
    {"type:2.5 btnEnter btn4 btnMul", {"10"}},
    // Text mode: strings, expressions, measures and spaces take the operator keys.
    {"btnQuotas type:AB btnAdd btnEnter", {"\"AB+\""}},
    {"btn1 btnSpace btn2 btnSpace btnAdd btnEnter", {"3"}},
    {"btnQuotas type:A btnClear", {}},
    {"btn5 btnUnderscore type:M btnMul", {}, "5_M*"},
    // Names: a variable's value, a function run by its name in any case.
    {"btn4 btn2 btnEnter btnSto type:A btnEnter type:A btnEnter", {"42", "42"}},
    // STO stores what is typed: it goes onto the stack first; a text that cannot be
    // pushed keeps the box closed.
    {"btn7 btnEnter btn4 btn2 btnSto type:A btnEnter type:A btnEnter", {"42", "42", "7"}},
    {"btn4 btn2 btnSto type:A btnEnter btnVar btnDown btnEnter", {"42", "42"}},
    {"type:SQRT btnSto btnEnter", {}, "SQRT"},
    // A picking screen opened with a number typed: the pick lands above it, so 10 - e.
    {"btn1 btn0 btnConstants btnDown btnF1 btnSub", {"7.28172"}},
    {"btn3 btnFinance btnCancel", {"3"}},
    {"btn9 btnEnter type:SQRT btnEnter", {"3"}},
    {"btn9 btnEnter type:S type:QRT btnEnter", {"3"}},
    // EEX and the sign key.
    {"btn1 btnEex btnEex btn3", {}, "1E3"},
    {"type:1.5 btnEex btn3 btnNeg", {}, "1.5E-3"},
    {"type:1.5 btnEex btn3 btnHome btnNeg", {}, "-1.5E3"},
    {"btn5 btnNeg", {"-5"}},
    // Pi and i push what is typed first.
    {"btn2 btnPi", {"3.14159", "2"}},
    {"btnComplexI", {"(0.,1i)"}},
    // Operation keys of the skin, shifted ones included.
    {"btn9 btnSqrt", {"3"}},
    {"btn2 btnEnter btn1 btn0 btnYpowX", {"1024"}},
    {"btn1 btn0 btn0 btnLog", {"2"}},
    {"btn2 btnALog", {"100"}},
    {"btn4 btn1perX", {"0.25"}},
    {"btn5 btnFactorial", {"120"}},
    {"btn3 btnEnter btn4 code:170 code:47", {"25"}},
    // A failing operation: the box, then the stack as the function leaves it.
    {"btn1 btnEnter btn0 btnDiv btnEnter", {"0.", "1"}},
    // Browse: the commands, and the moves past either end.
    {"btnUp", {}, "", true},
    {"btn1 btnEnter btn2 btnEnter btnUp btnUp btnF2",
     {"2", "1"},
     "",
     false,
     TCalcRPN::kBrowseState},
    {"btn1 btnEnter btn2 btnEnter btnUp btnF1", {"2", "1"}, "", false, TCalcRPN::kBrowseState},
    {"btn1 btnEnter btn2 btnEnter btn3 btnEnter btnUp btnUp btnF4", {"3", "1"}},
    {"btn1 btnEnter btn2 btnEnter btn3 btnEnter btnUp btnUp btnF2", {"3", "1", "2"}},
    {"btn1 btnEnter btn2 btnEnter btn3 btnEnter btnUp btnUp btnUp btnF1", {"1", "3", "2"}},
    {"btn1 btnEnter btn2 btnEnter btnUp btnUp btnF3", {"2", "1"}, "1"},
    {"btn1 btnEnter btnUp btnUp", {"1"}, "", true, TCalcRPN::kBrowseState},
    {"btn1 btnEnter btnUp btnDown", {"1"}, "", true, TCalcRPN::kBrowseState},
    {"btn1 btnEnter btnUp btn5", {"1"}, "", true, TCalcRPN::kBrowseState},
    {"btn1 btnEnter btnHist btnF6", {"1"}},
    {"btn1 btnEnter btnUp btnCancel", {"1"}},
    // Undo: stack changes only, the typed text the change took comes back.
    {"btn1 btnEnter btn2 btnAdd btnUndo", {"1"}, "2"},
    {"btn1 btnEnter btn2 btnEnter btnAdd btnUndo", {"2", "1"}},
    {"btn1 btnEnter btnUndo", {}, "1"},
    {"btn1 btnEnter btn2 btnEnter key:ctrl+90 key:ctrl+90", {}, "2"},
    {"btn1 btnEnter btn2 btnEnter btnUp btnF4 btnUndo", {"2", "1"}},
    {"btn1 btnEnter btnClear btnUndo", {"1"}},
    {"btn1 btnEnter btn2 btnEnter btnUp btnF2 btnUndo", {"2", "1"}},
    {"btn7 btnBackSpace btnUndo", {}, "", true},
    {"btnUndo", {}, "", true},
    {"btn1 btnEnter key:90", {"1"}, "E"},  // Z without Ctrl presses its button (EEX)
    // PASTE: a value text on an empty line is pushed; anything else is typed.
    {"btnF5", {"12.5"}, "", false, TCalcRPN::kEntryState, "12.5"},
    {"btnF5", {"\"a b\""}, "", false, TCalcRPN::kEntryState, "\"a b\"\nsecond line"},
    {"btnF5", {}, "SIN", false, TCalcRPN::kEntryState, "SIN"},
    {"btn1 btnF5", {}, "17", false, TCalcRPN::kEntryState, "7\r\nignored"},
    {"btnF5", {"23"}, "", false, TCalcRPN::kEntryState, "2\xCF\x80\t3"},
    {"btnF5 btnUndo", {}, "", false, TCalcRPN::kEntryState, "4"},
    {"btnF5", {}, "", true, TCalcRPN::kEntryState, ""},
};

TEST(RpnKeys, SequencesLeaveTheStackAndTheEntryLine) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.script);
        ModeHarness h;
        if (c.clipboard) h.host.clipboard = c.clipboard;
        h.Press(c.script);
        EXPECT_FALSE(h.app.IsQuitting()) << "a box was left open";
        EXPECT_EQ(h.StackTexts(), c.stack);
        EXPECT_EQ(h.Line().Text().str(), c.entry);
        EXPECT_EQ(Sounded(h.host, kUnusedTone), c.beeps);
        EXPECT_EQ(h.Rpn().State(), c.state);
    }
}

// Every row of the operation table runs the function its name gives: the key on a stack of
// arguments leaves what the same function run by name leaves, or shows its error.
TEST(RpnKeys, EveryOperationRunsItsNamedFunction) {
    for (const RpnOperationRow& row : kRpnOperationTable) {
        const FunctionRow* function = FunctionRowForCode(row.function);
        ASSERT_NE(function, nullptr);
        const std::string name(function->name);
        SCOPED_TRACE(name);

        const int args = AStack::GetArgCount(row.function);
        const std::string operands = args == 2 ? "3 2" : args == 1 ? "0.5" : "1 2 4";
        CalcEngine reference;
        reference.stack.SetPrecision(kApplicationPrecision);
        const bool ok = reference.stack.ProcessLine(CalcString(operands + " " + name), true);

        ModeHarness h;
        std::string script = args == 2   ? "btn3 btnEnter btn2"
                             : args == 1 ? "type:0.5"
                                         : "btn1 btnEnter btn2 btnEnter btn4";
        script += " code:" + std::to_string(row.action);
        if (!ok) script += " btnEnter";  // closes the error box
        const LcdReport lcd = h.Press(script);
        EXPECT_FALSE(h.app.IsQuitting());
        if (ok) {
            EXPECT_EQ(h.StackTexts().front(),
                      reference.stack.At(0).Print(kApplicationPrecision).str());
        } else {
            EXPECT_TRUE(Sounded(h.host, kErrorTone));
            EXPECT_EQ(h.Stack().GetErrorText(), reference.stack.GetErrorText());
        }
    }
}

TEST(RpnLcd, LevelsLabelsEntryLineAndSoftKeys) {
    ModeHarness h;
    LcdReport lcd = h.Press("btn1 btn2 btnEnter type:0.5");
    const int rows = h.app.Display().RowCount();
    const int cols = h.app.Display().ColumnCount();
    ASSERT_EQ(rows, 8);
    ASSERT_EQ(cols, 36);
    EXPECT_EQ(lcd.status[0], "RPN");
    // The entry line on row 0, the levels above it, labels on every row.
    EXPECT_EQ(lcd.Row(0), "0.5");
    EXPECT_EQ(lcd.Row(1), "1:" + std::string(cols - 4, ' ') + "12");
    for (int r = 2; r < rows; ++r)
        EXPECT_EQ(lcd.Row(r), std::to_string(r) + ":");
    EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"", "", "", "", "PASTE", "CLEAR"}));
    // Without an entry line level 1 comes down to row 0.
    lcd = h.Press("btnEnter");
    EXPECT_EQ(lcd.Row(0), "1:" + std::string(cols - 5, ' ') + "0.5");
    EXPECT_EQ(lcd.Row(1), "2:" + std::string(cols - 4, ' ') + "12");
    // Browsing: level 2 in inverse video, the browse keys, no menus.
    lcd = h.Press("btnUp btnUp");
    EXPECT_TRUE(lcd.RowInverted(1));
    EXPECT_FALSE(lcd.RowInverted(0));
    EXPECT_EQ(lcd.softKeys,
              (std::array<std::string, 6>{"\x10TOP", "SWAP", "ECHO", "DROP", "COPY", "CANCL"}));
    EXPECT_FALSE(h.app.MenusAllowed());
    lcd = h.Press("btnF6");
    EXPECT_FALSE(lcd.RowInverted(1));
    EXPECT_TRUE(h.app.MenusAllowed());
}

TEST(RpnLcd, LongValueEndsWithTheEllipsisFromColumnTwo) {
    ModeHarness h;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";
    const LcdReport lcd = h.Press("btnQuotas type:" + letters + " btnEnter");
    const int cols = h.app.Display().ColumnCount();
    const std::string row = lcd.Row(0);
    ASSERT_EQ(static_cast<int>(row.size()), cols);
    EXPECT_EQ(row.substr(0, 2), "1:");
    EXPECT_EQ(row.substr(2, cols - 3), "\"" + letters.substr(0, cols - 4));
    EXPECT_EQ(row.back(), '\x7F');
    // One that just fits is right-aligned whole.
    ModeHarness fits;
    const LcdReport whole =
        fits.Press("btnQuotas type:" + letters.substr(0, cols - 4) + " btnEnter");
    EXPECT_EQ(whole.Row(0), "1:\"" + letters.substr(0, cols - 4) + "\"");
}

// The browse cursor scrolls the levels, so a level deeper than the LCD's rows can be chosen.
TEST(RpnLcd, BrowsingScrollsToDeepLevels) {
    ModeHarness h;
    std::string script;
    for (int i = 1; i <= 10; ++i)
        script += "type:" + std::to_string(i) + " btnEnter ";
    h.Press(script);
    LcdReport lcd = h.Press("btnUp btnUp btnUp btnUp btnUp btnUp btnUp btnUp btnUp");
    EXPECT_EQ(h.Rpn().SelectedLevel(), 8);
    EXPECT_EQ(lcd.Row(7), "9:" + std::string(33, ' ') + "2");
    EXPECT_TRUE(lcd.RowInverted(7));
    lcd = h.Press("btnUp");
    EXPECT_EQ(lcd.Row(7).substr(0, 3), "10:");
    EXPECT_EQ(lcd.Row(0).substr(0, 2), "3:");
    EXPECT_TRUE(lcd.RowInverted(7));
    // ECHO of the deepest level.
    h.Press("btnF3");
    EXPECT_EQ(h.Line().Text(), "1");
}

TEST(RpnErrors, EmptyStackKeysShowTheStackMessage) {
    struct Case {
        const char* key;
        const char* message;
    };
    const Case cases[] = {
        {"btnBackSpace", "(DROP): Empty stack!"},
        {"btnAdd", "(+): Not enough arguments on"},  // wrapped
        {"btnSto", "(STO): Empty stack!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ModeHarness h;
        h.Queue(c.key);
        h.host.QueueCall([&] {
            const LcdReport lcd = h.Lcd();
            EXPECT_TRUE(ModeHarness::ShowsText(lcd, "*** ERROR ***"));
            EXPECT_TRUE(ModeHarness::ShowsText(lcd, c.message));
            EXPECT_EQ(lcd.softKeys[5], "OK");
        });
        h.Press("btnEnter");
        EXPECT_EQ(h.host.tones, std::vector<Tone>{kErrorTone});
        EXPECT_EQ(h.Lcd().softKeys[5], "CLEAR");
        EXPECT_FALSE(h.app.IsQuitting());
    }
}

TEST(RpnErrors, FailedPushKeepsTheTextAndTheStack) {
    ModeHarness h;
    // "7 0 /" fails at its last word; nothing of it stays on the stack.
    h.Press("btn5 btnEnter btn7 btnSpace btn0 btnSpace btnDiv btnEnter btnEnter");
    EXPECT_EQ(h.StackTexts(), std::vector<std::string>{"5"});
    EXPECT_EQ(h.Line().Text(), "7 0 /");
    // An operation whose push fails keeps the typed text too and runs nothing.
    ModeHarness g;
    g.Press("btn5 btnEnter type:R2V3 btnAdd btnEnter");
    EXPECT_TRUE(Sounded(g.host, kErrorTone));
    EXPECT_EQ(g.StackTexts(), std::vector<std::string>{"5"});
    EXPECT_EQ(g.Line().Text(), "R2V3");
}

TEST(RpnSto, StoresLevelsAndKeepsXReal) {
    ModeHarness h;
    ValueList& variables = h.app.Engine().variables;
    // A complex value: X refuses it silently, A takes it.
    LcdReport lcd;
    h.Queue("btnComplexI btnSto");
    h.host.QueueCall([&] { lcd = h.Lcd(); });
    h.Press("type:X btnEnter");
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "Store to variable"));
    EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"", "", "", "", "CANCL", "OK"}));
    EXPECT_EQ(variables.FindCell("X").Print(5), "0.");
    EXPECT_EQ(h.app.CurrentScreen(), &h.Rpn());
    EXPECT_EQ(h.Lcd().softKeys[4], "PASTE");

    h.Press("btnSto type:A btnEnter");
    EXPECT_EQ(variables.FindCell("A").Print(5), "(0.,1i)");
    // Replaced from the browse state: level 2 (7) into A; the box confirmed ends browsing.
    h.Press("btn7 btnEnter btn8 btnEnter btnUp btnUp btnSto type:A btnF6");
    EXPECT_EQ(variables.FindCell("A").Print(5), "7");
    EXPECT_EQ(variables.FindCell("A").GetName(), "A");
    EXPECT_EQ(h.Rpn().State(), TCalcRPN::kEntryState);
    // CANCL stores nothing and keeps browsing; X takes a real number.
    h.Press("btnUp btnSto type:B btnF5");
    EXPECT_EQ(variables.Find("B"), -1);
    EXPECT_EQ(h.Rpn().State(), TCalcRPN::kBrowseState);
    h.Press("btnSto type:X btnEnter");
    EXPECT_EQ(variables.FindCell("X").Print(5), "8");
    // Letters only: digits typed in the box are ignored.
    h.Press("btnSto btn4 type:C btnEnter");
    EXPECT_NE(variables.Find("C"), -1);
    EXPECT_FALSE(h.app.IsQuitting());
}

TEST(RpnSto, WithoutAVariableStoreSaysSo) {
    ModeHarness h;
    h.Stack().SetVariables(nullptr);
    LcdReport lcd;
    h.Queue("btn1 btnEnter btnSto");
    h.host.QueueCall([&] { lcd = h.Lcd(); });
    h.Press("btnEnter");
    EXPECT_TRUE(ModeHarness::ShowsText(lcd, "(STO): No assigned variables!"));
    h.Stack().SetVariables(&h.app.Engine().variables);
}

TEST(RpnClipboard, CopyPutsTheSelectedLevelAsUtf8) {
    ModeHarness h;
    // A degree sign reaches the calculator by PASTE and leaves it by COPY as UTF-8.
    h.host.clipboard =
        "20_\xC2\xB0"
        "C";
    h.Press("btnF5 btn7 btnEnter btnUp btnUp btnF5");
    EXPECT_EQ(h.host.clipboard,
              "20_\xC2\xB0"
              "C");
    EXPECT_EQ(h.Rpn().State(), TCalcRPN::kEntryState);
    EXPECT_EQ(h.StackTexts().size(), 2u);
    // COPY in the entry state is no key of its own.
    h.Press("code:232");
    EXPECT_TRUE(Sounded(h.host, kUnusedTone));
}

TEST(RpnUndo, KeepsAHundredSteps) {
    ModeHarness h;
    std::string script;
    for (int i = 0; i < 120; ++i)
        script += "btn1 btnEnter ";
    h.Press(script);
    EXPECT_EQ(h.Rpn().UndoSteps(), kMaxUndoSteps);
    std::string undo;
    for (int i = 0; i < 100; ++i)
        undo += "btnUndo ";
    h.Press(undo);
    EXPECT_EQ(h.Stack().GetCount(), 20);
    EXPECT_FALSE(Sounded(h.host, kUnusedTone));
    h.Press("btnUndo");
    EXPECT_TRUE(Sounded(h.host, kUnusedTone));
}

TEST(RpnFiles, BinaryRecordAndStateTreeRestoreTheStack) {
    ModeHarness h;
    h.host.clipboard = "[1 2 3]";
    h.Press("type:2.5 btnEnter btnF5 btnQuotas type:AB btnEnter btn2 btn5 btn5 btn2Hex");
    const std::vector<std::string> saved = h.StackTexts();
    ASSERT_EQ(saved, (std::vector<std::string>{"#hFF", "\"AB\"", "[1 2 3]", "2.5"}));

    std::vector<uint8_t> record;
    ASSERT_TRUE(h.Rpn().SaveBinary(record));
    ModeHarness loaded;
    ASSERT_TRUE(loaded.Rpn().LoadBinary(record));
    EXPECT_EQ(loaded.StackTexts(), saved);

    xmltree tree;
    tree.CreateForWriting("State");
    xmlnode* mode = tree.AddElement("RPN", CalcString(), tree.Root());
    h.Rpn().SaveState(*mode);
    const xmlnode* stack = mode->FindChild("Stack");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->ChildCount(), 4);
    EXPECT_EQ(stack->FirstChildElement()->Text(), "2.5");
    EXPECT_EQ(stack->FirstChildElement()->AttributeValue("type"), "3");
    std::string text;
    tree.Write(text);
    xmltree read;
    read.Read(text);
    ModeHarness restored;
    restored.Rpn().LoadState(*read.Root()->FindChild("RPN"));
    EXPECT_EQ(restored.StackTexts(), saved);
}

// The state tree keeps every digit of a number, and the names of the values.
TEST(RpnFiles, StateTreeKeepsNumbersExactly) {
    ModeHarness h;
    h.Press(
        "btn1 btnEnter btn3 btnDiv btn2 btnEnter btnSqrt btn1 btnEex btnNeg btn2 btn0 "
        "btnEnter btn3 btnDiv");
    ASSERT_EQ(h.Stack().GetCount(), 3);
    xmltree tree;
    tree.CreateForWriting("State");
    xmlnode* mode = tree.AddElement("RPN", CalcString(), tree.Root());
    h.Rpn().SaveState(*mode);
    std::string text;
    tree.Write(text);
    xmltree read;
    read.Read(text);
    ModeHarness restored;
    restored.Rpn().LoadState(*read.Root()->FindChild("RPN"));
    ASSERT_EQ(restored.Stack().GetCount(), 3);
    for (int depth = 0; depth < 3; ++depth) {
        EXPECT_EQ(restored.Stack().At(depth).ToDouble(), h.Stack().At(depth).ToDouble()) << text;
        EXPECT_EQ(restored.Stack().At(depth).GetFormat(), h.Stack().At(depth).GetFormat());
    }
    EXPECT_EQ(restored.Stack().At(2).ToDouble(), 1.0 / 3);
}

}  // namespace
