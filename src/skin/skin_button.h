#pragma once
// SkinButton: one key of the skin's keypad, read from a "Button N" section.
//
// The released look is not copied per button: the skin keeps the pristine background
// picture, and drawing a button released copies the background under its rectangle back
// into the window image. That is the same picture a per-button copy taken at load would
// hold, without one allocation per button.

#include <cstdint>

#include "lcd/image.h"
#include "skin/action_code.h"
#include "support/calc_string.h"

enum SkinButtonKind : int32_t {
    kButtonShift = 0,   // pressed: the picture moves one pixel right and down
    kButtonSunken = 1,  // pressed: shifted, with a dark top-left and a light bottom-right edge
    kButtonGlow = 2,    // pressed: the picture brightens through the light map
};

struct SkinButton {
    // Kind 2 only: width x height grey levels added to the picture when pressed (empty when
    // the button gets no glow).
    Image lightMap;
    CalcString Name;  // informational
    // Rectangle in window pixels, as the skin gives it (one off the picture is still a
    // keyboard key; drawing clips).
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 30;
    int32_t height = 20;
    int32_t key = 0;          // Windows virtual-key code
    unsigned char chr = '?';  // letter typed in ALPHA mode
    int32_t kind = kButtonShift;
    // Action1 (normal), Action2 (after Mode 1), Action3 (after Mode 2); the fourth is
    // always 0 and is kept only so a skin can be searched by the same four slots.
    ActionCode action[4] = {0, 0, 0, 0};
};
