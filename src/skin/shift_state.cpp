#include "skin/shift_state.h"

#include "skin/button_action_table.h"

namespace {

// One row per shift: the bit, the Action1 that sets it, which action slot it selects
// (-1: the button's ALPHA char), and its indicator field with both texts. Rows are in
// priority order: when several bits are set, the first row wins.
struct ShiftRow {
    ShiftState bit;
    ActionCode enter;
    int actionSlot;
    StatusField field;
    const char* on;
    const char* off;
};

constexpr ShiftRow kShiftRows[] = {
    {kShiftMode1, ActionCodeOf("btnMode1"), 1, StatusField::Mode1, "\x0E\x0F", "  "},
    {kShiftMode2, ActionCodeOf("btnMode2"), 2, StatusField::Mode2, "\x0C\x0D", "  "},
    {kShiftAlpha, ActionCodeOf("btnAlpha"), -1, StatusField::Alpha, "ALPHA", "     "},
};

}  // namespace

ActionCode EvaluateButton(const SkinButton& button, ShiftState& state) {
    if (state != kShiftNone) {
        ActionCode result = 0;
        for (const ShiftRow& row : kShiftRows) {
            if ((state & row.bit) == 0) continue;
            result =
                row.actionSlot >= 0 ? button.action[row.actionSlot] : AlphaCharCode(button.chr);
            break;
        }
        state = kShiftNone;
        return result;
    }
    const ActionCode a = button.action[0];
    for (const ShiftRow& row : kShiftRows) {
        if (a == row.enter) {
            state = row.bit;
            return 0;
        }
    }
    return a;
}

std::array<ShiftIndicator, 3> ShiftIndicators(ShiftState state) {
    std::array<ShiftIndicator, 3> out;
    for (int i = 0; i < 3; ++i) {
        const ShiftRow& row = kShiftRows[i];
        out[i] = {row.field, (state & row.bit) ? row.on : row.off};
    }
    return out;
}

void ShowShiftIndicators(LcdDisplay& lcd, ShiftState state) {
    for (const ShiftIndicator& ind : ShiftIndicators(state))
        lcd.SetStatusText(ind.field, ind.text);
}

ActionCode EvaluateButton(const SkinButton& button, ShiftState& state, LcdDisplay& lcd) {
    const ActionCode code = EvaluateButton(button, state);
    ShowShiftIndicators(lcd, state);
    return code;
}
