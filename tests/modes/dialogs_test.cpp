// Framed windows, message and input boxes, dialogs and their components, run modally over
// a working mode on the scripted host and driven by key presses.

#include <gtest/gtest.h>

#include <functional>

#include "modes/calc_dialog.h"
#include "modes/calc_win.h"
#include "modes/message_box.h"
#include "modes/scroll_bar.h"
#include "shell/app_harness.h"
#include "shell/probe_screen.h"

namespace {

using Tone = ScriptedHost::ToneRecord;

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp installs the probes before Start; the pointer it returns is the parent screen
        // given to every window and dialog the tests open, and its input line is what the tests
        // compare with.
        probe = InstallProbes(h.app);
        h.Start();
    }
    // Runs open() as one event, then the keys of script; returns the LCD when the script
    // ran out.
    LcdReport Run(std::function<void()> open, std::string_view script) {
        // Queuing open as a host call makes it run inside the event loop as one event, so a modal
        // RunModal started there then consumes the keys of script as they are pressed.
        h.host.QueueCall(std::move(open));
        return h.Press(script);
    }
    // Looks at the LCD at this point of the script.
    void Look(std::function<void(const LcdReport&)> look) {
        // look is captured by value because the call runs later, when Press replays the queue,
        // after this function has returned.
        h.host.QueueCall([this, look] { look(h.Lcd()); });
    }
    // Texts in lcd.others must match whole, while rows match on any substring, so a title drawn as
    // its own text and a word inside a row are both found.
    bool ShowsText(const LcdReport& lcd, const std::string& text) {
        for (const auto& r : lcd.others) {
            if (r.text.str() == text) return true;
        }
        for (const std::string& row : lcd.rows) {
            if (row.find(text) != std::string::npos) return true;
        }
        return false;
    }

    AppHarness h;
    ProbeScreen* probe = nullptr;
};

TEST_F(DialogsTest, WindowWithOkAndCancelOnly) {
    int result = -1;
    // Each call builds a fresh window, so the same lambda can be queued again below; result is
    // overwritten by each RunModal.
    auto open = [&] {
        TCalcWin win(&h.app, probe);
        win.SetTitle("CHOOSE");
        win.SetButtons(kButtonOk | kButtonCancel);
        result = win.RunModal();
    };
    h.host.QueueCall(open);
    Look([](const LcdReport& lcd) {
        EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"", "", "", "", "CANCL", "OK"}));
    });
    // The empty YES and NO keys give code 0: nothing happens, and nothing beeps.
    h.Press("btnF1 btnF2 btnEnter");
    EXPECT_EQ(result, kWinOk);
    EXPECT_TRUE(h.host.tones.empty());
    // Run opens a new window each time; by the soft-key order checked above, F5 is CANCL and F6 is
    // OK.
    Run(open, "btnF5");
    EXPECT_EQ(result, kWinCancel);
    Run(open, "btnF6");
    EXPECT_EQ(result, kWinOk);
    // Once the modal window has closed, the working mode's soft keys are back, the last of them
    // CLEAR.
    EXPECT_EQ(h.Lcd().softKeys[5], "CLEAR");
    EXPECT_FALSE(h.app.IsQuitting());
}

TEST_F(DialogsTest, ErrorMessageBeepsOnceAndEnterClosesIt) {
    int result = -1;
    Run([&] { result = ShowMessage(&h.app, "(/): Division by zero!", "*** Error ***"); },
        "btnEnter");
    EXPECT_EQ(result, kWinOk);
    // Exactly one tone, {200, 30}, is recorded for the error box.
    EXPECT_EQ(h.host.tones, (std::vector<Tone>{{200, 30}}));
    // Enter is taken by the box, so nothing reaches the probe's list of entered lines.
    EXPECT_TRUE(probe->entered.empty());
}

TEST_F(DialogsTest, ConfirmationAnswers) {
    struct Case {
        const char* key;
        int result;
    };
    // Each case opens a new confirmation box: F1 and F2 are YES and NO, F5 is CANCL, and Enter
    // gives kWinOk although no OK soft key is shown.
    for (const Case& c : {Case{"btnF1", kWinYes}, Case{"btnF2", kWinNo}, Case{"btnF5", kWinCancel},
                          Case{"btnEnter", kWinOk}}) {
        int result = -1;
        h.host.QueueCall([&] { result = AskConfirm(&h.app, "Delete variable A?", "delete"); });
        bool seen = false;
        Look([&](const LcdReport& lcd) {
            // seen proves that the look ran while the box was open; without it, the expectations
            // inside could be skipped silently.
            seen = true;
            EXPECT_TRUE(ShowsText(lcd, "*** DELETE ***"));
            EXPECT_EQ(lcd.softKeys, (std::array<std::string, 6>{"YES", "NO", "", "", "CANCL", ""}));
        });
        h.Press(c.key);
        EXPECT_TRUE(seen);
        EXPECT_EQ(result, c.result) << c.key;
    }
    // Checked once after all four cases, so none of the four boxes may beep.
    EXPECT_TRUE(h.host.tones.empty()) << "a question does not beep";
}

TEST(MessageWrap, SplitsAtNewlinesAndBeforeTheWordThatWouldPassTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<CalcString> lines;
    };
    // At width 6 a word longer than the width is cut after five characters plus a hyphen:
    // "abcdefghijklmnop" gives "abcde-", "fghij-", then "klmnop", which fills all six columns with
    // no hyphen. In "abcdefgh xy" the rest "fgh xy" fits in six, so it shares a line. "one two" is
    // 7 wide and adding " three" would make 13, so the break comes at the same place at width 8 or
    // 9. An empty text gives no lines, but an empty line between two newlines is kept.
    const Case cases[] = {
        {"Empty stack!", 20, {"Empty stack!"}},
        {"Bad value\nin line 2", 20, {"Bad value", "in line 2"}},
        {"one two three four", 9, {"one two", "three", "four"}},
        {"one two three four", 8, {"one two", "three", "four"}},
        {"abcdefghijklmnop xy", 6, {"abcde-", "fghij-", "klmnop", "xy"}},
        {"abcdefghijk xy", 6, {"abcde-", "fghijk", "xy"}},
        {"abcdefgh xy", 6, {"abcde-", "fgh xy"}},
        {"a\n\nb", 10, {"a", "", "b"}},
        {"", 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapMessage(c.text, c.width), c.lines) << c.text;
}

TEST_F(DialogsTest, MessageBoxGrowsOneLinePerWrapAndKeepsWithinTheLcd) {
    const LcdDisplay& lcd = h.app.Display();
    const int ch = lcd.Font(LcdFontId::Normal).CellHeight();
    TCalcMsgBox one(&h.app, nullptr, "Short", "T");
    TCalcMsgBox two(&h.app, nullptr, "Short\nagain", "T");
    EXPECT_EQ(one.Lines().size(), 1u);
    // One more wrapped line adds exactly one cell height of the normal font to the box.
    EXPECT_EQ(two.Height() - one.Height(), ch);
    EXPECT_EQ(one.Width(), lcd.Width() - 10);
    TCalcMsgBox none(&h.app, nullptr, "", "T");
    // Even an empty message gives a box 100 pixels high.
    EXPECT_EQ(none.Height(), 100);

    // Far more lines than fit: the box stays inside the text area, and the last line shown
    // says that more follows.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line\n";
    TCalcMsgBox tall(&h.app, nullptr, CalcString(text), "T");
    // The tall box is kept between the upper row and the lower row of the LCD.
    EXPECT_GE(tall.Y(), lcd.UpRowSize());
    EXPECT_LE(tall.Y() + tall.Height(), lcd.Height() - lcd.DownRowSize());
    ASSERT_FALSE(tall.Lines().empty());
    // The last line shown ends with the 0x7F mark, the same one the algebraic tests expect as the
    // ellipsis.
    EXPECT_EQ(tall.Lines().back(), CalcString("line") + CalcString('\x7F'));
}

// A form: a label, two text fields, a check box and a choice box.
struct Form {
    // Components are numbered 0 to 4 in Add order (label, name, value, check, choice); the focus
    // test relies on these indices.
    explicit Form(CalcApplication& app, TCalcObject* parent) : dialog(&app, parent, "SETTINGS") {
        label = dialog.Add<TCalcLabel>("Name and value:");
        label->SetRect(2, 14, 100, 8);
        name = dialog.Add<TCalcEdit>("name", "ALPHA");
        name->SetRect(2, 24, 100, 13);
        value = dialog.Add<TCalcNumEdit>("value", "1.5");
        value->SetRect(2, 40, 100, 13);
        check = dialog.Add<TCalcCheckBox>("Exact", false);
        check->SetRect(2, 56, 100, 13);
        choice = dialog.Add<TCalcComboBox>("unit", std::vector<CalcString>{"m", "km", "mi"}, 0);
        choice->SetRect(2, 72, 100, 13);
    }
    TCalcDialog dialog;
    TCalcLabel* label;
    TCalcEdit* name;
    TCalcNumEdit* value;
    TCalcCheckBox* check;
    TCalcComboBox* choice;
};

TEST_F(DialogsTest, FocusSkipsTheLabelAndWrapsBothWays) {
    std::vector<int> focus;
    int result = -1;
    h.host.QueueCall([&] {
        Form form(h.app, probe);
        // Each record queues a call that reads the focus after the key queued before it has been
        // handled. RunModal keeps form alive until every queued call has run, so capturing it by
        // reference holds.
        auto record = [&] { h.host.QueueCall([&] { focus.push_back(form.dialog.Focused()); }); };
        record();
        for (const char* key : {"btnDown", "btnDown", "btnDown", "btnDown", "btnUp", "btnUp"}) {
            h.Queue(key);
            record();
        }
        h.Queue("btnF6");
        result = form.dialog.RunModal();
    });
    // The empty script only runs the queued call, which queues the keys itself and then blocks in
    // RunModal.
    h.Press("");
    // Trace: focus starts on 1 because the label is skipped; three Downs reach 4; a fourth Down
    // wraps to 1; Up wraps back to 4, then goes to 3.
    EXPECT_EQ(focus, (std::vector<int>{1, 2, 3, 4, 1, 4, 3}));
    EXPECT_EQ(result, kDialogOk);
}

TEST_F(DialogsTest, ComponentsTakeTheirKeys) {
    CalcString name, value;
    bool checked = false;
    int choice = -1;
    int result = -1;
    std::vector<std::string> keys_on_check;
    h.host.QueueCall([&] {
        Form form(h.app, probe);
        // Text field: EDIT, a letter typed (the box takes every key), OK.
        h.Queue("btnF1 btnBackSpace type:Z btnF6");
        // Number field: EDIT, letters refused, digits in, CANCL keeps the old value.
        h.Queue("btnDown btnF1 type:9 btnF5");
        // Check box: CHECK toggles; its soft keys are CHECK, CANCL and OK.
        h.Queue("btnDown btnF2");
        h.host.QueueCall([&] {
            const LcdReport lcd = h.Lcd();
            keys_on_check.assign(lcd.softKeys.begin(), lcd.softKeys.end());
        });
        // Choice box: Left at the first choice changes nothing, Right twice, Right at the end.
        h.Queue("btnDown btnLeft btnRight btnRight btnRight btnEnter btnF6");
        // RunModal consumes every key queued above; the values are read afterwards, while form is
        // still in scope.
        result = form.dialog.RunModal();
        name = form.name->Value();
        value = form.value->Value();
        checked = form.check->IsChecked();
        choice = form.choice->Selected();
    });
    h.Press("");
    EXPECT_EQ(name, "ALPHZ");
    // CANCL discarded the typed 9, so the field keeps its first value.
    EXPECT_EQ(value, "1.5");
    EXPECT_TRUE(checked);
    EXPECT_EQ(keys_on_check, (std::vector<std::string>{"", "CHECK", "", "", "CANCL", "OK"}));
    // Trace: Left at choice 0 stays at 0, two Rights reach 2, and the third Right at the end stays
    // at 2.
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(result, kDialogOk);
    // Beeps: Enter on the choice box, which neither it nor the dialog takes.
    EXPECT_EQ(h.host.tones, (std::vector<Tone>{{1500, 15}}));
}

TEST_F(DialogsTest, NumberBoxTakesDigitsAndThePointOnly) {
    CalcString value;
    h.host.QueueCall([&] {
        Form form(h.app, probe);
        // Three backspaces clear "1.5", and the typed A is refused.
        h.Queue("btnDown btnF1 btnBackSpace btnBackSpace btnBackSpace type:A");
        h.Queue("btn2 btnDot btn5 btnSeparator btnEnter btnF5");
        form.dialog.RunModal();
        value = form.value->Value();
    });
    h.Press("");
    // The separator key is refused too; Enter keeps "2.5" in the field even though F5 then closes
    // the dialog.
    EXPECT_EQ(value, "2.5");
}

TEST_F(DialogsTest, DialogKeepsTheInputLineAsideAndGivesItBack) {
    h.Press("btn1 btn2");
    ASSERT_EQ(probe->Line().Text(), "12");
    // during starts as "?", so an empty result proves that the call ran and saw the shared line
    // cleared while the dialog was open.
    CalcString during = "?";
    Run(
        [&] {
            Form form(h.app, probe);
            h.host.QueueCall([&] { during = h.app.SharedInputLine().Text(); });
            h.Queue("btnF5");
            EXPECT_EQ(form.dialog.RunModal(), kDialogCancel);
        },
        "");
    EXPECT_EQ(during, "");
    // After the dialog, the probe gets its "12" back unchanged.
    EXPECT_EQ(probe->Line().Text(), "12");
}

TEST_F(DialogsTest, DialogWithoutFocusableComponentsKeepsNoFocus) {
    // focused starts at 0, so the expected -1 can only come from Focused().
    int focused = 0;
    Run(
        [&] {
            TCalcDialog dialog(&h.app, probe, "INFO");
            dialog.Add<TCalcLabel>("Nothing to edit");
            h.Queue("btnDown btnUp");
            h.host.QueueCall([&] { focused = dialog.Focused(); });
            h.Queue("btnF6");
            EXPECT_EQ(dialog.RunModal(), kDialogOk);
        },
        "");
    EXPECT_EQ(focused, -1);
}

TEST(ScrollBarThumb, ProportionalToPageAndPositionAndClearOfTheFarEdge) {
    ScrollBar bar;
    // Height 42 leaves pixels 1 to 40 as the track, with 0 and 41 as its edges.
    bar.SetRect(0, 0, 5, 42);  // a track of 40 pixels
    struct Case {
        double maximum, page, position;
        bool needed;
        int start, length;
    };
    // With maximum 20 and page 8, the thumb is 40*8/20 = 16 long; position 0 starts at 1, position
    // 5 at 1+40*5/20 = 11, and position 12 at 25, ending at 40. A page of at least the maximum
    // needs no bar. With maximum 400 and page 1, the thumb is held at length 1 and starts at 40;
    // position 1000 gives the same thumb as 399.
    const Case cases[] = {
        {20, 8, 0, true, 1, 16},     {20, 8, 12, true, 25, 16}, {20, 8, 5, true, 11, 16},
        {20, 20, 0, false, 0, 0},    {8, 20, 0, false, 0, 0},   {400, 1, 399, true, 40, 1},
        {400, 1, 1000, true, 40, 1},
    };
    // One bar serves every case, so each case sets its range, page and position again.
    for (const Case& c : cases) {
        bar.SetRange(0, c.maximum);
        bar.SetPage(c.page);
        bar.SetPosition(c.position);
        EXPECT_EQ(bar.IsNeeded(), c.needed) << c.maximum << " " << c.page;
        int start = 0, length = 0;
        EXPECT_EQ(bar.Thumb(start, length), c.needed);
        if (!c.needed) continue;
        EXPECT_EQ(start, c.start) << c.position;
        EXPECT_EQ(length, c.length) << c.position;
        EXPECT_LE(start + length - 1, 40) << "never on the bottom edge (pixel 41)";
    }
}

}  // namespace
