/*
 * Unit tests for Image, covering size limits, the line, outline, fill and ellipse rules with their
 * clipping, rectangle copies, crops and per-pixel colour operations. Drawing cases are compared as
 * text pictures built by Picture. Copy cases use a source whose pixel values encode their own
 * position, so a wrong offset shows up as a wrong number. INT_MIN and INT_MAX coordinates appear
 * throughout to check that clipping happens without overflow.
 */
#include "lcd/image.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Picture counts a pixel as ink only when it equals this value exactly.
constexpr Colour kInk = 0x000001;

// The image as text rows, '#' for kInk and '.' for anything else.
std::vector<std::string> Picture(const Image& image) {
    std::vector<std::string> rows;
    // Rows are built top to bottom and each string is indexed by x, so "#....." means ink at x 0
    // only.
    for (int y = 0; y < image.Height(); ++y) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x)
            row += image.Pixel(x, y) == kInk ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(Image, AcceptsOnlySaneSizes) {
    struct Case {
        int64_t width;
        int64_t height;
        bool ok;
    };
    // The cases bound each side at 16384 and the area at 16384 x 1024 = 4096 x 4096 pixels. That
    // is why 8192 x 4096, twice that area, is refused although both sides are in range.
    const Case cases[] = {
        {0, 0, true},        {1, 1, true},
        {16384, 1024, true}, {4096, 4096, true},
        {16385, 1, false},   {1, 16385, false},
        {8192, 4096, false}, {-1, 5, false},
        {5, -1, false},      {INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Image::SizeAcceptable(c.width, c.height), c.ok) << c.width << "x" << c.height;
    }
    // A refused Create must leave the image as it was, size and pixels alike.
    Image image(2, 2, kWhite);
    EXPECT_FALSE(image.Create(20000, 20000));
    EXPECT_EQ(image, Image(2, 2, kWhite));  // unchanged
    // A zero width alone makes the image empty, whatever the height.
    EXPECT_TRUE(Image(0, 7).IsEmpty());
}

TEST(Image, DrawsShapesWithTheirEdgeRules) {
    struct Case {
        const char* name;
        void (*draw)(Image&);
        std::vector<std::string> expected;
    };
    // Lines leave out their end point unless asked, and the backwards line from (5,3) steps one
    // row every two columns. Outlines take two corners in any order and include both, so
    // (4,3)-(1,0) covers x 1..4, y 0..3. FillRect takes a corner, a width and a height: (-2,2)
    // with 5 x 9 clips to x 0..2, rows 2..3. Ellipse boxes exclude their right and bottom, so
    // (2,1)-(3,2) is one pixel.
    const Case cases[] = {
        {"line leaves out its end point",
         [](Image& i) { i.DrawLine(0, 0, 4, 0, kInk); },
         {"####..", "......", "......", "......"}},
        {"line with its end point",
         [](Image& i) { i.DrawLine(0, 0, 4, 0, kInk, true); },
         {"#####.", "......", "......", "......"}},
        {"diagonal",
         [](Image& i) { i.DrawLine(0, 0, 3, 3, kInk, true); },
         {"#.....", ".#....", "..#...", "...#.."}},
        {"shallow line backwards",
         [](Image& i) { i.DrawLine(5, 3, 0, 0, kInk, true); },
         {"#.....", ".##...", "...##.", ".....#"}},
        {"steep line",
         [](Image& i) { i.DrawLine(1, 0, 2, 3, kInk, true); },
         {".#....", ".#....", "..#...", "..#..."}},
        {"a point is drawn only with its end",
         [](Image& i) {
             // A line whose ends coincide has no pixels once its end is left out; with the end
             // included it is the single point.
             i.DrawLine(2, 2, 2, 2, kInk);
             i.DrawLine(3, 3, 3, 3, kInk, true);
         },
         {"......", "......", "......", "...#.."}},
        {"line between far-away points",
         [](Image& i) { i.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk); },
         {"#.....", ".#....", "..#...", "...#.."}},
        {"outline with both corners, given in any order",
         [](Image& i) { i.DrawRectOutline(4, 3, 1, 0, kInk); },
         {".####.", ".#..#.", ".#..#.", ".####."}},
        {"outline around the whole image",
         [](Image& i) { i.DrawRectOutline(-1, -1, 6, 4, kInk); },
         {"......", "......", "......", "......"}},
        {"outline with far-away sides",
         [](Image& i) { i.DrawRectOutline(INT_MIN, 1, INT_MAX, 2, kInk); },
         {"......", "######", "######", "......"}},
        {"filled rectangle clipped",
         [](Image& i) { i.FillRect(-2, 2, 5, 9, kInk); },
         {"......", "......", "###...", "###..."}},
        {"filled rectangle of huge size",
         [](Image& i) { i.FillRect(4, 1, INT_MAX, INT_MAX, kInk); },
         {"......", "....##", "....##", "....##"}},
        {"empty rectangles",
         [](Image& i) {
             // A zero width and a negative height both give nothing, rather than a rectangle drawn
             // the other way.
             i.FillRect(1, 1, 0, 3, kInk);
             i.FillRect(1, 1, 3, -3, kInk);
         },
         {"......", "......", "......", "......"}},
        {"ellipse inside its box",
         [](Image& i) { i.FillEllipse(0, 0, 6, 4, kInk); },
         {".####.", "######", "######", ".####."}},
        {"ellipse of one pixel",
         [](Image& i) { i.FillEllipse(2, 1, 3, 2, kInk); },
         {"......", "..#...", "......", "......"}},
        {"empty and far-away ellipses",
         [](Image& i) {
             // A zero-width box is empty, and the other two boxes lie wholly outside the image
             // with corners near the int limits.
             i.FillEllipse(3, 3, 3, 9, kInk);
             i.FillEllipse(INT_MAX - 2, 0, INT_MAX, 2, kInk);
             i.FillEllipse(INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5, kInk);
         },
         {"......", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(6, 4, kWhite);
        c.draw(image);
        EXPECT_EQ(Picture(image), c.expected);
    }
}

TEST(Image, EllipseIsSymmetricAndStaysInItsBox) {
    Image image(40, 30, kWhite);
    // The box is x 3..33 and y 2..26, 31 by 25 pixels, so the centre is pixel (18,14). Mirroring
    // gives 3 + 33 - x and 2 + 26 - y.
    image.FillEllipse(3, 2, 34, 27, kInk);  // odd width, odd height
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool ink = image.Pixel(x, y) == kInk;
            if (x < 3 || x >= 34 || y < 2 || y >= 27) {
                ASSERT_FALSE(ink) << x << "," << y;
                continue;
            }
            ASSERT_EQ(ink, image.Pixel(3 + 33 - x, y) == kInk) << x << "," << y;
            ASSERT_EQ(ink, image.Pixel(x, 2 + 26 - y) == kInk) << x << "," << y;
        }
    }
    EXPECT_EQ(image.Pixel(18, 14), kInk);
    // The middle of each side must be ink while a pixel one in from the corner stays empty.
    EXPECT_EQ(image.Pixel(18, 2), kInk);  // top middle
    EXPECT_EQ(image.Pixel(3, 14), kInk);  // left middle
    EXPECT_NE(image.Pixel(4, 3), kInk);   // corner
}

TEST(Image, CopiesRectanglesWithClippingAndOverlap) {
    Image source(4, 3);
    // Each source pixel holds 10 * y + x + 1, so 24 names source (3,2), and no value equals the 0
    // of an untouched target pixel.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, static_cast<Colour>(10 * y + x + 1));
    }
    struct Case {
        const char* name;
        int sx, sy, w, h, dx, dy;
        std::vector<std::vector<Colour>> expected;  // 3 x 3 target, 0 = untouched
    };
    // Clipping on either side shifts the copied block: with the source at (-1,-1), target (1,1)
    // receives source (0,0) = 1; with the target at (-1,1), target (0,1) receives source (1,0) =
    // 2.
    const Case cases[] = {
        {"whole in place", 0, 0, 3, 3, 0, 0, {{1, 2, 3}, {11, 12, 13}, {21, 22, 23}}},
        {"source partly outside", -1, -1, 3, 3, 0, 0, {{0, 0, 0}, {0, 1, 2}, {0, 11, 12}}},
        {"target partly outside", 0, 0, 4, 3, -1, 1, {{0, 0, 0}, {2, 3, 4}, {12, 13, 14}}},
        {"beyond the source", 3, 2, 5, 5, 0, 0, {{24, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"nothing", 0, 0, 0, 3, 0, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"far away",
         INT_MAX,
         INT_MIN,
         INT_MAX,
         INT_MAX,
         INT_MIN,
         INT_MAX,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image target(3, 3, 0);
        target.CopyFrom(source, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(target.Pixel(x, y), c.expected[y][x]) << x << "," << y;
        }
    }
    // Within one image, shifted down and right by one (a pressed button) and back.
    for (int shift : {1, -1}) {
        // An overlapping copy within one image must equal a copy from an untouched duplicate, for
        // both shift directions.
        Image same = source;
        same.CopyFrom(same, 0, 0, 4, 3, shift, shift);
        Image expected = source;
        const Image copy = source;
        expected.CopyFrom(copy, 0, 0, 4, 3, shift, shift);
        EXPECT_EQ(same, expected) << shift;
    }
    // Crop clips to the image: 9 x 9 at (2,1) keeps 2 x 2, whose (1,1) is source (3,2) = 24, and a
    // start outside gives an empty image.
    EXPECT_EQ(source.Crop(2, 1, 9, 9), Image(source.Crop(2, 1, 2, 2)));
    EXPECT_EQ(source.Crop(2, 1, 2, 2).Pixel(1, 1), 24u);
    EXPECT_TRUE(source.Crop(5, 5, 2, 2).IsEmpty());
}

TEST(Image, SwapsInvertsAndAddsColoursWithinARectangle) {
    const Colour a = MakeColour(10, 20, 30);
    const Colour b = MakeColour(200, 210, 220);
    const Colour other = MakeColour(1, 2, 3);
    Image image(3, 1);
    image.SetPixel(0, 0, a);
    image.SetPixel(1, 0, b);
    image.SetPixel(2, 0, other);
    Image swapped = image;
    swapped.SwapColours(-5, -5, 100, 100, a, b);
    EXPECT_EQ(swapped.Pixel(0, 0), b);
    EXPECT_EQ(swapped.Pixel(1, 0), a);
    EXPECT_EQ(swapped.Pixel(2, 0), other);
    Image partly = image;
    // The one-pixel rectangle at (1,0) limits the swap: pixel 0 keeps a and pixel 1 turns from b
    // to a.
    partly.SwapColours(1, 0, 1, 1, a, b);
    EXPECT_EQ(partly.Pixel(0, 0), a);
    EXPECT_EQ(partly.Pixel(1, 0), a);

    Image inverted = image;
    // Each channel becomes 255 minus itself, so (1,2,3) gives (254,253,252); pixel 1 lies outside
    // the rectangle.
    inverted.InvertRect(2, 0, 5, 5);
    EXPECT_EQ(inverted.Pixel(2, 0), MakeColour(254, 253, 252));
    EXPECT_EQ(inverted.Pixel(1, 0), b);

    Image glow(2, 2, MakeColour(250, 100, 0));
    const Image light(3, 3, MakeColour(10, 30, 255));
    // light is laid at (1,-1), so it covers only column 1 of glow, and the channels add and stop
    // at 254: 250 + 10 becomes 254, 100 + 30 = 130, and 0 + 255 becomes 254.
    glow.AddSaturated(light, 1, -1, 254);
    EXPECT_EQ(glow.Pixel(0, 0), MakeColour(250, 100, 0));
    EXPECT_EQ(glow.Pixel(1, 0), MakeColour(254, 130, 254));
    EXPECT_EQ(glow.Pixel(1, 1), MakeColour(254, 130, 254));

    Image edge(2, 2, kWhite);
    // Writes outside the image are dropped, and reading outside gives 0.
    edge.SetPixel(-1, 0, kInk);
    edge.SetPixel(0, 2, kInk);
    EXPECT_EQ(edge, Image(2, 2, kWhite));
    EXPECT_EQ(edge.Pixel(5, 5), 0u);
    edge.SetPixel(1, 1, 0xFF123456);  // the top byte is never kept
    EXPECT_EQ(edge.Pixel(1, 1), 0x123456u);
}
