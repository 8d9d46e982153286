#include "skin/pressed_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A background whose pixels all differ: (x, y) has red 10 x, green 10 y, blue 7.
Image Background(int width, int height) {
    Image img(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            img.SetPixel(x, y, MakeColour(10 * x, 10 * y, 7));
    }
    return img;
}

SkinButton ButtonAt(int left, int top, int width, int height, int kind) {
    SkinButton b;
    b.left = left;
    b.top = top;
    b.width = width;
    b.height = height;
    b.kind = kind;
    return b;
}

// The window image as rows of letters: B background at the same place, S the background
// one pixel up and left (shifted), K black, W white.
std::string Look(const Image& window, const Image& bg) {
    std::string out;
    for (int y = 0; y < window.Height(); ++y) {
        for (int x = 0; x < window.Width(); ++x) {
            const Colour c = window.Pixel(x, y);
            char ch = '?';
            if (c == bg.Pixel(x, y)) {
                ch = 'B';
            } else if (x > 0 && y > 0 && c == bg.Pixel(x - 1, y - 1)) {
                ch = 'S';
            } else if (c == kBlack) {
                ch = 'K';
            } else if (c == kWhite) {
                ch = 'W';
            }
            out += ch;
        }
        out += '\n';
    }
    return out;
}

}  // namespace

TEST(PressedLook, ShiftAndSunkenLooksOnASmallPicture) {
    const Image bg = Background(7, 6);
    struct Row {
        const char* what;
        SkinButton button;
        const char* look;
    };
    const Row rows[] = {
        {"kind 0 shifts the picture right and down", ButtonAt(1, 1, 4, 3, kButtonShift),
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBSSSBB\n"
         "BBSSSBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"},
        {"other kinds look like kind 0", ButtonAt(1, 1, 4, 3, 7),
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBSSSBB\n"
         "BBSSSBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"},
        {"kind 1 adds dark top-left and light bottom-right edges",
         ButtonAt(1, 1, 5, 4, kButtonSunken),
         "BBBBBBB\n"
         "BKKKKKB\n"
         "BKSSSWB\n"
         "BKSSSWB\n"
         "BKWWWWB\n"
         "BBBBBBB\n"},
        {"clipped at the picture's edge", ButtonAt(4, 3, 6, 6, kButtonSunken),
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBKKK\n"
         "BBBBKSS\n"
         "BBBBKSS\n"},
        {"from outside the picture", ButtonAt(-2, -2, 4, 4, kButtonShift),
         "BBBBBBB\n"
         "BSBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"},
        {"empty and negative sizes draw nothing", ButtonAt(2, 2, -3, 0, kButtonSunken),
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"
         "BBBBBBB\n"},
    };
    for (const Row& r : rows) {
        Image window = bg;
        DrawButtonPressed(window, bg, r.button);
        EXPECT_EQ(Look(window, bg), r.look) << r.what;
        DrawButtonReleased(window, bg, r.button);
        EXPECT_EQ(window, bg) << r.what << ": released restores the picture";
    }
}

TEST(PressedLook, LightMapRisesInEllipsesTowardsTheCentre) {
    // Square 8 x 8: step 60 / 4 = 15, boxes shrink by 1 on each side.
    const Image square = ComputeLightMap(8, 8);
    ASSERT_EQ(square.Width(), 8);
    ASSERT_EQ(square.Height(), 8);
    const int middle_row[8] = {0, 15, 30, 45, 45, 30, 15, 0};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(square.Pixel(x, 3), MakeColour(middle_row[x], middle_row[x], middle_row[x])) << x;
        EXPECT_EQ(square.Pixel(3, x), square.Pixel(x, 3)) << "symmetric, " << x;
    }
    EXPECT_EQ(square.Pixel(0, 0), kBlack);

    // Wide 20 x 8: halves 10 and 4, so the box shrinks by 10 / 4 = 2 sideways and 1
    // vertically; four ellipses, the last (6, 3)-(14, 5) at level 45.
    const Image wide = ComputeLightMap(20, 8);
    for (int x = 7; x <= 12; ++x)
        EXPECT_EQ(wide.Pixel(x, 3), MakeColour(45, 45, 45)) << x;
    EXPECT_EQ(wide.Pixel(6, 3), MakeColour(30, 30, 30));
    EXPECT_EQ(wide.Pixel(0, 3), kBlack);
    int brightest = 0;
    for (Colour c : wide.Pixels())
        brightest = std::max(brightest, RedOf(c));
    EXPECT_EQ(brightest, 45);

    // Large buttons stop below 60: step 1 from a half size of 60 on.
    const Image large = ComputeLightMap(200, 150);
    brightest = 0;
    for (Colour c : large.Pixels())
        brightest = std::max(brightest, RedOf(c));
    EXPECT_EQ(brightest, 59);

    // Too narrow or too low for halves: no map.
    EXPECT_TRUE(ComputeLightMap(1, 40).IsEmpty());
    EXPECT_TRUE(ComputeLightMap(40, 1).IsEmpty());
    EXPECT_TRUE(ComputeLightMap(0, 0).IsEmpty());
    EXPECT_TRUE(ComputeLightMap(-8, 8).IsEmpty());
}

TEST(PressedLook, GlowAddsTheLightMapCappedAt254) {
    Image bg(8, 8, MakeColour(100, 250, 0));
    bg.SetPixel(3, 3, MakeColour(255, 255, 255));
    SkinButton b = ButtonAt(0, 0, 8, 8, kButtonGlow);
    b.lightMap = ComputeLightMap(8, 8);
    Image window = bg;
    DrawButtonPressed(window, bg, b);
    EXPECT_EQ(window.Pixel(0, 0), MakeColour(100, 250, 0));   // edge: no light
    EXPECT_EQ(window.Pixel(1, 3), MakeColour(115, 254, 15));  // capped green
    EXPECT_EQ(window.Pixel(4, 4), MakeColour(145, 254, 45));
    EXPECT_EQ(window.Pixel(3, 3), MakeColour(254, 254, 254));  // white is capped too
    DrawButtonReleased(window, bg, b);
    EXPECT_EQ(window, bg);

    // A glow button without a map is drawn released.
    b.lightMap = Image();
    window = bg;
    DrawButtonPressed(window, bg, b);
    EXPECT_EQ(window, bg);
}
