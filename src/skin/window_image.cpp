/*
 * Reuses the window image's buffer when the sizes match and replaces it otherwise; the LCD is
 * copied last, so it lies over any pressed button.
 */
#include "skin/window_image.h"

#include "skin/pressed_look.h"

void ComposeWindowImage(Image& window, const Image& background, const SkinButton* pressed,
                        const LcdDisplay& lcd) {
    if (window.Width() != background.Width() || window.Height() != background.Height()) {
        window = background;
    } else {
        window.Paste(background, 0, 0);
    }
    if (pressed) DrawButtonPressed(window, background, *pressed);
    lcd.CopyToWindowImage(window);
}
