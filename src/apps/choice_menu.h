#pragma once
// The menus the application screens open (the variable types, the measure categories, the
// base units): an LCD menu (TCalcMenu) over the current screen, run modally; the chosen
// item's code comes back to the screen instead of going to the action handler.

#include <vector>

#include "modes/calc_menu.h"
#include "skin/action_code.h"
#include "support/calc_string.h"

class ScreenContext;

using ChoiceItem = MenuItem;

// Runs the menu over the innermost screen open, with item selected highlighted (the first
// when it is outside the list). Returns the chosen item's code; 0 when cancelled or when
// the program is ending.
ActionCode RunChoiceMenu(ScreenContext& application, const CalcString& title,
                         const std::vector<ChoiceItem>& items, int selected);
