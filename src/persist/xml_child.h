#pragma once
// Adding elements below an element of an xmltree, for code that is handed one element of a
// document (a screen filling its part of the saved state).

#include "persist/xmlnode.h"
#include "support/calc_string.h"

// Appends a new element as the last child of parent; null when parent belongs to no xmltree.
xmlnode* AppendChildElement(xmlnode& parent, const CalcString& name,
                            const CalcString& text = CalcString());
