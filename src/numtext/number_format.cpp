#include "numtext/number_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "support/number_chars.h"

namespace numtext {

namespace {

// A positive finite number as the shortest decimal that reads back as the same double:
// the digits d1 d2 ... dn (no leading or trailing zero) and the exponent e of d1, so that
// the number is d1.d2...dn x 10^e. Printing from these digits rather than from the binary
// value keeps a typed 1E23 from showing as 9.999999999999998E22, or 1234.1 at 15 places
// as 1234.099999999999909.
struct ShortestDecimal {
    std::string digits;
    int exponent = 0;
};

ShortestDecimal DecimalOf(double a) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    ShortestDecimal d;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    return d;
}

// Keeps the first `keep` significant digits, rounding half to even as printf does on an
// exact tie; a carry past the first digit raises the exponent (9.99 -> 10). Rounding away
// every digit leaves "0" or, when rounded up, "1" one place higher.
void RoundDigits(ShortestDecimal& d, long long keep) {
    if (keep >= static_cast<long long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits = "0";
        return;
    }
    const auto cut = static_cast<std::size_t>(keep);
    const char first = d.digits[cut];
    const bool beyondHalf = d.digits.find_first_not_of('0', cut + 1) != std::string::npos;
    const bool lastOdd = cut > 0 && (d.digits[cut - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (beyondHalf || lastOdd));
    d.digits.resize(cut);
    if (!up) {
        if (d.digits.empty()) d.digits = "0";
        return;
    }
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') {
        d.digits[i - 1] = '0';
        --i;
    }
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
}

// The decimal in plain form with at most `decimals` fraction digits, trailing fraction
// zeros and a bare point removed; a value that rounds to nothing prints as 0 (with its sign).
CalcString PlainText(bool negative, ShortestDecimal d, int decimals) {
    RoundDigits(d, static_cast<long long>(d.exponent) + decimals + 1);
    std::string text = negative ? "-" : "";
    if (d.digits == "0") return CalcString(text + "0");
    std::string integer;
    std::string fraction;
    if (d.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        integer = d.digits.substr(0, integerDigits);
        integer.resize(integerDigits, '0');
        if (d.digits.size() > integerDigits) fraction = d.digits.substr(integerDigits);
    } else {
        integer = "0";
        fraction.assign(static_cast<std::size_t>(-d.exponent - 1), '0');
        fraction += d.digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    text += integer;
    if (!fraction.empty()) text += "." + fraction;
    return CalcString(std::move(text));
}

}  // namespace

CalcString FormatNumber(double x, int precision) {
    if (precision < 0) precision = 10;
    if (x == 0.0) return CalcString("0.");
    if (!std::isfinite(x)) return CalcString(numchars::Fixed(x, precision));
    return PlainText(x < 0.0, DecimalOf(std::fabs(x)), precision);
}

CalcString FormatExponent(double x, int precision) {
    if (precision < -1) precision = 6;
    // Zero, infinity and NaN print as numbers, without an exponent (and NaN without sign).
    if (x == 0.0 || !std::isfinite(x))
        return FormatNumber(x < 0.0 ? -std::fabs(x) : std::fabs(x), precision);
    ShortestDecimal d = DecimalOf(std::fabs(x));
    const int exponent = d.exponent;
    // The mantissa d1.d2... is printed as a plain number; rounding may carry it to 10
    // (9.9999999 at 6 places is 10E0), as printing the mantissa always has.
    d.exponent = 0;
    CalcString text = PlainText(x < 0.0, std::move(d), precision < 0 ? 10 : precision);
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
