// The action handler: routing to the current screen, the application commands, the shift
// indicators, close and minimize, soft keys kept while a box is open, application screens
// run in place of the working mode, the about screen and the popup menu.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "lcd/bmp_file.h"
#include "modes/message_box.h"
#include "modes/screen_codes.h"
#include "shell/app_harness.h"
#include "shell/probe_screen.h"

namespace {

using Tone = ScriptedHost::ToneRecord;
// The tone the host records for a press that neither the screen nor the application takes, as for
// btnSto in the test below.
constexpr Tone kUnusedTone{kUnusedKeyFrequency, kUnusedKeyMilliseconds};

// Copies the report's soft key labels into a vector so a whole row of six can be compared with one
// EXPECT_EQ.
std::vector<std::string> SoftKeys(const LcdReport& report) {
    return {report.softKeys.begin(), report.softKeys.end()};
}

class ApplicationTest : public ::testing::Test {
protected:
    // The probes go in before Start, so the screen Start shows once the about screen passes is the
    // RPN probe.
    void SetUp() override {
        probe = InstallProbes(h.app, &alg);
        h.Start();
    }
    AppHarness h;
    // The screen behind the RPN working mode; alg is the one behind ALG, filled in through
    // InstallProbes' second argument.
    ProbeScreen* probe = nullptr;
    ProbeScreen* alg = nullptr;
};

TEST_F(ApplicationTest, StartsInRpnWithItsSoftKeysAndStatusRow) {
    const LcdReport lcd = h.Lcd();
    EXPECT_EQ(h.app.CurrentScreen(), probe);
    EXPECT_EQ(h.app.ModeName(), "RPN");
    EXPECT_EQ(lcd.status[0], "RPN");
    EXPECT_EQ(lcd.status[1], "Rad");
    EXPECT_EQ(lcd.Row(h.app.Display().RowCount() - 1), "CalcProbe");
    EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "PASTE", "CLEAR"}));
    EXPECT_TRUE(h.host.visible);
    EXPECT_GT(h.host.regionRects, 0);
    EXPECT_EQ(h.host.windowWidth, h.app.GetSkin().Width());
}

TEST_F(ApplicationTest, CodesNothingTakesBeepShortAndConsumedOnesDoNot) {
    // The digits are taken by the probe and show as 42 in row 0; btnSto is left over, which the
    // probe records in left, and only it beeps.
    const LcdReport lcd = h.Press("btn4 btn2 btnSto");
    EXPECT_EQ(lcd.Row(0), "42");
    EXPECT_EQ(probe->left, std::vector<ActionCode>{ActionCodeOf("btnSto")});
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
}

TEST_F(ApplicationTest, ShiftAppliesToOneButtonAndTheIndicatorsFollow) {
    // Mode 1: field 4 shows glyphs 14 and 15 until the next button.
    LcdReport lcd = h.Press("btnMode1");
    EXPECT_EQ(lcd.status[3], "\x0E\x0F");
    EXPECT_EQ(h.app.GetShiftState(), kShiftMode1);
    lcd = h.Press("btnSin");  // Action2 of the SIN button is ASIN
    EXPECT_EQ(lcd.status[3], "  ");
    EXPECT_EQ(probe->Line().Text(), "ASIN()");

    // Mode 2 then the Mode 1 button: that button's Action3 (none), not Mode 1.
    lcd = h.Press("btnMode2");
    // Mode 2 shows glyphs 12 and 13 in field 3, one field before Mode 1's indicator.
    EXPECT_EQ(lcd.status[2], "\x0C\x0D");
    lcd = h.Press("btnMode1");
    // The Mode 1 press ended the shift, so both indicator fields are blank again.
    EXPECT_EQ(h.app.GetShiftState(), kShiftNone);
    EXPECT_EQ(lcd.status[2], "  ");
    EXPECT_EQ(lcd.status[3], "  ");

    // ALPHA types the button's character.
    lcd = h.Press("btnAlpha");
    EXPECT_EQ(lcd.status[4], "ALPHA");
    h.Press("btnPi");  // the Pi button's character is S
    // The S lands between the parentheses that ASIN left on the probe's line.
    EXPECT_EQ(probe->Line().Text(), "ASIN(S)");
}

TEST_F(ApplicationTest, CloseEndsTheProgramUnlessItStartsWithTheSystem) {
    // With the flag on, the host's start entry records the skin's name, and Close only hides the
    // window, keeping the program and its screen.
    ASSERT_TRUE(h.app.SetStartWithSystem(true));
    EXPECT_EQ(h.host.startEntrySkin, "Default");
    h.Press("btnClose");
    EXPECT_FALSE(h.host.visible);
    EXPECT_FALSE(h.app.IsQuitting());
    EXPECT_EQ(h.app.CurrentScreen(), probe);
    EXPECT_TRUE(h.host.tones.empty()) << "a hidden window does not beep";

    // Each show request runs before the word queued after it: the first shows the window and Mode
    // 1 then sets the shift; the second, with the window already shown, must still clear it.
    h.host.QueueShowRequest();
    h.Press("btnMode1");
    h.host.QueueShowRequest();
    h.Press("");
    EXPECT_TRUE(h.host.visible);
    EXPECT_EQ(h.app.GetShiftState(), kShiftNone) << "bringing the window back clears the shift";

    h.Press("btnMinimize");
    EXPECT_FALSE(h.host.visible);
    EXPECT_FALSE(h.app.IsQuitting());

    ASSERT_TRUE(h.app.SetStartWithSystem(false));
    // With the flag off, Close ends the program: the host is told to quit and no screen is
    // current.
    h.Press("btnClose");
    EXPECT_TRUE(h.app.IsQuitting());
    EXPECT_TRUE(h.host.quit);
    EXPECT_EQ(h.app.CurrentScreen(), nullptr);
}

TEST_F(ApplicationTest, StartEntryThatCannotBeChangedKeepsTheFlag) {
    // When the host cannot write its start entry, SetStartWithSystem reports failure and the flag
    // stays off.
    h.host.startEntryWritable = false;
    EXPECT_FALSE(h.app.SetStartWithSystem(true));
    EXPECT_FALSE(h.app.StartWithSystem());
}

TEST_F(ApplicationTest, WorkingModeCommandsSwitchTheCurrentScreen) {
    // The command is taken silently, and the status row and the last LCD row follow the new
    // screen.
    LcdReport lcd = h.Press("code:184");
    EXPECT_EQ(h.app.CurrentScreen(), alg);
    EXPECT_EQ(h.app.ModeName(), "ALG");
    EXPECT_EQ(lcd.status[0], "ALG");
    EXPECT_EQ(lcd.Row(h.app.Display().RowCount() - 1), "CalcAlgProbe");
    lcd = h.Press("code:185");
    EXPECT_EQ(h.app.CurrentScreen(), probe);
    EXPECT_EQ(lcd.status[0], "RPN");
    EXPECT_TRUE(h.host.tones.empty());

    // Without the screen the command is not taken.
    h.app.InstallScreen(ScreenSlot::Alg, nullptr);
    h.Press("code:184");
    EXPECT_EQ(h.app.CurrentScreen(), probe);
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
}

TEST_F(ApplicationTest, AngleCommandsSetTheStackAndTheStatusRow) {
    struct Case {
        const char* script;
        AngleMode mode;
        const char* field;
    };
    const Case cases[] = {
        {"code:182", AngleMode::Degrees, "Deg"},  {"code:181", AngleMode::Radians, "Rad"},
        {"btnDegRad", AngleMode::Degrees, "Deg"}, {"btnDegRad", AngleMode::Radians, "Rad"},
        {"btnDeg", AngleMode::Degrees, "Deg"},    {"btnRad", AngleMode::Radians, "Rad"},
    };
    // The cases run in order on one application, so btnDegRad toggles: after code:181 leaves
    // Radians, the first press gives Degrees and the second gives Radians back.
    for (const Case& c : cases) {
        const LcdReport lcd = h.Press(c.script);
        EXPECT_EQ(h.app.Engine().stack.GetAngleMode(), c.mode) << c.script;
        EXPECT_EQ(lcd.status[static_cast<std::size_t>(StatusField::AngleUnit)], c.field)
            << c.script;
    }
}

TEST_F(ApplicationTest, PrecisionBoxKeepsTheModesSoftKeysAndGivesThemBack) {
    EXPECT_EQ(h.app.Precision(), kApplicationPrecision);
    bool seen = false;
    // The call is queued after code:183, so it runs while the precision box is open and waiting
    // for keys.
    h.Queue("code:183");
    h.host.QueueCall([&] {
        seen = true;
        const LcdReport lcd = h.Lcd();
        EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "CANCL", "OK"}));
        const std::vector<std::string> texts = lcd.OtherTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Decimal Precision"), texts.end());
        EXPECT_TRUE(probe->IsModalChain());
    });
    // Digits only: the letters and the point are refused (beep), the digit goes in.
    LcdReport lcd = h.Press("btnBackSpace type:A btnDot btn9 btnEnter");
    EXPECT_TRUE(seen);
    // The new precision reaches both the application and the engine's stack.
    EXPECT_EQ(h.app.Precision(), 9);
    EXPECT_EQ(h.app.Engine().stack.GetPrecision(), 9);
    EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "PASTE", "CLEAR"}));
    // Soft keys are numbered 1 to 6 here, while the report's vector counts from 0, so key 6 is
    // softKeys[5].
    EXPECT_EQ(probe->GetSoftKey(6).code, ActionCodeOf("btnClear"));
    EXPECT_TRUE(probe->Line().IsEmpty()) << "the box has its own line";

    h.Press("code:183 btn3 btnCancel");
    EXPECT_EQ(h.app.Precision(), 9);
    // The box starts with the current value 9 and the two digits append to it, giving 988, which
    // is taken as kMaxPrecision.
    h.Press("code:183 btn8 btn8 btnEnter");
    EXPECT_EQ(h.app.Precision(), kMaxPrecision) << "988 is more than a double holds";
}

TEST_F(ApplicationTest, ModalLoopEndsAsAQuitWhenTheScriptRunsOut) {
    // Press captures the LCD when the script runs dry, while the box is still open; the run then
    // continues with the box closed as on quitting.
    const LcdReport lcd = h.Press("code:183 btn1");
    // The box was open when the script ran out ...
    EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "CANCL", "OK"}));
    // ... and then closed as the program ending closes it: nothing taken, keys given back.
    EXPECT_TRUE(h.app.IsQuitting());
    EXPECT_EQ(h.app.Precision(), kApplicationPrecision);
    EXPECT_EQ(probe->Child(), nullptr);
    EXPECT_EQ(h.app.Display().SoftKeyLabel(6), "CLEAR");
}

TEST_F(ApplicationTest, ApplicationScreenRunsInPlaceOfTheModeAndGivesItBack) {
    auto screen = std::make_unique<ProbeApplication>(&h.app);
    ProbeApplication* variables = screen.get();
    h.app.InstallScreen(ScreenSlot::VariablesList, std::move(screen));
    // Coming back from the application screen must show the probe exactly once more.
    const int shows = probe->shows;
    bool seen = false;
    h.Queue("btnVar");
    h.host.QueueCall([&] {
        seen = true;
        EXPECT_EQ(h.app.CurrentScreen(), variables);
        EXPECT_EQ(variables->CallerContext(), "CALCPROBE");
        EXPECT_EQ(h.Lcd().Row(0), "VARIABLES");
    });
    // While it runs no command may open another screen or switch the mode.
    const LcdReport lcd = h.Press("code:184 btnVar btnF6");
    EXPECT_TRUE(seen);
    EXPECT_EQ(h.host.tones, (std::vector<Tone>{kUnusedTone, kUnusedTone}));
    EXPECT_EQ(h.app.CurrentScreen(), probe);
    EXPECT_EQ(probe->shows, shows + 1);
    EXPECT_EQ(lcd.softKeys[4], "PASTE");
    EXPECT_FALSE(h.app.IsQuitting());
}

TEST_F(ApplicationTest, AboutScreenLastsOneSecondOrUntilTheFirstPress) {
    // A harness of its own, with a fresh clock, so time can be stepped from the start.
    AppHarness slow;
    InstallProbes(slow.app);
    slow.app.Start(0, 0);
    bool shown = false;
    // One millisecond short of the about time the about screen is still up with its title; one
    // more ends it.
    slow.host.QueueAdvance(kAboutMilliseconds - 1);
    slow.host.QueueCall([&] {
        shown = slow.app.IsAboutShowing();
        const std::vector<std::string> texts = slow.Lcd().OtherTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "Orvel Calculator (SE)");
    });
    slow.host.QueueAdvance(1);
    slow.host.QueueCall([&] { EXPECT_FALSE(slow.app.IsAboutShowing()); });
    slow.Press("");
    EXPECT_TRUE(shown);

    AppHarness quick;
    ProbeScreen* probe2 = InstallProbes(quick.app);
    quick.app.Start(0, 0);
    // The first press ends the about screen at time 0 and still reaches the mode as a digit.
    const LcdReport lcd = quick.Press("btn5");
    EXPECT_EQ(quick.host.Now(), 0) << "the press ended the about screen at once";
    EXPECT_EQ(lcd.Row(0), "5");
    EXPECT_EQ(probe2->Line().Text(), "5");
}

TEST_F(ApplicationTest, MessageBoxOverTheModeTakesTheKeysAndBeepsOnce) {
    bool seen = false;
    int result = -1;
    // ShowMessage runs its own loop, so the next queued call runs while the box is open, and
    // result is set only when the box closes.
    h.host.QueueCall([&] { result = ShowMessage(&h.app, "Empty stack!", "*** error ***"); });
    h.host.QueueCall([&] {
        seen = true;
        const LcdReport lcd = h.Lcd();
        EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "", "OK"}));
        const std::vector<std::string> texts = lcd.OtherTexts();
        // The box shows its title in capitals.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "*** ERROR ***"), texts.end());
        bool line = false;
        // The message may be drawn as a separate text or inside an LCD row; either counts.
        for (const auto& r : lcd.others)
            line = line || r.text == "Empty stack!";
        for (int row = 0; row < h.app.Display().RowCount(); ++row) {
            line = line || lcd.Row(row).find("Empty stack!") != std::string::npos;
        }
        EXPECT_TRUE(line);
    });
    // btn1 is not taken by the box and beeps; btnEnter closes it with OK.
    h.Press("btn1 btnEnter");
    EXPECT_TRUE(seen);
    EXPECT_EQ(result, kWinOk);
    // The error beep before the box, then the digit the box does not take.
    EXPECT_EQ(h.host.tones,
              (std::vector<Tone>{{kErrorBeepFrequency, kErrorBeepMilliseconds}, kUnusedTone}));
    EXPECT_TRUE(probe->Line().IsEmpty()) << "the digit went to the box, not the mode";
    EXPECT_TRUE(probe->entered.empty()) << "Enter closed the box, not the mode";
    EXPECT_EQ(h.Lcd().softKeys[5], "CLEAR");
}

TEST_F(ApplicationTest, PopupMenuCommands) {
    // The host answers each popup with popupChoice; 1103 toggles Stay on top, which the second
    // popup shows as checked at index 3 before turning it off.
    h.host.popupChoice = 1103;
    h.host.QueueRightClick(10, 10);
    h.Press("");
    EXPECT_EQ(h.host.popupTexts,
              (std::vector<std::string>{"Help", "Take screenshot", "", "Stay on top",
                                        "Start with the system", "", "Exit"}));
    EXPECT_TRUE(h.host.stayOnTop);
    EXPECT_TRUE(h.app.StayOnTop());
    h.host.QueueRightClick(10, 10);
    h.Press("");
    EXPECT_TRUE(h.host.popupChecks[3]);
    EXPECT_FALSE(h.host.stayOnTop);

    h.host.popupChoice = 1104;
    h.host.QueueRightClick(10, 10);
    h.Press("");
    EXPECT_TRUE(h.host.startsWithSystem);

    // The screenshot: the LCD black on white inside a frame.
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvel_screenshot_test.bmp").string();
    h.host.popupChoice = 1102;
    h.host.saveOutcome = SaveFileOutcome::Chosen;
    h.host.savePath = path;
    h.host.QueueRightClick(10, 10);
    h.Press("");
    Image shot;
    CalcString error;
    ASSERT_TRUE(ReadBmpFile(CalcString(path), shot, error)) << error;
    std::remove(path.c_str());
    // The LCD sits inside a two-pixel border: a black outer ring, then a white one, so LCD pixel
    // (x, y) is at (x + 2, y + 2).
    EXPECT_EQ(shot.Width(), h.app.Display().Width() + 4);
    EXPECT_EQ(shot.Height(), h.app.Display().Height() + 4);
    EXPECT_EQ(shot.Pixel(0, 0), kBlack);
    EXPECT_EQ(shot.Pixel(1, 1), kWhite);
    // The status row's underline is ink, so black in the picture.
    EXPECT_EQ(shot.Pixel(2 + 5, 2 + h.app.Display().UpRowSize() - 1), kBlack);

    // popupChoice still picks the screenshot; a failed save dialog reports one error carrying the
    // host's text.
    h.host.saveOutcome = SaveFileOutcome::Failed;
    h.host.saveError = "Invalid structure";
    h.host.QueueRightClick(10, 10);
    h.Press("");
    ASSERT_EQ(h.host.errors.size(), 1u);
    EXPECT_EQ(h.host.errors[0].text, "Unable to open OpenFile Dialog: Invalid structure");

    h.host.popupChoice = 1101;
    // Help opens docs/manual.md under the host's program folder.
    h.host.programFolder = "/opt/orvel";
    h.host.QueueRightClick(10, 10);
    h.Press("");
    EXPECT_EQ(h.host.documents, std::vector<std::string>{"/opt/orvel/docs/manual.md"});

    // Exit ends the program as Close does with the start flag off.
    h.host.popupChoice = 1199;
    h.host.QueueRightClick(10, 10);
    h.Press("");
    EXPECT_TRUE(h.app.IsQuitting());
}

}  // namespace
