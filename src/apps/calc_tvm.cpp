/*
 * Runs a time-value-of-money solver over six registers in registers_, one of them selected. Draw
 * lists each label and value with two decimals from column 6, and HandleKey edits the selected
 * value through a value box, moves the selection cyclically, toggles payment timing, solves the
 * selected register through SolveTvm, or hands its value to the caller. Edits, solving and picking
 * all act on selected_. SaveState and LoadState keep the registers and the timing flag in the
 * element given, by the names in kElementNames.
 */
#include "apps/calc_tvm.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "apps/app_codes.h"
#include "apps/pick.h"
#include "apps/screen_rows.h"
#include "apps/value_box.h"
#include "modes/message_box.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "numtext/number_text.h"
#include "persist/xml_child.h"
#include "skin/button_action_table.h"
#include "values/value_record_text.h"

// The three tables share the register order; kElementNames drops '/' and '%' because XML element
// names may not contain them.
const char* const TCalcTVM::kLabels[kTvmRegisterCount] = {
    "PN  :", "P/Y :", "I%YR:", "PV  :", "PMT :", "FV  :"};
const char* const TCalcTVM::kNames[kTvmRegisterCount] = {"PN", "P/Y", "I%YR", "PV", "PMT", "FV"};
const char* const TCalcTVM::kElementNames[kTvmRegisterCount] = {"PN", "PY",  "IYR",
                                                                "PV", "PMT", "FV"};

namespace {

constexpr const char* kErrorTitle = "*** ERROR ***";
constexpr const char* kRegistersElement = "Registers";
constexpr const char* kBeginElement = "Begin";
constexpr const char* kTimingLabel = "MODE:";
// The value box takes digits and the decimal point; the sign keys change the sign.
constexpr int kValueMask = kInputDigits | kInputDot;
// The first column of the values.
constexpr int kValueColumn = 6;
constexpr int kEditDecimals = 10;

// "%*.2f": two decimals, right-aligned in width columns.
CalcString RegisterText(double value, int width) {
    // Measures with a null buffer, then formats into one sized for the text and its terminator;
    // -1234.5 at width 14 gives six spaces then "-1234.50", and text wider than width is not cut.
    const int needed = std::snprintf(nullptr, 0, "%*.2f", width, value);
    if (needed < 0) return CalcString();
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%*.2f", width, value);
    return CalcString(buffer.data());
}

// Pads on the left to width; "END" at width 14 gets 11 spaces, and longer text comes back
// unchanged.
CalcString RightAligned(const CalcString& text, int width) {
    CalcString out;
    for (int i = text.Length(); i < width; ++i)
        out += ' ';
    return out + text;
}

}  // namespace

TCalcTVM::TCalcTVM(ScreenContext* application) : TCalcObject(application, nullptr) {
    SetName("CalcTVM");
}

// Out-of-range indexes and non-finite values are ignored, leaving the register as it was.
void TCalcTVM::SetRegister(int which, double value) {
    if (which >= 0 && which < kTvmRegisterCount && std::isfinite(value))
        registers_[static_cast<std::size_t>(which)] = value;
}

void TCalcTVM::Select(int which) {
    if (which >= 0 && which < kTvmRegisterCount) selected_ = which;
}

void TCalcTVM::SetPaymentsAtBeginning(bool begin) {
    begin_ = begin;
}

void TCalcTVM::Show() {
    Open();
    pickLabel_ = PickLabelFor(CallerContext(), pickLabel_, true);
    ClearSoftKeys();
    SetSoftKey(1, "EDIT", ActionCodeOf("btnEdit"));
    SetSoftKey(2, "SOLVE", kCodeSolve);
    ShowTimingKey();
    SetSoftKey(5, "CANCL", kCodeCancel);
    SetSoftKey(6, pickLabel_, kCodeOk);
    // Menus stay off while this screen is shown.
    if (Application()) Application()->SetMenusAllowed(false);
    Invalidate();
}

void TCalcTVM::ShowTimingKey() {
    SetSoftKey(3, begin_ ? "BEGIN" : "END", kCodeTvmTiming);
}

void TCalcTVM::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    const int rows = lcd->RowCount();
    // Values use all columns to the right of the label column.
    const int width = lcd->ColumnCount() - kValueColumn;
    DrawTitleRow(*lcd, "[TVM SOLVER]");
    for (int k = 0; k < kTvmRegisterCount; ++k) {
        // Register k sits k rows below the row under the title, so PN comes first.
        const int row = rows - 2 - k;
        lcd->TextAtCell(0, row, kLabels[k]);
        lcd->TextAtCell(kValueColumn, row,
                        RegisterText(registers_[static_cast<std::size_t>(k)], width));
    }
    // The payment timing, on the row under FV when the display has one.
    const int timing_row = rows - 2 - kTvmRegisterCount;
    // Only displays with at least 8 rows (title, six registers and this one) show the timing line.
    if (timing_row >= 0) {
        lcd->TextAtCell(0, timing_row, kTimingLabel);
        lcd->TextAtCell(kValueColumn, timing_row, RightAligned(begin_ ? "BEGIN" : "END", width));
    }
    lcd->InvertRow(rows - 2 - selected_);
}

void TCalcTVM::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    if (code == 0 || HasChild()) return;
    MapSoftKey(code);
    if (code == 0) return;
    // Relies on btn0 to btn9 having consecutive codes: btn7 opens the value box already holding
    // "7".
    if (code >= ActionCodeOf("btn0") && code <= ActionCodeOf("btn9")) {
        Edit(CalcString(static_cast<char>('0' + code - ActionCodeOf("btn0"))));
        code = 0;
        Invalidate();
        return;
    }
    switch (code) {
        case kCodeOk:
            Pick();
            break;
        case kCodeCancel:
            Close();
            break;
        case ActionCodeOf("btnEdit"):
        case ActionCodeOf("btnEnter"):
            Edit(CalcString());
            break;
        case ActionCodeOf("btnSub"):
        case ActionCodeOf("btnNeg"):
            Edit("-");
            break;
        case kCodeSolve:
            // SOLVE is not consumed on P/Y, so the code passes on unhandled.
            if (selected_ == kTvmPerYear) return;
            Solve();
            break;
        case kCodeTvmTiming:
            begin_ = !begin_;
            ShowTimingKey();
            break;
        case ActionCodeOf("btnUp"):
            // Adding the count before the modulo keeps the index non-negative: from PN (0) Up goes
            // to FV (5).
            selected_ = (selected_ + kTvmRegisterCount - 1) % kTvmRegisterCount;
            break;
        case ActionCodeOf("btnDown"):
            selected_ = (selected_ + 1) % kTvmRegisterCount;
            break;
        default:
            return;
    }
    code = 0;
    Invalidate();
}

void TCalcTVM::Edit(const CalcString& given) {
    const double value = registers_[static_cast<std::size_t>(selected_)];
    CalcString initial = given;
    // An empty start with a non-zero register pre-fills its current value; a zero register opens
    // an empty box.
    if (given.IsEmpty() && value != 0.0) initial = numtext::FormatNumber(value, kEditDecimals);
    CalcString answer;
    const CalcString prompt = CalcString("Value of ") + kLabels[selected_];
    // Cancelling leaves the register and the selection as they were.
    if (AskValue(this, prompt, kValueMask, false, initial, answer) != kWinOk) return;
    const double typed = numtext::ReadDecimal(answer.view());
    if (!std::isfinite(typed)) {
        ShowMessage(Application(), "Value out of range!", kErrorTitle);
        return;
    }
    registers_[static_cast<std::size_t>(selected_)] = typed;
    // After a stored value the selection moves on, wrapping from FV to PN.
    selected_ = (selected_ + 1) % kTvmRegisterCount;
}

void TCalcTVM::Solve() {
    double result = 0.0;
    switch (SolveTvm(registers_, selected_, begin_, result)) {
        case TvmSolveStatus::Solved:
            registers_[static_cast<std::size_t>(selected_)] = result;
            break;
        // NotSolved leaves every register untouched and shows no message.
        case TvmSolveStatus::NotSolved:
            break;
        case TvmSolveStatus::PaymentNotNegative:
            ShowMessage(Application(), "PMT should be less than zero!", kErrorTitle);
            break;
        case TvmSolveStatus::NoSolution:
            ShowMessage(Application(), CalcString("No solution for ") + kNames[selected_] + "!",
                        kErrorTitle);
            break;
    }
}

void TCalcTVM::Pick() {
    if (Application()) {
        const double value = registers_[static_cast<std::size_t>(selected_)];
        // The caller receives the number as a decimal value together with its text.
        DeliverPick(*Application(), PickTargetOf(CallerContext()), atom(value, atom::FORMAT_DEC),
                    PickedNumberText(value));
    }
    Close();
}

void TCalcTVM::SaveState(xmlnode& element) const {
    xmlnode* registers = AppendChildElement(element, kRegistersElement);
    // If the Registers element cannot be added, only the timing flag is saved.
    if (registers) {
        for (int k = 0; k < kTvmRegisterCount; ++k) {
            AppendChildElement(*registers, kElementNames[k],
                               RealRecordText(registers_[static_cast<std::size_t>(k)]));
        }
    }
    AppendChildElement(element, kBeginElement, begin_ ? "True" : "False");
}

void TCalcTVM::LoadState(const xmlnode& element) {
    // Without a Registers element the current values stay; a missing or non-finite register loads
    // as 0.
    if (const xmlnode* registers = element.FindChild(kRegistersElement)) {
        for (int k = 0; k < kTvmRegisterCount; ++k) {
            const double value = registers->ChildReal(kElementNames[k], 0.0);
            registers_[static_cast<std::size_t>(k)] = std::isfinite(value) ? value : 0.0;
        }
    }
    // A missing flag means payments at the end.
    begin_ = element.ChildBoolean(kBeginElement, false);
}
