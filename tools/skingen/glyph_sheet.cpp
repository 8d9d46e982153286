/*
 * Reads a glyph sheet line by line into a map from key to Glyph. One size line ("cell W H" or
 * "height H") must come before any glyph header. Each ": KEY" header finishes the glyph before it
 * and opens a new one, and the '#' and '.' rows that follow are appended to that glyph. A glyph's
 * full height is checked only when the next header or the end of the text finishes it. Parse
 * resets all state first, so a sheet can be reused, but a failed parse leaves it partly filled.
 */
#include "skingen/glyph_sheet.h"

#include <sstream>

#include "support/file_io.h"

namespace {

constexpr int kMaxGlyphSide = 64;

// Accepts digits only, at most four, so there is no sign, space or overflow: "0065" gives 65, and
// "12345" fails before the range check.
bool ParseSmallInt(const std::string& token, int low, int high, int& value) {
    if (token.empty() || token.size() > 4) return false;
    int v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high) return false;
    value = v;
    return true;
}

// A line made only of '#' and '.' counts as pixels before any keyword is looked at. Size lines and
// headers always contain other characters.
bool IsGlyphRow(const std::string& line) {
    if (line.empty()) return false;
    for (char c : line) {
        if (c != '#' && c != '.') return false;
    }
    return true;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text) {
    return ReadWholeFile(path.c_str(), kMaxTextFileBytes, text) == FileError::None;
}

bool GlyphSheet::ParseFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return Parse(text, path, error);
}

bool GlyphSheet::Parse(const std::string& text, const std::string& source_name,
                       std::string& error) {
    glyphs_.clear();
    fixed_ = false;
    cell_width_ = 0;
    height_ = 0;

    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    std::string key;  // glyph being read, empty when none
    Glyph glyph;
    int header_line = 0;

    auto fail = [&](int line, const std::string& why) {
        error = source_name + ":" + std::to_string(line) + ": " + why;
        return false;
    };
    auto finish = [&]() {
        // With no glyph open, as before the first header, there is nothing to store.
        if (key.empty()) return true;
        // Rows are added only while height is below height_, so the only failure left here is too
        // few rows. The message names the header line because the glyph has already ended.
        if (glyph.height != height_) {
            return fail(header_line, "glyph '" + key + "' has " + std::to_string(glyph.height) +
                                         " rows, expected " + std::to_string(height_));
        }
        glyphs_[key] = glyph;
        key.clear();
        return true;
    };

    while (std::getline(in, raw)) {
        ++line_no;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == ';') continue;

        if (IsGlyphRow(line)) {
            if (key.empty()) return fail(line_no, "glyph row outside a glyph");
            const int width = static_cast<int>(line.size());
            // In a cell sheet every row must be exactly the cell width, for example 6 for "cell 6
            // 9".
            if (fixed_ && width != cell_width_) {
                return fail(line_no, "row is " + std::to_string(width) + " wide, cell is " +
                                         std::to_string(cell_width_));
            }
            if (glyph.height == 0) {
                if (width > kMaxGlyphSide) return fail(line_no, "row too wide");
                glyph.width = width;
            } else if (width != glyph.width) {
                return fail(line_no, "rows of one glyph differ in width");
            }
            // Rejects the row beyond the sheet's height, for example a tenth row when the height
            // is 9.
            if (glyph.height >= height_) return fail(line_no, "too many rows");
            for (char c : line)
                glyph.ink.push_back(c == '#');
            ++glyph.height;
            continue;
        }

        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "cell" || word == "height") {
            // Either keyword sets height_, so a sheet may give its size only once.
            if (height_ != 0) return fail(line_no, "the sheet's size is given twice");
            std::string a, b;
            words >> a >> b;
            if (word == "cell") {
                if (!ParseSmallInt(a, 1, kMaxGlyphSide, cell_width_) ||
                    !ParseSmallInt(b, 1, kMaxGlyphSide, height_)) {
                    return fail(line_no, "expected: cell WIDTH HEIGHT");
                }
                fixed_ = true;
            } else if (!ParseSmallInt(a, 1, kMaxGlyphSide, height_)) {
                return fail(line_no, "expected: height ROWS");
            }
            continue;
        }
        if (word == ":") {
            if (height_ == 0) return fail(line_no, "glyph before the sheet's size");
            if (!finish()) return false;
            std::string name;
            words >> name;
            if (name.empty()) return fail(line_no, "glyph header without a key");
            if (fixed_) {
                int code = 0;
                if (!ParseSmallInt(name, 0, 255, code)) {
                    return fail(line_no, "a cell sheet's key is a code 0..255");
                }
                // The code is rewritten as plain decimal, so "065" and "65" become the same key
                // and FindCode's to_string lookup finds it.
                name = std::to_string(code);
            }
            if (glyphs_.count(name) != 0) return fail(line_no, "glyph '" + name + "' repeated");
            key = name;
            glyph = Glyph{};
            header_line = line_no;
            continue;
        }
        return fail(line_no, "cannot read this line");
    }
    // The last glyph has no header after it, so it is finished here.
    if (!finish()) return false;
    if (height_ == 0) return fail(line_no, "no 'cell' or 'height' line");
    return true;
}

const Glyph* GlyphSheet::Find(const std::string& key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph* GlyphSheet::FindCode(int code) const {
    // Proportional sheets use names as keys, so a code lookup on them always gives null.
    if (!fixed_ || code < 0 || code > 255) return nullptr;
    return Find(std::to_string(code));
}
