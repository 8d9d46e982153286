// LcdDisplay: the start-up banner shown during the first second.

#include "lcd/lcd_display.h"

namespace {

// The banner's four lines; the first names the product.
const char* const kAboutLines[] = {
    "Orvel Calculator (SE)",
    "Scientific calculator",
    "RPN and algebraic modes",
    "Units, constants, TVM",
};

}  // namespace

void LcdDisplay::AboutScreen() {
    const int ch = small_.CellHeight();
    const int cw = small_.CellWidth();
    const int left = 5;
    const int right = width_ - 7;
    const int box_height = 5 * ch + 10;
    const int top = (height_ - box_height) / 2;
    const int bottom = top + box_height;

    FillArea(LcdRect{left, top, right, bottom});
    RectOutline(left, top, right, bottom);
    // Two-pixel shadow below and to the right.
    Line(left + 1, bottom + 1, right + 1, bottom + 1);
    Line(right + 1, bottom + 1, right + 1, top);
    Line(left + 2, bottom + 2, right + 2, bottom + 2);
    Line(right + 2, bottom + 2, right + 2, top + 1);

    int y = (ch + 2) / 2 + (height_ - box_height) / 2;
    for (const char* line : kAboutLines) {
        const CalcString text(line);
        TextAtPixel(((width_ - 10) - text.Length() * cw) / 2, y, text, LcdFontId::Small);
        y += ch + 2;
    }
}
