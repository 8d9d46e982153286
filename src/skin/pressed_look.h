#pragma once
// The looks of a pressed skin button, drawn into the window image. The released look is
// the background under the button's rectangle; every drawing clips to the window image.

#include "lcd/image.h"
#include "skin/skin_button.h"

// The background under the button copied back into the window image.
void DrawButtonReleased(Image& window, const Image& background, const SkinButton& button);

// By kind:
// - 0 (and any kind other than 1 and 2): the released picture shifted one pixel right and
//   down (its (width - 1) x (height - 1) top-left part copied to (left + 1, top + 1));
// - 1 sunken: the same shift, then a black line down the left column and along the top
//   row, and a white line along the bottom row (from left + 1) and up the right column
//   (from top + 1), so each edge pixel is drawn once;
// - 2 glow: the released picture plus the light map, per component, capped at 254.
void DrawButtonPressed(Image& window, const Image& background, const SkinButton& button);

// The light map of a glow button: filled concentric ellipses, grey level 0 at the edge
// rising by 60 / min(width / 2, height / 2) (at least 1) per ellipse, each box shrinking by
// 1 on its shorter half-axis and by the ratio of the halves on the longer one, until the
// level passes 59 or the box is empty. A button narrower or lower than 2 pixels gets an
// empty map (no glow).
Image ComputeLightMap(int width, int height);
