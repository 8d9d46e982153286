/*
 * Fills rounded rectangles on an Image: with one colour, with a top-to-bottom gradient, or by
 * darkening what is already there. InsideRounded is the shape test; ForRounded walks the box
 * clipped to the image and calls it for each pixel, so the three fill functions differ only in the
 * colour they write. Mix blends two colours channel by channel and sets the gradient's steps.
 */
#include "skingen/painter.h"

#include <algorithm>

// weight is b's share out of 256; 0 gives a, 256 gives b, and +128 rounds to nearest. E.g. 0 and
// 255 at 128 give (255 * 128 + 128) / 256 = 128.
Colour Mix(Colour a, Colour b, int weight) {
    weight = std::clamp(weight, 0, 256);
    auto part = [weight](int x, int y) { return (x * (256 - weight) + y * weight + 128) / 256; };
    return MakeColour(part(RedOf(a), RedOf(b)), part(GreenOf(a), GreenOf(b)),
                      part(BlueOf(a), BlueOf(b)));
}

bool InsideRounded(const Box& box, int radius, int x, int y) {
    if (x < box.left || y < box.top || x >= box.Right() || y >= box.Bottom()) return false;
    // The radius is cut to half the shorter side so opposite corners never overlap; 0 or less
    // makes a plain rectangle.
    radius = std::min({radius, box.width / 2, box.height / 2});
    if (radius <= 0) return true;
    // Doubled coordinates keep the pixel centres (x + 1/2) integral.
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    // (cx, cy) is the point nearest the pixel centre in the box shrunk by radius; inside that
    // inner box the distance is 0.
    int cx = px, cy = py;
    if (px < 2 * (box.left + radius)) cx = 2 * (box.left + radius);
    if (px > 2 * (box.Right() - radius)) cx = 2 * (box.Right() - radius);
    if (py < 2 * (box.top + radius)) cy = 2 * (box.top + radius);
    if (py > 2 * (box.Bottom() - radius)) cy = 2 * (box.Bottom() - radius);
    const int dx = px - cx;
    const int dy = py - cy;
    // Compares against the doubled radius squared; e.g. box at 0 with radius 4, pixel (0, 0) gives
    // 49 + 49 > 64 (outside), pixel (1, 1) gives 25 + 25 <= 64 (inside).
    return dx * dx + dy * dy <= 4 * radius * radius;
}

namespace {

template <typename PixelFn>
void ForRounded(Image& image, const Box& box, int radius, PixelFn fn) {
    // Clipping to the image means fn never sees a pixel outside it.
    const int y0 = std::max(0, box.top);
    const int y1 = std::min(image.Height(), box.Bottom());
    const int x0 = std::max(0, box.left);
    const int x1 = std::min(image.Width(), box.Right());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (InsideRounded(box, radius, x, y)) fn(x, y);
        }
    }
}

}  // namespace

void FillRounded(Image& image, const Box& box, int radius, Colour colour) {
    ForRounded(image, box, radius, [&](int x, int y) { image.SetPixel(x, y, colour); });
}

void FillRoundedVertical(Image& image, const Box& box, int radius, Colour top, Colour bottom) {
    // span is at least 1 so a one-row box does not divide by zero; weights run from 0 on the top
    // row to 256 on the bottom, e.g. height 5 gives 0, 64, 128, 192, 256, measured from box.top
    // even when rows are clipped.
    const int span = std::max(1, box.height - 1);
    ForRounded(image, box, radius, [&](int x, int y) {
        image.SetPixel(x, y, Mix(top, bottom, (y - box.top) * 256 / span));
    });
}

void ShadeRounded(Image& image, const Box& box, int radius, int weight) {
    // The current pixel is read back, so repeated calls darken further.
    ForRounded(image, box, radius,
               [&](int x, int y) { image.SetPixel(x, y, Darker(image.Pixel(x, y), weight)); });
}
