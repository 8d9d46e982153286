#pragma once
// Value records of the saved state: one element per value, its text the value printed at
// 12 digits, its attributes the value's name, kind number ("type") and display format.
// The variables write their attributes in the order name, type, format; the RPN stack in
// the order type, format, name.
//
// Reading rebuilds the value by its kind and format, so that a value comes back as the
// kind it was saved as: DOUBLE (format 5 from exponent text), INT in its base, BOOL,
// MEASURE, COMPLEX, VECTOR, MATRIX, and STRING, EXPRSS and SYMBOL from their text. A kind
// number without a reader of its own, or text its reader refuses, falls back to the
// general value reader; a number that reads as infinite or not a number makes the value 0.
// Reading never fails.

#include "persist/xmlnode.h"
#include "values/atom.h"

inline constexpr int kValueRecordPrecision = 12;

enum class ValueAttributeOrder {
    NameTypeFormat,  // "Variable"
    TypeFormatName,  // "Atom"
};

// Sets the element's text and attributes from the value.
void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order);

// The value of a record, named after its "name" attribute.
atom ReadValueRecord(const xmlnode& element);

// The text a value is saved as: its text at 12 digits, except a DOUBLE, COMPLEX or
// MEASURE in decimal format whose decimal text would not read back to it (a tiny value),
// which is saved in exponent form.
CalcString ValueRecordText(const atom& value);
