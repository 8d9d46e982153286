#pragma once
// The fonts of the default skin: the two LCD fonts (written as 16 x 16-cell bitmaps) and
// the three label fonts printed on the body, all read from the glyph sheets in the data
// folder that the layout names.

#include <string>
#include <vector>

#include "lcd/image.h"
#include "skingen/glyph_sheet.h"
#include "skingen/label_font.h"
#include "skingen/layout.h"

struct SkinFonts {
    GlyphSheet normal;  // LCD fonts
    GlyphSheet small;
    LabelFont large;  // digits and operators on their keys, the maker's name
    LabelFont cap;    // other key labels: the small LCD font's letters and the symbols
    LabelFont tiny;   // shift labels, ALPHA letters, model line
};

// Character codes every LCD font must draw: 32..126, the degree sign and the special
// glyphs of the screens (shift indicators 12-15, arrows 16-17, scroll marks 18-19, check
// boxes 26-27, title fill 31, ellipsis 127).
const std::vector<int>& RequiredLcdCodes();

bool LoadSkinFonts(const Layout& layout, const std::string& data_dir, SkinFonts& fonts,
                   std::string& error);

// The font picture of a cell sheet: 16 x 16 cells, black ink on white paper; codes
// without a glyph stay blank.
Image LcdFontImage(const GlyphSheet& sheet);
