/*
 * Builds a TCalcMenu under MenuParent with the title and the items in order, highlights selected
 * and returns what RunMenu reports.
 */
#include "apps/choice_menu.h"

#include "modes/menu_runner.h"

ActionCode RunChoiceMenu(ScreenContext& application, const CalcString& title,
                         const std::vector<ChoiceItem>& items, int selected) {
    TCalcMenu menu(&application, MenuParent(application));
    menu.SetTitle(title);
    for (const ChoiceItem& item : items)
        menu.AddItem(item.label, item.code);
    menu.SetSelection(selected);
    return RunMenu(application, menu);
}
