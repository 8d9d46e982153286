/*
 * Builds a proportional pixel font from glyph sheets and uses it to measure, draw and vertically
 * place label texts. All glyphs live in one map keyed by name: a single character, "space", or a
 * name written in braces; a sheet added later overwrites the keys an earlier one gave. Split turns
 * a text into those keys and is the first step of Measure, Draw and InkRows. height_ is the
 * tallest sheet added and is the range InkRows falls back to.
 */
#include "skingen/label_font.h"

#include <algorithm>

namespace {

// Pixel gap between neighbouring glyphs, used by both Measure and Draw so the measured width
// matches the drawn one.
constexpr int kSpacing = 1;

// Cuts a glyph to the columns that hold ink, keeping its full height; e.g. ink only in columns
// 2..4 of an 8-wide cell gives width 3.
Glyph Trimmed(const Glyph& g) {
    // first starts past every column and last before every column, so the first inked pixel sets
    // both.
    int first = g.width, last = -1;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.At(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    Glyph out;
    out.height = g.height;
    // No ink at all: a blank glyph half the cell wide (at least 1), so a space still moves the
    // pen.
    if (last < 0) {
        out.width = std::max(1, g.width / 2);
        out.ink.assign(static_cast<std::size_t>(out.width * out.height), false);
        return out;
    }
    out.width = last - first + 1;
    // Rows are copied top to bottom, each from column first to last.
    for (int y = 0; y < g.height; ++y) {
        for (int x = first; x <= last; ++x)
            out.ink.push_back(g.At(x, y));
    }
    return out;
}

}  // namespace

void LabelFont::AddSheet(const GlyphSheet& sheet) {
    height_ = std::max(height_, sheet.Height());
    for (const auto& [key, glyph] : sheet.Glyphs())
        glyphs_[key] = glyph;
}

void LabelFont::AddCellSheet(const GlyphSheet& sheet, int first, int last) {
    height_ = std::max(height_, sheet.Height());
    for (int code = first; code <= last; ++code) {
        const Glyph* g = sheet.FindCode(code);
        if (g == nullptr) continue;
        // A space is stored as "space" because Split looks up that key for ' '.
        const std::string key = code == ' ' ? "space" : std::string(1, static_cast<char>(code));
        glyphs_[key] = Trimmed(*g);
    }
}

// Fills keys in text order and stops at the first problem, so on failure keys holds only the keys
// before it.
bool LabelFont::Split(const std::string& text, std::vector<std::string>& keys,
                      std::string& missing) const {
    keys.clear();
    missing.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string key;
        if (text[i] == '{') {
            // The key is the text between the braces, and i moves to the closing brace so the
            // loop's ++i continues after it; "{}" yields an empty key.
            const auto close = text.find('}', i);
            if (close == std::string::npos) {
                // With no closing brace the rest of the text from the brace is reported.
                missing = text.substr(i);
                return false;
            }
            key = text.substr(i + 1, close - i - 1);
            i = close;
        } else {
            key = text[i] == ' ' ? "space" : std::string(1, text[i]);
        }
        if (glyphs_.count(key) == 0) {
            missing = key;
            return false;
        }
        keys.push_back(key);
    }
    return true;
}

int LabelFont::Measure(const std::string& text) const {
    std::vector<std::string> keys;
    std::string missing;
    // An empty text or a failed split measures 0.
    if (!Split(text, keys, missing) || keys.empty()) return 0;
    int width = 0;
    for (const std::string& k : keys)
        width += glyphs_.at(k).width + kSpacing;
    // A gap is added after every glyph and one is taken back, so n glyphs get n - 1 gaps; e.g.
    // widths 3 and 4 give 8.
    return width - kSpacing;
}

void LabelFont::Draw(Image& image, int x, int y, const std::string& text, Colour colour) const {
    std::vector<std::string> keys;
    std::string missing;
    // The result is ignored: after a missing glyph, keys holds only the glyphs before it, so only
    // that part is drawn.
    Split(text, keys, missing);
    for (const std::string& k : keys) {
        const Glyph& g = glyphs_.at(k);
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                if (g.At(gx, gy)) image.SetPixel(x + gx, y + gy, colour);
            }
        }
        x += g.width + kSpacing;
    }
}

void LabelFont::InkRows(const std::string& text, int& top, int& bottom) const {
    std::vector<std::string> keys;
    std::string missing;
    // top starts at the bottom and bottom at the top, so the first inked row narrows both.
    top = height_;
    bottom = 0;
    Split(text, keys, missing);
    // The capitals' rows always count, so that labels share one baseline whatever letters
    // they hold.
    for (const char* reference : {"A", "0"}) {
        if (glyphs_.count(reference) != 0) {
            keys.push_back(reference);
            break;
        }
    }
    for (const std::string& k : keys) {
        const Glyph& g = glyphs_.at(k);
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                if (g.At(gx, gy)) {
                    top = std::min(top, gy);
                    bottom = std::max(bottom, gy + 1);
                }
            }
        }
    }
    // With no ink at all, e.g. an empty text and neither reference glyph, the whole height [0,
    // height_) is used.
    if (bottom <= top) {
        top = 0;
        bottom = height_;
    }
}
