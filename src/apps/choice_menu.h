#pragma once
// The menus the application screens open (the variable types, the measure categories, the
// base units): a titled list of items over the current screen, run modally; the chosen
// item's code comes back to the screen instead of going to the action handler.
//
// The list below follows the LCD menu's rules (framed, inverted title, small-font rows, a
// scroll bar when the items do not fit, Up and Down wrapping, Enter or OK choosing, CANCL
// cancelling). When the application's menu class (TCalcMenu) is in the code base, this
// function builds one of those instead, and the screens keep calling it unchanged.

#include <vector>

#include "skin/action_code.h"
#include "support/calc_string.h"

class ScreenContext;

struct ChoiceItem {
    CalcString label;
    ActionCode code = 0;
};

// Runs the menu over the innermost screen open, with item selected highlighted (the first
// when it is outside the list). Returns the chosen item's code; 0 when cancelled or when
// the program is ending.
ActionCode RunChoiceMenu(ScreenContext& application, const CalcString& title,
                         const std::vector<ChoiceItem>& items, int selected);
