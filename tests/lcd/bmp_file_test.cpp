/*
 * Tests the BMP reader and writer. Decode cases build bytes with BuildBmp from a BmpSpec, run them
 * through ReadBmp and compare with an Image filled row by row. Refusal cases start from one good
 * 24-bit file, break a single field or cut the bytes, then check the exact error text and that the
 * target image is left as it was. Write tests encode both formats with EncodeBmp, check size and
 * header fields, and read back both the bytes and a file written to a scratch folder. A last test
 * checks the messages for missing, folder, short, empty and uncreatable files.
 */
#include "lcd/bmp_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "lcd_test_support.h"

using lcdtest::BmpSpec;
using lcdtest::BuildBmp;

namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);

// Width comes from the first row and height from the row count; rows[y] is row y counted from the
// top. At least one row is expected, and every row as long as the first.
Image FromRows(const std::vector<std::vector<Colour>>& rows) {
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y, rows[y][x]);
    }
    return image;
}

// The name is used for SCOPED_TRACE, and spec is built into bytes by BuildBmp.
struct DecodeCase {
    const char* name;
    BmpSpec spec;
    std::vector<std::vector<Colour>> expected;  // rows top-down
};

// Entry i is (i, i, 255 - i), so index 0 gives (0, 0, 255) and index 200 gives (200, 200, 55), as
// the core-header case expects.
std::vector<Colour> Grey256() {
    std::vector<Colour> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(MakeColour(i, i, 255 - i));
    return palette;
}

}  // namespace

// Rows are stored bottom-up unless the height is negative, and each row is padded to a multiple of
// four bytes. For example, a 24-bit row two pixels wide is 6 bytes plus 2 of padding, which is why
// the top-down case has zeros at byte positions 6, 7, 14 and 15. In the 5-6-5 case the middle
// pixel's green field is 32 of 63, and the expected 130 fixes how the reader widens it to eight
// bits.
TEST(BmpRead, DecodesEveryDepthAndLayout) {
    const std::vector<DecodeCase> cases = {
        {"1-bit, two-colour palette, bottom-up",
         BmpSpec{.width = 3,
                 .height = 2,
                 .bpp = 1,
                 .palette = {kRed, kBlue},
                 .pixels = {0x20, 0, 0, 0, 0xA0, 0, 0, 0}},
         {{kBlue, kRed, kBlue}, {kRed, kRed, kBlue}}},
        {"4-bit, short palette of three",
         BmpSpec{.width = 3,
                 .height = 2,
                 .bpp = 4,
                 .colours_used = 3,
                 .palette = {kRed, kGreen, kBlue},
                 .pixels = {0x22, 0x00, 0, 0, 0x01, 0x20, 0, 0}},
         {{kRed, kGreen, kBlue}, {kBlue, kBlue, kRed}}},
        {"8-bit, an index beyond the palette is black",
         BmpSpec{.width = 2,
                 .height = 2,
                 .bpp = 8,
                 .colours_used = 4,
                 .palette = {kRed, kGreen, kBlue, kWhite},
                 .pixels = {1, 9, 0, 0, 3, 0, 0, 0}},
         {{kWhite, kRed}, {kGreen, kBlack}}},
        {"16-bit, 5-5-5 without masks",
         BmpSpec{.width = 2, .height = 1, .bpp = 16, .pixels = {0x00, 0x7C, 0xE0, 0x03}},
         {{kRed, kGreen}}},
        {"16-bit, 5-6-5 bit-field masks after the header",
         BmpSpec{.width = 3,
                 .height = 1,
                 .bpp = 16,
                 .compression = 3,
                 .masks = {0xF800, 0x07E0, 0x001F},
                 .pixels = {0x00, 0xF8, 0x00, 0x04, 0x1F, 0x00, 0, 0}},
         {{kRed, MakeColour(0, 130, 0), kBlue}}},
        {"24-bit, top-down",
         BmpSpec{.width = 2,
                 .height = -2,
                 .bpp = 24,
                 .pixels = {3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0}},
         {{MakeColour(1, 2, 3), MakeColour(4, 5, 6)},
          {MakeColour(7, 8, 9), MakeColour(10, 11, 12)}}},
        {"24-bit, padding after the last row missing",
         BmpSpec{.width = 1, .height = 2, .bpp = 24, .pixels = {1, 2, 3, 0, 4, 5, 6}},
         {{MakeColour(6, 5, 4)}, {MakeColour(3, 2, 1)}}},
        {"32-bit, the fourth byte ignored",
         BmpSpec{.width = 1, .height = 2, .bpp = 32, .pixels = {30, 20, 10, 0xFF, 3, 2, 1, 0x80}},
         {{MakeColour(1, 2, 3)}, {MakeColour(10, 20, 30)}}},
        {"32-bit, masks inside a 108-byte header, red in the low byte",
         BmpSpec{.header_size = 108,
                 .width = 1,
                 .height = -1,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
                 .pixels = {10, 20, 30, 0xFF}},
         {{MakeColour(10, 20, 30)}}},
        {"32-bit, ten bits per channel in a 124-byte header",
         BmpSpec{.header_size = 124,
                 .width = 1,
                 .height = 1,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
                 .pixels = {0xFF, 0x03, 0xF0, 0x3F}},  // red max, green 0, blue max
         {{MakeColour(255, 0, 255)}}},
        {"8-bit with the 12-byte core header and three-byte palette entries",
         BmpSpec{.header_size = 12,
                 .width = 2,
                 .height = 1,
                 .bpp = 8,
                 .palette = Grey256(),
                 .pixels = {0, 200, 0, 0}},
         {{MakeColour(0, 0, 255), MakeColour(200, 200, 55)}}},
    };
    // ASSERT_TRUE inside the loop returns from the whole test on the first failed read, so later
    // cases go untried. SCOPED_TRACE names the case that failed.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        CalcString error;
        ASSERT_TRUE(ReadBmp(BuildBmp(c.spec), image, error)) << error;
        EXPECT_EQ(image, FromRows(c.expected));
        // On success the reader must also leave the error text empty.
        EXPECT_TRUE(error.IsEmpty());
    }
}

namespace {

struct RefusalCase {
    const char* name;
    // A function rather than bytes, so each case builds its own file only when the loop reaches
    // it.
    std::function<std::vector<uint8_t>()> bytes;
    const char* error;
};

// A good 2 x 2, 24-bit file to break in one place.
BmpSpec Good() {
    // Each row is 6 bytes plus 2 of padding, so 16 bytes in all. After the 54-byte headers, the
    // file is 70 bytes long.
    return BmpSpec{.width = 2, .height = 2, .bpp = 24, .pixels = std::vector<uint8_t>(16, 0x55)};
}

std::vector<uint8_t> With(BmpSpec layout) {
    // Forwards to BuildBmp, so the lambdas below read as one change made to a good file.
    return BuildBmp(layout);
}

// Takes the vector by value and truncates that copy; a keep larger than the size would pad with
// zeros instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

}  // namespace

// Messages are compared whole, so the numbers inside them are part of each expectation. At 30
// bytes the 14-byte file header is complete but the 40-byte info header is not.
TEST(BmpRead, RefusesBrokenAndUnsupportedFilesWithAReason) {
    const std::vector<RefusalCase> cases = {
        {"empty", [] { return std::vector<uint8_t>(); },
         "BMP file is too short for its headers (0 bytes)"},
        {"not a bitmap",
         [] {
             // Only the first signature byte is changed.
             auto b = With(Good());
             b[0] = 'P';
             return b;
         },
         "not a BMP file (it does not start with \"BM\")"},
        {"info header cut short", [] { return Cut(With(Good()), 30); },
         "BMP header is cut short (30 bytes)"},
        {"unknown header size",
         [] {
             auto s = Good();
             s.header_size = 20;
             return With(s);
         },
         "unsupported BMP header size 20"},
        {"PNG inside",
         [] {
             auto s = Good();
             s.compression = 5;
             return With(s);
         },
         "compressed BMP files are not supported (PNG)"},
        {"unknown compression",
         [] {
             auto s = Good();
             s.compression = 9;
             return With(s);
         },
         "unsupported BMP compression 9"},
        {"zero width",
         [] {
             auto s = Good();
             s.width = 0;
             return With(s);
         },
         "BMP width must be positive (found 0)"},
        {"negative width",
         [] {
             auto s = Good();
             s.width = -3;
             return With(s);
         },
         "BMP width must be positive (found -3)"},
        {"zero height",
         [] {
             auto s = Good();
             s.height = 0;
             return With(s);
         },
         "BMP height must not be 0"},
        {"side above the limit",
         [] {
             auto s = Good();
             s.width = 20000;
             s.height = 1;
             return With(s);
         },
         "BMP picture of 20000 x 1 pixels is too large (at most 16384 per side and 16777216 "
         "pixels)"},
        {"area above the limit",
         [] {
             // Each side is under 16384, but 5000 × 5000 = 25,000,000 pixels is over 16,777,216.
             // The negative height is reported by its size.
             auto s = Good();
             s.width = 5000;
             s.height = -5000;
             return With(s);
         },
         "BMP picture of 5000 x 5000 pixels is too large (at most 16384 per side and 16777216 "
         "pixels)"},
        {"most negative height",
         [] {
             // The message shows 2147483648, so the size of INT_MIN is reported without
             // overflowing an int.
             auto s = Good();
             s.height = INT_MIN;
             return With(s);
         },
         "BMP picture of 2 x 2147483648 pixels is too large (at most 16384 per side and 16777216 "
         "pixels)"},
        {"two planes",
         [] {
             auto s = Good();
             s.planes = 2;
             return With(s);
         },
         "BMP plane count must be 1 (found 2)"},
        {"two bits per pixel",
         [] {
             auto s = Good();
             s.bpp = 2;
             return With(s);
         },
         "unsupported BMP bit depth 2"},
        {"16 bits in a core header",
         [] {
             auto s = Good();
             s.header_size = 12;
             s.bpp = 16;
             return With(s);
         },
         "unsupported BMP bit depth 16"},
        {"masks on 24 bits",
         [] {
             auto s = Good();
             s.compression = 3;
             s.masks = {0xFF0000, 0xFF00, 0xFF};
             return With(s);
         },
         "BMP bit-field masks need 16 or 32 bits per pixel (found 24)"},
        {"mask with a gap",
         [] {
             auto s = Good();
             s.bpp = 32;
             s.compression = 3;
             // 0x0F0F has a gap between its two runs of set bits.
             s.masks = {0x0F0F, 0xF0, 0};
             return With(s);
         },
         "invalid BMP bit-field mask 0x00000F0F"},
        {"16-bit mask wider than the pixel",
         [] {
             auto s = Good();
             s.bpp = 16;
             s.compression = 3;
             // 0x1F0000 lies above bit 15, outside a 16-bit pixel.
             s.masks = {0x1F0000, 0x7E0, 0x1F};
             return With(s);
         },
         "invalid BMP bit-field mask 0x001F0000"},
        {"masks cut short",
         [] {
             auto s = Good();
             s.bpp = 16;
             s.compression = 3;
             // Sixty bytes is the 54-byte headers plus 6 bytes, short of the 12 that three
             // four-byte masks need.
             return Cut(With(s), 60);
         },
         "BMP bit-field masks are cut short"},
        {"palette beyond the file",
         [] {
             auto s = Good();
             s.bpp = 8;
             s.colours_used = 200;
             s.pixels = {1, 2, 0, 0};
             return With(s);
         },
         "BMP palette of 200 colours extends beyond the end of the file"},
        {"full palette missing",
         [] {
             // With colours_used left at zero, an 8-bit file is taken to need a full palette of
             // 256 entries.
             auto s = Good();
             s.bpp = 8;
             s.pixels = {};
             return With(s);
         },
         "BMP palette of 256 colours extends beyond the end of the file"},
        {"palette larger than the depth allows",
         [] {
             auto s = Good();
             s.bpp = 4;
             s.colours_used = 17;
             // Four bits can index at most 16 colours, so 17 is refused before any pixels are
             // read.
             return With(s);
         },
         "BMP palette of 17 colours is too large for 4 bits per pixel"},
        {"pixel offset inside the headers",
         [] {
             auto s = Good();
             s.pixel_offset = 20;
             return With(s);
         },
         "BMP pixel data offset 20 lies inside the headers"},
        {"pixel offset beyond the file",
         [] {
             auto s = Good();
             // Both the far offset and the 13-byte cut report a need of 14 bytes: one padded row
             // of 8 plus a final row of 6 without its padding, matching the decode case with the
             // last row's padding missing.
             s.pixel_offset = 4000000000LL;
             return With(s);
         },
         "BMP pixel data is cut short (needs 14 bytes, has 0)"},
        {"pixel data cut short", [] { return Cut(With(Good()), 54 + 13); },
         "BMP pixel data is cut short (needs 14 bytes, has 13)"},
    };
    // EXPECT rather than ASSERT, so every case runs. The image starts as one red pixel, so any
    // change made by a failed read shows.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(1, 1, kRed);  // a failed read leaves it as it was
        CalcString error;
        EXPECT_FALSE(ReadBmp(c.bytes(), image, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(image, Image(1, 1, kRed));
    }
}

TEST(BmpWrite, RoundTripsBothFormats) {
    // Seven pixels take 21 bytes, padded to 24, giving 54 + 24 × 5 = 174 bytes.
    Image colours(7, 5);  // 21 bytes a row: padding on every row
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            colours.SetPixel(x, y, MakeColour(x * 37, y * 51, (x ^ y) * 29));
    }
    // Thirteen bits need 2 bytes, padded to 4. The extra 8 header bytes over 54 are the two
    // palette entries, giving 62 + 4 × 3 = 74.
    Image mono(13, 3, kWhite);  // 13 bits a row: padding inside the last byte and after it
    // Each x here is a multiple of 3, so x % 3 is 0 and all five black pixels land on the top row.
    for (int x = 0; x < 13; x += 3)
        mono.SetPixel(x, x % 3, kBlack);
    mono.SetPixel(12, 2, kBlack);

    struct Case {
        const char* name;
        const Image* image;
        BmpFormat format;
        std::size_t size;
        uint16_t bpp;
    };
    const Case cases[] = {
        {"24-bit", &colours, BmpFormat::Rgb24, 54 + 24 * 5, 24},
        {"1-bit", &mono, BmpFormat::Mono1, 62 + 4 * 3, 1},
    };
    lcdtest::ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = EncodeBmp(*c.image, c.format);
        ASSERT_EQ(bytes.size(), c.size);
        // The file-size field is little-endian at offset 2. Only its two low bytes are checked,
        // which is enough for files this small.
        EXPECT_EQ(bytes[2] | (bytes[3] << 8), static_cast<int>(c.size));  // file size field
        // Offset 28 is the low byte of the info header's bits-per-pixel field.
        EXPECT_EQ(bytes[28], c.bpp);
        Image back;
        CalcString error;
        ASSERT_TRUE(ReadBmp(bytes, back, error)) << error;
        EXPECT_EQ(back, *c.image);

        // The same image also goes through WriteBmpFile and ReadBmpFile. Afterwards no file named
        // path plus ".tmp~" may be left beside the target.
        const std::string path = dir.File(std::string(c.name) + ".bmp");
        ASSERT_TRUE(WriteBmpFile(CalcString(path.c_str()), *c.image, c.format, error)) << error;
        Image from_file;
        ASSERT_TRUE(ReadBmpFile(CalcString(path.c_str()), from_file, error)) << error;
        EXPECT_EQ(from_file, *c.image);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
    }
}

// Grey 40 goes to black and grey 200 to white. The rest fix the threshold: pure green counts as
// bright enough for white, while pure red and pure blue do not, and mid grey 128 goes to white.
TEST(BmpWrite, OneBitFormTurnsColoursIntoBlackOrWhiteByBrightness) {
    const Image in = FromRows({{MakeColour(40, 40, 40), MakeColour(200, 200, 200), kRed, kGreen,
                                kBlue, MakeColour(128, 128, 128)}});
    Image out;
    CalcString error;
    ASSERT_TRUE(ReadBmp(EncodeBmp(in, BmpFormat::Mono1), out, error)) << error;
    EXPECT_EQ(out, FromRows({{kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}}));
}

TEST(BmpFiles, ReportFileProblems) {
    lcdtest::ScratchDir dir;
    Image image;
    CalcString error;
    EXPECT_FALSE(ReadBmpFile(CalcString(dir.File("missing.bmp").c_str()), image, error));
    EXPECT_EQ(error, "cannot open the file");
    // A folder path is reported with the same message as a missing file.
    EXPECT_FALSE(ReadBmpFile(CalcString(dir.Path().string().c_str()), image, error));
    EXPECT_EQ(error, "cannot open the file");  // a folder
    {
        std::ofstream junk(dir.File("junk.bmp"), std::ios::binary);
        junk << "BM";
    }
    EXPECT_FALSE(ReadBmpFile(CalcString(dir.File("junk.bmp").c_str()), image, error));
    // The file's contents reach the same length check as ReadBmp, which reports the two bytes.
    EXPECT_EQ(error, "BMP file is too short for its headers (2 bytes)");

    EXPECT_FALSE(
        WriteBmpFile(CalcString(dir.File("empty.bmp").c_str()), Image(), BmpFormat::Rgb24, error));
    EXPECT_EQ(error, "an empty picture cannot be written");
    // A path under a folder that does not exist fails at creation, not at encoding.
    EXPECT_FALSE(WriteBmpFile(CalcString(dir.File("no/such/folder.bmp").c_str()), Image(2, 2),
                              BmpFormat::Rgb24, error));
    EXPECT_EQ(error, "cannot create the file");
    // EncodeBmp signals an empty picture with an empty vector instead of a message.
    EXPECT_TRUE(EncodeBmp(Image(), BmpFormat::Mono1).empty());
}
