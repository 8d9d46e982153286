#pragma once
// TCalcUnitConv: the unit converter screen. Under "[UNIT CONVERTER]" it shows the
// category ("CAT. :"), the value in the base unit ("VALUE:") and one row per other unit of
// the category with the value converted into it. CAT and UNIT choose the category and the
// base unit from menus, VALUE asks for the value; the pick key pushes the chosen row as a
// measure when the screen replaced RPN, or inserts it ("value_unit") at the input line's
// cursor when it replaced the algebraic mode. The application runs it in place of the
// working mode; its category, base unit and value persist.

#include "apps/list_cursor.h"
#include "apps/unit_converter.h"
#include "modes/calc_win.h"

class xmlnode;

class TCalcUnitConv : public TCalcWin {
public:
    explicit TCalcUnitConv(ScreenContext* application);

    // Reopens, recomputes the rows at the application's precision and sets the soft keys
    // (CAT, VALUE, UNIT, CLOSE, the pick key).
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    // The saved state under element (the "UnitConverter" element): "Category" (the
    // category id), "BaseUnit" (the base unit's text), "Value" (decimal text).
    void SaveState(xmlnode& element) const override;
    // Reads them back (an unknown category selects the first, an unknown base unit the
    // category's first unit, a missing value keeps the current one) and recomputes.
    void LoadState(const xmlnode& element) override;

    const UnitConverter& Converter() const { return converter_; }
    UnitConverter& Converter() { return converter_; }
    const ListCursor& Cursor() const { return cursor_; }

private:
    int ListRows() const;
    void Recompute();
    void ChooseCategory();
    void ChooseBaseUnit();
    void AskForValue();
    void Select();

    UnitConverter converter_;
    ListCursor cursor_;
};
