#pragma once
// GlyphSheet: pixel glyphs written as text, one block per glyph, so that every letter of
// the skin's fonts can be read and edited in a plain text editor:
//
//   ; a comment
//   cell 6 9            fixed-cell sheet: every glyph is 6 columns by 9 rows
//   : 65 A              a glyph header: the key, then anything (a comment)
//   ..#..
//   ...
//
// A proportional sheet says "height 5" instead of "cell"; its glyphs have that many rows
// and any width (all rows of one glyph equally long). Rows use '#' for ink and '.' for
// paper. Keys are character codes (0..255) in cell sheets and names in proportional ones
// (a single character stands for itself, longer names such as "sqrt" are written in labels
// as {sqrt}).

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct Glyph {
    int width = 0;
    int height = 0;
    // Row-major, width * height entries; true is ink.
    std::vector<bool> ink;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[static_cast<std::size_t>(y) * width + x];
    }
};

class GlyphSheet {
public:
    // Parses a sheet. False with a message naming the line when the text is malformed
    // (unknown header, rows of the wrong size, a repeated key, a bad code).
    bool Parse(const std::string& text, const std::string& source_name, std::string& error);
    bool ParseFile(const std::string& path, std::string& error);

    bool IsFixedCell() const { return fixed_; }
    int CellWidth() const { return cell_width_; }
    int Height() const { return height_; }

    const Glyph* Find(const std::string& key) const;
    // Fixed-cell sheets: the glyph of a character code, or nullptr.
    const Glyph* FindCode(int code) const;
    const std::map<std::string, Glyph>& Glyphs() const { return glyphs_; }

private:
    bool fixed_ = false;
    int cell_width_ = 0;
    int height_ = 0;
    std::map<std::string, Glyph> glyphs_;
};

// The data files are small; anything larger is not one of them.
inline constexpr std::size_t kMaxTextFileBytes = 16u * 1024u * 1024u;
// Reads a whole text file (ReadWholeFile); false when it cannot be read or is too large.
bool ReadTextFile(const std::string& path, std::string& text);
