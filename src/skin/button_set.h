#pragma once
// ButtonSet: the skin's buttons in section order (Button 1, Button 2, ...). Every query
// returns the first match in that order, so overlapping buttons resolve to the earlier one.

#include <memory>
#include <vector>

#include "skin/skin_button.h"

class ButtonSet {
public:
    void Add(SkinButton button);
    int Count() const { return static_cast<int>(buttons_.size()); }
    // Button at a 0-based index; index must lie in 0 .. Count() - 1.
    const SkinButton& At(int index) const { return *buttons_[index]; }

    // The first button with left <= x <= left + width and top <= y <= top + height (both
    // edges inclusive), or nullptr.
    const SkinButton* HitTest(int x, int y) const;
    // The first button whose key equals the virtual-key code, or nullptr.
    const SkinButton* ByKey(int key) const;
    // The first button one of whose actions equals the code, or nullptr. Code 0 means "no
    // action" and finds nothing (every button has an unused fourth slot of 0).
    const SkinButton* ByAction(ActionCode code) const;

private:
    // Pointers so that buttons keep their addresses while the set grows.
    std::vector<std::unique_ptr<SkinButton>> buttons_;
};
