/*
 * Turns the background into the window's visible area as rectangles. Each row is split into runs
 * of pixels that do not match the key colour taken from the top-left pixel. A run with exactly the
 * same left and right as a rectangle reaching the row above extends that rectangle downward
 * instead of starting a new one.
 */
#include "skin/window_region.h"

#include <algorithm>

namespace {

bool InRange(int value, int key) {
    // A channel matches from the key's value up to kRegionTolerance above it, capped at 255;
    // darker channels never match.
    return value >= key && value <= std::min(key + kRegionTolerance, 255);
}

}  // namespace

bool IsRegionKeyColour(Colour pixel, Colour key) {
    return InRange(RedOf(pixel), RedOf(key)) && InRange(GreenOf(pixel), GreenOf(key)) &&
           InRange(BlueOf(pixel), BlueOf(key));
}

bool BuildWindowRegion(const Image& background, std::vector<RegionRect>& rects,
                       std::size_t max_rects) {
    rects.clear();
    if (background.IsEmpty()) return true;
    const Colour key = background.Pixel(0, 0);
    const int width = background.Width();
    // Indices (into rects) of the rectangles that reach the previous row, left to right.
    std::vector<std::size_t> open;
    std::vector<std::size_t> next_open;
    for (int y = 0; y < background.Height(); ++y) {
        const Colour* row = background.Row(y);
        next_open.clear();
        std::size_t o = 0;
        int x = 0;
        while (x < width) {
            while (x < width && IsRegionKeyColour(row[x], key))
                ++x;
            if (x == width) break;
            const int x0 = x;
            while (x < width && !IsRegionKeyColour(row[x], key))
                ++x;
            // Runs of both rows are sorted, so the matching open rectangle (if any) is found
            // by walking forward.
            while (o < open.size() && rects[open[o]].left < x0)
                ++o;
            if (o < open.size() && rects[open[o]].left == x0 && rects[open[o]].right == x) {
                rects[open[o]].bottom = y + 1;
                next_open.push_back(open[o]);
                ++o;
            } else {
                // Past max_rects the partial list is discarded, and false tells the caller to fall
                // back.
                if (rects.size() >= max_rects) {
                    rects.clear();
                    return false;
                }
                rects.push_back({x0, y, x, y + 1});
                next_open.push_back(rects.size() - 1);
            }
        }
        open.swap(next_open);
    }
    return true;
}
