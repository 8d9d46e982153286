/*
 * Sign and EEX keys are caught before the input box handles them. AskValue builds one such box,
 * runs it modally and returns the result together with the box's text.
 */
#include "apps/value_box.h"

#include "skin/button_action_table.h"

void TValueBox::HandleKey(ActionCode& code) {
    if (code == ActionCodeOf("btnNeg") || code == ActionCodeOf("btnSub")) {
        Line().ChangeSign();
        code = 0;
        Invalidate();
        return;
    }
    if (exponentKey_ && code == ActionCodeOf("btnEex")) {
        Line().Insert("E");
        code = 0;
        Invalidate();
        return;
    }
    TInputBox::HandleKey(code);
}

int AskValue(TCalcObject* parent, const CalcString& prompt, int mask, bool exponent_key,
             const CalcString& text, CalcString& answer) {
    TValueBox box(parent ? parent->Application() : nullptr, parent);
    box.SetPrompt(prompt);
    box.SetMask(mask);
    box.SetExponentKey(exponent_key);
    box.SetText(text);
    box.SetButtons(kButtonOk | kButtonCancel);
    const int result = box.RunModal();
    // The text is read back whatever the result, so a cancelled box still hands its text to the
    // caller.
    answer = box.GetText();
    return result;
}
