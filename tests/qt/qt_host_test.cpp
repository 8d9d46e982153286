// The port's host on the offscreen platform: state and autostart files in the user's
// folders, PNG pictures, timers, and the whole calculator driven by Qt key events.
#include "shell/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <filesystem>

#include "persist/temp_folder.h"
#include "qt_test_app.h"
#include "shell/calc_application.h"
#include "shell/qt/alsa_tone.h"
#include "shell/qt/autostart_entry.h"
#include "skin/button_action_table.h"

namespace {

QtHostSettings SettingsIn(const TempFolder& folder) {
    QtHostSettings settings;
    const std::string home = folder.Path().string();
    settings.paths = DesktopPathsFrom(home.c_str(), nullptr, nullptr, nullptr, nullptr);
    settings.programFolder = ORVEL_SOURCE_DIR;
    settings.dataFolders = {ORVEL_SOURCE_DIR};
    settings.programPath = "/opt/orvel/bin/orvelcalc";
    return settings;
}

// Runs the event loop until done() or a second has passed.
template <class Done>
bool ProcessUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(QtHost, StateFolderIsMadeInTheUsersStateHome) {
    QtTestApplication();
    TempFolder home;
    QtHost host(SettingsIn(home));
    const std::string folder = host.StateFolder();
    EXPECT_EQ(folder, home.File(".local/state/orvel-calculator"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(QtHost, StartWithTheSystemWritesAndRemovesTheAutostartEntry) {
    QtTestApplication();
    TempFolder home;
    QtHost host(SettingsIn(home));
    const std::string entry = home.File(".config/autostart/orvel-calculator.desktop");
    EXPECT_FALSE(host.StartsWithSystem());
    ASSERT_TRUE(host.SetStartWithSystem(true, "Blue \"Steel\""));
    EXPECT_TRUE(host.StartsWithSystem());
    std::string expected;
    ASSERT_TRUE(AutostartEntryText("/opt/orvel/bin/orvelcalc", "Blue \"Steel\"", expected));
    EXPECT_EQ(TempFolder::ReadBytes(entry), expected);
    ASSERT_TRUE(host.SetStartWithSystem(false, "Blue \"Steel\""));
    EXPECT_FALSE(host.StartsWithSystem());
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST(QtHost, PngPicturesHoldThePixels) {
    QtTestApplication();
    TempFolder home;
    QtHost host(SettingsIn(home));
    const uint32_t pixels[] = {0x000000, 0xFFFFFF, 0x123456, 0xFF0000, 0x00FF00, 0x0000FF};
    std::string error;
    const std::string path = home.File("shot.png");
    ASSERT_TRUE(host.WritePngFile(path, pixels, 3, 2, error)) << error;
    const QImage back(QString::fromStdString(path), "PNG");
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(back.pixel(k % 3, k / 3) & 0xFFFFFFu, pixels[k]) << k;
    EXPECT_FALSE(host.WritePngFile(home.File("no/such/folder/shot.png"), pixels, 3, 2, error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos);
}

class TimerEvents final : public HostEvents {
public:
    void OnMouseDown(int, int) override {}
    void OnMouseMove(int, int, bool) override {}
    void OnMouseUp(int, int) override {}
    void OnRightButtonUp(int, int) override {}
    void OnKeyDown(int, int) override {}
    void OnTimer(int id) override { fired.push_back(id); }
    void OnPaint() override {}
    void OnShowRequest() override {}
    void OnQuitRequest() override {}
    const uint32_t* WindowPixels(int& w, int& h) const override {
        w = h = 0;
        return nullptr;
    }
    std::vector<int> fired;
};

TEST(QtHost, TimersFireOnceFromTheEventLoopAndCanBeStopped) {
    QtTestApplication();
    TempFolder home;
    QtHost host(SettingsIn(home));
    TimerEvents events;
    host.Attach(&events);
    host.StartTimer(1, 0);
    host.StartTimer(2, 5);
    host.StartTimer(3, 5);
    host.StopTimer(3);
    EXPECT_TRUE(events.fired.empty());  // never from inside StartTimer
    EXPECT_TRUE(ProcessUntil([&] { return events.fired.size() >= 2; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    EXPECT_EQ(events.fired, (std::vector<int>{1, 2}));
}

// The whole calculator on the port: a typed key shows pressed at once (the repaint is done
// before the key event returns), and is released by the port's timer.
TEST(QtHost, ATypedKeyIsPaintedPressedThenReleased) {
    QtTestApplication();
    TempFolder home;
    QtHost host(SettingsIn(home));
    CalcApplication app(host);
    host.Attach(&app);
    ASSERT_TRUE(app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok());
    app.Start(0, 0);
    EXPECT_TRUE(host.Window().isVisible());
    EXPECT_EQ(host.Window().width(), app.GetSkin().Width());

    const SkinButton* five = app.Buttons().ByAction(ActionCodeOf("btn5"));
    ASSERT_NE(five, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier);
    QApplication::sendEvent(&host.Window(), &press);
    EXPECT_EQ(app.PressedButton(), five);
    const Image pressed = app.WindowImage();
    EXPECT_NE(pressed.Pixels(), app.GetSkin().background.Pixels());
    EXPECT_TRUE(ProcessUntil([&] { return app.PressedButton() == nullptr; }));
    host.Attach(nullptr);
}

}  // namespace

namespace {

// Tones come back at once whether or not there is a sound device, and ending the program
// does not wait for a tone to finish.
TEST(AlsaTone, PlayingNeverMakesTheCallerWait) {
    QElapsedTimer clock;
    clock.start();
    {
        AlsaTone tone;
        for (int k = 0; k < 20; ++k)
            tone.Play(1500, 2000);
        tone.Play(0, 10);    // nothing to play
        tone.Play(440, -5);  // nothing to play
        EXPECT_LT(clock.elapsed(), 200);
    }
    EXPECT_LT(clock.elapsed(), 1500);
}

}  // namespace
