#pragma once
// Recognising the text forms of numbers and values. Every test looks at the whole text.

#include <string_view>

namespace numtext {

// Non-empty; digits, with one optional "-" in first place and at most one "." ("-", ".",
// "-." pass).
bool IsDecimalText(std::string_view text);
// Non-empty; digits, with "-" or "+" allowed in first place only.
bool IsIntegerText(std::string_view text);
// The first "E"/"e", neither first nor last, splits a decimal mantissa and an integer
// exponent.
bool IsExponentText(std::string_view text);
// "#h"/"#H", "#o"/"#O", "#b"/"#B" followed by at least one digit of that base.
bool IsHexText(std::string_view text);
bool IsOctalText(std::string_view text);
bool IsBinaryText(std::string_view text);
// "(re;im)" or "(re,im)" with an optional "i" before ")": more than 4 characters, the
// separator is the first ";" (or the first "," when there is none), each part decimal or
// exponent text.
bool IsComplexText(std::string_view text);
// At least two characters, enclosed in double quotes / apostrophes.
bool IsStringText(std::string_view text);
bool IsExpressionText(std::string_view text);
// Only letters A-Z and a-z (the empty text passes).
bool IsSymbolText(std::string_view text);
// "[...]" with a single bracket at each end, at least 3 characters.
bool IsVectorText(std::string_view text);
// "[[...]]", more than 4 characters.
bool IsMatrixText(std::string_view text);
// At least 2 characters with a "_" that is not the last; the part before the first "_"
// is empty, decimal or exponent text.
bool IsMeasureText(std::string_view text);

}  // namespace numtext
