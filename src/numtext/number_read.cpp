/*
 * Turns number text into values and never fails. Decimal and exponent text are scanned with
 * DecimalPrefix, then rebuilt as a string and handed to numchars::ParseReal. Based integers are
 * accumulated digit by digit. Complex text is split at its separator, and each part is read as a
 * real.
 */
#include "numtext/number_read.h"

#include "support/char_class.h"

#include <string>

#include "numtext/text_tests.h"
#include "support/number_chars.h"

namespace numtext {
namespace {

// Length of the longest prefix of the form -?digits*(.digits*)? and whether it has digits.
std::size_t DecimalPrefix(std::string_view text, bool& hasDigits) {
    std::size_t i = 0;
    // Only digits set hasDigits, so "-", "." and "-." yield a short prefix with hasDigits false,
    // and callers turn that into a signed zero without parsing.
    hasDigits = false;
    if (i < text.size() && text[i] == '-') ++i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        hasDigits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            hasDigits = true;
        }
    }
    return i;
}

// Correctly rounded value of a well-formed number text (digits present).
double ParseChecked(const std::string& text) {
    double value = 0.0;
    numchars::ParseReal(text.c_str(), value);
    return value;
}

int32_t ReadBased(std::string_view text, char letter, uint32_t base) {
    // The text needs the marker, the letter and at least one digit. The letter arrives in upper
    // case and its lower-case form is built here. Every character is checked, so "#H1G" reads 0,
    // not 1.
    if (text.size() <= 2 || text[0] != '#') return 0;
    if (text[1] != letter && text[1] != letter - 'A' + 'a') return 0;
    uint32_t value = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        uint32_t digit;
        if (IsDigit(c)) {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else {
            return 0;
        }
        // A letter that is a valid hex digit can still be too large for the base, so "#O8" and
        // "#B2" read 0.
        if (digit >= base) return 0;
        value = value * base + digit;  // unsigned: wraps in 32 bits by design
    }
    return static_cast<int32_t>(value);
}

}  // namespace

double ReadDecimal(std::string_view text) {
    bool hasDigits = false;
    const std::size_t length = DecimalPrefix(text, hasDigits);
    const bool negative = !text.empty() && text[0] == '-';
    // With no digit before the first misfit, "-x" reads -0.0 and "abc" reads 0.0; the sign of a
    // leading minus is kept.
    if (!hasDigits) return negative ? -0.0 : 0.0;
    return ParseChecked(std::string(text.substr(0, length)));
}

double ReadExponent(std::string_view text) {
    if (!IsExponentText(text)) return 0.0;
    const std::size_t at = text.find_first_of("Ee");
    const std::string_view mantissa = text.substr(0, at);
    const std::string_view exponent = text.substr(at + 1);
    bool hasDigits = false;
    DecimalPrefix(mantissa, hasDigits);
    const bool negative = mantissa[0] == '-';
    // A zero mantissa stays zero whatever the exponent (0e999 is not 0 x inf).
    if (!hasDigits) return negative ? -0.0 : 0.0;
    // IsIntegerText accepts a bare sign as the exponent, so "1.5e-" passes the check. Without an
    // exponent digit only the mantissa is parsed, giving 1.5.
    bool exponentDigits = false;
    for (char c : exponent)
        exponentDigits = exponentDigits || IsDigit(c);
    std::string whole(mantissa);
    if (exponentDigits) {
        whole += 'e';
        whole += exponent;
    }
    return ParseChecked(whole);
}

double ReadReal(std::string_view text) {
    if (IsDecimalText(text)) return ReadDecimal(text);
    if (IsExponentText(text)) return ReadExponent(text);
    return 0.0;
}

int32_t ReadHex(std::string_view text) {
    return ReadBased(text, 'H', 16);
}

int32_t ReadOctal(std::string_view text) {
    return ReadBased(text, 'O', 8);
}

int32_t ReadBinary(std::string_view text) {
    return ReadBased(text, 'B', 2);
}

ComplexParts ReadComplex(std::string_view text) {
    if (IsDecimalText(text)) return {ReadDecimal(text), 0.0};
    // The comma is looked for before the semicolon, and a trailing "i" is stripped from the
    // imaginary part only. A part that is not real text reads as 0, so "(1,x)" gives (1, 0).
    if (text.size() > 4 && text.front() == '(' && text.back() == ')') {
        const std::string_view inner = text.substr(1, text.size() - 2);
        std::size_t separator = inner.find(',');
        if (separator == std::string_view::npos) separator = inner.find(';');
        if (separator != std::string_view::npos) {
            std::string_view imaginary = inner.substr(separator + 1);
            if (!imaginary.empty() && imaginary.back() == 'i') imaginary.remove_suffix(1);
            return {ReadReal(inner.substr(0, separator)), ReadReal(imaginary)};
        }
    }
    if (IsExponentText(text)) return {ReadExponent(text), 0.0};
    return {};
}

}  // namespace numtext
