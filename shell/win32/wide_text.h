#pragma once
// Text at the edge of the Windows API, which speaks UTF-16: the calculator's single-byte
// text goes through the shared code page (support/code_page.h), so that every front end
// shows each byte as the same character; UTF-8 (file paths, the clipboard of the host
// interface) converts as plain Unicode.

#include <string>
#include <string_view>

std::wstring CalcTextToWide(std::string_view text);
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
