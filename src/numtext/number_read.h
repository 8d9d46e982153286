#pragma once
// Reading numbers back from their text forms. Readers never fail: text that does not fit
// reads as 0 (or (0, 0)), and ReadDecimal keeps what it read before the first misfit.

#include <cstdint>
#include <string_view>

namespace numtext {

// Optional "-", digits, optional "." and digits; stops quietly at the first character that
// does not fit ("12.5x" -> 12.5, "-.5" -> -0.5). Correctly rounded.
double ReadDecimal(std::string_view text);
// Exponent text: mantissa x 10^exponent; anything that is not exponent text reads as 0.
double ReadExponent(std::string_view text);
// Decimal text by ReadDecimal, exponent text by ReadExponent, anything else 0.
double ReadReal(std::string_view text);
// "#H.." / "#O.." / "#B.." (any case) accumulated in 32 bits with wrap-around; anything
// else 0.
int32_t ReadHex(std::string_view text);
int32_t ReadOctal(std::string_view text);
int32_t ReadBinary(std::string_view text);

// The two parts of a complex number as read from text.
struct ComplexParts {
    double re = 0.0;
    double im = 0.0;
};

// Decimal text -> (value, 0); "(re,im)" / "(re;im)" with optional "i" -> both parts (each
// decimal or exponent text, else 0); exponent text -> (value, 0); anything else (0, 0).
ComplexParts ReadComplex(std::string_view text);

}  // namespace numtext
