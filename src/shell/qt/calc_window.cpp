/*
 * A frameless Qt widget that passes mouse, key, paint and close events to the attached HostEvents.
 * Positions are converted through the WindowScale and keys become virtual-key codes. When no
 * events object is attached, every handler returns at once, and keys go to QWidget. SetImageSize
 * sets the factor and device ratio that the window's size, the region and the coordinate
 * conversions all use. Painting asks the core to draw, then copies its pixel buffer to the window
 * unsmoothed.
 */
#include "shell/qt/calc_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "shell/qt/key_table.h"

CalcWindow::CalcWindow() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Orvel Calculator"));
    // Every pixel is painted from the image: no background fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void CalcWindow::SetImageSize(int width, int height, int factor) {
    imageWidth_ = width;
    imageHeight_ = height;
    scale_.factor = factor;
    // The device ratio is read when this runs, so the scale matches the screen the window is on at
    // that moment.
    scale_.deviceRatio = devicePixelRatioF();
    setFixedSize(scale_.LogicalLength(width), scale_.LogicalLength(height));
}

void CalcWindow::SetRegion(const HostRect* rects, int count) {
    if (!rects || count <= 0) {
        clearMask();
        return;
    }
    QRegion region;
    for (int k = 0; k < count; ++k) {
        const HostRect r = scale_.LogicalRect(rects[k]);
        // Rectangles are converted to logical units first, and their right and bottom edges are
        // exclusive, since the width is right minus left.
        region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    setMask(region);
}

bool CalcWindow::PressPosition(QPoint& window, QPoint& pointer) const {
    // Returns false when no left press is held, and leaves window and pointer untouched.
    if (!leftHeld_) return false;
    window = pressWindow_;
    pointer = pressPointer_;
    return true;
}

void CalcWindow::paintEvent(QPaintEvent*) {
    if (!events_) return;
    events_->OnPaint();
    int width = 0;
    int height = 0;
    const uint32_t* pixels = events_->WindowPixels(width, height);
    // Nothing is drawn when the core has no image.
    if (!pixels || width <= 0 || height <= 0) return;
    // 0x00RRGGBB pixels are Qt's RGB32 as they are: no copy.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                       width * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
    QPainter painter(this);
    // Without smoothing each image pixel becomes a whole block of device pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The factor is divided by the device ratio: with factor 2 and ratio 2, k is 1, so a 100-pixel
    // image spans 100 logical pixels, which are 200 device pixels, each image pixel a 2×2 block.
    const double k = scale_.factor / scale_.deviceRatio;
    painter.drawImage(QRectF(0, 0, width * k, height * k), image);
    if (firstFrame_) {
        // The handler is moved out and the field cleared before the call, so it runs once, and a
        // handler that registers a new one is not wiped.
        auto handler = std::move(firstFrame_);
        firstFrame_ = nullptr;
        handler();
    }
}

void CalcWindow::mousePressEvent(QMouseEvent* event) {
    if (!events_) return;
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = true;
        ++pressSerial_;
        // The window position and the global pointer at the press are what PressPosition reports
        // while dragging.
        pressWindow_ = pos();
        pressPointer_ = event->globalPosition().toPoint();
        // Only left presses reach the core; presses of other buttons are dropped.
        events_->OnMouseDown(ImageX(p.x()), ImageX(p.y()));
    }
}

void CalcWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!events_) return;
    const QPointF p = event->position();
    events_->OnMouseMove(ImageX(p.x()), ImageX(p.y()), (event->buttons() & Qt::LeftButton) != 0);
}

void CalcWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!events_) return;
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = false;
        events_->OnMouseUp(ImageX(p.x()), ImageX(p.y()));
    } else if (event->button() == Qt::RightButton) {
        events_->OnRightButtonUp(ImageX(p.x()), ImageX(p.y()));
    }
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is passed so that keypad keys can map to codes of their own. Code 0 means
    // Qt's key has no mapping, and it goes to QWidget's default handling.
    const int code = VirtualKeyOf(event->key(), (event->modifiers() & Qt::KeypadModifier) != 0);
    if (code == 0 || !events_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers held = event->modifiers();
    int modifiers = 0;
    if (held & Qt::ShiftModifier) modifiers |= kKeyShift;
    if (held & Qt::ControlModifier) modifiers |= kKeyControl;
    if (held & Qt::AltModifier) modifiers |= kKeyAlt;
    events_->OnKeyDown(code, modifiers);
}

void CalcWindow::closeEvent(QCloseEvent* event) {
    // The core decides how the program ends (and saves its state on the way).
    event->ignore();
    if (events_) events_->OnQuitRequest();
}
