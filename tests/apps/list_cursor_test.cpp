// The list cursor shared by the variables, constants and converter screens.

#include <gtest/gtest.h>

#include "apps/list_cursor.h"

namespace {

TEST(ListCursor, MovesWithinTheWindowThenScrolls) {
    // 5 entries in a window of 3 rows.
    struct Step {
        char key;  // 'u' Up, 'd' Down
        bool moved;
        int first;
        int row;
    };
    const Step steps[] = {
        {'u', false, 0, 0},                                         // nothing above the first entry
        {'d', true, 0, 1},  {'d', true, 0, 2},  {'d', true, 1, 2},  // the window scrolls
        {'d', true, 2, 2},  {'d', false, 2, 2},                     // the last entry
        {'u', true, 2, 1},  {'u', true, 2, 0},  {'u', true, 1, 0},  // the window scrolls back
        {'u', true, 0, 0},
    };
    ListCursor cursor;
    for (const Step& step : steps) {
        const bool moved = step.key == 'u' ? cursor.Up() : cursor.Down(5, 3);
        EXPECT_EQ(moved, step.moved);
        EXPECT_EQ(cursor.first, step.first);
        EXPECT_EQ(cursor.row, step.row);
    }
}

TEST(ListCursor, ClampComesBackIntoAShorterList) {
    ListCursor cursor{3, 2};
    cursor.Clamp(4);
    EXPECT_EQ(cursor.Index(), 3);
    cursor.Clamp(10);
    EXPECT_EQ(cursor.Index(), 3);
    cursor.Clamp(0);
    EXPECT_EQ(cursor.Index(), 0);
}

}  // namespace
