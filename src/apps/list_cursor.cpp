/*
 * Moves the cursor of a scrolling list: Up and Down change row and scroll first only at the
 * window's edge, and Clamp repeats Up until the index fits.
 */
#include "apps/list_cursor.h"

bool ListCursor::Up() {
    if (row > 0) {
        --row;
        return true;
    }
    if (first > 0) {
        --first;
        return true;
    }
    return false;
}

bool ListCursor::Down(int count, int rows) {
    if (Index() >= count - 1) return false;
    if (row < rows - 1) {
        ++row;
    } else {
        ++first;
    }
    return true;
}

void ListCursor::Clamp(int count) {
    while (Index() >= count && Up()) {
    }
}
