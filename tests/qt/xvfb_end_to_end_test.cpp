// The real program on an X server of the test's own (Xvfb), driven with xdotool: clicks and
// typed keys give the picture the core itself composes for the same presses, the window is
// dragged and its menu used, a second start hands over, the state survives a restart, four
// simultaneous starts leave one window, and a kill during a save leaves a whole file.
//
// Skipped when Xvfb, xdotool or xwd is missing (./test.sh installs them).

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "lcd/bmp_file.h"
#include "persist/temp_folder.h"
#include "persist/xmltree.h"
#include "skin/button_action_table.h"
#include "skin/skin_loader.h"
#include "x_session.h"

namespace {

constexpr const char* kTitle = "Orvel Calculator";
constexpr int kStartTimeout = 10000;
constexpr int kEndTimeout = 8000;

// Waits a little for the window system and the program (key release timers, repaints).
void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            if (!HaveProgram(tool)) GTEST_SKIP() << tool << " is not installed";
        }
        ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
        LcdDisplay lcd;
        ASSERT_TRUE(LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default", skin, lcd).Ok());
    }

    // The program's environment: its own home and XDG folders, the test's display.
    std::vector<std::string> Environment() const {
        const std::string home = folder.Path().string();
        return x.Environment({"HOME=" + home, "XDG_STATE_HOME=" + home + "/state",
                              "XDG_CONFIG_HOME=" + home + "/config",
                              "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home + "/run",
                              "ORVEL_FIRST_FRAME_NOTICE=1"});
    }
    std::string StatePath() const { return folder.File("state/orvel-calculator/orvelcalc.xml"); }

    // Starts the calculator and waits for its first frame and its window.
    bool Launch(ChildProcess& program, std::string& window) {
        if (!program.Start({ORVELCALC_PATH}, Environment(), true)) return false;
        if (!program.WaitForLine("first-frame", kStartTimeout)) return false;
        window = x.WaitForWindow(kTitle, kStartTimeout);
        return !window.empty();
    }

    const SkinButton& Button(const char* action) const {
        const SkinButton* button = skin.buttons.ByAction(ButtonActionCode(action));
        EXPECT_NE(button, nullptr) << action;
        return button ? *button : skin.buttons.At(0);
    }
    static int CentreX(const SkinButton& b) { return b.left + b.width / 2; }
    static int CentreY(const SkinButton& b) { return b.top + b.height / 2; }

    // A click at window pixel (px, py) of the window at (left, top).
    void Click(int left, int top, int px, int py, const char* button = "1") const {
        ASSERT_TRUE(x.Xdotool({"mousemove", "--sync", std::to_string(left + px),
                               std::to_string(top + py), "click", button}));
    }

    // The window's pixels once two captures agree (the program has painted).
    bool SettledCapture(const std::string& window, Image& image) const {
        Image previous;
        for (int attempt = 0; attempt < 20; ++attempt) {
            Pause(100);
            if (!x.Capture(window, image)) return false;
            if (attempt > 0 && image.Pixels() == previous.Pixels()) return true;
            previous = image;
        }
        return false;
    }

    XSession x;
    TempFolder folder;
    Skin skin;
};

TEST_F(EndToEnd, KeysGiveTheCoresPictureAndTheStateSurvivesARestart) {
    ChildProcess program;
    std::string window;
    ASSERT_TRUE(Launch(program, window));
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(x.Geometry(window, left, top, width, height));
    EXPECT_EQ(width, skin.Width());
    EXPECT_EQ(height, skin.Height());

    // Clicks and typed keys; the same presses for orvelcalc-keys, which runs the core
    // without a window.
    std::vector<std::string> script;
    for (const char* action : {"btn7", "btnAdd", "btnMode1"}) {
        const SkinButton& b = Button(action);
        Click(left, top, CentreX(b), CentreY(b));
        script.push_back("click:" + std::to_string(CentreX(b)) + "," + std::to_string(CentreY(b)));
    }
    ASSERT_TRUE(x.Xdotool({"windowfocus", "--sync", window}));
    ASSERT_TRUE(x.Xdotool({"key", "--delay", "80", "2", "plus", "Return"}));
    for (const char* key : {"key:50", "key:107", "key:13"})
        script.push_back(key);
    {
        const SkinButton& b = Button("btnMode2");
        Click(left, top, CentreX(b), CentreY(b));
        script.push_back("click:" + std::to_string(CentreX(b)) + "," + std::to_string(CentreY(b)));
    }
    Image shown;
    ASSERT_TRUE(SettledCapture(window, shown));
    ASSERT_EQ(shown.Width(), skin.Width());

    const std::string expected_path = folder.File("core.bmp");
    std::vector<std::string> keys = {ORVEL_KEYS_PATH, "--image", expected_path};
    keys.insert(keys.end(), script.begin(), script.end());
    std::string report;
    ASSERT_EQ(RunToEnd(keys, EnvironmentWith({}, {}), kEndTimeout, &report), 0);
    Image expected;
    CalcString error;
    ASSERT_TRUE(ReadBmpFile(CalcString(expected_path), expected, error)) << error;
    int differences = 0;
    std::string first;
    for (const RegionRect& r : skin.region) {
        for (int py = r.top; py < r.bottom; ++py) {
            for (int px = r.left; px < r.right; ++px) {
                if (shown.Pixel(px, py) == expected.Pixel(px, py)) continue;
                if (differences++ == 0) first = std::to_string(px) + "," + std::to_string(py);
            }
        }
    }
    EXPECT_EQ(differences, 0) << "first different pixel at " << first << "; the core shows:\n"
                              << report;

    // A drag on the background moves the window by the pointer's way.
    ASSERT_EQ(skin.buttons.HitTest(150, 10), nullptr);
    ASSERT_TRUE(
        x.Xdotool({"mousemove", "--sync", std::to_string(left + 150), std::to_string(top + 10),
                   "mousedown", "1", "mousemove", "--sync", std::to_string(left + 180),
                   std::to_string(top + 30), "mousemove", "--sync", std::to_string(left + 210),
                   std::to_string(top + 50), "mouseup", "1"}));
    Pause(200);
    int moved_left = 0, moved_top = 0;
    ASSERT_TRUE(x.Geometry(window, moved_left, moved_top, width, height));
    EXPECT_EQ(moved_left, left + 60);
    EXPECT_EQ(moved_top, top + 40);

    // The popup menu: the fourth item after Help, Take screenshot and a separator is Stay
    // on top.
    Click(moved_left, moved_top, 150, 100, "3");
    Pause(300);
    ASSERT_TRUE(x.Xdotool({"key", "--delay", "50", "Down", "Down", "Down", "Return"}));
    Pause(200);

    // A second start hands over to the first and ends.
    ChildProcess second;
    ASSERT_TRUE(second.Start({ORVELCALC_PATH}, Environment(), false));
    EXPECT_EQ(second.Wait(kEndTimeout), 0);
    EXPECT_EQ(x.Windows(kTitle).size(), 1u);
    EXPECT_TRUE(x.Windows("Orvel Calculator Error!").empty());

    // The close button ends the program, which saves its state.
    const SkinButton& close = Button("btnClose");
    Click(moved_left, moved_top, CentreX(close), CentreY(close));
    ASSERT_EQ(program.Wait(kEndTimeout), 0);
    const std::string state = TempFolder::ReadBytes(StatePath());
    EXPECT_NE(state.find("<Left>" + std::to_string(moved_left) + "</Left>"), std::string::npos)
        << state;
    EXPECT_NE(state.find("<StayOnTop>True</StayOnTop>"), std::string::npos) << state;

    // The next start puts the window back and ends on SIGTERM as on Exit.
    ChildProcess again;
    std::string window_again;
    ASSERT_TRUE(Launch(again, window_again));
    int again_left = 0, again_top = 0;
    ASSERT_TRUE(x.Geometry(window_again, again_left, again_top, width, height));
    EXPECT_EQ(again_left, moved_left);
    EXPECT_EQ(again_top, moved_top);
    std::remove(StatePath().c_str());
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(kEndTimeout), 0);
    EXPECT_NE(TempFolder::ReadBytes(StatePath()).find("<StayOnTop>True</StayOnTop>"),
              std::string::npos);
}

TEST_F(EndToEnd, FourSimultaneousStartsLeaveOneWindow) {
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (int k = 0; k < 4; ++k) {
        programs.push_back(std::make_unique<ChildProcess>());
        ASSERT_TRUE(programs.back()->Start({ORVELCALC_PATH}, Environment(), false));
    }
    // Three hand over and end; one stays.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndTimeout);
    int ended = 0;
    while (ended < 3 && std::chrono::steady_clock::now() < deadline) {
        ended = 0;
        for (auto& p : programs) {
            if (!p->Running() || p->Wait(0) >= 0) {
                ++ended;
                EXPECT_EQ(p->Wait(0), 0);
            }
        }
        Pause(20);
    }
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(x.WaitForWindow(kTitle, kStartTimeout).empty());
    Pause(300);
    EXPECT_EQ(x.Windows(kTitle).size(), 1u);
    for (auto& p : programs) {
        if (!p->Running()) continue;
        p->Signal(SIGTERM);
        EXPECT_EQ(p->Wait(kEndTimeout), 0);
    }
}

// A state file large enough that saving it takes a while; the program is killed at random
// moments after SIGTERM started the save. The file is always the old one or a whole new one.
TEST_F(EndToEnd, AKillDuringASaveLeavesTheOldOrTheNewFileWhole) {
    // A window position off the desktop: the program saves another one, so a new file can
    // be told from the old.
    std::string document =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<OrvelCalc>\r\n"
        "<Position><Left>5000</Left><Top>10</Top></Position>\r\n"
        "<Precision>7</Precision>\r\n<Variables>\r\n";
    constexpr int kVariables = 30000;
    for (int k = 0; k < kVariables; ++k) {
        document += "<Variable name=\"V" + std::to_string(k) +
                    "\" type=\"3\" format=\"1\">0.1234567890123</Variable>\r\n";
    }
    document += "</Variables>\r\n</OrvelCalc>\r\n";
    std::filesystem::create_directories(folder.File("state/orvel-calculator"));

    // How long a whole save takes here: the kills fall within that time.
    int save_milliseconds = 0;
    {
        TempFolder::WriteBytes(StatePath(), document);
        ChildProcess program;
        std::string window;
        ASSERT_TRUE(Launch(program, window));
        const auto start = std::chrono::steady_clock::now();
        program.Signal(SIGTERM);
        ASSERT_EQ(program.Wait(kEndTimeout), 0);
        save_milliseconds = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count());
    }
    std::mt19937 random(12345);
    int old_files = 0;
    int new_files = 0;
    for (int round = 0; round < 8; ++round) {
        TempFolder::WriteBytes(StatePath(), document);
        ChildProcess program;
        std::string window;
        ASSERT_TRUE(Launch(program, window)) << "round " << round;
        const std::string before = TempFolder::ReadBytes(StatePath());
        program.Signal(SIGTERM);
        Pause(static_cast<int>(random() % static_cast<unsigned>(save_milliseconds + 1)));
        program.Signal(SIGKILL);
        EXPECT_GE(program.Wait(kEndTimeout), 0);
        const std::string after = TempFolder::ReadBytes(StatePath());
        if (after == before) {
            ++old_files;
            continue;
        }
        ++new_files;
        xmltree tree;
        tree.Read(after);
        EXPECT_EQ(tree.RootName(), "OrvelCalc") << "round " << round;
        EXPECT_EQ(tree.FindAllElements("OrvelCalc/Variables/Variable").size(),
                  static_cast<std::size_t>(kVariables + 1))
            << "round " << round;
        EXPECT_NE(after.find("<Left>0</Left>"), std::string::npos);
        EXPECT_NE(after.find("</OrvelCalc>"), std::string::npos);
    }
    std::fprintf(stderr, "a save takes %d ms; %d kills left the old file, %d the new one\n",
                 save_milliseconds, old_files, new_files);
    EXPECT_FALSE(std::filesystem::exists(StatePath() + ".bad"));
}

}  // namespace
