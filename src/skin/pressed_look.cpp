/*
 * Draws a skin button's released and pressed looks into the window image, always starting from the
 * untouched background, and builds the grey light map that glow buttons add when pressed.
 */
#include "skin/pressed_look.h"

#include <algorithm>

namespace {

constexpr int kGlowCap = 254;
constexpr int kGlowLevels = 60;

void DrawShifted(Image& window, const Image& background, const SkinButton& b) {
    window.CopyFrom(background, b.left, b.top, b.width - 1, b.height - 1, b.left + 1, b.top + 1);
}

void DrawSunkenEdges(Image& window, const SkinButton& b) {
    window.FillRect(b.left, b.top, 1, b.height, kBlack);                        // left
    window.FillRect(b.left, b.top, b.width, 1, kBlack);                         // top
    window.FillRect(b.left + 1, b.top + b.height - 1, b.width - 1, 1, kWhite);  // bottom
    window.FillRect(b.left + b.width - 1, b.top + 1, 1, b.height - 1, kWhite);  // right
}

}  // namespace

void DrawButtonReleased(Image& window, const Image& background, const SkinButton& b) {
    window.CopyFrom(background, b.left, b.top, b.width, b.height, b.left, b.top);
}

void DrawButtonPressed(Image& window, const Image& background, const SkinButton& b) {
    switch (b.kind) {
        case kButtonGlow:
            // The glow is added onto a fresh released picture, so drawing the pressed look again
            // does not brighten it further.
            DrawButtonReleased(window, background, b);
            window.AddSaturated(b.lightMap, b.left, b.top, kGlowCap);
            break;
        case kButtonSunken:
            DrawShifted(window, background, b);
            DrawSunkenEdges(window, b);
            break;
        default:
            DrawShifted(window, background, b);
            break;
    }
}

Image ComputeLightMap(int width, int height) {
    const int half_w = width / 2;
    const int half_h = height / 2;
    // Half-axes of 0 would divide by zero below, so a button 1 pixel wide or high gets an empty
    // map.
    if (half_w <= 0 || half_h <= 0) return Image();
    Image map;
    if (!map.Create(width, height, kBlack)) return Image();
    // Example 40 x 20: the halves are 20 and 10, the step is 60 / 10 = 6, dx = 2 and dy = 1. The
    // ellipses have levels 0, 6, ..., 54, and the tenth uses box (18, 9, 22, 11); after it, top
    // meets bottom and the loop stops.
    const int step = std::max(1, kGlowLevels / std::min(half_w, half_h));
    const int dx = half_w < half_h ? 1 : half_w / half_h;
    const int dy = half_w < half_h ? half_h / half_w : 1;
    int left = 0, top = 0, right = width, bottom = height;
    for (int g = 0; g < kGlowLevels && left < right && top < bottom; g += step) {
        map.FillEllipse(left, top, right, bottom, MakeColour(g, g, g));
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    return map;
}
