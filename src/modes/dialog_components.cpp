/*
 * Provides the fields that sit inside a dialog. TCalcComponent stores a rectangle offset into the
 * dialog's client area and a focus flag; its Focus clears the dialog's soft keys, and each field's
 * Focus calls it first and then sets its own keys. Labels draw small text and cannot take focus;
 * edit fields open a modal input box on EDIT; number fields narrow the input mask and beep at
 * typed keys; check boxes toggle on CHECK; combo boxes step with Left and Right or pick from a
 * modal menu. A focused field is marked by an inverted band over its text.
 */
#include "modes/dialog_components.h"

#include <algorithm>

#include "modes/calc_dialog.h"
#include "modes/calc_menu.h"
#include "modes/input_box.h"
#include "modes/input_line.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"

namespace {

constexpr char kCheckClearGlyph = 26;
constexpr char kCheckSetGlyph = 27;

// Inverts the band of a focused field: one pixel above the text down to one below.
void InvertBand(LcdDisplay& lcd, int x, int y, int characters) {
    const LcdFont& font = lcd.Font(LcdFontId::Normal);
    // The band is the character count times the normal cell width; for example, 5 characters in a
    // 6-pixel cell invert 30 pixels.
    lcd.InvertArea(LcdRect{x, y - 1, x + characters * font.CellWidth(), y + font.CellHeight()});
}

}  // namespace

TCalcComponent::TCalcComponent(TCalcDialog* dialog, const CalcString& name)
    : display_(dialog ? dialog->Display() : nullptr), dialog_(dialog), name_(name) {}

void TCalcComponent::SetRect(int x, int y, int width, int height) {
    // Field coordinates are relative to the dialog's client area; right_ and bottom_ lie one pixel
    // past the field.
    x_ = x + (dialog_ ? dialog_->ClientLeft() : 0);
    y_ = y + (dialog_ ? dialog_->ClientTop() : 0);
    width_ = width;
    height_ = height;
    right_ = x_ + width;
    bottom_ = y_ + height;
}

void TCalcComponent::Focus() {
    focused_ = true;
    // Starting from an empty soft-key row lets each field's own Focus show only its keys.
    if (dialog_) dialog_->ClearSoftKeys();
}

void TCalcComponent::TypeChar(char /*c*/) {}

// --- TCalcLabel ---

TCalcLabel::TCalcLabel(TCalcDialog* dialog, const CalcString& text)
    : TCalcComponent(dialog, "Label"), text_(text) {
    SetFocusable(false);
}

void TCalcLabel::Draw() {
    if (Display()) Display()->TextAtPixel(X(), Y(), text_, LcdFontId::Small);
}

void TCalcLabel::HandleKey(ActionCode& /*code*/) {}

// --- TCalcEdit ---

TCalcEdit::TCalcEdit(TCalcDialog* dialog, const CalcString& name, const CalcString& value)
    : TCalcComponent(dialog, name), value_(value) {}

void TCalcEdit::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    // The field's rectangle is filled before the value is drawn, so a shorter new value leaves no
    // trace of the old one.
    lcd->FillArea(LcdRect{X(), Y(), Right() - 1, Bottom() - 1});
    lcd->TextAtPixel(X(), Y(), value_);
    if (IsFocused()) InvertBand(*lcd, X(), Y(), value_.Length());
}

const char* TCalcEdit::BoxTitle() const {
    return "INPUT";
}

int TCalcEdit::BoxMask() const {
    return kInputEverything;
}

void TCalcEdit::HandleKey(ActionCode& code) {
    // Only btnEdit is handled; every other code is passed on unchanged.
    if (code != ActionCodeOf("btnEdit") || !Dialog()) return;
    TInputBox box(Dialog()->Application(), Dialog());
    box.SetPrompt(BoxTitle());
    box.SetMask(BoxMask());
    box.SetText(value_);
    box.SetButtons(kButtonOk | kButtonCancel);
    // The value changes only on OK; cancelling keeps the old value, and the code is consumed
    // either way.
    if (box.RunModal() == kWinOk) value_ = box.GetText();
    code = 0;
}

void TCalcEdit::Focus() {
    TCalcComponent::Focus();
    if (!Dialog()) return;
    Dialog()->SetSoftKey(1, "EDIT", ActionCodeOf("btnEdit"));
    Dialog()->SetSoftKey(5, "CANCL", kCodeCancel);
    Dialog()->SetSoftKey(6, "OK", kCodeOk);
}

void TCalcEdit::TypeChar(char c) {
    if (!Dialog() || !Dialog()->Application()) return;
    // A typed character goes into the application's shared input line, not into value_.
    Dialog()->Application()->SharedInputLine().Insert(std::string_view(&c, 1));
}

// --- TCalcNumEdit ---

const char* TCalcNumEdit::BoxTitle() const {
    return "INPUT VALUE...";
}

int TCalcNumEdit::BoxMask() const {
    return kInputDigits | kInputDot;
}

void TCalcNumEdit::TypeChar(char /*c*/) {
    // A number field takes no typed characters; each one beeps instead.
    if (Dialog()) Dialog()->Beep();
}

// --- TCalcCheckBox ---

TCalcCheckBox::TCalcCheckBox(TCalcDialog* dialog, const CalcString& label, bool checked)
    : TCalcComponent(dialog, label), label_(label), checked_(checked) {}

void TCalcCheckBox::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    // The box's state is shown as a leading glyph before the label.
    const CalcString text = CalcString(checked_ ? kCheckSetGlyph : kCheckClearGlyph) + label_;
    lcd->TextAtPixel(X(), Y(), text);
    // The focused box is shown like a focused field, so the user sees where CHECK acts.
    if (IsFocused()) InvertBand(*lcd, X(), Y(), text.Length());
}

void TCalcCheckBox::HandleKey(ActionCode& code) {
    // Only kCodeSelect, the CHECK soft key's code, toggles the box; the key is consumed.
    if (code != kCodeSelect) return;
    checked_ = !checked_;
    code = 0;
}

void TCalcCheckBox::Focus() {
    TCalcComponent::Focus();
    if (!Dialog()) return;
    Dialog()->SetSoftKey(2, "CHECK", kCodeSelect);
    Dialog()->SetSoftKey(5, "CANCL", kCodeCancel);
    Dialog()->SetSoftKey(6, "OK", kCodeOk);
}

// --- TCalcComboBox ---

TCalcComboBox::TCalcComboBox(TCalcDialog* dialog, const CalcString& name,
                             std::vector<CalcString> choices, int selected)
    : TCalcComponent(dialog, name), choices_(std::move(choices)), selected_(selected) {}

void TCalcComboBox::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    // A selection outside the choices is shown as its number instead of a choice text.
    const bool in_range = selected_ >= 0 && selected_ < static_cast<int>(choices_.size());
    const CalcString text = in_range ? choices_[static_cast<std::size_t>(selected_)]
                                     : CalcString::FromInteger(selected_);
    lcd->TextAtPixel(X(), Y(), text);
    if (!IsFocused()) return;
    // The band is as wide as the widest choice, so its size stays the same as the selection
    // changes.
    int widest = text.Length();
    for (const CalcString& choice : choices_)
        widest = std::max(widest, choice.Length());
    InvertBand(*lcd, X(), Y(), widest);
}

void TCalcComboBox::HandleKey(ActionCode& code) {
    if (code == ActionCodeOf("btnLeft")) {
        // Left and Right stop at the first and last choice and do not wrap around.
        if (selected_ > 0) --selected_;
        code = 0;
    } else if (code == ActionCodeOf("btnRight")) {
        if (selected_ + 1 < static_cast<int>(choices_.size())) ++selected_;
        code = 0;
    } else if (code == kCodeSelect && Dialog()) {
        // The choices as a menu over the dialog, item n + 1 for choice n.
        TCalcMenu menu(Dialog()->Application(), Dialog());
        menu.SetTitle("Make a choice...");
        for (std::size_t i = 0; i < choices_.size(); ++i)
            menu.AddItem(choices_[i], static_cast<ActionCode>(i) + 1);
        menu.SetSelection(selected_);
        const int chosen = menu.RunModal();
        // Any result outside 1 to the number of choices, such as 0 when the menu closes without a
        // pick, leaves the selection unchanged.
        if (chosen > 0 && chosen <= static_cast<int>(choices_.size())) selected_ = chosen - 1;
        code = 0;
    }
}

void TCalcComboBox::Focus() {
    TCalcComponent::Focus();
    if (!Dialog()) return;
    Dialog()->SetSoftKey(2, "SELECT", kCodeSelect);
    Dialog()->SetSoftKey(5, "CANCL", kCodeCancel);
    Dialog()->SetSoftKey(6, "OK", kCodeOk);
}
