/*
 * Exercises ButtonSet on a fixture of two buttons where B overlaps A's lower right corner and both
 * share key 65 and action 41. The tests check that hit testing counts both edges of a rectangle as
 * inside, and that every lookup returns the earliest added match.
 */
#include "skin/button_set.h"

#include <gtest/gtest.h>

namespace {

// A spans x 10 to 40 and y 20 to 30 with both ends inside; B spans 35 to 45 and 25 to 35, so they
// overlap on x 35 to 40, y 25 to 30.
ButtonSet TwoOverlappingButtons() {
    ButtonSet set;
    SkinButton a;
    a.Name = "A";
    a.left = 10;
    a.top = 20;
    a.width = 30;
    a.height = 10;
    a.key = 65;
    a.action[0] = 40;
    a.action[1] = 41;
    set.Add(a);
    SkinButton b;
    b.Name = "B";
    b.left = 35;
    b.top = 25;
    b.width = 10;
    b.height = 10;
    b.key = 65;
    b.action[0] = 42;
    b.action[2] = 41;
    set.Add(b);
    return set;
}

}  // namespace

TEST(ButtonSet, HitTestIncludesBothEdgesAndPrefersTheEarlierButton) {
    const ButtonSet set = TwoOverlappingButtons();
    struct Row {
        int x, y;
        const char* name;  // nullptr: no button
    };
    const Row rows[] = {
        {10, 20, "A"},    {40, 30, "A"},     {25, 25, "A"},  // corners and inside
        {9, 20, nullptr}, {10, 19, nullptr}, {41, 25, "B"},
        {40, 31, "B"},    {38, 28, "A"},  // overlap: the first section wins
        {45, 35, "B"},    {46, 35, nullptr}, {45, 36, nullptr},
        {0, 0, nullptr},  {-5, -5, nullptr},
    };
    for (const Row& r : rows) {
        const SkinButton* b = set.HitTest(r.x, r.y);
        if (!r.name) {
            EXPECT_EQ(b, nullptr) << r.x << "," << r.y;
        } else {
            ASSERT_NE(b, nullptr) << r.x << "," << r.y;
            EXPECT_EQ(b->Name, r.name) << r.x << "," << r.y;
        }
    }
}

TEST(ButtonSet, FindsByKeyAndByAnyActionSlot) {
    const ButtonSet set = TwoOverlappingButtons();
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.ByKey(65), &set.At(0));
    EXPECT_EQ(set.ByKey(66), nullptr);
    EXPECT_EQ(set.ByAction(40), &set.At(0));
    EXPECT_EQ(set.ByAction(41), &set.At(0));  // Action2 of the first beats Action3 of the second
    EXPECT_EQ(set.ByAction(42), &set.At(1));
    EXPECT_EQ(set.ByAction(43), nullptr);
    EXPECT_EQ(set.ByAction(0), nullptr);  // "no action" is not a button's action
}

TEST(ButtonSet, HitTestSurvivesExtremeRectangles) {
    ButtonSet set;
    SkinButton b;
    b.left = 2147483000;
    b.width = 2147483000;
    b.top = 0;
    b.height = 10;
    set.Add(b);
    // left + width is 4294966000, beyond the int range, so the right edge cannot be held as an int
    // sum; x 2147483600 must still land inside and x 0 must not.
    EXPECT_EQ(set.HitTest(2147483600, 5), &set.At(0));
    EXPECT_EQ(set.HitTest(0, 5), nullptr);
}
