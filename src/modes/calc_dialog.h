#pragma once
// TCalcDialog: a full-screen form of components (labels, text and number fields, check
// boxes, choice boxes) under an inverted title. Up and Down move the focus between the
// focusable components (wrapping); the focused component gets the keys first. RunModal
// gives kDialogOk (OK) or kDialogCancel (CANCL, or the program ending).
//
// While the dialog is open the shared input line is kept aside (cleared); it gets its text
// back when the dialog is destroyed.

#include <memory>
#include <utility>
#include <vector>

#include "modes/calc_object.h"
#include "modes/dialog_components.h"

inline constexpr int kDialogCancel = 0;
inline constexpr int kDialogOk = 1;

class TCalcDialog : public TCalcObject {
public:
    TCalcDialog(ScreenContext* application, TCalcObject* parent, const CalcString& title);
    ~TCalcDialog() override;

    // Appends a component (focus order = insertion order) and returns it.
    TCalcComponent* AddComponent(std::unique_ptr<TCalcComponent> component);
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto component = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component));
        return raw;
    }

    // Becomes the parent's child, sets F1 "EDIT", F2 "SELCT", F5 "CANCL", F6 "OK", then
    // focuses the first focusable component.
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;
    // Forwards to the focused component.
    void TypeChar(char c);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TCalcComponent* Component(int index) const;
    // Index of the focused component, -1 when none.
    int Focused() const { return focused_; }
    // Focuses a component (when it is focusable); the focused one loses the focus first.
    void FocusComponent(int index);
    const CalcString& Title() const { return title_; }
    // The client area: below the status row, above the soft keys, the LCD's full width.
    int ClientLeft() const { return clientLeft_; }
    int ClientTop() const { return clientTop_; }

private:
    // The next focusable component from the focused one in steps of +1 or -1, wrapping;
    // visits each position at most once.
    void MoveFocus(int step);

    std::vector<std::unique_ptr<TCalcComponent>> components_;
    int focused_ = -1;
    CalcString title_;
    CalcString savedLine_;
    int clientLeft_ = 0;
    int clientTop_ = 0;
    int clientRight_ = 0;
    int clientBottom_ = 0;
};
