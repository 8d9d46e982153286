// TCalcRPN: drawing the stack levels, the entry line and the browse cursor.

#include <algorithm>

#include "engine/a_stack.h"
#include "modes/calc_rpn.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"

namespace {

constexpr char kEllipsisGlyph = 127;
// Where a value too long for its row starts: after a one-digit level label.
constexpr int kLongValueColumn = 2;

}  // namespace

int TCalcRPN::StackRows() const {
    if (!Display()) return 0;
    const int rows = Display()->RowCount() - (Line().IsEmpty() ? 0 : 1);
    return std::max(rows, 1);
}

void TCalcRPN::KeepSelectionShown() {
    const int rows = StackRows();
    if (selected_ < first_) first_ = selected_;
    if (selected_ >= first_ + rows) first_ = selected_ - rows + 1;
    first_ = std::max(first_, 0);
}

void TCalcRPN::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd || !stack_) return;
    const int cols = lcd->ColumnCount();
    const bool entry = !Line().IsEmpty();
    // The stack sits above the entry line while something is typed.
    const int base = entry ? 1 : 0;
    const int rows = lcd->RowCount() - base;
    if (state_ == kBrowseState) KeepSelectionShown();
    const int first = state_ == kBrowseState ? first_ : 0;
    const int depth = stack_->GetCount();
    for (int k = 0; k < rows; ++k) {
        const int level = first + k;
        const int row = base + k;
        lcd->TextAtCell(0, row, CalcString::FromInteger(level + 1) + ":");
        if (level >= depth) continue;
        CalcString text = LevelText(level);
        const int length = text.Length();
        if (cols - length < 2) {
            text = text.Sub(1, cols - 3);
            text += kEllipsisGlyph;
            lcd->TextAtCell(kLongValueColumn, row, text);
        } else {
            lcd->TextAtCell(cols - length, row, text);
        }
    }
    if (entry) Line().Draw();
    if (state_ == kBrowseState) lcd->InvertRow(base + selected_ - first);
}
