/*
 * Builds and runs the modal menus: menus from a table row, the function catalogue, and a units
 * picker with two levels. Each is a TCalcMenu opened over the innermost object of the current
 * screen and run through RunMenu. RunMenu sets the current screen again afterwards, invalidates
 * the application, and returns 0 once the application is quitting, so callers treat 0 like a
 * cancel. The units picker moves between its category and unit menus until it inserts the chosen
 * unit's symbol into the shared input line or stops.
 */
#include "modes/menu_runner.h"

#include <array>

#include "modes/function_text_table.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"
#include "units/unit_categories.h"

namespace {

// Item codes of the units menus.
constexpr ActionCode kBackToCategories = 1;
// Unit items start at 2, so 0 (cancelled) and 1 (back) stay separate; the unit at position i has
// code i + 2.
constexpr ActionCode kFirstUnit = 2;

// Decides only whether the row's preselected item is highlighted: WhenRpn compares the mode name
// with "RPN", and WhenDegrees checks the engine stack's angle mode.
bool Preselected(ScreenContext& application, MenuPreselect when) {
    switch (when) {
        case MenuPreselect::WhenRpn:
            return application.ModeName() == "RPN";
        case MenuPreselect::WhenDegrees:
            return application.Engine().stack.GetAngleMode() == AngleMode::Degrees;
        case MenuPreselect::None:
            break;
    }
    return false;
}

// The code of the unit chosen in one category: 0 cancelled, kBackToCategories, or
// kFirstUnit + the unit's position.
ActionCode RunUnitMenu(ScreenContext& application, const UnitCategory& category) {
    TCalcMenu menu(&application, MenuParent(application));
    // Example: a category named "length" gives the title "*** LENGTH ***".
    menu.SetTitle(CalcString("*** ") + CalcString(category.name).Upper() + " ***");
    menu.AddItem("BACK TO CATEGORIES...", kBackToCategories);
    const auto units = ConverterUnitsOf(category.id);
    for (std::size_t i = 0; i < units.size(); ++i) {
        menu.AddItem(CalcString(units[i].name).Upper() + " [" + units[i].unit + "]",
                     kFirstUnit + static_cast<ActionCode>(i));
    }
    return RunMenu(application, menu);
}

}  // namespace

TCalcObject* MenuParent(ScreenContext& application) {
    TCalcObject* current = application.CurrentScreen();
    // Null when there is no current screen, which is the case RunMenu handles by making the menu
    // current.
    return current ? current->Innermost() : nullptr;
}

ActionCode RunMenu(ScreenContext& application, TCalcMenu& menu) {
    TCalcObject* current = application.CurrentScreen();
    // Without a screen to open over, the menu itself receives the keys while it runs, and
    // the soft-key row it covered is put back by hand (it has no parent to give it to).
    std::array<CalcString, TCalcObject::kSoftKeyCount> labels;
    LcdDisplay& lcd = application.Display();
    if (!current) {
        for (int i = 1; i <= TCalcObject::kSoftKeyCount; ++i)
            labels[static_cast<std::size_t>(i - 1)] = lcd.SoftKeyLabel(i);
        application.SetCurrentScreen(&menu);
    }
    // RunModal blocks until an item is chosen, the menu is cancelled or the program ends.
    const ActionCode chosen = menu.RunModal();
    if (!current) {
        for (int i = 1; i <= TCalcObject::kSoftKeyCount; ++i)
            lcd.SetSoftKeyLabel(i, labels[static_cast<std::size_t>(i - 1)]);
    }
    // While quitting, the earlier screen is not restored; the screen pointer is cleared only if it
    // still points at this menu, which the caller destroys on return.
    if (!application.IsQuitting()) {
        application.SetCurrentScreen(current);
    } else if (application.CurrentScreen() == &menu) {
        application.SetCurrentScreen(nullptr);
    }
    application.Invalidate();
    // A choice made as the program ends still gives 0.
    return application.IsQuitting() ? 0 : chosen;
}

ActionCode RunTableMenu(ScreenContext& application, const MenuRow& row) {
    TCalcMenu menu(&application, MenuParent(application));
    menu.SetTitle(CalcString(row.title));
    for (const MenuItemRow& item : row.items)
        menu.AddItem(CalcString(item.label), item.code);
    // preselectItem is the index of the item to highlight, not its code.
    if (Preselected(application, row.preselect)) menu.SetSelection(row.preselectItem);
    return RunMenu(application, menu);
}

CalcString CatalogTitle() {
    return CalcString("CATALOG (") + CalcString::FromInteger(kFunctionTextCount) + " COMMANDS)";
}

// Trimmed drops the spaces around the word operators, so " AND " is listed as "AND"; a row out of
// range gives an empty label.
CalcString CatalogLabel(int row) {
    if (row < 0 || row >= kFunctionTextCount) return CalcString();
    return CalcString(kFunctionTextTable[row].text).Trimmed();
}

// Item codes are the table's action codes, so the result can be handled as if the key had been
// pressed. remembered is updated from the menu's selection even after a cancel, so the next
// opening starts on the row last highlighted.
ActionCode RunCatalog(ScreenContext& application, int& remembered) {
    TCalcMenu menu(&application, MenuParent(application));
    menu.SetTitle(CatalogTitle());
    for (int i = 0; i < kFunctionTextCount; ++i)
        menu.AddItem(CatalogLabel(i), kFunctionTextTable[i].code);
    if (remembered >= 0 && remembered < menu.ItemCount()) menu.SetSelection(remembered);
    const ActionCode chosen = RunMenu(application, menu);
    remembered = menu.Selected();
    return chosen;
}

void RunUnitsMenus(ScreenContext& application) {
    const auto categories = UnitCategories();
    while (!application.IsQuitting()) {
        TCalcMenu menu(&application, MenuParent(application));
        menu.SetTitle("*** MEASURE CATEGORIES ***");
        for (std::size_t i = 0; i < categories.size(); ++i) {
            // Categories are numbered from 1 in both label and code, for example "1.LENGTH", which
            // keeps 0 for cancel.
            const ActionCode position = static_cast<ActionCode>(i) + 1;
            menu.AddItem(
                CalcString::FromInteger(position) + "." + CalcString(categories[i].name).Upper(),
                position);
        }
        const ActionCode category = RunMenu(application, menu);
        if (category < 1 || category > static_cast<ActionCode>(categories.size())) return;
        const ActionCode unit =
            RunUnitMenu(application, categories[static_cast<std::size_t>(category - 1)]);
        // Back rebuilds and reopens the category menu on the next pass of the loop.
        if (unit == kBackToCategories) continue;
        if (unit < kFirstUnit) return;
        // The unit index is the code minus 2; a code past the end of the list ends the picker
        // without inserting.
        const auto units = ConverterUnitsOf(categories[static_cast<std::size_t>(category - 1)].id);
        const std::size_t index = static_cast<std::size_t>(unit - kFirstUnit);
        if (index >= units.size()) return;
        InputLine& line = application.SharedInputLine();
        // The unit symbol goes in at the cursor, with "_" inserted before it only when Find
        // returns 0 for "_" on the line.
        if (line.Text().Find("_") == 0) line.Insert("_");
        line.Insert(units[index].unit);
        application.Invalidate();
        return;
    }
}
