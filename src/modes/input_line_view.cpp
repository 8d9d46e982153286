// InputLine: scrolling and drawing.

#include <algorithm>

#include "modes/input_line.h"

namespace {

struct LineLayout {
    bool left_mark = false;
    bool right_mark = false;
    int text_columns = 0;  // columns left for text between the marks
};

// Marks need room for at least one text cell between them.
constexpr int kMinColumnsForMarks = 3;

LineLayout LayoutFor(int first, int length, int cursor, int columns) {
    LineLayout layout;
    if (columns < kMinColumnsForMarks) {
        layout.text_columns = std::max(columns, 0);
        return layout;
    }
    layout.left_mark = first > 0;
    layout.text_columns = columns - (layout.left_mark ? 1 : 0);
    // Cells needed from first on: the text, and the cursor cell after its end.
    const int needed = std::max(length, cursor + 1) - first;
    layout.right_mark = needed > layout.text_columns;
    if (layout.right_mark) --layout.text_columns;
    return layout;
}

bool CursorShown(int first, int length, int cursor, int columns) {
    const LineLayout layout = LayoutFor(first, length, cursor, columns);
    return cursor >= first && cursor < first + layout.text_columns;
}

}  // namespace

void InputLine::Scroll() {
    const int columns = Columns();
    const int length = Length();
    if (columns <= 0) {
        first_ = 0;
        return;
    }
    first_ = std::clamp(first_, 0, std::max(length, 0));
    if (cursor_ < first_) first_ = cursor_;
    while (first_ < cursor_ && !CursorShown(first_, length, cursor_, columns))
        ++first_;
    // Text shrank or the cursor went back: show as much as fits without hiding the cursor.
    while (first_ > 0 && CursorShown(first_ - 1, length, cursor_, columns) &&
           !LayoutFor(first_ - 1, length, cursor_, columns).right_mark) {
        --first_;
    }
}

void InputLine::Draw() {
    if (!display_) return;
    Scroll();
    const int columns = Columns();
    const LineLayout layout = LayoutFor(first_, Length(), cursor_, columns);
    CalcString shown;
    if (layout.left_mark) shown += kScrollLeftGlyph;
    shown += text_.Sub(first_ + 1, layout.text_columns);
    if (layout.right_mark) shown += kScrollRightGlyph;
    const int x = X();
    const int y = Y();
    display_->TextAtPixel(x, y, shown);
    const LcdFont& font = display_->Font(LcdFontId::Normal);
    const int cell = (layout.left_mark ? 1 : 0) + cursor_ - first_;
    if (cell < 0 || cell >= columns) return;
    const int cx = x + cell * font.CellWidth();
    display_->InvertArea(LcdRect{cx, y, cx + font.CellWidth() - 1, y + font.CellHeight() - 1});
}
