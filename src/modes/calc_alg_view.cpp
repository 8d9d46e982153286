// TCalcAlg: drawing the history, the input line and the browse cursor.

#include <algorithm>

#include "modes/calc_alg.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"

namespace {

constexpr char kEllipsisGlyph = 127;

}  // namespace

int TCalcAlg::HistoryRows() const {
    if (!Display()) return 0;
    const int rows = Display()->RowCount() - (Line().IsEmpty() ? 0 : 1);
    return std::max(rows, 1);
}

void TCalcAlg::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd || !Application()) return;
    const int cols = lcd->ColumnCount();
    const bool line = !Line().IsEmpty();
    // The history moves up one row while something is typed.
    const int base = line ? 1 : 0;
    const int rows = lcd->RowCount() - base;
    const int count = static_cast<int>(history_.size());
    for (int k = 0; k < rows; ++k) {
        const int i = first_ + k;
        if (i >= count) break;
        const int row = base + k;
        const CalcString& text = history_[static_cast<std::size_t>(i)];
        if (i % 2 == 1) {
            // An entry, after a colon; the LCD clips what passes the last column.
            lcd->TextAtCell(0, row, ":" + text);
        } else if (text.Length() < cols) {
            lcd->TextAtCell(cols - text.Length(), row, text);
        } else {
            CalcString shown = text.Sub(1, cols - 1);
            shown += kEllipsisGlyph;
            lcd->TextAtCell(0, row, shown);
        }
    }
    if (line) Line().Draw();
    if (state_ == kBrowseState) lcd->InvertRow(base + selected_);
}
