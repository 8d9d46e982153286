#pragma once
// The skin loader: reads a skin folder ("Skin.csk" and the bitmaps it names) into a Skin
// and sets up the LCD. Nothing is shown and the process is not ended here: the result
// carries the exit code and the error boxes, and the windowed program shows them and exits
// with that code.
//
// Exit codes and their last message (caption "Orvel Calculator Error!"):
//   5 "Error reading INI file [<folder>/Skin.csk]!"
//   4 "Error reading Background!"                  (no Background key in [Main])
//   1 "Error loading background bitmap [<path>]!"  (after "Cannot load bitmap from file
//                                                   <path>" with the caption "Error")
//   3 "Error creating LCD Display"                 (after the font loader's messages)
//   2 "No button sections!"
//
// A skin is outside input. The loader never trusts it: a file name that leaves the skin
// folder is refused with its own message before the error it causes; bounded counts and
// sizes, mended values (colours, keys, row sizes) and rectangles outside the background
// are reported in notes and the skin still loads.

#include <vector>

#include "lcd/image.h"
#include "lcd/lcd_display.h"
#include "skin/button_set.h"
#include "skin/window_region.h"
#include "support/calc_string.h"

inline constexpr const char* kSkinErrorCaption = "Orvel Calculator Error!";
inline constexpr const char* kSkinFileName = "Skin.csk";
// More buttons than any keypad has; the rest of a larger skin is ignored.
inline constexpr int kMaxSkinButtons = 1000;

enum SkinExitCode : int {
    kSkinLoaded = 0,
    kSkinBackgroundBitmapError = 1,
    kSkinNoButtonsError = 2,
    kSkinLcdError = 3,
    kSkinNoBackgroundError = 4,
    kSkinIniFileError = 5,
};

struct SkinMessage {
    CalcString caption;
    CalcString text;
};

struct SkinLoadResult {
    int exitCode = kSkinLoaded;
    // Error boxes, in the order they are to be shown (empty after a success).
    std::vector<SkinMessage> messages;
    // What the loader noticed and mended, and the reasons behind errors (for a log).
    std::vector<CalcString> notes;
    bool Ok() const { return exitCode == kSkinLoaded; }
};

struct Skin {
    CalcString folder;
    // The picture as loaded: the window's size, outline and the released look of buttons.
    Image background;
    std::vector<RegionRect> region;
    ButtonSet buttons;
    int Width() const { return background.Width(); }
    int Height() const { return background.Height(); }
};

// Loads the skin in folder into skin and sets up and creates lcd. On failure skin and lcd
// are left as they were.
SkinLoadResult LoadSkin(const CalcString& folder, Skin& skin, LcdDisplay& lcd);
