/*
 * Drives the unit converter screen. Soft keys and arrow keys reach HandleKey, which opens the
 * category menu, the base-unit menu or the value box. Each of these changes converter_ and then
 * calls Recompute, which rebuilds the converted rows at the application's precision and puts the
 * cursor back at the top. Draw lays out the title, category and value rows, and below them a
 * scrolling window of converted rows whose first row and highlight come from cursor_. Select hands
 * the highlighted row to the caller through the pick helpers and closes the screen, while
 * SaveState and LoadState keep the category, the base unit and the value.
 */
#include "apps/calc_unit_conv.h"

#include <cmath>
#include <vector>

#include "apps/app_codes.h"
#include "apps/choice_menu.h"
#include "apps/pick.h"
#include "apps/screen_rows.h"
#include "apps/value_box.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "numtext/number_text.h"
#include "persist/xml_child.h"
#include "skin/button_action_table.h"
#include "values/value_record_text.h"

namespace {

constexpr const char* kCategoryElement = "Category";
constexpr const char* kBaseUnitElement = "BaseUnit";
constexpr const char* kValueElement = "Value";
// Digits and the point; EEX types an exponent's "E", the sign keys change the sign.
constexpr int kValueMask = kInputDigits | kInputDot;
// Rows above the results: title, category, value.
constexpr int kHeaderRows = 3;

}  // namespace

TCalcUnitConv::TCalcUnitConv(ScreenContext* application) : TCalcWin(application, nullptr) {
    SetName("CalcUnitConv");
}

int TCalcUnitConv::ListRows() const {
    // Rows left for the result list once the title, category and value rows are taken, e.g. an
    // 8-row display gives 5; without a display, or with three rows or fewer, it still reports 1 so
    // that the draw loop and cursor movement have a window.
    const int rows = Display() ? Display()->RowCount() - kHeaderRows : 1;
    return rows > 0 ? rows : 1;
}

void TCalcUnitConv::Recompute() {
    // Precision 6 is used when no application is attached. The cursor is reset because the rows
    // have just been rebuilt and an old index could point past the new list.
    converter_.Recompute(Application() ? Application()->Precision() : 6);
    cursor_.Reset();
}

void TCalcUnitConv::Show() {
    // Soft key 4 stays empty; the pick key shows STCK or EXPR for the caller (SELECT otherwise,
    // without the glyph) and sends kCodeOk, which HandleKey treats like Enter.
    Open();
    Recompute();
    ClearSoftKeys();
    SetSoftKey(1, "CAT", kCodeConverterCategory);
    SetSoftKey(2, "VALUE", kCodeConverterValue);
    SetSoftKey(3, "UNIT", kCodeConverterUnit);
    SetSoftKey(5, "CLOSE", kCodeCancel);
    SetSoftKey(6, PickLabelFor(CallerContext(), "SELECT", false), kCodeOk);
    Invalidate();
}

void TCalcUnitConv::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    const int precision = Application() ? Application()->Precision() : 6;
    // Rows count from the bottom: the title sits on the highest row, category and value one and
    // two rows below, and the list starts at top - kHeaderRows going down with k, e.g. 8 rows:
    // title 7, category 6, value 5, list 4 down to 0.
    const int top = lcd->RowCount() - 1;
    DrawTitleRow(*lcd, "[UNIT CONVERTER]");
    lcd->TextAtCell(0, top - 1, CalcString("CAT. :") + converter_.CategoryName());
    const atom value(converter_.Value(), UnitConverter::FormatFor(converter_.Value(), precision));
    lcd->TextAtCell(0, top - 2,
                    "VALUE:" + value.Print(precision) + " " + converter_.BaseUnitText());
    const auto& rows = converter_.Rows();
    const int first_row = top - kHeaderRows;
    const int window = ListRows();
    for (int k = 0; k < window; ++k) {
        const int index = cursor_.first + k;
        // The window can be taller than the rows that remain; drawing stops at the list's end.
        if (index >= static_cast<int>(rows.size())) break;
        const UnitConverter::Row& row = rows[static_cast<std::size_t>(index)];
        lcd->TextAtCell(0, first_row - k, "= " + row.value.Print(precision) + " " + row.unit->unit);
    }
    // Arrow marks go in the last column of the window's top and bottom rows: up when rows were
    // scrolled past, down when rows remain after the window.
    DrawScrollMarks(*lcd, first_row, first_row - window + 1, cursor_.first > 0,
                    cursor_.first + window < static_cast<int>(rows.size()));
    // With no rows nothing is highlighted; otherwise the highlight follows cursor_.row within the
    // window.
    if (!rows.empty()) lcd->InvertRow(first_row - cursor_.row);
}

void TCalcUnitConv::HandleKey(ActionCode& code) {
    // A child box or menu gets the key first; if it consumed the key or is still open, the screen
    // does nothing more. Soft keys are then mapped to their codes.
    ForwardToChild(code);
    if (code == 0 || HasChild()) return;
    MapSoftKey(code);
    if (code == 0 || !Application()) return;
    switch (code) {
        case kCodeConverterCategory:
            ChooseCategory();
            break;
        case kCodeConverterValue:
            AskForValue();
            break;
        case kCodeConverterUnit:
            ChooseBaseUnit();
            break;
        case kCodeOk:
        case ActionCodeOf("btnEnter"):
            Select();
            break;
        case kCodeCancel:
            Close();
            break;
        case ActionCodeOf("btnUp"):
            cursor_.Up();
            break;
        case ActionCodeOf("btnDown"):
            cursor_.Down(static_cast<int>(converter_.Rows().size()), ListRows());
            break;
        default:
            // Unhandled keys leave code as it was and skip the redraw, so the key can still be
            // handled elsewhere.
            return;
    }
    // Clearing code marks the key as consumed.
    code = 0;
    Invalidate();
}

void TCalcUnitConv::ChooseCategory() {
    // Menu codes are the 1-based positions of the categories, so chosen - 1 indexes
    // UnitCategories() directly; selected stays -1 when no category matches the current one.
    std::vector<ChoiceItem> items;
    int selected = -1;
    for (const UnitCategory& category : UnitCategories()) {
        if (category.id == converter_.Category()) selected = static_cast<int>(items.size());
        items.push_back(ChoiceItem{category.name, static_cast<ActionCode>(items.size() + 1)});
    }
    const ActionCode chosen =
        RunChoiceMenu(*Application(), "*** MEASURE CATEGORIES ***", items, selected);
    // 0 (cancelled) or a code outside the list leaves the category unchanged.
    if (chosen <= 0 || chosen > static_cast<int>(UnitCategories().size())) return;
    converter_.SetCategory(UnitCategories()[static_cast<std::size_t>(chosen - 1)].id);
    Recompute();
}

void TCalcUnitConv::ChooseBaseUnit() {
    std::vector<ChoiceItem> items;
    for (const ConverterUnit& unit : converter_.Units())
        items.push_back(ChoiceItem{unit.name, static_cast<ActionCode>(items.size() + 1)});
    const ActionCode chosen =
        RunChoiceMenu(*Application(), "*** BASE UNIT ***", items, converter_.BaseUnit());
    if (chosen <= 0 || chosen > static_cast<int>(items.size())) return;
    converter_.SetBaseUnit(chosen - 1);
    Recompute();
}

void TCalcUnitConv::AskForValue() {
    const double value = converter_.Value();
    // Only a positive value is offered as the box's starting text; zero or a negative value opens
    // an empty box.
    const CalcString initial = value > 0.0 ? numtext::FormatNumber(value, -1) : CalcString();
    CalcString answer;
    // Anything but OK leaves the value as it was.
    if (AskValue(this, "Input Value", kValueMask, true, initial, answer) != kWinOk) return;
    converter_.SetValue(numtext::ReadReal(answer.view()));
    Recompute();
}

void TCalcUnitConv::Select() {
    const auto& rows = converter_.Rows();
    // The row is delivered only when the cursor is on an existing row; Close runs either way, so
    // selecting on an empty list just closes.
    const int index = cursor_.Index();
    if (index < static_cast<int>(rows.size())) {
        const UnitConverter::Row& row = rows[static_cast<std::size_t>(index)];
        const double value = row.value.ToDouble();
        // The stack receives a measure carrying the row's unit and the row's display format; the
        // input line receives the number text, an underscore and the unit name.
        const atom picked(measure(value, row.unit->unit), row.value.GetFormat());
        DeliverPick(*Application(), PickTargetOf(CallerContext()), picked,
                    PickedNumberText(value) + "_" + row.unit->unit);
    }
    Close();
}

void TCalcUnitConv::SaveState(xmlnode& element) const {
    // The base unit is saved as its text rather than its position, and LoadState looks it up by
    // that text.
    AppendChildElement(element, kCategoryElement, CalcString::FromInteger(converter_.Category()));
    AppendChildElement(element, kBaseUnitElement, converter_.BaseUnitText());
    AppendChildElement(element, kValueElement, RealRecordText(converter_.Value()));
}

void TCalcUnitConv::LoadState(const xmlnode& element) {
    // The category is set before the base unit text, which is looked up among that category's
    // units; a missing category or value element keeps the current one, and Recompute then
    // rebuilds the rows.
    converter_.SetCategory(element.ChildInteger(kCategoryElement, converter_.Category()));
    converter_.SetBaseUnitText(element.ChildText(kBaseUnitElement));
    converter_.SetValue(element.ChildReal(kValueElement, converter_.Value()));
    Recompute();
}
