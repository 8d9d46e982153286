/*
 * Decides whether a whole text has one of the value forms, scanning it without computing any
 * value. Decimal and integer tests are the building blocks: exponent text is a decimal mantissa
 * plus an integer exponent, and complex and measure text contain real parts. The three based tests
 * share one helper that takes a per-base digit test.
 */
#include "numtext/text_tests.h"

#include "support/char_class.h"

namespace numtext {
namespace {

bool IsBinaryDigit(char c) {
    return c == '0' || c == '1';
}

// "#" + the prefix letter (either case) + at least one digit accepted by isDigit.
bool IsBasedText(std::string_view text, char letter, bool (*isDigit)(char)) {
    // A size of at least 3 leaves room for "#", the letter and one digit. The letter is passed in
    // lower case, and its upper-case form is built here.
    if (text.size() < 3 || text[0] != '#') return false;
    const char upper = static_cast<char>(letter - 'a' + 'A');
    if (text[1] != letter && text[1] != upper) return false;
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
    }
    return true;
}

bool IsEnclosed(std::string_view text, char quote) {
    return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

bool IsRealText(std::string_view text) {
    return IsDecimalText(text) || IsExponentText(text);
}

}  // namespace

bool IsDecimalText(std::string_view text) {
    if (text.empty()) return false;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) continue;
        // A minus counts only at index 0 and a point only once, so "1-2" and "1.2.3" fail.
        if (c == '-' && i == 0) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

bool IsIntegerText(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) continue;
        // Unlike decimal text, a leading plus is allowed, so "+5" passes, and so does a bare "+"
        // or "-".
        if ((c == '-' || c == '+') && i == 0) continue;
        return false;
    }
    return true;
}

bool IsExponentText(std::string_view text) {
    const std::size_t at = text.find_first_of("Ee");
    // The at + 1 test rejects "1e", but "1e+" passes because a bare sign is integer text. "-.5e-3"
    // passes with mantissa "-.5" and exponent "-3".
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size()) return false;
    return IsDecimalText(text.substr(0, at)) && IsIntegerText(text.substr(at + 1));
}

bool IsHexText(std::string_view text) {
    return IsBasedText(text, 'h', IsHexDigit);
}

bool IsOctalText(std::string_view text) {
    return IsBasedText(text, 'o', IsOctalDigit);
}

bool IsBinaryText(std::string_view text) {
    return IsBasedText(text, 'b', IsBinaryDigit);
}

bool IsComplexText(std::string_view text) {
    if (text.size() <= 4 || text.front() != '(' || text.back() != ')') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    std::size_t separator = inner.find(';');
    if (separator == std::string_view::npos) separator = inner.find(',');
    if (separator == std::string_view::npos) return false;
    std::string_view imaginary = inner.substr(separator + 1);
    if (!imaginary.empty() && imaginary.back() == 'i') imaginary.remove_suffix(1);
    return IsRealText(inner.substr(0, separator)) && IsRealText(imaginary);
}

bool IsStringText(std::string_view text) {
    return IsEnclosed(text, '"');
}

bool IsExpressionText(std::string_view text) {
    return IsEnclosed(text, '\'');
}

bool IsSymbolText(std::string_view text) {
    for (char c : text) {
        if (!IsLetter(c)) return false;
    }
    return true;
}

bool IsVectorText(std::string_view text) {
    const std::size_t n = text.size();
    // The text[1] and text[n - 2] tests keep matrix text out: "[1]" passes, but "[[1]]" does not.
    return n >= 3 && text[0] == '[' && text[1] != '[' && text[n - 1] == ']' && text[n - 2] != ']';
}

bool IsMatrixText(std::string_view text) {
    const std::size_t n = text.size();
    return n > 4 && text.substr(0, 2) == "[[" && text.substr(n - 2) == "]]";
}

bool IsMeasureText(std::string_view text) {
    if (text.size() < 2) return false;
    const std::size_t at = text.find('_');
    if (at == std::string_view::npos || at + 1 == text.size()) return false;
    const std::string_view value = text.substr(0, at);
    // An empty value allows a bare unit such as "_m". "1.5_" already failed above because nothing
    // follows the "_".
    return value.empty() || IsRealText(value);
}

}  // namespace numtext
