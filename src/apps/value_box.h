#pragma once
// TValueBox: the input box the TVM solver and the unit converter ask for a number with.
// Besides the keys its mask accepts, the sign keys (btnNeg, btnSub) change the sign of the
// number at the cursor, so that a negative value can be typed with a mask of digits and
// the decimal point. With the exponent key on, EEX (btnEex) types the "E" of an exponent.

#include "modes/input_box.h"

class TValueBox : public TInputBox {
public:
    using TInputBox::TInputBox;
    void SetExponentKey(bool on) { exponentKey_ = on; }
    void HandleKey(ActionCode& code) override;

private:
    bool exponentKey_ = false;
};

// Asks for a value: a box titled prompt with OK and CANCL, the mask, the initial text,
// the exponent key. Returns the box's result (kWinOk, kWinCancel, 0 when the program
// ended) and its text.
int AskValue(TCalcObject* parent, const CalcString& prompt, int mask, bool exponent_key,
             const CalcString& text, CalcString& answer);
