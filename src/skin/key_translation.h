#pragma once
// Keyboard path: keys reach the core as Windows virtual-key codes. The main keyboard's
// digits, minus, full stop and slash are folded onto their numeric-pad codes so that one
// skin Key value serves both.

#include "skin/action_code.h"
#include "skin/button_set.h"
#include "skin/shift_state.h"

// "0"-"9" (48-57) become 96-105; 189 (minus) 109; 190 (full stop) 110; 191 (slash) 111.
// Other codes stay.
int TranslateVirtualKey(int vk);

// The button a key press presses: the first whose key equals the translated code, or
// nullptr (then nothing happens). The caller draws it pressed, repaints, waits 30 ms,
// evaluates it (EvaluateButton), draws it released and dispatches the code.
const SkinButton* ButtonForKey(const ButtonSet& buttons, int vk);
