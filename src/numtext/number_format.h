#pragma once
// Printing numbers: plain decimal and exponent forms at a precision, complex pairs, and
// integers in bases 2, 8 and 16. Every function is locale-free and gives the same digits
// as the printf conversions it is described with.

#include <cstdint>

#include "support/calc_string.h"

namespace numtext {

// The precision used wherever a caller passes a negative one for a value's text.
inline constexpr int kDefaultPrecision = 6;

// Plain decimal form: "%.*f" with p decimals (a negative p means 10), then trailing zeros
// and a bare point removed; 0 prints as "0.". So 2.5 -> "2.5", 3.0 -> "3", 1e-9 at p=6 -> "0".
CalcString FormatNumber(double x, int precision);

// Exponent form: the mantissa in [1, 10) by repeated division or multiplication by 10,
// printed by FormatNumber, then "E" and the exponent (no "E" part for 0, inf or nan).
// A p below -1 means 6; p = -1 reaches FormatNumber and so means 10.
// 1234567 at p=6 -> "1.234567E6", 0.00025 -> "2.5E-4", 9.9999999 -> "10E0".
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
