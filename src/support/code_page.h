#pragma once
// The calculator's single-byte code page and its conversion to and from UTF-8.
//
// The core's text (CalcString) is single-byte: the Western code page (Windows-1252), where
// the degree sign is byte 0xB0. Terminals and window systems speak UTF-8 (or UTF-16, by way
// of the code points); every front end converts at its edge with these functions, so that
// all of them agree on every character.

#include <string>
#include <string_view>

#include "support/calc_string.h"

// The Unicode code point of a byte. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) give U+003F "?".
char32_t CodePointOfByte(unsigned char byte);

// The byte of a code point; false (byte untouched) when the code page lacks it.
bool ByteOfCodePoint(char32_t code, unsigned char& byte);

// Decodes the character at utf8[i] and moves i past it. False (i moved one byte on) for a
// byte that starts no valid UTF-8 sequence (cut, overlong, a surrogate). i < utf8.size().
bool NextUtf8CodePoint(std::string_view utf8, std::size_t& i, char32_t& code);

// UTF-8 to single-byte text. Characters the code page lacks, a NUL, and bytes that are no
// valid UTF-8 (cut sequences, overlong forms, surrogates) each become one "?".
CalcString Utf8ToCalcText(std::string_view utf8);

// Single-byte text to UTF-8.
std::string CalcTextToUtf8(std::string_view text);
inline std::string CalcTextToUtf8(const CalcString& text) {
    return CalcTextToUtf8(text.view());
}
