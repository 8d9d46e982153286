/*
 * Checks LcdFont loading, recolouring and glyph drawing, using BMP files written into a per-test
 * scratch folder and in-memory pictures from SyntheticFont. Each test loads the font first, then
 * sets ink and background, then reads back NormalImage and InvertedImage or a drawn target through
 * GlyphAt. Failure cases check both the boolean result and the exact error text, and that the font
 * stays unloaded.
 */
#include "lcd/lcd_font.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lcd/bmp_file.h"
#include "lcd_test_support.h"

using lcdtest::ScratchDir;
using lcdtest::SyntheticFont;

namespace {

CalcString Path(const std::string& path) {
    return CalcString(path.c_str());
}

// Writes the picture as a 24-bit BMP. A failed ASSERT here returns only from this helper and
// prints the writer's error text.
void WriteFont(const std::string& path, const Image& picture) {
    CalcString error;
    ASSERT_TRUE(WriteBmpFile(Path(path), picture, BmpFormat::Rgb24, error)) << error;
}

}  // namespace

TEST(LcdFont, ChecksTheSizeOfTheFontPicture) {
    ScratchDir dir;
    struct Case {
        const char* name;
        int width;
        int height;
        bool ok;
        int cell_width;
        int cell_height;
    };
    // In the passing rows both sides divide by 16 and each cell is a sixteenth of each side, so
    // 96x128 gives 6x8. Both 200/16 and 100/16 leave a remainder, so those rows are refused.
    const Case cases[] = {
        {"256x192", 256, 192, true, 16, 12},
        {"256x200", 256, 200, false, 0, 0},
        {"100x128", 100, 128, false, 0, 0},
        {"96x128", 96, 128, true, 6, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".bmp");
        WriteFont(path, Image(c.width, c.height, kWhite));
        LcdFont font;
        CalcString error;
        EXPECT_EQ(font.Load(Path(path), error), c.ok);
        EXPECT_EQ(font.IsLoaded(), c.ok);
        if (c.ok) {
            EXPECT_TRUE(error.IsEmpty());
            EXPECT_EQ(font.CellWidth(), c.cell_width);
            EXPECT_EQ(font.CellHeight(), c.cell_height);
            EXPECT_EQ(font.Path(), Path(path));
        } else {
            EXPECT_EQ(error, "Bitmap file [" + Path(path) + "] has incorrect dimensions!");
        }
    }
}

TEST(LcdFont, ReportsFilesThatCannotBeRead) {
    ScratchDir dir;
    const CalcString missing = Path(dir.File("missing.bmp"));
    const CalcString broken = Path(dir.File("broken.bmp"));
    {
        // The file starts with the BM signature but holds nothing valid after it, so it opens yet
        // cannot be read. It must give the same message as a file that does not exist.
        std::ofstream out(broken.str(), std::ios::binary);
        out << "BM not really a bitmap";
    }
    for (const CalcString& path : {missing, broken}) {
        LcdFont font;
        CalcString error;
        EXPECT_FALSE(font.Load(path, error));
        EXPECT_EQ(error, "Error lodaing bitmap file [" + path + "]!");
        EXPECT_FALSE(font.IsLoaded());
    }
    LcdFont font;
    CalcString error;
    // An empty picture reports the read error. A 33x32 picture is readable, but 33 is not a
    // multiple of 16, so it reports the dimensions error. The name passed in is what appears in
    // the brackets.
    EXPECT_FALSE(font.LoadFromImage(Image(), "mem", error));
    EXPECT_EQ(error, "Error lodaing bitmap file [mem]!");
    EXPECT_FALSE(font.LoadFromImage(Image(33, 32), "mem", error));
    EXPECT_EQ(error, "Bitmap file [mem] has incorrect dimensions!");
}

TEST(LcdFont, RecoloursGlyphsAndTheirExactComplement) {
    const Colour ink = MakeColour(20, 30, 120);
    const Colour paper = MakeColour(150, 190, 150);
    // The file's glyphs are black except one pixel already in the LCD's ink colour; its
    // paper is white except one pixel that happens to be the LCD's background colour.
    Image picture = SyntheticFont(4, 4);
    picture.SetPixel(0, 0, ink);    // pixel 0 of code 0 is paper in the synthetic font
    picture.SetPixel(3, 3, paper);  // pixel 15 of code 0: paper either way
    LcdFont font;
    font.SetColours(ink, paper);
    CalcString error;
    ASSERT_TRUE(font.LoadFromImage(picture, "f", error)) << error;
    font.Recolour(ink, paper);

    // A source pixel counts as glyph when it is black or already in the ink colour. The normal
    // picture must paint it ink and the inverted picture paper, and every other pixel the reverse,
    // so (0,0) becomes ink and (3,3) becomes paper.
    const auto check = [&](Colour want_ink, Colour want_paper) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Colour p = picture.Pixel(x, y);
                const bool glyph = p == kBlack || p == ink;
                ASSERT_EQ(font.NormalImage().Pixel(x, y), glyph ? want_ink : want_paper)
                    << x << "," << y;
                ASSERT_EQ(font.InvertedImage().Pixel(x, y), glyph ? want_paper : want_ink)
                    << x << "," << y;
            }
        }
    };
    check(ink, paper);
    EXPECT_EQ(font.Ink(), ink);
    EXPECT_EQ(font.Background(), paper);

    // A later change of colours repaints the same shapes.
    font.Recolour(kWhite, kBlack);
    // Recolouring again works from the loaded shapes, not from the previous colours, so with white
    // ink the glyph pixels, (0,0) included, all end up white.
    check(kWhite, kBlack);
}

TEST(LcdFont, DrawsTheCellOfEachCodeIncludingTheUpperHalf) {
    LcdFont font;
    CalcString error;
    ASSERT_TRUE(font.LoadFromImage(SyntheticFont(5, 7), "f", error));
    font.Recolour(kBlack, kWhite);
    // Codes 0x80 and up lie in rows 8 to 15 of the picture; 0xB0 is row 11, column 0.
    for (int code : {0, int{'A'}, 0x7F, 0x80, 0xB0, 0xFF}) {
        SCOPED_TRACE(code);
        // The target is filled with a colour neither font picture contains, so GlyphAt can match a
        // cell only where the glyph was actually drawn.
        Image target(20, 20, MakeColour(1, 2, 3));
        ASSERT_TRUE(font.DrawGlyph(target, 3, 4, code, false));
        EXPECT_EQ(lcdtest::GlyphAt(target, font, 3, 4, false), code);
        ASSERT_TRUE(font.DrawGlyph(target, 9, 4, code, true));
        EXPECT_EQ(lcdtest::GlyphAt(target, font, 9, 4, true), code);
    }
    Image target(20, 20, MakeColour(1, 2, 3));
    const Image before = target;
    // Codes outside 0..255 are refused and leave the target untouched.
    EXPECT_FALSE(font.DrawGlyph(target, 0, 0, 256, false));
    EXPECT_FALSE(font.DrawGlyph(target, 0, 0, -1, false));
    EXPECT_EQ(target, before);
    // Partly outside the target: clipped, never an error.
    EXPECT_TRUE(font.DrawGlyph(target, 17, -3, 'A', false));
    LcdFont empty;
    // A font that was never loaded draws nothing and returns false.
    EXPECT_FALSE(empty.DrawGlyph(target, 0, 0, 'A', false));
}
