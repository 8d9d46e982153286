/*
 * Parses the colour and key values of a skin description. Long digit runs are saturated so no
 * arithmetic overflows, and the return value reports whether the text had to be mended.
 */
#include "skin/skin_values.h"

#include "support/char_class.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" at pos: spaces, an optional sign, digits (saturated far beyond 255).
bool ReadNumber(const std::string& s, std::size_t& pos, int64_t& value) {
    while (pos < s.size() && IsSpace(s[pos]))
        ++pos;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) negative = s[pos++] == '-';
    if (pos >= s.size() || !IsDigit(s[pos])) return false;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        // Capping at 1000000 keeps value * 10 far inside int64 and still lands above 255, so the
        // later clamp gives 255.
        value = std::min<int64_t>(value * 10 + (s[pos++] - '0'), 1000000);
    }
    if (negative) value = -value;
    return true;
}

}  // namespace

bool ParseSkinColour(const CalcString& text, Colour def, Colour& colour) {
    const std::string& s = text.str();
    int64_t parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        // The comma must follow the previous number directly: "12, 34,56" parses, but "12 ,34,56"
        // falls back to def.
        if (i > 0 && (pos >= s.size() || s[pos++] != ',')) {
            colour = def;
            return false;
        }
        if (!ReadNumber(s, pos, parts[i])) {
            colour = def;
            return false;
        }
    }
    bool clean = true;
    for (int64_t& p : parts) {
        if (p < 0 || p > 255) {
            p = std::clamp<int64_t>(p, 0, 255);
            clean = false;
        }
    }
    colour = MakeColour(static_cast<int>(parts[0]), static_cast<int>(parts[1]),
                        static_cast<int>(parts[2]));
    return clean;
}

bool ParseSkinKey(const CalcString& text, int& key) {
    const std::string& s = text.str();
    if (s.empty()) {
        key = 0;
        return true;
    }
    // Examples: "7" gives 55 and "A1" gives 65, both by their first character; "65" gives 65 as a
    // code, and "300" gives -1 with false.
    if (s.size() == 1 || !std::all_of(s.begin(), s.end(), IsDigit)) {
        key = static_cast<unsigned char>(s[0]);
        return true;
    }
    int64_t value = 0;
    for (char c : s)
        value = std::min<int64_t>(value * 10 + (c - '0'), 1000000);
    if (value > 255) {
        key = -1;
        return false;
    }
    key = static_cast<int>(value);
    return true;
}
