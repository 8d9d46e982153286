// LcdDisplay: texts, glyphs, lines, rectangles, fills and inverse video.

#include <algorithm>
#include <cstdint>

#include "lcd/lcd_display.h"

namespace {

// The part [from, to) of 0..size, as start and length (length 0 when nothing remains).
void Span(int64_t from, int64_t to, int size, int& start, int& length) {
    from = std::clamp<int64_t>(from, 0, size);
    to = std::clamp<int64_t>(to, 0, size);
    start = static_cast<int>(from);
    length = static_cast<int>(std::max<int64_t>(0, to - from));
}

}  // namespace

void LcdDisplay::TextAtCell(int column, int row, const CalcString& text, LcdFontId font) {
    const int64_t x = int64_t{column} * Font(font).CellWidth();
    const int64_t y = (int64_t{height_} - down_row_) - (int64_t{row} + 1) * normal_.CellHeight();
    // Cells far outside the LCD can never start inside the text area.
    if (x < 0 || x > width_ || y < 0 || y > height_) return;
    DrawText(static_cast<int>(x), static_cast<int>(y), false, 0, text, font);
}

void LcdDisplay::TextAtPixel(int x, int y, const CalcString& text, LcdFontId font) {
    DrawText(x, y, false, 0, text, font);
}

void LcdDisplay::TextAtPixelLimited(int x, int y, int limit, const CalcString& text,
                                    LcdFontId font) {
    DrawText(x, y, true, limit, text, font);
}

void LcdDisplay::DrawText(int x, int y, bool limited, int limit, const CalcString& text,
                          LcdFontId font_id) {
    const LcdFont& font = Font(font_id);
    if (!font.IsLoaded()) return;
    const int cw = font.CellWidth();
    const int ch = font.CellHeight();
    // The start must lie inside the text area, else nothing is drawn.
    if (x < 0 || x > width_ - cw || y < up_row_ || y > (height_ - down_row_) - ch) return;
    const int64_t step_limit = normal_.CellWidth();
    int drawn = 0;
    for (int i = 0; i < text.Length(); ++i) {
        const int cx = x + i * cw;  // no overflow: the loop ends once cx passes width_
        if (cx > width_ - cw) break;
        if (limited && (int64_t{i} + 1) * step_limit >= limit) break;
        font.DrawGlyph(image_, cx, y, static_cast<unsigned char>(text.At(i + 1)), false);
        ++drawn;
    }
    if (drawn > 0) RecordText(x, y, font_id, text.Sub(1, drawn));
}

bool LcdDisplay::Glyph(LcdFontId font, int x, int y, int code, bool inverted) {
    return Font(font).DrawGlyph(image_, x, y, code, inverted);
}

void LcdDisplay::Line(int x1, int y1, int x2, int y2, bool erase) {
    image_.DrawLine(x1, y1, x2, y2, erase ? background_ : ink_);
}

void LcdDisplay::RectOutline(int x1, int y1, int x2, int y2, bool erase) {
    image_.DrawRectOutline(x1, y1, x2, y2, erase ? background_ : ink_);
}

void LcdDisplay::FillRect(int x1, int y1, int x2, int y2, bool ink) {
    int x, y, w, h;
    Span(x1, x2, image_.Width(), x, w);
    Span(y1, y2, image_.Height(), y, h);
    if (w == 0 || h == 0) return;
    image_.FillRect(x, y, w, h, ink ? ink_ : background_);
    RecordCover(x, y, x + w - 1, y + h - 1);
}

void LcdDisplay::FillArea(const LcdRect& rect) {
    FillArea(rect, background_);
}

void LcdDisplay::FillArea(const LcdRect& rect, Colour colour) {
    int x, y, w, h;
    Span(rect.left, int64_t{rect.right} + 1, image_.Width(), x, w);
    Span(rect.top, int64_t{rect.bottom} + 1, image_.Height(), y, h);
    if (w == 0 || h == 0) return;
    image_.FillRect(x, y, w, h, colour);
    RecordCover(x, y, x + w - 1, y + h - 1);
}

void LcdDisplay::InvertArea(const LcdRect& rect) {
    int x, y, w, h;
    Span(rect.left, int64_t{rect.right} + 1, image_.Width(), x, w);
    Span(rect.top, int64_t{rect.bottom} + 1, image_.Height(), y, h);
    if (w == 0 || h == 0) return;
    image_.SwapColours(x, y, w, h, ink_, background_);
    RecordInvert(x, y, x + w - 1, y + h - 1);
}

void LcdDisplay::InvertRow(int r) {
    if (r < 0 || r >= RowCount()) return;
    const int top = RowTop(r) - 1;
    InvertArea(LcdRect{0, top, width_, top + normal_.CellHeight() - 1});
}

void LcdDisplay::RecordText(int x, int y, LcdFontId font_id, const CalcString& drawn) {
    if (!recording_) return;
    const LcdFont& font = Font(font_id);
    LcdTextRecord record;
    record.x = x;
    record.y = y;
    record.font = font_id;
    record.text = drawn;
    const int below = (height_ - down_row_) - y;
    const int ch = normal_.CellHeight();
    if (ch > 0 && below > 0 && below % ch == 0) record.row = below / ch - 1;
    if (font.CellWidth() > 0 && x % font.CellWidth() == 0) record.column = x / font.CellWidth();
    records_.push_back(record);
}

namespace {

// Whether the inclusive rectangle spans the whole width of a record's drawn box and, with
// whole_height, all of its height, else more than half of it. An inverted row band starts one
// pixel above its row, so inverse video only needs the larger part of the glyph height.
bool Covers(const LcdTextRecord& record, const LcdFont& font, int x1, int y1, int x2, int y2,
            bool whole_height) {
    const int64_t right = record.x + int64_t{record.text.Length()} * font.CellWidth() - 1;
    const int64_t bottom = record.y + int64_t{font.CellHeight()} - 1;
    if (record.x < x1 || right > x2) return false;
    if (whole_height) return record.y >= y1 && bottom <= y2;
    const int64_t overlap = std::min<int64_t>(bottom, y2) - std::max<int64_t>(record.y, y1) + 1;
    return 2 * overlap > font.CellHeight();
}

}  // namespace

void LcdDisplay::RecordInvert(int x1, int y1, int x2, int y2) {
    for (LcdTextRecord& record : records_) {
        if (Covers(record, Font(record.font), x1, y1, x2, y2, false)) {
            record.inverted = !record.inverted;
        }
    }
}

void LcdDisplay::RecordCover(int x1, int y1, int x2, int y2) {
    std::erase_if(records_, [&](const LcdTextRecord& record) {
        return Covers(record, Font(record.font), x1, y1, x2, y2, true);
    });
}
