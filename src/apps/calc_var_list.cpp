/*
 * Runs the variables screen over the engine's variable list: Draw shows a scrolling window of
 * "name: value" lines, and HandleKey turns soft keys and arrows into adding, editing, deleting,
 * picking or moving cursor_. AddOrEdit asks in turn for the name (through TNameBox, which refuses
 * a leading digit), the type from a menu and the value as text, and checks the name against
 * variables and constants before writing to the list. The variable X is treated apart throughout:
 * it skips the name and type questions, must stay real, cannot be deleted, and is restored from
 * saved state without the name checks. SaveState and LoadState write and read one value record per
 * variable.
 */
#include "apps/calc_var_list.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "apps/choice_menu.h"
#include "apps/pick.h"
#include "apps/screen_rows.h"
#include "apps/variable_types.h"
#include "engine/assignment.h"
#include "engine/value_element.h"
#include "values/value_record_text.h"
#include "engine/variable_name.h"
#include "lists/variable_store.h"
#include "modes/input_box.h"
#include "modes/message_box.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "numtext/number_text.h"
#include "persist/xml_child.h"
#include "skin/button_action_table.h"

namespace {

constexpr const char* kErrorTitle = "*** ERROR ***";
constexpr const char* kVariableElement = "Variable";
// Letters, "Pi", "i", the symbols, and the digits (refused as the first character).
constexpr int kNameMask = 520 | kInputDigits;
// Digits of a value in the list.
constexpr int kListPrecision = 12;
// ListLine takes Sub(1, kShownNameLength) of the name and pads it to five characters with %-5s, so
// the values line up after the colon.
constexpr int kShownNameLength = 5;

// The name box: as an input box, but a digit cannot start the name.
class TNameBox : public TInputBox {
public:
    using TInputBox::TInputBox;
    void HandleKey(ActionCode& code) override {
        // Only a digit key with the cursor at position 0 is refused with a beep; every other key,
        // including digits later in the name, goes to the ordinary input box.
        const bool digit = code >= ActionCodeOf("btn0") && code <= ActionCodeOf("btn9");
        if (digit && Line().Cursor() == 0) {
            Beep();
            code = 0;
            return;
        }
        TInputBox::HandleKey(code);
    }
};

// Sets up box and runs it modally; answer is written with the box's text even when the box was
// cancelled, and the box's result code is returned.
int AskText(TInputBox& box, const CalcString& prompt, int mask, const CalcString& text,
            CalcString& answer) {
    box.SetPrompt(prompt);
    box.SetMask(mask);
    box.SetText(text);
    box.SetButtons(kButtonOk | kButtonCancel);
    const int result = box.RunModal();
    answer = box.GetText();
    return result;
}

CalcString ListLine(const atom& value) {
    const CalcString name = value.GetName().Sub(1, kShownNameLength);
    const CalcString text = value.Print(kListPrecision);
    // Room for the value text plus 16 characters, of which the five-character name column, ": "
    // and the terminator take eight; snprintf never writes past buffer.size().
    std::vector<char> buffer(static_cast<std::size_t>(text.Length() + 16));
    std::snprintf(buffer.data(), buffer.size(), "%-5s: %s", name.c_str(), text.c_str());
    return CalcString(buffer.data());
}

}  // namespace

TCalcVarList::TCalcVarList(ScreenContext* application) : TCalcObject(application, nullptr) {
    SetName("CalcVAR");
}

// Needs an application; Draw, HandleKey, SaveState and LoadState check Application() before
// reaching here.
ValueList& TCalcVarList::Variables() const {
    return Application()->Engine().variables;
}

int TCalcVarList::ListRows() const {
    // Every display row but the title's, never fewer than one, e.g. 8 rows give 7.
    const int rows = Display() ? Display()->RowCount() - 1 : 1;
    return rows > 0 ? rows : 1;
}

void TCalcVarList::Show() {
    Open();
    // The previous label is the fallback, so a caller other than RPN or the algebraic mode keeps
    // whatever label was shown last (SELECT at first); the pick glyph goes in front.
    pickLabel_ = PickLabelFor(CallerContext(), pickLabel_, true);
    cursor_.Reset();
    ClearSoftKeys();
    SetSoftKey(1, "ADD", ActionCodeOf("btnAdd"));
    SetSoftKey(3, "EDIT", ActionCodeOf("btnEdit"));
    SetSoftKey(4, "DEL", ActionCodeOf("btnDel"));
    SetSoftKey(5, "CANCL", kCodeCancel);
    SetSoftKey(6, pickLabel_, ActionCodeOf("btnEnter"));
    if (Application()) Application()->SetMenusAllowed(false);
    Invalidate();
}

void TCalcVarList::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd || !Application()) return;
    const ValueList& variables = Variables();
    // The list starts on the row just under the title, which is row RowCount() - 1, and runs down
    // one row per k.
    const int top = lcd->RowCount() - 2;
    DrawTitleRow(*lcd, "[VARIABLES]");
    const int rows = ListRows();
    for (int k = 0; k < rows; ++k) {
        const int index = cursor_.first + k;
        if (index >= variables.Count()) break;
        lcd->TextAtCell(0, top - k, ListLine(variables.At(index)));
    }
    DrawScrollMarks(*lcd, top, top - rows + 1, cursor_.first > 0,
                    cursor_.first + rows < variables.Count());
    lcd->InvertRow(top - cursor_.row);
}

void TCalcVarList::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    if (code == 0 || HasChild()) return;
    MapSoftKey(code);
    if (code == 0 || !Application()) return;
    switch (code) {
        case kCodeOk:
        case ActionCodeOf("btnEnter"):
            Pick();
            break;
        case ActionCodeOf("btnAdd"):
            AddOrEdit(false);
            break;
        case ActionCodeOf("btnEdit"):
            AddOrEdit(true);
            break;
        case ActionCodeOf("btnDel"):
            Delete();
            break;
        case kCodeCancel:
            Close();
            break;
        case ActionCodeOf("btnUp"):
            cursor_.Up();
            break;
        case ActionCodeOf("btnDown"):
            cursor_.Down(Variables().Count(), ListRows());
            break;
        // Other keys stay unhandled and reach the caller with code unchanged.
        default:
            return;
    }
    code = 0;
    Invalidate();
}

void TCalcVarList::Pick() {
    // Only a value of known kind is delivered, and the input line receives the variable's name
    // rather than its value; the screen closes whether or not anything was delivered.
    const atom chosen = Variables().At(cursor_.Index());
    if (chosen.GetKind() != atom::UNKNOWN) {
        DeliverPick(*Application(), PickTargetOf(CallerContext()), chosen, chosen.GetName());
    }
    Close();
}

void TCalcVarList::Error(const CalcString& message) {
    ShowMessage(Application(), message, kErrorTitle);
}

void TCalcVarList::AddOrEdit(bool edit) {
    ValueList& variables = Variables();
    const ValueList& constants = Application()->Engine().constants;
    const int index = cursor_.Index();
    // Editing needs an existing entry under the cursor; adding works on an empty list too.
    if (edit && index >= variables.Count()) return;
    const atom current = edit ? variables.At(index) : atom();
    CalcString name = edit ? current.GetName() : CalcString();
    // X is recognised by its name; when it is edited, the name and type questions below are
    // skipped and kind stays DOUBLE.
    const bool editing_x = edit && IsVariableX(name);

    if (!editing_x) {
        TNameBox box(Application(), this);
        const int result = AskText(box, "Variable Name", kNameMask, name, name);
        // The clash search skips the edited entry's own index, so keeping a variable's name is no
        // clash; adding passes -1 so that every entry counts. After that the name must also follow
        // the variable-name rule.
        NameClash clash = FindTakenName(name, variables, constants, edit ? index : -1);
        if (clash != NameClash::None) return Error(NameClashMessage(clash, name));
        if (result != kWinOk) return;
        clash = CheckNameRule(name);
        if (clash != NameClash::None) return Error(NameClashMessage(clash, name));
    }

    int32_t kind = atom::DOUBLE;
    if (!editing_x) {
        std::vector<ChoiceItem> items;
        int preselected = -1;
        for (const VariableType& type : VariableTypes()) {
            if (edit && type.kind == current.GetKind())
                preselected = static_cast<int>(items.size());
            items.push_back(ChoiceItem{type.label, type.kind});
        }
        kind = RunChoiceMenu(*Application(), "*** SELECT TYPE ***", items, preselected);
        // The menu returns the chosen type's kind as its code; 0 means cancelled and ends with
        // nothing changed.
        if (kind == 0) return;
    }

    // The value offered for editing reads back exactly, so that OK keeps every digit.
    const CalcString initial =
        edit && kind == current.GetKind() ? ValueRecordText(current) : CalcString();
    // For a new variable, or when the type was changed, initial is empty and the value box starts
    // blank.
    TInputBox box(Application(), this);
    CalcString text;
    // Cancel or an empty text ends without writing anything.
    if (AskText(box, "Variable's Value", kInputEverything, initial, text) != kWinOk ||
        text.IsEmpty()) {
        return;
    }
    // An edit that changed neither the type nor the text keeps the value as it was (its
    // display format too).
    atom value = edit && text == initial && !initial.IsEmpty() ? atom(current)
                                                               : VariableValueFromText(text, kind);
    // X must hold a real value: a double keeps its own format, and any other real kind is stored
    // as a double in decimal format.
    if (editing_x) {
        if (!value.IsReal()) return Error(kXMustBeRealMessage);
        const uint8_t format = value.IsDouble() ? value.GetFormat() : uint8_t{atom::FORMAT_DEC};
        value = atom(value.ToDouble(), format);
    }
    if (edit) {
        // Replace writes at the same index, so an edited entry keeps its place in the list and
        // takes the possibly new name.
        variables.Replace(index, value, name.c_str());
    } else {
        variables.Add(value, name.c_str());
    }
}

void TCalcVarList::Delete() {
    ValueList& variables = Variables();
    const int index = cursor_.Index();
    if (index >= variables.Count()) return;
    const CalcString name = variables.At(index).GetName();
    // X is refused before any confirmation is asked.
    if (IsVariableX(name)) return Error("You cannot remove variable 'X'!");
    const CalcString question = "Do you want to delete variable '" + name + "'?";
    if (AskConfirm(Application(), question, "*** CONFIRMATION ***") != kWinYes) return;
    variables.Remove(index);
    // The cursor moves to the previous entry, e.g. deleting entry 3 of 5 selects entry 2, and
    // Clamp then pulls it inside the shortened list if needed.
    cursor_.Up();
    cursor_.Clamp(variables.Count());
}

void TCalcVarList::SaveState(xmlnode& element) const {
    if (!Application()) return;
    const ValueList& variables = Variables();
    for (int i = 0; i < variables.Count(); ++i) {
        // A record whose element could not be created is skipped; each record written carries
        // name, type and format attributes in that order.
        xmlnode* record = AppendChildElement(element, kVariableElement);
        if (record) WriteValueRecord(*record, variables.At(i), ValueAttributeOrder::NameTypeFormat);
    }
}

void TCalcVarList::LoadState(const xmlnode& element) {
    if (!Application()) return;
    ValueList& variables = Variables();
    const ValueList& constants = Application()->Engine().constants;
    for (const xmlnode* record = element.FirstChildElement(); record;
         record = element.NextChild(record)) {
        // Other elements under element are ignored.
        if (record->Name() != kVariableElement) continue;
        const CalcString name = record->AttributeValue("name");
        // X's record is read here as a real: exponent or decimal text, a non-finite result stored
        // as 0, exponent format only when the format attribute says so. It replaces the existing X
        // or adds one, without the name checks.
        if (name == kVariableX) {
            const std::string_view text = record->Text().view();
            const bool exponent =
                record->AttributeValue("format").Trimmed().ToInteger() == atom::FORMAT_EXP;
            const int x = variables.Find(name);
            const double real = numtext::IsExponentText(text) ? numtext::ReadExponent(text)
                                                              : numtext::ReadDecimal(text);
            const atom x_value(std::isfinite(real) ? real : 0.0,
                               exponent ? atom::FORMAT_EXP : atom::FORMAT_DEC);
            if (x >= 0) {
                variables.Replace(x, x_value, kVariableX);
            } else {
                variables.Add(x_value, kVariableX);
            }
            continue;
        }
        // Any other name already taken, by a constant or a variable loaded earlier, or breaking
        // the rule, is skipped, so with duplicate records the first one wins.
        if (FindTakenName(name, variables, constants, -1) != NameClash::None ||
            CheckNameRule(name) != NameClash::None) {
            continue;
        }
        // An empty record is no value (a hostile or damaged file), and is skipped.
        atom value = ReadValueRecord(*record);
        if (!value.IsNull()) variables.Add(std::move(value), name.c_str());
    }
}
