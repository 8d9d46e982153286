#pragma once
// Composition of the whole window picture: the background, the button held down (if any)
// in its pressed look, and the LCD at its place.

#include "lcd/image.h"
#include "lcd/lcd_display.h"
#include "skin/skin_button.h"

// Makes window the size of background and composes into it. pressed may be null.
void ComposeWindowImage(Image& window, const Image& background, const SkinButton* pressed,
                        const LcdDisplay& lcd);
