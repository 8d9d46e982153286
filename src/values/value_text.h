#pragma once
// Reading a value back from text: the general reader for the words of an RPN input line,
// symbols met in expressions and stored texts. It never fails: text that is no number,
// quoted text, symbol, vector or measure becomes an expression.

#include <string_view>

#include "support/calc_string.h"
#include "values/atom.h"

// Tries, in order: decimal (DOUBLE, format 1), exponent (DOUBLE, format 5), hexadecimal,
// octal, binary (INT, formats 2, 3, 4), complex (COMPLEX, format 1; a zero imaginary part
// gives a DOUBLE), quoted string, quoted expression or symbol (the text constructor),
// vector, measure (format 1); any other text is an EXPRSS holding it. Matrix text is not
// recognised and so becomes an expression. A null text gives the empty cell.
atom ValueFromText(const char* text);
atom ValueFromText(std::string_view text);
inline atom ValueFromText(const CalcString& text) {
    return ValueFromText(text.view());
}
