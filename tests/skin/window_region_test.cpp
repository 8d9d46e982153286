/*
 * Tests that a window region built from a picture leaves out pixels close to the top-left key
 * colour and covers every other pixel with rectangles. Picture turns rows of '.' and '#' into an
 * image, and Paint turns rectangles back into such rows. Comparing the round trip with the source
 * shows that the cover is exact and that no two rectangles overlap. The cases cover the rectangle
 * order and merging, the colour tolerance, empty and all-key images, and a ceiling on the
 * rectangle count.
 */
#include "skin/window_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of '.' (key colour, taken from the top-left pixel) and '#' (body).
Image Picture(const std::vector<std::string>& rows, Colour key, Colour body) {
    // Width comes from the first row, so there must be at least one row, and every row must be at
    // least as long as the first.
    Image img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x)
            img.SetPixel(x, y, rows[y][x] == '#' ? body : key);
    }
    return img;
}

// Paints the rectangles back into a picture of '.' and '#', counting overlaps as '!'.
std::vector<std::string> Paint(const std::vector<RegionRect>& rects, int width, int height) {
    // A cell painted twice turns to '!', so a result equal to the source shape proves the
    // rectangles are disjoint.
    std::vector<std::string> out(height, std::string(width, '.'));
    for (const RegionRect& r : rects) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x)
                out[y][x] = out[y][x] == '.' ? '#' : '!';
        }
    }
    return out;
}

}  // namespace

// Rectangles are left, top, right, bottom, with right and bottom exclusive, and they are listed
// top to bottom, then left to right. A row's runs that recur unchanged in the next row grow one
// rectangle downward: rows 2 and 3 give {0,2,8,4}, and rows 4 and 5 give three two-row rectangles.
TEST(WindowRegion, CutsTheKeyColourAndMergesEqualRuns) {
    const std::vector<std::string> shape = {
        "..####..", ".######.", "########", "########",
        "##.##.##", "##.##.##", ".######.", "........",
    };
    const Image img = Picture(shape, MakeColour(255, 0, 255), MakeColour(30, 40, 50));
    std::vector<RegionRect> rects;
    ASSERT_TRUE(BuildWindowRegion(img, rects));
    EXPECT_EQ(Paint(rects, 8, 8), shape);
    const std::vector<RegionRect> expected = {
        {2, 0, 6, 1}, {1, 1, 7, 2}, {0, 2, 8, 4},                // rows 2 and 3 merged
        {0, 4, 2, 6}, {3, 4, 5, 6}, {6, 4, 8, 6}, {1, 6, 7, 7},  // three columns, two rows
    };
    EXPECT_EQ(rects, expected);
}

// A pixel is cut only if each of its components lies between the key's component and 16 above it,
// capped at 255. A 3x1 image with the key at both ends checks that the built region agrees with
// IsRegionKeyColour for the middle pixel.
TEST(WindowRegion, ToleranceRunsFromTheKeyUpwardsBy16) {
    struct Row {
        const char* what;
        Colour key;
        Colour pixel;
        bool cut;
    };
    const Row rows[] = {
        {"black key, all components 0-16", kBlack, MakeColour(16, 16, 16), true},
        {"black key, one component 17", kBlack, MakeColour(16, 17, 0), false},
        {"white key cuts only white", kWhite, kWhite, true},
        {"white key keeps 254", kWhite, MakeColour(254, 255, 255), false},
        {"key 240 reaches the 255 cap", MakeColour(240, 240, 240), MakeColour(255, 250, 240), true},
        {"nothing below the key", MakeColour(100, 100, 100), MakeColour(99, 100, 100), false},
        {"key + 16 exactly", MakeColour(100, 50, 0), MakeColour(116, 66, 16), true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsRegionKeyColour(r.pixel, r.key), r.cut) << r.what;
        Image img(3, 1, r.key);
        img.SetPixel(1, 0, r.pixel);
        std::vector<RegionRect> rects;
        ASSERT_TRUE(BuildWindowRegion(img, rects));
        EXPECT_EQ(rects.empty(), r.cut) << r.what;
    }
}

TEST(WindowRegion, EmptyAllKeyAndNoisyPictures) {
    // The vector starts non-empty, which shows that a build clears old contents rather than
    // appending to them.
    std::vector<RegionRect> rects = {{1, 1, 2, 2}};
    ASSERT_TRUE(BuildWindowRegion(Image(), rects));
    EXPECT_TRUE(rects.empty());
    ASSERT_TRUE(BuildWindowRegion(Image(5, 4, MakeColour(9, 9, 9)), rects));
    EXPECT_TRUE(rects.empty());

    // A checkerboard needs one rectangle per body pixel; a ceiling refuses it.
    Image board(40, 40, kBlack);
    // With a black key at (0,0), the 800 white cells of the 40x40 board are the body. No two of
    // them touch in a row, and no run repeats in the next row, so each needs its own rectangle.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if ((x + y) % 2) board.SetPixel(x, y, kWhite);
        }
    }
    ASSERT_TRUE(BuildWindowRegion(board, rects));
    EXPECT_EQ(rects.size(), 800u);
    // A ceiling one below the 800 needed makes the build fail and leave the vector empty.
    EXPECT_FALSE(BuildWindowRegion(board, rects, 799));
    EXPECT_TRUE(rects.empty());
}
