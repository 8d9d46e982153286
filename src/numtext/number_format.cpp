#include "numtext/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/number_chars.h"

namespace numtext {

CalcString FormatNumber(double x, int precision) {
    if (precision < 0) precision = 10;
    if (x == 0.0) return CalcString("0.");
    std::string text = numchars::Fixed(x, precision);
    // Trailing zeros are only fraction digits when a point exists; without one (precision
    // 0, or inf/nan) they are significant: 100 must not print as 1.
    if (text.find('.') != std::string::npos) {
        while (!text.empty()) {
            const char c = text.back();
            if (c == '0' || c == ' ' || c == '\0') {
                text.pop_back();
                continue;
            }
            if (c == '.') text.pop_back();
            break;
        }
    }
    return CalcString(std::move(text)).Trimmed();
}

CalcString FormatExponent(double x, int precision) {
    if (precision < -1) precision = 6;
    const double sign = x < 0.0 ? -1.0 : 1.0;
    double a = std::fabs(x);
    int exponent = 0;
    // The mantissa and exponent come from the correctly rounded decimal form rather than
    // from repeated scaling by ten, whose rounding drift made 1E-12 print as 10E-13.
    // Infinity and NaN keep a = |x| and print as numbers.
    if (std::isfinite(a) && a > 0.0 && (a >= 10.0 || a < 1.0)) {
        // 15 significant digits hide the binary fraction (1E-12 is 9.99...98E-13 at 17);
        // longer precisions get up to 17 so that printed values still read back exactly.
        const int decimals = std::clamp(precision, 14, 16);
        const std::string digits = numchars::Scientific(a, decimals);
        const std::size_t e = digits.find('e');
        double mantissa = 0.0;
        if (e != std::string::npos &&
            numchars::ParseReal(digits.substr(0, e).c_str(), mantissa) == e) {
            a = mantissa;
            exponent = std::atoi(digits.c_str() + e + 1);
            if (a >= 10.0) {  // 17 nines can read back as ten
                a /= 10.0;
                ++exponent;
            }
        }
    }
    CalcString text = FormatNumber(sign * a, precision);
    if (a < 1.0 || !(a < 10.0)) return text;
    text += 'E';
    text += CalcString::FromInteger(exponent);
    return text;
}

CalcString FormatComplex(double re, double im, int precision, bool exponentForm) {
    if (precision < 0) precision = kDefaultPrecision;
    auto part = [&](double v) {
        return exponentForm ? FormatExponent(v, precision) : FormatNumber(v, precision);
    };
    if (im == 0.0) return part(re);
    CalcString text("(");
    text += part(re);
    text += ',';
    text += part(im);
    text += "i)";
    return text;
}

namespace {

// Digits of a non-negative value in a power-of-two base; "0" for values below 1.
CalcString PositiveDigits(int32_t n, int base) {
    if (n < 1) return CalcString("0");
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n, base);
    return CalcString(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

CalcString BinaryDigits(int32_t n) {
    return PositiveDigits(n, 2);
}

CalcString OctalDigits(int32_t n) {
    return PositiveDigits(n, 8);
}

CalcString HexDigits(int32_t n) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(n), 16);
    for (char* p = buffer; p < result.ptr; ++p) {
        if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
    }
    return CalcString(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace numtext
