#pragma once
// Small drawing helpers for the skin's pixel art: colour mixing and rounded rectangles,
// all in integer arithmetic so that the generated pictures are the same on every machine.

#include "lcd/image.h"

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }   // excluded
    int Bottom() const { return top + height; }  // excluded
    Box Inset(int dx, int dy) const {
        return {left + dx, top + dy, width - 2 * dx, height - 2 * dy};
    }
};

// a and b mixed, weight (0..256) parts of b in 256.
Colour Mix(Colour a, Colour b, int weight);
inline Colour Lighter(Colour c, int weight) {
    return Mix(c, kWhite, weight);
}
inline Colour Darker(Colour c, int weight) {
    return Mix(c, kBlack, weight);
}

// Whether the pixel (x, y) lies in the box with corners rounded to radius (pixel centres
// tested against the corner circles).
bool InsideRounded(const Box& box, int radius, int x, int y);

void FillRounded(Image& image, const Box& box, int radius, Colour colour);
// Top row in top, bottom row in bottom, rows between mixed evenly.
void FillRoundedVertical(Image& image, const Box& box, int radius, Colour top, Colour bottom);
// Darkens what is already there by weight (0..256) within the shape: shadows.
void ShadeRounded(Image& image, const Box& box, int radius, int weight);
