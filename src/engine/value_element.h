#pragma once
// Value records of the saved state ("Variable" in the variables list, "Atom" in the RPN
// stack): one element per value, its text the value's text, its attributes the value's
// name, kind number ("type") and display format. The variables write their attributes in
// the order name, type, format; the RPN stack in the order type, format, name.
//
// Numbers are written so that they read back exactly: each double as its shortest decimal
// digits, in plain form when that is short, else in exponent form (always in exponent form
// for the exponent display format). Other kinds are written as they print. Records of
// older files, with numbers cut to 12 decimals, read as they stand.
//
// Reading rebuilds the value by its kind and format, so that a value comes back as the
// kind it was saved as: DOUBLE (format 5 from exponent text), INT in its base, BOOL,
// MEASURE, COMPLEX, VECTOR, MATRIX, and STRING, EXPRSS and SYMBOL from their text. A kind
// number without a reader of its own, or text its reader refuses, falls back to the
// general value reader; a number that reads as infinite or not a number makes the value 0.
// Reading never fails.

#include "persist/xmlnode.h"
#include "values/atom.h"

// The precision the kinds without numbers are printed at (their text does not use it).
inline constexpr int kValueRecordPrecision = 12;

enum class ValueAttributeOrder {
    NameTypeFormat,  // "Variable"
    TypeFormatName,  // "Atom"
};

// Sets the element's text and attributes from the value.
void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order);

// The value of a record, named after its "name" attribute.
atom ReadValueRecord(const xmlnode& element);

// The text a value is saved as (see above).
CalcString ValueRecordText(const atom& value);
