/*
 * Frames a window over the LCD and turns button presses into a result. SetRect stores the size
 * and, while the window is centred, replaces x and y with a position centred in the text area;
 * SetRect and SetTitle both keep the client height in step with whether a title is set. Show puts
 * the soft keys for the set button bits on the row and resets the result, HandleKey maps those
 * keys (and Enter) to a result and closes, and Draw paints the frame, shadow, cleared interior and
 * title.
 */
#include "modes/calc_win.h"

#include "modes/screen_codes.h"

// Everything between the status row and the soft-key row; centring and the default window size are
// measured against this, not against the whole LCD.
int TextAreaHeight(const LcdDisplay& display) {
    return display.Height() - display.UpRowSize() - display.DownRowSize();
}

TCalcWin::TCalcWin(ScreenContext* application, TCalcObject* parent)
    : TCalcObject(application, parent) {
    // centred_ starts true, so the 0, 0 passed here is replaced by the centred position.
    if (Display()) SetRect(0, 0, Display()->Width() - 20, TextAreaHeight(*Display()) - 20);
}

void TCalcWin::SetRect(int x, int y, int width, int height) {
    width_ = width;
    height_ = height;
    if (centred_ && Display()) {
        x = (Display()->Width() - width) / 2;
        // The window is centred in both directions. For example, an LCD 128 pixels wide and a
        // width of 108 give x = 10, and y is offset below the status row.
        y = Display()->UpRowSize() + (TextAreaHeight(*Display()) - height) / 2;
    }
    x_ = x;
    y_ = y;
    innerWidth_ = width - 2;
    // The title height is worked out even with no title, so a title set later by SetTitle can
    // subtract it without calling SetRect again.
    titleHeight_ = Display() ? Display()->Font(LcdFontId::Small).CellHeight() + 7 : 0;
    clientHeight_ = height - (title_.IsEmpty() ? 0 : titleHeight_);
}

void TCalcWin::SetTitle(const CalcString& title) {
    title_ = title;
    clientHeight_ = height_ - (title_.IsEmpty() ? 0 : titleHeight_);
}

void TCalcWin::SetCentred(bool centred) {
    centred_ = centred;
    // The stored rectangle is applied again, so switching centring on moves the window at once,
    // while switching it off keeps the current x and y.
    SetRect(x_, y_, width_, height_);
}

void TCalcWin::Show() {
    AttachToParent();
    struct ButtonKey {
        int key;
        int button;
        const char* label;
        ActionCode code;
    };
    static constexpr ButtonKey kButtonKeys[] = {
        {1, kButtonYes, "YES", kCodeYes},
        {2, kButtonNo, "NO", kCodeNo},
        {5, kButtonCancel, "CANCL", kCodeCancel},
        {6, kButtonOk, "OK", kCodeOk},
    };
    ClearSoftKeys();
    for (const ButtonKey& k : kButtonKeys) {
        // Only buttons whose bit is in buttons_ get a soft key; the rest stay empty after
        // ClearSoftKeys.
        if (buttons_ & k.button) SetSoftKey(k.key, k.label, k.code);
    }
    SetResult(0);
    Invalidate();
}

void TCalcWin::HandleKey(ActionCode& code) {
    // Soft-key presses are turned into their button codes first, so the switch below sees kCodeOk
    // and the like.
    MapSoftKey(code);
    int result = 0;
    switch (code) {
        case kCodeCancel:
            result = kWinCancel;
            break;
        case kCodeOk:
        case ActionCodeOf("btnEnter"):
            result = kWinOk;
            break;
        case kCodeYes:
            result = kWinYes;
            break;
        case kCodeNo:
            result = kWinNo;
            break;
        case ActionCodeOf("btnClose"):
            code = 0;
            return;
        default:
            return;
    }
    // Control reaches here only for the four button results; the code is cleared afterwards so the
    // closed window's parent does not act on the key as well.
    SetResult(result);
    Close();
    code = 0;
}

void TCalcWin::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    const int right = x_ + width_;
    const int bottom = y_ + height_;
    lcd->RectOutline(x_, y_, right, bottom);
    // Each shadow layer sits d pixels further down and right, giving a shadow shadow_ pixels deep
    // along the bottom and right edges.
    for (int k = 0; k < shadow_; ++k) {
        const int d = k + 1;
        // Lines leave out their end point; each runs one pixel further to meet the corner.
        lcd->Line(x_ + d, bottom + d, right + d + 1, bottom + d);
        lcd->Line(right + d, y_ + d, right + d, bottom + d + 1);
    }
    // The interior inside the outline is cleared, hiding whatever was drawn beneath the window.
    lcd->FillRect(x_ + 1, y_ + 1, right, bottom, false);
    if (title_.IsEmpty()) return;
    const LcdFont& small = lcd->Font(LcdFontId::Small);
    const int sh = small.CellHeight();
    // The title is centred by its character count; for example, 5 characters in a 6-pixel cell in
    // a window 108 wide start 39 pixels from x_.
    lcd->TextAtPixel(x_ + (width_ - title_.Length() * small.CellWidth()) / 2, y_ + 2, title_,
                     LcdFontId::Small);
    if (titleInverted_) {
        lcd->InvertArea(LcdRect{x_ + 1, y_ + 1, right - 1, y_ + sh + 3});
    } else {
        lcd->Line(x_ + 2, y_ + 1 + sh + 2, right - 1, y_ + 1 + sh + 2);
    }
}
