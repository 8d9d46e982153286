// CalcApplication: the mouse and keyboard paths, timers and the paint.

#include "shell/calc_application.h"
#include "skin/button_action_table.h"
#include "skin/key_translation.h"
#include "skin/window_image.h"

void CalcApplication::OnMouseDown(int x, int y) {
    FinishKeyPress();
    EndAbout();
    mouseHeld_ = true;
    const SkinButton* hit = skin_.buttons.HitTest(x, y);
    slidOff_ = nullptr;
    if (hit) {
        pressed_ = hit;
        dragging_ = false;
        Invalidate();
        return;
    }
    // A press outside every button drags the window; one on a button never does.
    dragging_ = true;
    host_.WindowPosition(dragLeft_, dragTop_);
    dragX_ = x;
    dragY_ = y;
}

void CalcApplication::OnMouseMove(int x, int y, bool left_held) {
    if (!mouseHeld_) return;
    if (!left_held) {
        // The button went up outside the window: nothing is pressed any more.
        const bool redraw = pressed_ != nullptr;
        pressed_ = nullptr;
        slidOff_ = nullptr;
        dragging_ = false;
        mouseHeld_ = false;
        if (redraw) Invalidate();
        return;
    }
    if (dragging_) {
        // Window coordinates move with the window, so the grab point stays at (dragX_,
        // dragY_) and every offset from it is a further move.
        dragLeft_ += x - dragX_;
        dragTop_ += y - dragY_;
        host_.MoveWindow(dragLeft_, dragTop_);
        return;
    }
    const SkinButton* hit = skin_.buttons.HitTest(x, y);
    if (pressed_ && hit != pressed_) {
        slidOff_ = pressed_;
        pressed_ = nullptr;
        Invalidate();
    } else if (!pressed_ && slidOff_ && hit == slidOff_) {
        pressed_ = slidOff_;
        Invalidate();
    }
}

void CalcApplication::OnMouseUp(int /*x*/, int /*y*/) {
    ActionCode code = 0;
    if (pressed_) {
        code = EvaluateButton(*pressed_, shift_, lcd_);
        Invalidate();
    }
    pressed_ = nullptr;
    slidOff_ = nullptr;
    dragging_ = false;
    mouseHeld_ = false;
    dragX_ = 0;
    dragY_ = 0;
    HandleAction(code);
}

namespace {

// Keys held with Ctrl or Alt press no skin button; a few run an action of their own.
struct KeyShortcut {
    int modifiers;
    int virtual_key;
    ActionCode code;
};
constexpr KeyShortcut kKeyShortcuts[] = {
    {kKeyControl, 'Z', ActionCodeOf("btnUndo")},
};

}  // namespace

void CalcApplication::OnKeyDown(int virtual_key, int modifiers) {
    // A key typed while a button is held with the mouse is ignored.
    if (mouseHeld_ && (pressed_ || slidOff_)) return;
    // A key still shown pressed is finished first, so fast typing keeps its order.
    FinishKeyPress();
    if (modifiers & (kKeyControl | kKeyAlt)) {
        const int held = modifiers & (kKeyControl | kKeyAlt);
        for (const KeyShortcut& shortcut : kKeyShortcuts) {
            if (shortcut.modifiers == held && shortcut.virtual_key == virtual_key) {
                EndAbout();
                ActionCode code = shortcut.code;
                HandleAction(code);
                return;
            }
        }
        return;
    }
    const SkinButton* button = ButtonForKey(skin_.buttons, virtual_key);
    if (!button) return;
    EndAbout();
    keyPressed_ = button;
    host_.RequestRepaint(true);
    host_.StartTimer(kTimerKeyRelease, kKeyPressedMilliseconds);
}

void CalcApplication::FinishKeyPress() {
    if (!keyPressed_) return;
    const SkinButton* button = keyPressed_;
    keyPressed_ = nullptr;
    host_.StopTimer(kTimerKeyRelease);
    ActionCode code = EvaluateButton(*button, shift_, lcd_);
    Invalidate();
    HandleAction(code);
}

void CalcApplication::OnTimer(int id) {
    if (id == kTimerKeyRelease) {
        FinishKeyPress();
    } else if (id == kTimerAbout && about_) {
        about_ = false;
        Invalidate();
    }
}

void CalcApplication::EndAbout() {
    if (!about_) return;
    about_ = false;
    aboutTimerStarted_ = true;
    host_.StopTimer(kTimerAbout);
    Invalidate();
}

void CalcApplication::OnPaint() {
    if (skin_.background.IsEmpty()) return;
    lcd_.Clear();
    if (about_) {
        lcd_.AboutScreen();
        if (!aboutTimerStarted_) {
            aboutTimerStarted_ = true;
            host_.StartTimer(kTimerAbout, kAboutMilliseconds);
        }
    } else if (current_) {
        current_->Paint();
    }
    ComposeWindowImage(window_, skin_.background, PressedButton(), lcd_);
}

const uint32_t* CalcApplication::WindowPixels(int& width, int& height) const {
    width = window_.Width();
    height = window_.Height();
    return window_.Pixels().data();
}

void CalcApplication::OnShowRequest() {
    host_.RaiseWindow();
    shift_ = kShiftNone;
    ShowShift();
    Invalidate();
}

void CalcApplication::OnQuitRequest() {
    Quit();
}
