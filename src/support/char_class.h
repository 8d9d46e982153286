#pragma once
// Character classes of the calculator's single-byte text. Only ASCII letters and digits
// count: the C library's isalpha/isdigit follow the locale and take bytes above 0x7F as
// letters in some code pages.

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}
