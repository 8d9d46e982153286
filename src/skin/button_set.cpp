/*
 * Keeps each skin button in its own allocation and answers position, key and action queries by
 * scanning in insertion order, returning the first match.
 */
#include "skin/button_set.h"

#include <cstdint>

void ButtonSet::Add(SkinButton button) {
    buttons_.push_back(std::make_unique<SkinButton>(std::move(button)));
}

const SkinButton* ButtonSet::HitTest(int x, int y) const {
    for (const auto& b : buttons_) {
        // 64-bit sums: the loader bounds rectangles, but a hand-built set need not be.
        const int64_t right = int64_t{b->left} + b->width;
        const int64_t bottom = int64_t{b->top} + b->height;
        // Both edges are inclusive: a button at left 5 with width 10 is hit for x from 5 to 15,
        // which is eleven pixels. Buttons sharing an edge pixel resolve to the earlier one.
        if (x >= b->left && x <= right && y >= b->top && y <= bottom) return b.get();
    }
    return nullptr;
}

const SkinButton* ButtonSet::ByKey(int key) const {
    for (const auto& b : buttons_) {
        if (b->key == key) return b.get();
    }
    return nullptr;
}

const SkinButton* ButtonSet::ByAction(ActionCode code) const {
    if (code == 0) return nullptr;
    for (const auto& b : buttons_) {
        for (ActionCode a : b->action) {
            if (a == code) return b.get();
        }
    }
    return nullptr;
}
