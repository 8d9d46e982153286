#pragma once
// The background picture of the default skin: the shaped body, the keypad plate, the LCD
// bezel, the maker's name and every key cap with its labels, drawn from the layout.

#include <string>

#include "lcd/image.h"
#include "skingen/layout.h"
#include "skingen/skin_fonts.h"

// Checks that every text the picture prints can be drawn with the fonts, and that the
// labels fit: a main label inside its key, the Mode 1 and Mode 2 labels side by side over
// it, an ALPHA letter in the gap beside it. False with a message naming the layout line.
bool CheckLegends(const Layout& layout, const SkinFonts& fonts, std::string& error);

Image PaintBackground(const Layout& layout, const SkinFonts& fonts);
