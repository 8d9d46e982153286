#pragma once
// TCalcTVM: the time-value-of-money screen. Six registers (N, P/Y, I%YR, PV, PMT, FV) are
// shown as a form under "[TVM SOLVER]", with the payment timing (END or BEGIN) below
// them; the user types a value into the selected register (EDIT, Enter, a digit or the
// sign key open the value box) and solves for it from the others (SOLVE, any register but
// P/Y). BEGIN/END switches the payments between the end and the beginning of each period.
// The pick key pushes the selected register onto the stack when the screen replaced RPN,
// or inserts its value at the input line's cursor when it replaced the algebraic mode.
//
// When a register cannot be solved an "*** ERROR ***" box says so and the registers stay
// as they were.

#include "apps/tvm_solver.h"
#include "modes/calc_object.h"

class xmlnode;

class TCalcTVM : public TCalcObject {
public:
    explicit TCalcTVM(ScreenContext* application);

    // Reopens, takes the pick label from the caller and sets the soft keys (EDIT, SOLVE,
    // the timing, CANCL, the pick key); the selection stays where it was.
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    // The saved state under element (the "TVM" element): "Registers" holding "PN", "PY",
    // "IYR", "PV", "PMT" and "FV" as decimal text, then "Begin" ("True" or "False").
    void SaveState(xmlnode& element) const override;
    // Reads them back; without "Registers" the registers keep their values, a missing or
    // unreadable register reads as 0.
    void LoadState(const xmlnode& element) override;

    const TvmRegisters& Registers() const { return registers_; }
    void SetRegister(int which, double value);
    int Selected() const { return selected_; }
    void Select(int which);
    bool PaymentsAtBeginning() const { return begin_; }
    void SetPaymentsAtBeginning(bool begin);
    const CalcString& PickLabel() const { return pickLabel_; }

    // The labels drawn before the registers, and the registers' names in messages.
    static const char* const kLabels[kTvmRegisterCount];
    static const char* const kNames[kTvmRegisterCount];
    // The element names of the registers in the saved state.
    static const char* const kElementNames[kTvmRegisterCount];

private:
    void Edit(const CalcString& given);
    void Solve();
    void Pick();
    void ShowTimingKey();

    int selected_ = 0;
    CalcString pickLabel_ = "CLOSE";
    TvmRegisters registers_{0.0, 12.0, 0.0, 0.0, 0.0, 0.0};
    bool begin_ = false;
};
