/*
 * Exercises ValueList as an indexed list of cells, each with an optional name and description. The
 * tests cover adding, exact-name lookup, replacing, removing and clearing. They also cover the
 * shared empty cell returned for any index or name that is not present.
 */
#include <gtest/gtest.h>

#include "lists/value_list.h"

namespace {

TEST(ValueList, AddsFindsAndDescribes) {
    ValueList list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(atom(1.0), "one", "the first");
    list.Add(atom(int32_t{2}), nullptr, nullptr);
    // AddCopy keeps the cell's own name and attaches only the description.
    list.AddCopy(atom(atom(3.0), CalcString("three")), "copied");
    ASSERT_EQ(list.Count(), 3);

    EXPECT_EQ(list.At(0).GetName(), "one");
    EXPECT_FALSE(list.At(1).HasName());
    EXPECT_EQ(list.At(2).GetName(), "three");
    EXPECT_STREQ(list.Description(0), "the first");
    EXPECT_EQ(list.Description(1), nullptr);
    EXPECT_STREQ(list.Description(2), "copied");
    EXPECT_EQ(list.Description(3), nullptr);

    EXPECT_EQ(list.Find("one"), 0);
    EXPECT_EQ(list.Find("One"), -1);  // exact, case-sensitive
    EXPECT_EQ(list.Find("three"), 2);
    EXPECT_EQ(list.Find(""), -1);  // an unnamed cell is never found
    // A null or empty name never matches, even though an unnamed cell is present.
    EXPECT_EQ(list.Find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(list.FindCell("three").ToDouble(), 3.0);
    // A miss returns the one shared empty cell, so the test compares addresses.
    EXPECT_EQ(&list.FindCell("none"), &atom::Empty());
}

TEST(ValueList, OutOfRangeReadsGiveTheSharedEmptyCell) {
    ValueList list;
    EXPECT_EQ(&list.At(0), &atom::Empty());
    list.Add(atom(1.0), "a");
    EXPECT_EQ(&list.At(1), &atom::Empty());
    EXPECT_EQ(&list.At(-1), &atom::Empty());
    EXPECT_EQ(list.At(1).GetKind(), atom::UNKNOWN);
}

TEST(ValueList, ReplacesRemovesAndClears) {
    ValueList list;
    list.Add(atom(1.0), "a", "A");
    list.Add(atom(2.0), "b", "B");
    list.Add(atom(3.0), "c", "C");

    list.Replace(1, atom(20.0), "bee", "new");
    EXPECT_EQ(list.At(1).ToDouble(), 20.0);
    EXPECT_EQ(list.At(1).GetName(), "bee");
    EXPECT_STREQ(list.Description(1), "new");
    list.Replace(1, atom(atom(21.0), CalcString("own")), nullptr, nullptr);
    EXPECT_EQ(list.At(1).GetName(), "own");  // no name given: the cell keeps its own
    EXPECT_EQ(list.Description(1), nullptr);
    // Replace at an index outside 0..Count()-1 changes nothing.
    list.Replace(3, atom(9.0), "x");
    list.Replace(-1, atom(9.0), "x");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find("x"), -1);

    // Removing shifts later cells down by one along with their descriptions, so "own" becomes
    // index 0 and "C" moves to index 1.
    list.Remove(0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0).GetName(), "own");
    EXPECT_STREQ(list.Description(1), "C");
    list.Remove(5);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(1);
    list.Remove(0);
    EXPECT_EQ(list.Count(), 0);

    list.Add(atom(1.0), "a");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Find("a"), -1);
}

TEST(ValueList, CellsAreCopiesOfWhatWasAdded) {
    ValueList list;
    atom value(5.0);
    // Changing the local value afterwards leaves the stored cell at 5.
    list.AddCopy(atom(value, CalcString("v")));
    value = atom(6.0);
    EXPECT_EQ(list.At(0).ToDouble(), 5.0);
}

}  // namespace
