/*
 * Loads and checks the default skin's glyph sheets. LoadSkinFonts reads two cell sheets for the
 * LCD and three proportional label sheets, then verifies that both LCD sheets carry every code
 * RequiredLcdCodes lists. It then builds the three label fonts; the caps font is made from the
 * small LCD sheet's printable codes plus the symbols sheet. LcdFontImage draws a cell sheet as a
 * picture laid out in a 16 x 16 grid.
 */
#include "skingen/skin_fonts.h"

namespace {

bool LoadSheet(const std::string& path, bool fixed, GlyphSheet& sheet, std::string& error) {
    if (!sheet.ParseFile(path, error)) return false;
    // The sheet's own kind must match what the caller expects, so a layout that names the wrong
    // kind of sheet fails here.
    if (sheet.IsFixedCell() != fixed) {
        error = path + ": expected a " + (fixed ? "cell" : "proportional") + " sheet";
        return false;
    }
    return true;
}

bool CheckLcdSheet(const GlyphSheet& sheet, const std::string& name, std::string& error) {
    // Stops at the first missing code; name is the layout's file name, not the full path.
    for (int code : RequiredLcdCodes()) {
        if (sheet.FindCode(code) == nullptr) {
            error = name + ": no glyph for code " + std::to_string(code);
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<int>& RequiredLcdCodes() {
    // Built once on first call: 11 special codes, the codes 32 to 127 and 0xB0, 108 codes in all.
    static const std::vector<int> kCodes = [] {
        std::vector<int> codes = {12, 13, 14, 15, 16, 17, 18, 19, 26, 27, 31};
        for (int c = 32; c <= 127; ++c)
            codes.push_back(c);
        codes.push_back(0xB0);
        return codes;
    }();
    return kCodes;
}

bool LoadSkinFonts(const Layout& layout, const std::string& data_dir, SkinFonts& fonts,
                   std::string& error) {
    const auto path = [&](const std::string& setting, int i) {
        return data_dir + "/" + layout.Text(setting, i);
    };
    GlyphSheet large, symbols, tiny;
    // The loads stop at the first failure, with error naming that file; fonts.normal and
    // fonts.small may already be filled by then.
    if (!LoadSheet(path("lcd-glyphs", 0), true, fonts.normal, error) ||
        !LoadSheet(path("lcd-glyphs", 1), true, fonts.small, error) ||
        !LoadSheet(path("label-glyphs", 0), false, large, error) ||
        !LoadSheet(path("label-glyphs", 1), false, symbols, error) ||
        !LoadSheet(path("label-glyphs", 2), false, tiny, error)) {
        return false;
    }
    if (!CheckLcdSheet(fonts.normal, layout.Text("lcd-glyphs", 0), error) ||
        !CheckLcdSheet(fonts.small, layout.Text("lcd-glyphs", 1), error)) {
        return false;
    }
    // Each label font is reset before its sheets are added, so calling this again does not keep
    // glyphs from an earlier load.
    fonts.large = LabelFont{};
    fonts.large.AddSheet(large);
    fonts.cap = LabelFont{};
    fonts.cap.AddCellSheet(fonts.small, 32, 126);
    fonts.cap.AddSheet(symbols);
    fonts.tiny = LabelFont{};
    fonts.tiny.AddSheet(tiny);
    return true;
}

Image LcdFontImage(const GlyphSheet& sheet) {
    const int cw = sheet.CellWidth();
    const int ch = sheet.Height();
    Image image(cw * 16, ch * 16, kWhite);
    for (int code = 0; code < 256; ++code) {
        const Glyph* g = sheet.FindCode(code);
        if (g == nullptr) continue;
        // Column is code % 16 and row is code / 16, so code 65 lands in column 1, row 4.
        const int x0 = (code % 16) * cw;
        const int y0 = (code / 16) * ch;
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                if (g->At(x, y)) image.SetPixel(x0 + x, y0 + y, kBlack);
            }
        }
    }
    return image;
}
