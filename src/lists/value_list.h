#pragma once
// ValueList: an owned, ordered list of named value cells, each with an optional
// description. The variables, the constants library and the unit converter keep their
// named values in it. A cell's name is its look-up key, matched exactly (case-sensitive).

#include <memory>
#include <optional>
#include <vector>

#include "support/calc_string.h"
#include "values/atom.h"

class ValueList {
public:
    ValueList() = default;

    ValueList(const ValueList&) = delete;
    ValueList& operator=(const ValueList&) = delete;

    // Appends the cell; a non-empty name becomes the cell's name. The description is
    // copied; a null description means none.
    void Add(atom cell, const char* name = nullptr, const char* description = nullptr);
    // Appends a copy under the cell's own name.
    void AddCopy(const atom& cell, const char* description = nullptr);
    // Replaces the entry at index (name applied as in Add); no effect outside 0..count-1.
    void Replace(int index, atom cell, const char* name = nullptr,
                 const char* description = nullptr);
    // Removes the entry at index and closes the gap; no effect outside 0..count-1.
    void Remove(int index);
    void Clear();

    int Count() const { return static_cast<int>(entries_.size()); }
    // The cell at index; the shared empty cell outside 0..count-1.
    const atom& At(int index) const;
    // Index of the first cell whose name equals name exactly, or -1.
    int Find(const char* name) const;
    int Find(const CalcString& name) const { return Find(name.c_str()); }
    // The cell of that name, or the shared empty cell.
    const atom& FindCell(const char* name) const;
    // The description at index; null when there is none or the index is outside the list.
    const char* Description(int index) const;

private:
    struct Entry {
        atom cell;
        std::optional<CalcString> description;
    };
    static Entry MakeEntry(atom cell, const char* name, const char* description);

    std::vector<Entry> entries_;
};
