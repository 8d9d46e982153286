#include "support/number_chars.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace numchars {
namespace {

// Large enough for any fixed-form double (up to 309 integer digits) with the widest
// precision the callers use, and then some.
constexpr int kMaxDecimals = 400;

std::string Convert(double value, std::chars_format format, int precision) {
    if (precision < 0) precision = 0;
    if (precision > kMaxDecimals) precision = kMaxDecimals;
    char buffer[1024];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
}

// The power of ten of the first non-zero digit of a decimal number text (digits, an
// optional point and digits, an optional exponent): 2 for "123", -3 for "0.00123e0",
// 1 for "1000e-2". The exponent saturates far beyond the double range.
long long LeadingDigitExponent(const char* begin, const char* end) {
    const char* q = begin;
    long long integerDigits = 0;  // significant digits before the point
    long long leadingZeros = 0;   // zeros after the point before the first non-zero digit
    bool nonZeroSeen = false;
    for (; q < end && *q >= '0' && *q <= '9'; ++q) {
        nonZeroSeen = nonZeroSeen || *q != '0';
        if (nonZeroSeen) ++integerDigits;
    }
    if (q < end && *q == '.') {
        for (++q; q < end && *q >= '0' && *q <= '9'; ++q) {
            if (!nonZeroSeen && *q == '0') ++leadingZeros;
            nonZeroSeen = nonZeroSeen || *q != '0';
        }
    }
    long long exponent = 0;
    if (q < end && (*q == 'e' || *q == 'E')) {
        ++q;
        const bool negative = q < end && *q == '-';
        if (q < end && (*q == '-' || *q == '+')) ++q;
        for (; q < end && *q >= '0' && *q <= '9'; ++q) {
            if (exponent < 1000000000000LL) exponent = exponent * 10 + (*q - '0');
        }
        if (negative) exponent = -exponent;
    }
    return integerDigits > 0 ? exponent + integerDigits - 1 : exponent - leadingZeros - 1;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    return Convert(value, std::chars_format::fixed, decimals);
}

std::string Scientific(double value, int decimals) {
    return Convert(value, std::chars_format::scientific, decimals);
}

std::string General(double value, int digits) {
    // printf treats a precision of 0 as 1 for %g.
    return Convert(value, std::chars_format::general, digits == 0 ? 1 : digits);
}

std::string Shortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
}

std::size_t ParseReal(const char* text, double& value) {
    value = 0.0;
    if (!text) return 0;
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    const char* end = p;
    while (*end)
        ++end;
    double parsed = 0.0;
    auto result = std::from_chars(p, end, parsed, std::chars_format::general);
    if (result.ptr == p) return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // strtod gives HUGE_VAL on overflow and 0 on underflow; from_chars leaves the
        // value alone. Which of the two it was depends on the decimal exponent of the
        // leading digit, not on the exponent's sign alone: "0.000...01" underflows without
        // any exponent, and "1000...0e-5" overflows with a negative one.
        parsed = LeadingDigitExponent(p, result.ptr) < 0 ? 0.0 : HUGE_VAL;
    }
    value = negative ? -parsed : parsed;
    return static_cast<std::size_t>(result.ptr - text);
}

}  // namespace numchars
