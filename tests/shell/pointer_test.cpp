// The mouse and keyboard paths: a press draws the button pressed, the release dispatches
// it; sliding off and back; a press outside every button drags the window; typed keys show
// pressed for 30 ms through the host's timer.

#include <gtest/gtest.h>

#include "shell/app_harness.h"
#include "shell/probe_screen.h"

namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe = InstallProbes(h.app);
        h.Start();
    }
    AppHarness h;
    ProbeScreen* probe = nullptr;
};

// A point of the window that no button covers.
bool FindMiss(const CalcApplication& app, int& x, int& y) {
    for (y = 0; y < app.GetSkin().Height(); y += 3) {
        for (x = 0; x < app.GetSkin().Width(); x += 3) {
            if (!app.Buttons().HitTest(x, y)) return true;
        }
    }
    return false;
}

TEST_F(PointerTest, PressDrawsPressedAndReleaseDispatches) {
    const SkinButton& one = h.ButtonFor(ActionCodeOf("btn1"));
    h.host.QueueMouseDown(AppHarness::CentreX(one), AppHarness::CentreY(one));
    bool checked = false;
    h.host.QueueCall([&] {
        checked = true;
        EXPECT_EQ(h.app.PressedButton(), &one);
        EXPECT_TRUE(probe->Line().IsEmpty()) << "nothing is dispatched before the release";
        // The pressed look is in the composed image: the button's pixels changed.
        const Image& window = h.app.WindowImage();
        const Image& background = h.app.GetSkin().background;
        EXPECT_NE(window.Crop(one.left, one.top, one.width, one.height),
                  background.Crop(one.left, one.top, one.width, one.height));
    });
    h.host.QueueMouseUp(AppHarness::CentreX(one), AppHarness::CentreY(one));
    h.Press("");
    EXPECT_TRUE(checked);
    EXPECT_EQ(h.app.PressedButton(), nullptr);
    EXPECT_EQ(probe->Line().Text(), "1");
    EXPECT_EQ(h.app.WindowImage().Crop(one.left, one.top, one.width, one.height),
              h.app.GetSkin().background.Crop(one.left, one.top, one.width, one.height));
}

TEST_F(PointerTest, SlidingOffCancelsAndSlidingBackPressesAgain) {
    const SkinButton& one = h.ButtonFor(ActionCodeOf("btn1"));
    const SkinButton& two = h.ButtonFor(ActionCodeOf("btn2"));
    const int x1 = AppHarness::CentreX(one), y1 = AppHarness::CentreY(one);
    const int x2 = AppHarness::CentreX(two), y2 = AppHarness::CentreY(two);

    // Off and released elsewhere: nothing happens, and no beep either.
    h.host.QueueMouseDown(x1, y1);
    h.host.QueueMouseMove(x2, y2);
    h.host.QueueCall([&] { EXPECT_EQ(h.app.PressedButton(), nullptr); });
    h.host.QueueMouseUp(x2, y2);
    h.Press("");
    EXPECT_TRUE(probe->Line().IsEmpty());
    EXPECT_TRUE(h.host.tones.empty());

    // Off and back: the first button again, not the one slid over.
    h.host.QueueMouseDown(x1, y1);
    h.host.QueueMouseMove(x2, y2);
    h.host.QueueMouseMove(x1, y1);
    h.host.QueueCall([&] { EXPECT_EQ(h.app.PressedButton(), &one); });
    h.host.QueueMouseUp(x1, y1);
    h.Press("");
    EXPECT_EQ(probe->Line().Text(), "1");

    // The button let go outside the window: nothing stays pressed, nothing is dispatched.
    h.host.QueueMouseDown(x1, y1);
    h.host.QueueMouseMove(-50, -50, false);
    h.host.QueueMouseUp(x1, y1);
    h.Press("");
    EXPECT_EQ(probe->Line().Text(), "1");
}

TEST_F(PointerTest, PressOutsideEveryButtonDragsTheWindow) {
    int x = 0, y = 0;
    ASSERT_TRUE(FindMiss(h.app, x, y));
    h.host.windowLeft = 100;
    h.host.windowTop = 200;
    h.host.QueueMouseDown(x, y);
    // The port reports window coordinates: the window follows, so the grab point comes
    // back under the mouse and a second report there moves nothing.
    h.host.QueueMouseMove(x + 10, y + 5);
    h.host.QueueMouseMove(x, y);
    h.host.QueueMouseMove(x - 4, y);
    h.host.QueueMouseUp(x - 4, y);
    h.Press("");
    EXPECT_EQ(h.host.windowLeft, 106);
    EXPECT_EQ(h.host.windowTop, 205);
    EXPECT_TRUE(probe->Line().IsEmpty());

    // A press on a button never moves the window, wherever the mouse goes.
    const SkinButton& one = h.ButtonFor(ActionCodeOf("btn1"));
    h.host.QueueMouseDown(AppHarness::CentreX(one), AppHarness::CentreY(one));
    h.host.QueueMouseMove(x + 40, y + 40);
    h.host.QueueMouseUp(x + 40, y + 40);
    h.Press("");
    EXPECT_EQ(h.host.windowLeft, 106);
    EXPECT_EQ(h.host.windowTop, 205);
}

TEST_F(PointerTest, TypedKeyShowsPressedForThirtyMillisecondsThroughTheTimer) {
    const SkinButton& seven = h.ButtonFor(ActionCodeOf("btn7"));
    h.host.QueueKey('7');  // the main keyboard's 7 presses the numeric-pad key 103
    h.host.QueueCall([&] {
        EXPECT_EQ(h.app.PressedButton(), &seven);
        EXPECT_TRUE(h.host.TimerWaiting(kTimerKeyRelease));
        EXPECT_TRUE(probe->Line().IsEmpty());
    });
    h.host.QueueAdvance(kKeyPressedMilliseconds - 1);
    h.host.QueueCall([&] { EXPECT_EQ(h.app.PressedButton(), &seven); });
    h.host.QueueAdvance(1);
    h.host.QueueCall([&] {
        EXPECT_EQ(h.app.PressedButton(), nullptr);
        EXPECT_EQ(probe->Line().Text(), "7");
    });
    const int64_t before = h.host.Now();
    h.Press("");
    EXPECT_EQ(h.host.Now() - before, kKeyPressedMilliseconds);
}

TEST_F(PointerTest, KeysTypedFasterThanThePressedLookKeepTheirOrder) {
    h.host.QueueKey(103);  // numeric-pad 7
    h.host.QueueKey('8');
    h.host.QueueKey(105);
    h.Press("");
    EXPECT_EQ(probe->Line().Text(), "789");
    EXPECT_EQ(h.app.PressedButton(), nullptr);
}

TEST_F(PointerTest, KeyIsIgnoredWhileTheMouseHoldsAButton) {
    const SkinButton& one = h.ButtonFor(ActionCodeOf("btn1"));
    h.host.QueueMouseDown(AppHarness::CentreX(one), AppHarness::CentreY(one));
    h.host.QueueKey('5');
    h.host.QueueAdvance(100);
    h.host.QueueMouseUp(AppHarness::CentreX(one), AppHarness::CentreY(one));
    h.host.QueueKey(0x7B);  // no button has this key: nothing at all
    h.Press("");
    EXPECT_EQ(probe->Line().Text(), "1");
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(PointerTest, CtrlKeysRunShortcutsAndPressNoButton) {
    // Ctrl+Z is Undo at once (no pressed look); the key without Ctrl presses its button.
    h.host.QueueKey('Z', kKeyControl);
    h.host.QueueCall([&] {
        EXPECT_EQ(h.app.PressedButton(), nullptr);
        EXPECT_EQ(probe->left, std::vector<ActionCode>{ActionCodeOf("btnUndo")});
    });
    // Ctrl and Alt with any other key, and Ctrl+Alt+Z, do nothing at all.
    h.host.QueueKey('C', kKeyControl);
    h.host.QueueKey('Z', kKeyControl | kKeyAlt);
    h.host.QueueKey('7', kKeyAlt);
    h.host.QueueKey('7', kKeyShift);  // Shift alone keeps the key's button
    h.Press("");
    EXPECT_EQ(probe->left, std::vector<ActionCode>{ActionCodeOf("btnUndo")});
    EXPECT_EQ(probe->Line().Text(), "7");
}

}  // namespace
