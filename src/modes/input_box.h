#pragma once
// TInputBox: a framed one-line editor with a prompt as its inverted title. RunModal gives
// kWinOk (OK or Enter), kWinCancel, or 0 when the program ended; GetText is the line.

#include "modes/calc_win.h"
#include "modes/input_line.h"

class TInputBox : public TCalcWin {
public:
    // Centred, LCD width - 10 wide, one normal and one small text row high (plus 8),
    // inverted title, shadow 2; the line on the window's last normal-font row.
    TInputBox(ScreenContext* application, TCalcObject* parent);

    // The prompt is also the title.
    void SetPrompt(const CalcString& prompt);
    const CalcString& Prompt() const { return prompt_; }
    void SetText(const CalcString& text) { line_.SetText(text); }
    CalcString GetText() const { return line_.Text(); }
    void SetMask(int mask) { line_.SetMask(mask); }
    // A name kept with the box for the caller's use; never shown.
    void SetTag(const CalcString& tag) { tag_ = tag; }
    const CalcString& Tag() const { return tag_; }
    InputLine& Line() { return line_; }

    void SetRect(int x, int y, int width, int height) override;
    // As TCalcWin, then the cursor goes to the end of the text.
    void Show() override;
    // The window's buttons first; other codes go to the line (its mask permitting).
    void HandleKey(ActionCode& code) override;
    void Draw() override;

private:
    CalcString tag_;
    CalcString prompt_;
    InputLine line_;
};
