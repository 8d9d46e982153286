// The window on the offscreen platform: the image drawn in whole blocks at each scale, the
// region, and Qt's input turned into the core's events in image pixels and key codes.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <string>
#include <vector>

#include "qt_test_app.h"
#include "shell/qt/calc_window.h"
#include "shell/qt/window_scale.h"

namespace {

// A core that shows a fixed picture and writes down what it was told.
class RecordingEvents final : public HostEvents {
public:
    // Every pixel of a small image gets its own colour, with x adding to the red byte and y to the
    // green byte. For example, Pixel(1, 2) is 0x00102030 + 0x0A0000 + 0x1800 = 0x001A3830.
    RecordingEvents(int width, int height) : width_(width), height_(height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels_.push_back(0x00102030u + static_cast<uint32_t>(x * 0x0A0000 + y * 0x000C00));
    }
    void OnMouseDown(int x, int y) override { log.push_back("down " + Xy(x, y)); }
    void OnMouseMove(int x, int y, bool held) override {
        log.push_back("move " + Xy(x, y) + (held ? " held" : ""));
    }
    void OnMouseUp(int x, int y) override { log.push_back("up " + Xy(x, y)); }
    void OnRightButtonUp(int x, int y) override { log.push_back("right " + Xy(x, y)); }
    void OnKeyDown(int vk, int modifiers) override {
        // Modifiers are appended after '+' only when nonzero, so Shift with a key logs as "key
        // 94+1".
        log.push_back("key " + std::to_string(vk) + (modifiers ? "+" + std::to_string(modifiers) : ""));
    }
    void OnTimer(int id) override { log.push_back("timer " + std::to_string(id)); }
    // Paints are counted rather than logged, so the log holds input only.
    void OnPaint() override { ++paints; }
    void OnShowRequest() override { log.push_back("show"); }
    void OnQuitRequest() override { log.push_back("quit"); }
    const uint32_t* WindowPixels(int& width, int& height) const override {
        width = width_;
        height = height_;
        return pixels_.data();
    }
    // Row-major lookup; x and y must lie inside the image.
    uint32_t Pixel(int x, int y) const { return pixels_[y * width_ + x]; }

    std::vector<std::string> log;
    int paints = 0;

private:
    static std::string Xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

TEST(WindowScale, LengthsCoordinatesAndRectangles) {
    const WindowScale one{1, 1.0};
    const WindowScale two{2, 1.0};
    const WindowScale three{3, 1.0};
    const WindowScale hidpi{2, 2.0};  // a screen of ratio 2 at its own factor
    EXPECT_EQ(two.LogicalLength(310), 620);
    EXPECT_EQ(three.LogicalLength(563), 1689);
    EXPECT_EQ(hidpi.LogicalLength(310), 310);
    EXPECT_EQ(one.ImageCoordinate(9.5), 9);
    EXPECT_EQ(two.ImageCoordinate(9.0), 4);
    EXPECT_EQ(three.ImageCoordinate(8.99), 2);
    EXPECT_EQ(three.ImageCoordinate(-1.0), -1);
    EXPECT_EQ(hidpi.ImageCoordinate(7.5), 7);
    // Every edge is scaled: {1, 2, 5, 7} at factor 2 becomes {2, 4, 10, 14}.
    const HostRect r = two.LogicalRect({1, 2, 5, 7});
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 4);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.bottom, 14);

    // When 0 is requested, the factor follows the ratio, rounded down and held within 1 to 3 (1.75
    // gives 1, 4.0 gives 3, 0.5 gives 1). Any other request is used as it is, whatever the ratio.
    EXPECT_EQ(ChooseScaleFactor(0, 1.0), 1);
    EXPECT_EQ(ChooseScaleFactor(0, 1.75), 1);
    EXPECT_EQ(ChooseScaleFactor(0, 2.0), 2);
    EXPECT_EQ(ChooseScaleFactor(0, 4.0), 3);
    EXPECT_EQ(ChooseScaleFactor(0, 0.5), 1);
    EXPECT_EQ(ChooseScaleFactor(3, 1.0), 3);
    EXPECT_EQ(ChooseScaleFactor(1, 2.0), 1);
}

TEST(CalcWindow, EachImagePixelIsAWholeBlockAtEveryScale) {
    QtTestApplication();
    RecordingEvents events(7, 5);
    // Each factor gets a new window, and each grabbed pixel must equal the image pixel at its
    // coordinates divided by the factor. That makes every image pixel a factor-by-factor block.
    for (int factor = 1; factor <= 3; ++factor) {
        CalcWindow window;
        window.Attach(&events);
        window.SetImageSize(7, 5, factor);
        EXPECT_EQ(window.width(), 7 * factor);
        EXPECT_EQ(window.height(), 5 * factor);
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.width(), 7 * factor);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                ASSERT_EQ(shot.pixel(x, y) & 0xFFFFFFu, events.Pixel(x / factor, y / factor))
                    << "factor " << factor << " at " << x << "," << y;
            }
        }
        window.Attach(nullptr);
    }
    // Each of the three windows painted at least once.
    EXPECT_GE(events.paints, 3);
}

TEST(CalcWindow, TheRegionScalesWithTheImage) {
    QtTestApplication();
    RecordingEvents events(10, 10);
    CalcWindow window;
    window.Attach(&events);
    window.SetImageSize(10, 10, 2);
    const HostRect rects[] = {{1, 0, 9, 1}, {0, 1, 10, 10}};
    // At factor 2 the rectangles become {2, 0, 18, 2} and {0, 2, 20, 20}. Right and bottom edges
    // are exclusive, so 18,1 is outside and 19,19 inside.
    window.SetRegion(rects, 2);
    const QRegion mask = window.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
    EXPECT_TRUE(mask.contains(QPoint(2, 0)));
    EXPECT_TRUE(mask.contains(QPoint(17, 1)));
    EXPECT_FALSE(mask.contains(QPoint(18, 1)));
    EXPECT_TRUE(mask.contains(QPoint(0, 2)));
    EXPECT_TRUE(mask.contains(QPoint(19, 19)));
    // A null list with count 0 removes the mask.
    window.SetRegion(nullptr, 0);
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(CalcWindow, InputReachesTheCoreInImagePixelsAndKeyCodes) {
    QtTestApplication();
    RecordingEvents events(100, 100);
    CalcWindow window;
    window.Attach(&events);
    window.SetImageSize(100, 100, 3);
    // sendEvent delivers each event at once, so the log fills in call order before it is checked.
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                           Qt::MouseButtons held) {
        QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    // At factor 3 positions are divided and floored: 31, 62.9 becomes 10, 20, 299, 0 becomes 99,
    // 0, and the right-button release at 15, 15 becomes 5, 5.
    mouse(QEvent::MouseButtonPress, {31.0, 62.9}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {35.0, 65.0}, Qt::NoButton, Qt::LeftButton);
    // Without a button held no move reaches the core (the release still does, wherever).
    mouse(QEvent::MouseMove, {2.0, 2.0}, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, {299.0, 0.0}, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseButtonRelease, {15.0, 15.0}, Qt::RightButton, Qt::NoButton);
    const auto key = [&](int qt_key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, qt_key, modifiers);
        QApplication::sendEvent(&window, &event);
    };
    key(Qt::Key_Plus, Qt::KeypadModifier);
    key(Qt::Key_AsciiCircum, Qt::ShiftModifier);
    key(Qt::Key_5, Qt::NoModifier);
    key(Qt::Key_Shift, Qt::ShiftModifier);  // no code: not passed on
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    // The window refuses the close and only asks the core to quit.
    EXPECT_FALSE(close.isAccepted());  // the core decides
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"down 10,20", "move 11,21 held", "up 99,0", "right 5,5",
                                        "key 107", "key 94+1", "key 53", "quit"}));
}

}  // namespace
