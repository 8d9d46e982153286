/*
 * Runs a pick list over the engine's constants. Show resets the cursor and soft keys, Draw lists
 * names and descriptions from the cursor's first visible index, and HandleKey moves the cursor or
 * picks. Select delivers the chosen constant to the target the calling mode gives, then closes.
 * Keys go to a child window first; the screen acts only on a code left non-zero when no child
 * remains.
 */
#include "apps/calc_const_lib.h"

#include "apps/pick.h"
#include "apps/screen_rows.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "skin/button_action_table.h"

TCalcConstLib::TCalcConstLib(ScreenContext* application) : TCalcWin(application, nullptr) {
    SetName("CalcCONST");
}

// One row is kept for the title, with at least one list row even without a display; a 4-row
// display gives 3.
int TCalcConstLib::ListRows() const {
    const int rows = Display() ? Display()->RowCount() - 1 : 1;
    return rows > 0 ? rows : 1;
}

void TCalcConstLib::Show() {
    Open();
    cursor_.Reset();
    chosen_ = -1;
    ClearSoftKeys();
    SetSoftKey(1, PickLabelFor(CallerContext(), pickLabel_, false), kCodeOk);
    SetSoftKey(2, "CANCL", kCodeCancel);
    Invalidate();
}

void TCalcConstLib::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd || !Application()) return;
    const ValueList& constants = Application()->Engine().constants;
    // Higher row numbers are higher on screen: with 4 rows the list fills rows 2, 1 and 0 below
    // the title.
    const int top = lcd->RowCount() - 2;
    const int rows = ListRows();
    DrawTitleRow(*lcd, "CONSTANTS");
    for (int k = 0; k < rows; ++k) {
        const int index = cursor_.first + k;
        if (index >= constants.Count()) break;
        const char* description = constants.Description(index);
        lcd->TextAtCell(0, top - k,
                        constants.At(index).GetName() + ": " + (description ? description : ""));
    }
    DrawScrollMarks(*lcd, top, top - rows + 1, cursor_.first > 0,
                    cursor_.first + rows < constants.Count());
    // The cursor's row within the visible window is shown inverted.
    lcd->InvertRow(top - cursor_.row);
}

void TCalcConstLib::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    if (code == 0 || HasChild()) return;
    MapSoftKey(code);
    if (code == 0 || !Application()) return;
    switch (code) {
        case kCodeOk:
        case ActionCodeOf("btnEnter"):
            Select();
            break;
        case kCodeCancel:
            Close();
            break;
        case ActionCodeOf("btnUp"):
            cursor_.Up();
            break;
        case ActionCodeOf("btnDown"):
            cursor_.Down(Application()->Engine().constants.Count(), ListRows());
            break;
        // Unhandled codes stay non-zero so the caller can still act on them.
        default:
            return;
    }
    code = 0;
    Invalidate();
}

void TCalcConstLib::Select() {
    const ValueList& constants = Application()->Engine().constants;
    const int index = cursor_.Index();
    // On an empty list nothing is picked, chosen_ stays -1, and the screen just closes.
    if (index < constants.Count()) {
        chosen_ = index;
        const atom& chosen = constants.At(index);
        DeliverPick(*Application(), PickTargetOf(CallerContext()), chosen, chosen.GetName());
    }
    Close();
}
