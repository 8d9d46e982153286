// InputLine: the sign key.

#include <string>

#include "modes/input_line.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters after which a "+" or "-" is a sign rather than an operator.
bool OpensOperand(char c) {
    static constexpr std::string_view kOpeners = "+-*/^(,;[{=<> ";
    return kOpeners.find(c) != std::string_view::npos;
}

struct NumberSpan {
    int start = 0;      // first character of the mantissa
    int end = 0;        // one past the last character
    int exponent = -1;  // index of the "E", or -1
};

// The number that contains or touches the cursor. Digits that belong to a name (R2C,
// #hFF) are no number.
bool NumberAtCursor(const std::string& s, int cursor, NumberSpan& span) {
    const int n = static_cast<int>(s.size());
    int i = 0;
    while (i < n) {
        const char c = s[static_cast<std::size_t>(i)];
        const bool starts = IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(s[i + 1]));
        if (!starts) {
            ++i;
            continue;
        }
        if (i > 0 && (IsLetter(s[i - 1]) || s[i - 1] == '_' || s[i - 1] == '#')) {
            while (i < n && (IsLetter(s[i]) || IsDigit(s[i]) || s[i] == '_' || s[i] == '.'))
                ++i;
            continue;
        }
        NumberSpan found;
        found.start = i;
        while (i < n && (IsDigit(s[i]) || s[i] == '.'))
            ++i;
        if (i < n && (s[i] == 'E' || s[i] == 'e')) {
            int j = i + 1;
            if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
            // "1.5E" still being typed counts: its exponent sign can be set first.
            if (j == n || IsDigit(s[j])) {
                found.exponent = i;
                i = j;
                while (i < n && IsDigit(s[i]))
                    ++i;
            }
        }
        found.end = i;
        if (cursor >= found.start && cursor <= found.end) {
            span = found;
            return true;
        }
    }
    return false;
}

}  // namespace

void InputLine::ChangeSign() {
    NumberSpan span;
    if (!NumberAtCursor(text_.str(), cursor_, span)) {
        Insert("-");
        return;
    }
    const std::string& s = text_.str();
    // Where the sign goes: after the "E" when the cursor stands after it, else before the
    // mantissa.
    const bool in_exponent = span.exponent >= 0 && cursor_ > span.exponent;
    const int at = in_exponent ? span.exponent + 1 : span.start;
    const int sign = in_exponent ? at : at - 1;
    const bool has_sign = in_exponent
                              ? (at < static_cast<int>(s.size()) && (s[at] == '-' || s[at] == '+'))
                              : (sign >= 0 && (s[sign] == '-' || s[sign] == '+') &&
                                 (sign == 0 || OpensOperand(s[sign - 1])));
    if (has_sign && s[sign] == '-') {
        text_.Delete(sign + 1, 1);
        if (cursor_ > sign) --cursor_;
    } else if (has_sign) {
        text_.SetAt(sign + 1, '-');
    } else {
        text_.Insert(at + 1, CalcString("-"));
        if (cursor_ >= at) ++cursor_;
    }
    Scroll();
}
