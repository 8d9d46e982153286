#pragma once
// TCalcMenu: a framed, scrollable list of items (label and action code) with the title in
// inverse video, a vertical scroll bar when the items do not all fit, and the soft keys
// CANCL and OK. Up and Down move the highlight (wrapping at both ends), a key whose button
// carries a character highlights the first item starting with it, Enter or OK chooses.
// RunModal returns the chosen item's code, 0 when cancelled.
//
// The window sizes itself to its items: set the title first, then add the items.

#include <vector>

#include "modes/calc_win.h"
#include "modes/scroll_bar.h"

struct MenuItem {
    CalcString label;
    ActionCode code = 0;
};

class TCalcMenu : public TCalcWin {
public:
    // Title "*** MENU ***", shadow 2, OK and CANCL, inverted title, no items.
    TCalcMenu(ScreenContext* application, TCalcObject* parent);

    // Appends an item and resizes the window: every item when they fit in the text area,
    // else as many rows as fit less one; centred, LCD width - 20 wide.
    void AddItem(const CalcString& label, ActionCode code);
    // Highlights an item (ignored outside the list), scrolling it into view.
    virtual void SetSelection(int index);

    void Draw() override;
    // As TCalcWin, with the window sized to the title and items.
    void Show() override;
    // CANCL -> 0, Enter/OK -> the selected item's code (both close); Up, Down; a button's
    // character selects by first letter (not consumed when no item matches).
    void HandleKey(ActionCode& code) override;

    int ItemCount() const { return static_cast<int>(items_.size()); }
    const MenuItem& Item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int Selected() const { return selected_; }
    int FirstVisible() const { return firstVisible_; }
    int VisibleRows() const { return visibleRows_; }
    // Height of one item row (small-font height + 2).
    int RowHeight() const;
    // Top pixel of the first item row.
    int ListTop() const;
    const ScrollBar& Bar() const { return bar_; }

private:
    void Layout();
    // Moves the highlight by step (+1 or -1), wrapping, and keeps it in view.
    void Step(int step);
    // The character of the button that produces code, 0 when none.
    char ButtonCharacter(ActionCode code) const;
    void PlaceScrollBar();

    int firstVisible_ = 0;
    int selected_ = 0;
    int visibleRows_ = 0;
    std::vector<MenuItem> items_;
    ScrollBar bar_;
};
