#pragma once
// The calculator's window: frameless, shaped by the skin's region, showing the image the
// core composes. It turns Qt's input into the core's events (window pixels of the unscaled
// image, Windows virtual-key codes) and copies the image to the screen, each image pixel a
// whole block of device pixels. It computes nothing.

#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/host.h"
#include "shell/qt/window_scale.h"

class CalcWindow final : public QWidget {
public:
    CalcWindow();

    // The core that receives the events (null: none; events are then dropped).
    void Attach(HostEvents* events) { events_ = events; }
    // The image size and the whole factor; the window takes the matching logical size.
    void SetImageSize(int width, int height, int factor);
    const WindowScale& Scale() const { return scale_; }
    // The region's rectangles in image pixels (none: rectangular).
    void SetRegion(const HostRect* rects, int count);
    // Runs after the first frame has been shown (start-up measurements).
    void OnFirstFrame(std::function<void()> handler) { firstFrame_ = std::move(handler); }
    // The window is being dragged with the left button: where it started and where the
    // pointer was then, in desktop coordinates.
    bool PressPosition(QPoint& window, QPoint& pointer) const;
    // Counts left-button presses (tells one drag from the next).
    int PressSerial() const { return pressSerial_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int ImageX(double logical) const { return scale_.ImageCoordinate(logical); }

    HostEvents* events_ = nullptr;
    WindowScale scale_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    bool leftHeld_ = false;
    int pressSerial_ = 0;
    QPoint pressWindow_;
    QPoint pressPointer_;
    std::function<void()> firstFrame_;
};
