#pragma once
// The cursor of a list shown over a window of rows: the list index on the window's first
// row and the selected row within the window. Up and Down move the selection and scroll
// the window at its ends; both report whether anything moved.

struct ListCursor {
    int first = 0;
    int row = 0;

    int Index() const { return first + row; }
    void Reset() { first = row = 0; }
    // The row above, else the window one up.
    bool Up();
    // Only before the last of count entries: the row below while the window (rows high)
    // has one, else the window one down.
    bool Down(int count, int rows);
    // Back inside a list of count entries (after an entry was removed).
    void Clamp(int count);
};
