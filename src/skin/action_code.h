#pragma once
// ActionCode: the one integer every skin button, keyboard key, soft key and menu item
// becomes. A screen receives it by reference and sets it to 0 when it consumes it.

#include <cstdint>

using ActionCode = int32_t;

// Letters typed in ALPHA mode: A = 11 ... Z = 36; digits in ALPHA mode reuse 1 ... 10.
inline constexpr ActionCode kAlphaLetterA = 11;
inline constexpr ActionCode kAlphaLetterZ = 36;
inline constexpr ActionCode kAlphaDigit0 = 1;

// The code of a character typed in ALPHA mode: "0"-"9" give 1-10, "A"-"Z" give 11-36,
// anything else (lower case included) gives 0.
constexpr ActionCode AlphaCharCode(unsigned char c) {
    if (c >= '0' && c <= '9') return kAlphaDigit0 + (c - '0');
    if (c >= 'A' && c <= 'Z') return kAlphaLetterA + (c - 'A');
    return 0;
}
