#pragma once
// Helpers shared by the LCD tests: a synthetic font whose every glyph is different, a way to
// read back which glyph sits at a place on the LCD, a BMP byte builder and a scratch folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "lcd/image.h"
#include "lcd/lcd_display.h"
#include "lcd/lcd_font.h"

namespace lcdtest {

// A 16 x 16 cell font picture, black ink on white. The glyph of code c sets the cell pixels
// 0..7 (row-major) where c has a bit, and always pixel 8, so no two glyphs are alike and no
// glyph is blank.
inline Image SyntheticFont(int cell_width, int cell_height, Colour ink = kBlack,
                           Colour paper = kWhite) {
    Image font(16 * cell_width, 16 * cell_height, paper);
    for (int code = 0; code < 256; ++code) {
        const int x0 = (code % 16) * cell_width;
        const int y0 = (code / 16) * cell_height;
        for (int k = 0; k <= 8; ++k) {
            if (k == 8 || ((code >> k) & 1)) {
                font.SetPixel(x0 + k % cell_width, y0 + k / cell_width, ink);
            }
        }
    }
    return font;
}

// The code whose glyph (normal or inverted picture of font) covers (x, y) of image, or -1.
inline int GlyphAt(const Image& image, const LcdFont& font, int x, int y, bool inverted) {
    const Image& source = inverted ? font.InvertedImage() : font.NormalImage();
    const int cw = font.CellWidth();
    const int ch = font.CellHeight();
    for (int code = 0; code < 256; ++code) {
        const int sx = (code % 16) * cw;
        const int sy = (code / 16) * ch;
        bool same = true;
        for (int j = 0; j < ch && same; ++j) {
            for (int i = 0; i < cw && same; ++i) {
                same = image.Contains(x + i, y + j) &&
                       image.Pixel(x + i, y + j) == source.Pixel(sx + i, sy + j);
            }
        }
        if (same) return code;
    }
    return -1;
}

// The text of count cells from (x, y), one cell apart; '~' stands for a cell that holds no
// glyph.
inline std::string CellsAt(const Image& image, const LcdFont& font, int x, int y, int count,
                           bool inverted = false) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        const int code = GlyphAt(image, font, x + k * font.CellWidth(), y, inverted);
        text += code < 0 ? '~' : static_cast<char>(code);
    }
    return text;
}

// Little-endian BMP bytes from their fields, for building good and broken files. Header
// sizes other than 12 get the 40-byte field layout, cut or padded (with the masks) to size.
struct BmpSpec {
    uint32_t header_size = 40;
    int32_t width = 1;
    int32_t height = 1;
    uint16_t planes = 1;
    uint16_t bpp = 24;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
    std::vector<Colour> palette = {};  // written as 4-byte entries (3 for the 12-byte header)
    std::vector<uint32_t> masks = {};  // written right after the header (or inside it, 52+)
    std::vector<uint8_t> pixels = {};  // the raw pixel bytes, rows as stored
    int64_t pixel_offset = -1;         // -1: right after headers, masks and palette
};

inline void Put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline std::vector<uint8_t> BuildBmp(const BmpSpec& spec) {
    std::vector<uint8_t> header;
    Put(header, spec.header_size, 4);
    if (spec.header_size == 12) {
        Put(header, static_cast<uint16_t>(spec.width), 2);
        Put(header, static_cast<uint16_t>(spec.height), 2);
        Put(header, spec.planes, 2);
        Put(header, spec.bpp, 2);
    } else {
        Put(header, static_cast<uint32_t>(spec.width), 4);
        Put(header, static_cast<uint32_t>(spec.height), 4);
        Put(header, spec.planes, 2);
        Put(header, spec.bpp, 2);
        Put(header, spec.compression, 4);
        Put(header, spec.pixels.size(), 4);
        Put(header, 2835, 4);
        Put(header, 2835, 4);
        Put(header, spec.colours_used, 4);
        Put(header, 0, 4);
        std::size_t k = 0;
        while (header.size() < spec.header_size) {
            Put(header, k < spec.masks.size() ? spec.masks[k] : 0, 4);
            ++k;
        }
        // The short OS/2 header (16 bytes) ends after the bit depth.
        if (header.size() > spec.header_size) header.resize(spec.header_size);
    }
    std::vector<uint8_t> extra;
    if (spec.header_size == 40) {
        for (uint32_t m : spec.masks)
            Put(extra, m, 4);
    }
    for (Colour c : spec.palette) {
        Put(extra, static_cast<uint32_t>(BlueOf(c)), 1);
        Put(extra, static_cast<uint32_t>(GreenOf(c)), 1);
        Put(extra, static_cast<uint32_t>(RedOf(c)), 1);
        if (spec.header_size != 12) Put(extra, 0, 1);
    }
    const uint64_t natural = 14 + header.size() + extra.size();
    const uint64_t offset =
        spec.pixel_offset < 0 ? natural : static_cast<uint64_t>(spec.pixel_offset);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put(out, natural + spec.pixels.size(), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), spec.pixels.begin(), spec.pixels.end());
    return out;
}

// A fresh folder for one test's files, removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("orvel_lcd_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lcdtest
