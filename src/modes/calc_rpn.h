#pragma once
// TCalcRPN: the RPN working mode. The LCD shows the calculation stack as numbered levels
// (level 1 at the bottom) with the entry line below them while something is typed. Enter
// pushes what is typed; operator and function keys push it and run their stack function
// (the RPN operation table); a browse state moves a cursor over the levels for SWAP, ECHO,
// DROP, COPY, 2TOP and STO.
//
// Beyond the classic keys: PASTE (on an empty entry line a value text is pushed, anything
// else is typed), COPY of the selected level, and Undo, which takes back the last change
// to the stack (up to kMaxUndoSteps of them).

#include <cstdint>
#include <cstdio>
#include <deque>
#include <span>
#include <vector>

#include "modes/calc_object.h"
#include "modes/undo_list.h"
#include "values/atom.h"

class AStack;
class InputLine;
class xmlnode;
class xmltree;

class TCalcRPN : public TCalcObject {
public:
    static constexpr int kEntryState = 0;
    static constexpr int kBrowseState = 1;

    explicit TCalcRPN(ScreenContext* application);

    // Entry state, its soft keys, "RPN" in the status row, mask 1023, repaint.
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    int State() const { return state_; }
    // The browse cursor, 0-based from the top of the stack.
    int SelectedLevel() const { return selected_; }
    // The deepest level shown on the bottom stack row while browsing (0 otherwise).
    int FirstShownLevel() const { return first_; }
    std::size_t UndoSteps() const { return undo_.Count(); }

    // The binary stack record ("STACK", the count, each value from the deepest level up);
    // a load puts the values on top of what the stack holds, and refuses a damaged record
    // whole.
    bool SaveBinary(std::vector<uint8_t>& out) const;
    bool LoadBinary(std::span<const uint8_t> bytes);
    // The state tree: an element "Stack" under parent with one "Atom" value record
    // (engine/value_element.h) per level, from the deepest up. Loading pushes the values
    // back in that order.
    void SaveState(xmlnode& parent) const override;
    void LoadState(const xmlnode& parent) override;

private:
    struct UndoStep {
        std::deque<atom> cells;
        CalcString entry;  // the entry line before the change
    };

    void HandleEntry(ActionCode& code);
    void HandleBrowse(ActionCode& code);
    void SetState(int state);
    // The entry line's text is a string, an expression, or holds "_" or a space: keys type.
    bool InTextMode() const;

    // Pushes a text: a constant's or variable's copy, a value read from it, or the text run
    // as a line of RPN input. On failure the stack is as before, the error box has been
    // shown, and false is returned.
    bool PushText(const CalcString& text);
    // Pushes the typed text, if any, and clears the line; false (the text kept on the line)
    // when the push fails.
    bool PushEntry();
    // Runs a stack-changing action; when the stack changed, the step can be undone.
    template <class Change>
    bool ChangeStack(Change change);
    bool Undo();
    void RunOperation(int32_t function);
    // False when the clipboard holds nothing to paste.
    bool Paste();
    // STO for a level; true when the name box was confirmed.
    bool Store(int level);
    void ShowError(const CalcString& text);
    // Scrolls the browse view so that the selected level is on the LCD.
    void KeepSelectionShown();
    int StackRows() const;
    CalcString LevelText(int level) const;

    InputLine& Line() const;

    AStack* stack_ = nullptr;
    int state_ = kEntryState;
    int selected_ = 0;
    int first_ = 0;
    UndoList<UndoStep> undo_;
};
