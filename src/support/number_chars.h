#pragma once
// Locale-independent number text. The printf family follows LC_NUMERIC, which a GUI
// toolkit may change; these always use "." and give the same digits as printf's
// "%.*f", "%.*e" and "%.*g".

#include <string>

namespace numchars {

// As printf("%.*f", decimals, value).
std::string Fixed(double value, int decimals);
// As printf("%.*e", decimals, value).
std::string Scientific(double value, int decimals);
// As printf("%.*g", digits, value).
std::string General(double value, int digits);
// Shortest text that reads back as the same double.
std::string Shortest(double value);

// Reads a real number at the start of text like strtod (optional sign, digits, point,
// exponent, "inf", "nan"), without skipping blanks. Returns the characters used (0 when
// none) and stores the value.
std::size_t ParseReal(const char* text, double& value);

}  // namespace numchars
