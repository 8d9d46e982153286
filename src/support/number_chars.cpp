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
    while (*end) ++end;
    double parsed = 0.0;
    auto result = std::from_chars(p, end, parsed, std::chars_format::general);
    if (result.ptr == p) return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // strtod gives HUGE_VAL on overflow and 0 on underflow; from_chars leaves the
        // value alone, so decide from the exponent's sign.
        bool tiny = false;
        for (const char* q = p; q < result.ptr; ++q) {
            if ((*q == 'e' || *q == 'E') && q + 1 < result.ptr && q[1] == '-') tiny = true;
        }
        parsed = tiny ? 0.0 : HUGE_VAL;
    }
    value = negative ? -parsed : parsed;
    return static_cast<std::size_t>(result.ptr - text);
}

}  // namespace numchars
