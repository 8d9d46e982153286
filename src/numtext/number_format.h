#pragma once
// Printing numbers: plain decimal and exponent forms at a precision, complex pairs, and
// integers in bases 2, 8 and 16. Every function is locale-free. Numbers print from their
// shortest decimal form (the shortest text that reads back as the same double), rounded
// half to even at the precision, so no digit of the binary fraction shows: 1E23 prints as
// 1E23 and 1234.1 at 15 places as 1234.1.

#include <cstdint>

#include "support/calc_string.h"

namespace numtext {

// The precision used wherever a caller passes a negative one for a value's text.
inline constexpr int kDefaultPrecision = 6;

// Plain decimal form: at most p decimals (a negative p means 10), trailing zeros and a bare
// point removed; 0 prints as "0.". So 2.5 -> "2.5", 3.0 -> "3", 1e-9 at p=6 -> "0", 0.125 at
// p=2 -> "0.12", 0.1 at p=20 -> "0.1".
CalcString FormatNumber(double x, int precision);

// Exponent form: the mantissa d1.d2... of the shortest decimal, printed by FormatNumber's
// rules, then "E" and the exponent (no "E" part for 0, inf or nan). A p below -1 means 6;
// p = -1 means 10 places, as in FormatNumber. 1234567 at p=6 -> "1.234567E6", 0.00025 ->
// "2.5E-4", 1E23 at p=15 -> "1E23", 9.9999999 -> "10E0" (the mantissa rounds up to 10).
CalcString FormatExponent(double x, int precision);

// Complex pair text: "(re,imi)", each part by FormatExponent when exponentForm is set,
// else by FormatNumber; a zero imaginary part prints as the real part alone. A negative
// precision means kDefaultPrecision.
CalcString FormatComplex(double re, double im, int precision, bool exponentForm);

// Digits of n in base 2 / 8, most significant first; "0" for every n < 1.
CalcString BinaryDigits(int32_t n);
CalcString OctalDigits(int32_t n);
// Upper-case hexadecimal digits of n's 32-bit two's complement: -1 -> "FFFFFFFF".
CalcString HexDigits(int32_t n);

}  // namespace numtext
