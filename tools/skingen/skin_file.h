#pragma once
// The description file "Skin.csk" of the default skin, made from the layout.

#include <string>

#include "skingen/layout.h"

// The whole file: [Main] with the background, [Display] with the fonts, colours and the
// LCD's rectangle, then one "Button N" section per layout row, in layout order.
std::string SkinDescription(const Layout& layout);

// A key value as the skin file writes it: decimal, at least two digits, because a single
// character stands for its own character code ("8" would be 56, not Backspace).
std::string SkinKeyText(int key);

// A readable name for a button: its normal action without the "btn" prefix.
std::string SkinButtonName(const LayoutButton& button);
