#pragma once
// The terminal speaks UTF-8; the calculator's text is single-byte (the Western code page,
// the degree sign is byte 0xB0). Conversion happens here, at the program's edge only.

#include <string>
#include <string_view>

#include "support/calc_string.h"

// UTF-8 to single-byte text. Characters the code page lacks, and bytes that are no valid
// UTF-8, become "?".
CalcString FromUtf8(std::string_view utf8);

// Single-byte text to UTF-8.
std::string ToUtf8(std::string_view text);
inline std::string ToUtf8(const CalcString& text) {
    return ToUtf8(text.view());
}
