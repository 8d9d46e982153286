#pragma once
// The components of a TCalcDialog: labels, text fields, number fields, check boxes and
// choice boxes. A component belongs to one dialog and dies with it. Positions are given
// relative to the dialog's client origin (below the status row) and kept absolute.
//
// Focus: the dialog focuses one focusable component at a time; Focus replaces the dialog's
// soft keys with the component's own, and the component then receives the codes first.

#include <vector>

#include "lcd/lcd_display.h"
#include "skin/action_code.h"
#include "support/calc_string.h"

class TCalcDialog;

class TCalcComponent {
public:
    TCalcComponent(TCalcDialog* dialog, const CalcString& name);
    virtual ~TCalcComponent() = default;

    TCalcComponent(const TCalcComponent&) = delete;
    TCalcComponent& operator=(const TCalcComponent&) = delete;

    // Relative to the dialog's client origin.
    virtual void SetRect(int x, int y, int width, int height);
    virtual void Draw() = 0;
    // Sets code to 0 when consumed.
    virtual void HandleKey(ActionCode& code) = 0;
    // Takes the focus: clears the dialog's soft keys (subclasses then set their own).
    virtual void Focus();
    // A character typed at the keyboard (nothing by default).
    virtual void TypeChar(char c);

    void Unfocus() { focused_ = false; }
    bool IsFocused() const { return focused_; }
    bool IsFocusable() const { return focusable_; }
    const CalcString& Name() const { return name_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }

protected:
    void SetFocusable(bool focusable) { focusable_ = focusable; }
    LcdDisplay* Display() const { return display_; }
    TCalcDialog* Dialog() const { return dialog_; }

private:
    LcdDisplay* display_ = nullptr;
    TCalcDialog* dialog_ = nullptr;
    CalcString name_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    bool focused_ = false;
    bool focusable_ = true;
};

// A small-font text; never focused.
class TCalcLabel : public TCalcComponent {
public:
    TCalcLabel(TCalcDialog* dialog, const CalcString& text);
    void Draw() override;
    void HandleKey(ActionCode& code) override;
    const CalcString& Text() const { return text_; }

private:
    CalcString text_;
};

// A text value; EDIT opens an input box "INPUT" on it (every key accepted).
class TCalcEdit : public TCalcComponent {
public:
    TCalcEdit(TCalcDialog* dialog, const CalcString& name, const CalcString& value);
    void Draw() override;
    // btnEdit: the input box; OK or Enter takes its text, CANCL keeps the old value.
    void HandleKey(ActionCode& code) override;
    // F1 "EDIT", F5 "CANCL", F6 "OK".
    void Focus() override;
    // Inserts the character at the shared input line's cursor.
    void TypeChar(char c) override;
    const CalcString& Value() const { return value_; }
    void SetValue(const CalcString& value) { value_ = value; }

protected:
    // Title and accepted-input mask of the box EDIT opens.
    virtual const char* BoxTitle() const;
    virtual int BoxMask() const;

private:
    CalcString value_;
};

// A number value: the box is "INPUT VALUE..." and takes digits and "." only.
class TCalcNumEdit : public TCalcEdit {
public:
    using TCalcEdit::TCalcEdit;
    // A typed character only beeps.
    void TypeChar(char c) override;

protected:
    const char* BoxTitle() const override;
    int BoxMask() const override;
};

// A check box: glyph 26 (clear) or 27 (checked), then the label; CHECK toggles it.
class TCalcCheckBox : public TCalcComponent {
public:
    TCalcCheckBox(TCalcDialog* dialog, const CalcString& label, bool checked);
    void Draw() override;
    void HandleKey(ActionCode& code) override;
    // F2 "CHECK", F5 "CANCL", F6 "OK".
    void Focus() override;
    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }

private:
    CalcString label_;
    bool checked_ = false;
};

// One choice of a list; Left and Right step through it.
class TCalcComboBox : public TCalcComponent {
public:
    TCalcComboBox(TCalcDialog* dialog, const CalcString& name, std::vector<CalcString> choices,
                  int selected);
    // The selected choice, or its index in decimal when out of range.
    void Draw() override;
    // Left and Right: the previous or next choice (consumed even at the ends); SELECT: the
    // choices in a menu "Make a choice...", opened on the current one.
    void HandleKey(ActionCode& code) override;
    // F2 "SELECT", F5 "CANCL", F6 "OK".
    void Focus() override;
    int Selected() const { return selected_; }
    void SetSelected(int selected) { selected_ = selected; }
    const std::vector<CalcString>& Choices() const { return choices_; }

private:
    std::vector<CalcString> choices_;
    int selected_ = -1;
};
