/*
 * Draws the parts shared by the list screens, with rows counted from the bottom: a title row
 * filled with the fill glyph across every column and the title centred over it, and scroll arrows
 * in the last column.
 */
#include "apps/screen_rows.h"

#include <string>

#include "apps/app_codes.h"

void DrawTitleRow(LcdDisplay& lcd, const CalcString& title) {
    const int columns = lcd.ColumnCount();
    const int top = lcd.RowCount() - 1;
    if (columns <= 0 || top < 0) return;
    lcd.TextAtCell(0, top,
                   CalcString(std::string(static_cast<std::size_t>(columns), kTitleFillGlyph)));
    // E.g. 21 columns and a 16-character title start at column 2; a title wider than the display
    // starts at column 0.
    const int start = (columns - title.Length()) / 2;
    lcd.TextAtCell(start > 0 ? start : 0, top, title);
}

void DrawScrollMarks(LcdDisplay& lcd, int top_row, int bottom_row, bool more_above,
                     bool more_below) {
    const int last = lcd.ColumnCount() - 1;
    if (last < 0) return;
    if (more_above) lcd.TextAtCell(last, top_row, CalcString(kMoreAboveGlyph));
    if (more_below) lcd.TextAtCell(last, bottom_row, CalcString(kMoreBelowGlyph));
}
