/*
 * Keeps entries in a vector of cell plus optional description, and every adding or replacing call
 * builds its entry through MakeEntry, so naming and description copying follow one rule. Calls
 * taking an index answer neutrally outside 0..count-1: At gives the shared empty cell, Description
 * gives null, and Replace and Remove do nothing. Find gives -1 for a missing name, which FindCell
 * turns into the empty cell through At.
 */
#include "lists/value_list.h"

#include <cstring>

ValueList::Entry ValueList::MakeEntry(atom cell, const char* name, const char* description) {
    Entry entry{std::move(cell), std::nullopt};
    // A null or empty name leaves the cell's own name as it was.
    if (name && *name) entry.cell.SetName(name);
    if (description) entry.description = CalcString(description);
    return entry;
}

void ValueList::Add(atom cell, const char* name, const char* description) {
    entries_.push_back(MakeEntry(std::move(cell), name, description));
}

void ValueList::AddCopy(const atom& cell, const char* description) {
    // A null name means the copy keeps the name it already carries.
    entries_.push_back(MakeEntry(atom(cell), nullptr, description));
}

void ValueList::Replace(int index, atom cell, const char* name, const char* description) {
    if (index < 0 || index >= Count()) return;
    // The whole entry is rebuilt, so a null description drops the old one.
    entries_[static_cast<std::size_t>(index)] = MakeEntry(std::move(cell), name, description);
}

void ValueList::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    entries_.erase(entries_.begin() + index);
}

void ValueList::Clear() {
    entries_.clear();
}

const atom& ValueList::At(int index) const {
    if (index < 0 || index >= Count()) return atom::Empty();
    return entries_[static_cast<std::size_t>(index)].cell;
}

int ValueList::Find(const char* name) const {
    if (!name || !*name) return -1;  // an unnamed cell is never found
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // With duplicate names the earliest entry wins.
        if (entries_[i].cell.GetName() == name) return static_cast<int>(i);
    }
    return -1;
}

const atom& ValueList::FindCell(const char* name) const {
    return At(Find(name));
}

const char* ValueList::Description(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    const auto& description = entries_[static_cast<std::size_t>(index)].description;
    return description ? description->c_str() : nullptr;
}
