#pragma once
// The window's outline from the background picture: the colour of the top-left pixel,
// with a tolerance of 16 per component upwards (key .. key + 16, capped at 255), is cut
// away; every other pixel belongs to the window. The outline is a list of rectangles, each
// row's runs of window pixels merged downwards with identical runs of the rows below.

#include <cstddef>
#include <vector>

#include "lcd/image.h"

struct RegionRect {
    int left = 0;  // left and top included, right and bottom excluded
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RegionRect&) const = default;
};

inline constexpr int kRegionTolerance = 16;
// A sane ceiling: real skins need a few thousand rectangles; a picture of noise could ask
// for millions.
inline constexpr std::size_t kMaxRegionRects = 200000;

// True when pixel is cut away for this key colour.
bool IsRegionKeyColour(Colour pixel, Colour key);

// Fills rects with the window's outline (empty for an empty picture or one made only of
// key colour). False, with rects cleared, when more than max_rects would be needed.
bool BuildWindowRegion(const Image& background, std::vector<RegionRect>& rects,
                       std::size_t max_rects = kMaxRegionRects);
