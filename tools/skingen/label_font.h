#pragma once
// LabelFont: a proportional pixel font for the texts printed on the calculator's body (key
// labels, shift labels, ALPHA letters, the maker's name). Texts are plain characters with
// special glyphs named in braces: "{sqrtx}", "y{supx}"; braces themselves are {lbrace} and
// {rbrace}, a space is the glyph "space".

#include <map>
#include <string>
#include <vector>

#include "lcd/image.h"
#include "skingen/glyph_sheet.h"

class LabelFont {
public:
    // Takes every glyph of a proportional sheet.
    void AddSheet(const GlyphSheet& sheet);
    // Takes the glyphs of a fixed-cell sheet for the characters first..last, each cut to its
    // inked columns (a blank glyph keeps half a cell, as a space).
    void AddCellSheet(const GlyphSheet& sheet, int first, int last);

    int Height() const { return height_; }
    // Splits a label into glyph keys; false when a brace is not closed or a glyph is
    // missing (missing names the first such key).
    bool Split(const std::string& text, std::vector<std::string>& keys, std::string& missing) const;
    // Width in pixels of the text with one pixel between glyphs (0 for an empty text or
    // one with missing glyphs).
    int Measure(const std::string& text) const;
    // Draws the text with its top-left corner at (x, y); missing glyphs are skipped.
    void Draw(Image& image, int x, int y, const std::string& text, Colour colour) const;
    // The rows [top, bottom) that hold ink in the text or in a capital letter (for centring
    // labels on one baseline).
    void InkRows(const std::string& text, int& top, int& bottom) const;

private:
    int height_ = 0;
    std::map<std::string, Glyph> glyphs_;
};
