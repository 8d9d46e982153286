#pragma once
// One value as an element of the state document: the value's record text is the element's
// text, and its name, kind ("type") and display format ("format") are attributes. The
// variables are saved as Variable elements (attributes name, type, format) and the RPN
// stack as Atom elements under Stack (attributes type, format, name); both read back
// through ReadValueRecord, so a value is saved and restored the same way wherever it is.

#include "persist/xmlnode.h"
#include "support/calc_string.h"
#include "values/atom.h"

// The order the attributes are written in (readers accept any order).
enum class ValueAttributeOrder {
    NameTypeFormat,  // Variable
    TypeFormatName,  // Atom
};

// Makes element (a fresh Variable or Atom element) the record of value: its text and its
// attributes in the given order.
void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order);

// The value of a record, named by its name attribute when that is not empty. A missing or
// malformed type reads the text as an RPN word would; a malformed text reads as the kind's
// zero (see values/value_record_text.h). Never fails.
atom ReadValueRecord(const xmlnode& element);
