#pragma once
// TCalcMsgBox: a framed message, wrapped to the LCD width, with the buttons of TCalcWin.
// ShowMessage and AskConfirm are how every screen reports and asks.

#include <vector>

#include "modes/calc_win.h"

class TCalcMsgBox : public TCalcWin {
public:
    // Wraps text at construction and sizes the box to its lines (centred, shadow 2).
    TCalcMsgBox(ScreenContext* application, TCalcObject* parent, const CalcString& text,
                const CalcString& title);

    const std::vector<CalcString>& Lines() const { return lines_; }
    void Draw() override;

private:
    CalcString text_;
    std::vector<CalcString> lines_;
};

// The lines of text at most max_characters wide: split at newlines, and within a line
// before the word that would pass the width; a word longer than a line is cut, each cut
// part ending with "-".
std::vector<CalcString> WrapMessage(const CalcString& text, int max_characters);

// Tone of an error box.
inline constexpr int kErrorBeepFrequency = 200;
inline constexpr int kErrorBeepMilliseconds = 30;

// A message with an OK button over the innermost screen open, its title in capitals,
// after a 200 Hz beep; returns when it is closed (the result, kWinOk or 0).
int ShowMessage(ScreenContext* application, const CalcString& text, const CalcString& title);
// A question with CANCL, YES and NO, titled "*** TITLE ***"; returns kWinYes, kWinNo,
// kWinCancel, or 0 when the program ended.
int AskConfirm(ScreenContext* application, const CalcString& text, const CalcString& title);
