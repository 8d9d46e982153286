#pragma once
// The XDG autostart entry that starts the calculator with the session: hidden in the
// notification area, with the current skin. Every argument of its Exec line is quoted by
// the desktop-entry rules, so that no program path or skin name can add arguments or run
// anything else.

#include <string>
#include <string_view>

// One Exec argument in double quotes, with '"', '`', '$' and '\' escaped by a backslash and
// '%' doubled (the field-code escape).
std::string QuoteExecArgument(std::string_view argument);

// The entry's text for program (an absolute path) and skin. False when either holds a
// control character, which a desktop entry cannot carry.
bool AutostartEntryText(std::string_view program, std::string_view skin, std::string& text);
