#pragma once
// ShiftState: the keypad's modifier bits. A shift key sets one bit; the bit applies to
// exactly one following button and is then cleared.

#include <array>

#include "lcd/lcd_display.h"
#include "skin/action_code.h"
#include "skin/skin_button.h"
#include "support/calc_string.h"

using ShiftState = int;

inline constexpr ShiftState kShiftNone = 0;
inline constexpr ShiftState kShiftMode1 = 1;
inline constexpr ShiftState kShiftMode2 = 2;
inline constexpr ShiftState kShiftAlpha = 4;

// Turns a pressed button into the code to dispatch and updates the state:
// - a shift set: Mode 1 gives Action2, else Mode 2 gives Action3, else ALPHA gives the
//   code of the button's char (AlphaCharCode); the state returns to normal;
// - normal: an Action1 of btnMode1, btnMode2 or btnAlpha sets that shift and gives 0 (only
//   the indicators change); any other Action1 is the result.
ActionCode EvaluateButton(const SkinButton& button, ShiftState& state);

// One status field of the LCD and the text it shows for a shift state.
struct ShiftIndicator {
    StatusField field;
    CalcString text;
};

// The three indicator fields rewritten after every evaluation (and by the hot key): Mode1
// (glyphs 0x0E 0x0F or two spaces), Mode2 (glyphs 0x0C 0x0D or two spaces), Alpha ("ALPHA"
// or five spaces).
std::array<ShiftIndicator, 3> ShiftIndicators(ShiftState state);

// Writes the three indicator fields into the LCD's status row.
void ShowShiftIndicators(LcdDisplay& lcd, ShiftState state);

// EvaluateButton followed by ShowShiftIndicators: what a button press or key press does.
ActionCode EvaluateButton(const SkinButton& button, ShiftState& state, LcdDisplay& lcd);
