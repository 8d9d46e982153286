#pragma once
// Running the application's menus: each is built on demand over the current screen, run
// modally and destroyed, and the code of the chosen item is returned for the caller to
// hand to the action handler (after the menu has closed, so a menu chosen from a menu is
// never opened on top of it).

#include "modes/calc_menu.h"
#include "modes/menu_table.h"

class ScreenContext;

// The screen a menu opens over: the innermost screen of the current one, or null when no
// screen is current.
TCalcObject* MenuParent(ScreenContext& application);

// Runs a menu made with MenuParent as parent: the current screen stays current (with no
// current screen the menu takes the keys itself while it runs). Returns the chosen code,
// 0 when cancelled or when the program is ending.
ActionCode RunMenu(ScreenContext& application, TCalcMenu& menu);

// A menu of the menu table, opened on its preselected item when its condition holds.
ActionCode RunTableMenu(ScreenContext& application, const MenuRow& row);

// The catalogue: every row of the function-text table with its code, titled
// "CATALOG (N COMMANDS)". remembered is the index selected when it last closed; it opens
// there when that index is in the list and is stored back whatever was chosen.
ActionCode RunCatalog(ScreenContext& application, int& remembered);
// Title and labels of the catalogue, in order (the labels are the texts the keys insert,
// without the spaces around word operators).
CalcString CatalogTitle();
CalcString CatalogLabel(int row);

// The units menus: the measure categories, then the units of the chosen one (with a way
// back to the categories). A chosen unit's symbol goes to the shared input line's cursor,
// after "_" unless the line already holds one.
void RunUnitsMenus(ScreenContext& application);
