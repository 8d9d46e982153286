#pragma once
// Readers of the typed values in "Skin.csk". Each returns false when it had to mend the
// text (the caller reports that) and always leaves a usable value.

#include "lcd/image.h"
#include "support/calc_string.h"

// A colour "red,green,blue", read like "%d,%d,%d": spaces may precede each number, the
// commas follow the numbers directly, anything after the third number is ignored. With
// fewer than three numbers the colour is def; components outside 0..255 are clamped.
bool ParseSkinColour(const CalcString& text, Colour def, Colour& colour);

// A keyboard key: empty gives 0; one character gives its code (so "A" is 65 and "7" is
// 55); a text of decimal digits gives that virtual-key code; any other text the code of
// its first character. Digits above 255 name no key and give -1, which no key press
// matches.
bool ParseSkinKey(const CalcString& text, int& key);
