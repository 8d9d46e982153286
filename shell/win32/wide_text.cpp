/*
 * Converts between the calculator's single-byte code page, UTF-8 and Windows UTF-16 text. The
 * UTF-8 functions measure first, then convert into a buffer of exactly that length; empty input or
 * a failed measurement gives an empty string.
 */
#include "wide_text.h"

#include <windows.h>

#include "support/code_page.h"

std::wstring CalcTextToWide(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    // Every character of the code page lies in the basic plane: one UTF-16 unit each.
    for (const char c : text)
        wide.push_back(static_cast<wchar_t>(CodePointOfByte(static_cast<unsigned char>(c))));
    return wide;
}

std::wstring Utf8ToWide(std::string_view utf8) {
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    // An explicit length rather than -1 means no terminator is counted or written, so the result
    // needs no trimming.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}
