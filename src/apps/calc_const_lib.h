#pragma once
// TCalcConstLib: the constants library screen. A scrolling list of the constants (name and
// description) under the title "CONSTANTS"; the pick key pushes the chosen constant onto
// the stack when the screen replaced RPN, or inserts its name at the input line's cursor
// when it replaced the algebraic mode. The application runs it in place of the working
// mode; the library itself never changes.

#include "apps/list_cursor.h"
#include "modes/calc_win.h"

class TCalcConstLib : public TCalcWin {
public:
    explicit TCalcConstLib(ScreenContext* application);

    // Reopens with the cursor on the first constant; F1 is the pick key ("STCK" from RPN,
    // "EXPR" from the algebraic mode, else "SELECT"), F2 "CANCL".
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    const ListCursor& Cursor() const { return cursor_; }
    // The constant chosen at the last pick, -1 when the screen closed without one.
    int Chosen() const { return chosen_; }

private:
    int ListRows() const;
    void Select();

    ListCursor cursor_;
    int chosen_ = -1;
    CalcString pickLabel_ = "SELECT";
};
