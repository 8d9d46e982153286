#pragma once
// Drawing the application screens on the LCD's text rows (row 0 just above the soft keys).

#include "lcd/lcd_display.h"
#include "support/calc_string.h"

// The top text row filled with glyph 31, the title written over it from column
// (columns - length) / 2.
void DrawTitleRow(LcdDisplay& lcd, const CalcString& title);

// The scroll marks in the last column: glyph 19 on top_row when entries lie above the
// window, glyph 18 on bottom_row when entries lie below it.
void DrawScrollMarks(LcdDisplay& lcd, int top_row, int bottom_row, bool more_above,
                     bool more_below);
