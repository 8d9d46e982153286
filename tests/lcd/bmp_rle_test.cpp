// Run-length encoded BMP files (RLE8, RLE4) and the OS/2 2.x headers: small files built
// here byte by byte, with the pixels they must give, and damaged streams that must be
// refused or decoded without a write outside the picture.
#include <gtest/gtest.h>

#include <vector>

#include "lcd/bmp_file.h"
#include "lcd_test_support.h"

using lcdtest::BmpSpec;
using lcdtest::BuildBmp;

namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
// R G B W: palette index 0 is red, so pixels a stream never sets show up as red.
const std::vector<Colour> kPalette = {kRed, kGreen, kBlue, kWhite};

// These are the BMP compression field values for RLE8 and RLE4.
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

Image FromRows(const std::vector<std::vector<Colour>>& rows) {
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y, rows[y][x]);
    }
    return image;
}

// Sets bpp to 8 for RLE8 and 4 otherwise, with the four-colour palette; the stream becomes the
// pixel bytes. A header_size of 64 gives the OS/2 form.
BmpSpec Rle(uint32_t compression, int width, int height, std::vector<uint8_t> stream,
            uint32_t header_size = 40) {
    return BmpSpec{.header_size = header_size,
                   .width = width,
                   .height = height,
                   .bpp = static_cast<uint16_t>(compression == kRle8 ? 8 : 4),
                   .compression = compression,
                   .colours_used = 4,
                   .palette = kPalette,
                   .pixels = std::move(stream)};
}

struct DecodeCase {
    const char* name;
    BmpSpec spec;
    std::vector<std::vector<Colour>> expected;  // rows top-down
};

}  // namespace

// A nonzero count byte followed by an index is a run. A zero byte escapes: 0 0 ends a line, 0 1
// ends the picture, 0 2 dx dy moves, and 0 n is a literal of n indices padded to an even byte
// count. In the second case, one green pixel at the bottom left is followed by a move right one
// and up two, then one blue pixel on the top row. In the third case, a run of five green on a line
// two wide keeps only two.
TEST(BmpRle, DecodesRunsLiteralsMovesAndLineEnds) {
    const std::vector<DecodeCase> cases = {
        {"RLE8: runs, a padded literal, a move, line and picture ends",
         Rle(kRle8, 4, 3,
             {3, 1, 1, 2, 0, 0,              // bottom line: three green, one blue, end of line
              0, 3, 0, 1, 2, 0, 1, 3, 0, 0,  // literal red green blue (+ pad), one white
              2, 3, 0, 2, 1, 0, 1, 2,        // two white, move right by one, one blue
              0, 1}),
         {{kWhite, kWhite, kRed, kBlue},
          {kRed, kGreen, kBlue, kWhite},
          {kGreen, kGreen, kGreen, kBlue}}},
        {"RLE8: a move up two lines, then the picture ends early",
         Rle(kRle8, 3, 3, {1, 1, 0, 2, 1, 2, 1, 2, 0, 1}),
         {{kRed, kRed, kBlue}, {kRed, kRed, kRed}, {kGreen, kRed, kRed}}},
        {"RLE8: runs and literals past the right edge are dropped, not wrapped",
         Rle(kRle8, 2, 3, {5, 1, 0, 0, 0, 4, 2, 2, 2, 2, 0, 0, 1, 3, 0, 1}),
         {{kWhite, kRed}, {kBlue, kBlue}, {kGreen, kGreen}}},
        {"RLE8: a move past the last line ends the picture",
         Rle(kRle8, 2, 2, {1, 2, 0, 2, 0, 9}),
         {{kRed, kRed}, {kBlue, kRed}}},
        {"RLE8: the last line's end completes the picture without an end code",
         Rle(kRle8, 1, 2, {1, 1, 0, 0, 1, 2, 0, 0}),
         {{kBlue}, {kGreen}}},
        {"RLE8: top-down",
         Rle(kRle8, 2, -2, {2, 1, 0, 0, 2, 2, 0, 1}),
         {{kGreen, kGreen}, {kBlue, kBlue}}},
        {"RLE8: an index beyond the palette is black",
         Rle(kRle8, 1, 1, {1, 200, 0, 1}),
         {{kBlack}}},
        {"RLE4: runs alternate the two nibbles; an even literal needs no pad",
         Rle(kRle4, 5, 2, {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x33, 0, 1}),
         {{kWhite, kGreen, kBlue, kWhite, kWhite}, {kGreen, kBlue, kGreen, kBlue, kGreen}}},
        {"RLE4: a literal of three bytes is padded to four",
         Rle(kRle4, 6, 1, {0, 5, 0x12, 0x31, 0x20, 0, 1, 0x30, 0, 1}),
         {{kGreen, kBlue, kWhite, kGreen, kBlue, kWhite}}},
        {"RLE4: an odd run and runs past the edge",
         Rle(kRle4, 4, 2, {3, 0x12, 0, 0, 9, 0x33, 0, 1}),
         {{kWhite, kWhite, kWhite, kWhite}, {kGreen, kBlue, kGreen, kRed}}},
    };
    // An ASSERT failure here returns from the whole test, skipping the remaining cases.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        CalcString error;
        ASSERT_TRUE(ReadBmp(BuildBmp(c.spec), image, error)) << error;
        EXPECT_EQ(image, FromRows(c.expected));
    }
}

// Covers the 64-byte OS/2 header and the 16-byte form, which has no compression field. In the
// 16-byte 24-bit case each one-pixel row is 3 bytes plus 1 of padding.
TEST(BmpRle, ReadsTheOs2Headers) {
    const std::vector<DecodeCase> cases = {
        {"64 bytes, 8-bit palette",
         BmpSpec{.header_size = 64,
                 .width = 3,
                 .height = 1,
                 .bpp = 8,
                 .colours_used = 4,
                 .palette = kPalette,
                 .pixels = {3, 1, 2, 0}},
         {{kWhite, kGreen, kBlue}}},
        {"64 bytes, RLE4", Rle(kRle4, 3, 1, {3, 0x21, 0, 1}, 64), {{kBlue, kGreen, kBlue}}},
        {"16 bytes (no compression field), 24-bit",
         BmpSpec{.header_size = 16,
                 .width = 1,
                 .height = 2,
                 .bpp = 24,
                 .pixels = {3, 2, 1, 0, 6, 5, 4, 0}},
         {{MakeColour(4, 5, 6)}, {MakeColour(1, 2, 3)}}},
        {"16 bytes, 1-bit with a full palette of four-byte entries",
         BmpSpec{.header_size = 16,
                 .width = 2,
                 .height = 1,
                 .bpp = 1,
                 .palette = {kGreen, kBlue},
                 .pixels = {0x40, 0, 0, 0}},
         {{kGreen, kBlue}}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        CalcString error;
        ASSERT_TRUE(ReadBmp(BuildBmp(c.spec), image, error)) << error;
        EXPECT_EQ(image, FromRows(c.expected));
    }
}

// With a 64-byte header, compression 3 and 4 are reported as Huffman 1D and RLE24, while a 40-byte
// header treats 3 as bit-field masks. The meaning of the field therefore depends on the header
// size. A width of 70000 only fits in 32 bits, so the short header's width is read at that size.
TEST(BmpRle, RefusesDamagedStreamsAndFormsItCannotRead) {
    struct Case {
        const char* name;
        BmpSpec spec;
        const char* error;
    };
    // Shared by every stream that runs out before 0 1, whether it stops between codes or inside
    // one.
    const char* const kCut = "BMP run-length data ends before its end-of-picture code";
    const Case cases[] = {
        {"no end code and lines missing", Rle(kRle8, 2, 2, {2, 1, 0, 0}), kCut},
        {"a half code at the end", Rle(kRle8, 2, 2, {2, 1, 0}), kCut},
        {"a move cut short", Rle(kRle8, 2, 2, {0, 2, 1}), kCut},
        {"a literal cut short", Rle(kRle8, 4, 1, {0, 4, 1, 2, 3}), kCut},
        {"a literal's pad missing", Rle(kRle8, 4, 1, {0, 3, 1, 2, 3}), kCut},
        {"an RLE4 literal cut short", Rle(kRle4, 4, 1, {0, 4, 0x12}), kCut},
        {"no stream at all", Rle(kRle8, 2, 2, {}),
         "BMP pixel data is cut short (needs 2 bytes, has 0)"},
        {"RLE8 on 4 bits",
         [] {
             BmpSpec s = Rle(kRle8, 2, 2, {0, 1});
             s.bpp = 4;
             return s;
         }(),
         "BMP RLE8 compression needs 8 bits per pixel (found 4)"},
        {"RLE4 on 24 bits",
         [] {
             BmpSpec s = Rle(kRle4, 2, 2, {0, 1});
             s.bpp = 24;
             return s;
         }(),
         "BMP RLE4 compression needs 4 bits per pixel (found 24)"},
        {"OS/2 Huffman",
         BmpSpec{.header_size = 64, .bpp = 1, .compression = 3, .pixels = {0, 0, 0, 0}},
         "compressed BMP files are not supported (Huffman 1D)"},
        {"OS/2 RLE24", BmpSpec{.header_size = 64, .compression = 4, .pixels = {0, 1}},
         "compressed BMP files are not supported (RLE24)"},
        {"OS/2 16 bits", BmpSpec{.header_size = 64, .bpp = 16, .pixels = {0, 0, 0, 0}},
         "unsupported BMP bit depth 16"},
        {"OS/2 short header, width read as 32 bits",
         BmpSpec{.header_size = 16, .width = 70000, .height = 1},
         "BMP picture of 70000 x 1 pixels is too large (at most 16384 per side and 16777216 "
         "pixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed read must leave this one-pixel green image untouched.
        Image image(1, 1, kGreen);
        CalcString error;
        EXPECT_FALSE(ReadBmp(BuildBmp(c.spec), image, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(image, Image(1, 1, kGreen));
    }
}

// Every truncation, including the one that drops only the final byte of the end code, must be
// refused. Each byte of the stream is then replaced by six values; a read that succeeds must keep
// the 4 × 3 size, and one that fails must give a reason.
TEST(BmpRle, EveryCutAndEveryByteChangeIsRefusedOrDecodedWithinThePicture) {
    // Run under the sanitizers, this shows that no damage makes the decoder write outside
    // the picture or read outside the bytes.
    const std::vector<uint8_t> good =
        BuildBmp(Rle(kRle8, 4, 3, {3, 1, 1, 2, 0, 0, 0, 3, 0, 1, 2, 0, 1,
                                   3, 0, 0, 2, 3, 0, 2, 1, 0, 1, 2, 0, 1}));
    // The stream is the same 26 bytes as the first decode case, and the test takes it to be the
    // last 26 bytes of the file.
    const std::size_t stream_start = good.size() - 26;
    for (std::size_t keep = 0; keep < good.size(); ++keep) {
        Image image;
        CalcString error;
        // The cast to long is for the iterator arithmetic.
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(keep));
        EXPECT_FALSE(ReadBmp(cut, image, error)) << keep;
    }
    for (std::size_t at = stream_start; at < good.size(); ++at) {
        for (const uint8_t value : {0, 1, 2, 3, 0x7F, 0xFF}) {
            std::vector<uint8_t> bytes = good;
            bytes[at] = value;
            Image image;
            CalcString error;
            if (ReadBmp(bytes, image, error)) {
                EXPECT_EQ(image.Width(), 4);
                EXPECT_EQ(image.Height(), 3);
            } else {
                EXPECT_FALSE(error.IsEmpty());
            }
        }
    }
}
