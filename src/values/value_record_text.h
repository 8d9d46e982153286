#pragma once
// The text of a value in a saved record (the state file's Variable elements, the RPN
// screen's Atom elements, the registers of the application screens). Everything that saves
// or restores a value goes through these functions, so the variables and the stack agree.
//
// Writing is exact: every double is written as the shortest text that reads back bit for
// bit, in the form the reader of its kind and format expects (plain decimal for a plain
// value, mantissa "E" exponent for an exponent-form value, "#h.." for a hexadecimal
// integer, "(re,imi)" for a complex number, "[..]" for vectors, "9.81_m/s^2" for a
// measure). Infinities and NaN are written "inf", "-inf" and "nan".
//
// Reading accepts these texts and also the texts of older files (numbers written with
// twelve decimals, vectors with commas), and never fails: text that does not fit reads as
// the kind's zero, as the number readers do.

#include <cstdint>
#include <string_view>

#include "support/calc_string.h"
#include "values/atom.h"

// The record text of a value (its kind and format go into the record beside it).
CalcString ValueRecordText(const atom& value);

// The value of a record: text read by kind and format. The format of the record becomes
// the cell's format when it is a display format (1 to 5). A kind without a record form
// of its own (UNKNOWN, or a number no kind has) reads the text as an RPN word would.
atom ValueFromRecordText(std::string_view text, int32_t kind, int32_t format);

// A plain real number (a register of the TVM solver, the unit converter's value): the
// shortest plain decimal text that reads back bit for bit ("1.5", "-0", "1e-7" becomes
// "0.0000001"), and its reader, which also takes exponent text and old twelve-decimal text.
CalcString RealRecordText(double value);
double RealFromRecordText(std::string_view text);
