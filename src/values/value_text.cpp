/*
 * Reads a value from text by running a fixed table of tests in order and building the atom with
 * the maker of the first test that accepts the text; text that no test accepts becomes an EXPRSS
 * holding it. The text is cut at its first NUL before any test sees it. The const char* overload
 * turns a null pointer into the empty cell and otherwise forwards to the string_view reader.
 */
#include "values/value_text.h"

#include <array>

#include "numtext/number_read.h"
#include "numtext/text_tests.h"

namespace {

using namespace numtext;

atom FromComplexText(std::string_view t) {
    const ComplexParts z = ReadComplex(t);
    return atom(z.re, z.im, atom::FORMAT_DEC).Normalize();
}

bool IsTextOrSymbol(std::string_view t) {
    return IsStringText(t) || IsExpressionText(t) || IsSymbolText(t);
}

atom FromQuotedOrSymbol(std::string_view t) {
    return atom(CalcString(t));
}

atom FromVectorText(std::string_view t) {
    CVector v;
    v.Parse(t);
    return atom(std::move(v));
}

atom FromMeasureText(std::string_view t) {
    return atom(measure::FromText(t), atom::FORMAT_DEC);
}

// One reader row: a test on the whole text and the maker that builds the atom once the test holds.
// Row order settles texts that pass several tests, since decimal is tried before exponent, the
// based forms before complex, and quoted text or symbols before vectors and measures.
struct TextReader {
    bool (*test)(std::string_view text);
    atom (*make)(std::string_view text);
};

// The first row whose test holds reads the text.
const std::array<TextReader, 9> kReaders = {{
    {IsDecimalText, [](std::string_view t) { return atom(ReadDecimal(t), atom::FORMAT_DEC); }},
    {IsExponentText, [](std::string_view t) { return atom(ReadExponent(t), atom::FORMAT_EXP); }},
    {IsHexText, [](std::string_view t) { return atom(ReadHex(t), atom::FORMAT_HEX); }},
    {IsOctalText, [](std::string_view t) { return atom(ReadOctal(t), atom::FORMAT_OCT); }},
    {IsBinaryText, [](std::string_view t) { return atom(ReadBinary(t), atom::FORMAT_BIN); }},
    {IsComplexText, FromComplexText},
    {IsTextOrSymbol, FromQuotedOrSymbol},
    {IsVectorText, FromVectorText},
    {IsMeasureText, FromMeasureText},
}};

}  // namespace

atom ValueFromText(std::string_view text) {
    // A cell's text ends at a NUL, as every text that reaches here from a CalcString does.
    const std::size_t nul = text.find('\0');
    // Without this cut, bytes after a NUL would make the tests reject a text whose visible part is
    // a valid number.
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    for (const TextReader& reader : kReaders) {
        if (reader.test(text)) return reader.make(text);
    }
    // No reader took the text, so it is kept whole as an expression; this is why the reader never
    // fails.
    return atom::MakeText(atom::EXPRSS, text);
}

atom ValueFromText(const char* text) {
    // A null pointer gives the empty cell, not an expression with empty text.
    if (!text) return atom();
    return ValueFromText(std::string_view(text));
}
