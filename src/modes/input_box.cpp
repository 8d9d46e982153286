/*
 * TInputBox puts an InputLine inside a TCalcWin frame. The constructor sizes the window to one
 * normal and one small text row plus 8 pixels. Every SetRect places the line again, on the last
 * inner row. Keys go to the window first, and the line gets only the codes the window leaves
 * unconsumed while the box is still open; a key the line uses redraws the box.
 */
#include "modes/input_box.h"

TInputBox::TInputBox(ScreenContext* application, TCalcObject* parent)
    : TCalcWin(application, parent), line_(Display()) {
    SetTitleInverted(true);
    SetShadow(2);
    if (Display()) {
        SetRect(0, 0, Display()->Width() - 10,
                Display()->Font(LcdFontId::Normal).CellHeight() +
                    Display()->Font(LcdFontId::Small).CellHeight() + 8);
    }
}

void TInputBox::SetRect(int x, int y, int width, int height) {
    TCalcWin::SetRect(x, y, width, height);
    if (!Display()) return;
    // The line is one normal-font cell high, so its top sits ch + 1 pixels above the window's
    // bottom edge.
    const int ch = Display()->Font(LcdFontId::Normal).CellHeight();
    // From x + 2 to x + width - 4, its bottom on the window's last inner row.
    line_.SetRect(X() + 2, Y() + Height() - 1 - ch, Width() - 6, ch);
}

void TInputBox::SetPrompt(const CalcString& prompt) {
    prompt_ = prompt;
    SetTitle(prompt);
}

void TInputBox::Show() {
    TCalcWin::Show();
    line_.CursorEnd();
}

void TInputBox::HandleKey(ActionCode& code) {
    TCalcWin::HandleKey(code);
    // A button such as OK may close the box, and the line must then not edit a text that has
    // already been taken.
    if (code == 0 || IsClosed()) return;
    if (line_.HandleKey(code)) {
        code = 0;
        Invalidate();
    }
}

void TInputBox::Draw() {
    TCalcWin::Draw();
    line_.Draw();
}
