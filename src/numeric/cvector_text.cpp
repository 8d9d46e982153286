// The text form of a vector and its reader.
#include <algorithm>

#include "numeric/cvector.h"
#include "numtext/number_text.h"

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == ',';
}

// An element text: a real number (decimal or exponent form) or a complex pair.
bool IsElementText(std::string_view item) {
    return numtext::IsDecimalText(item) || numtext::IsExponentText(item) ||
           numtext::IsComplexText(item);
}

std::size_t NextSeparator(std::string_view text, std::size_t from) {
    while (from < text.size() && !IsSeparator(text[from]))
        ++from;
    return from;
}

}  // namespace

CalcString CVector::ToText(int precision) const {
    CalcString text("[");
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (k > 0) text += ' ';
        text += numtext::FormatComplex(elements_[k].re, elements_[k].im, precision, false);
    }
    text += ']';
    return text;
}

bool CVector::Parse(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    const std::string_view inside = text.substr(1, text.size() - 2);
    std::vector<Complex> items;
    std::size_t pos = 0;
    while (pos < inside.size()) {
        // Blanks and commas between items (also several in a row) only separate.
        if (IsSeparator(inside[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = NextSeparator(inside, pos);
        std::string_view item = inside.substr(pos, end - pos);
        // A complex element holds a comma: the item grows over it. A number text never
        // holds a blank nor two commas, so growing further could never succeed.
        while (!IsElementText(item) && end < inside.size() && inside[end] == ',' &&
               std::count(item.begin(), item.end(), ',') == 0) {
            end = NextSeparator(inside, end + 1);
            item = inside.substr(pos, end - pos);
        }
        if (!IsElementText(item)) break;
        if (items.size() >= static_cast<std::size_t>(kMaxSize)) return false;
        const numtext::ComplexParts parts = numtext::ReadComplex(item);
        items.emplace_back(parts.re, parts.im);
        pos = end + 1;
    }
    elements_ = std::move(items);
    return true;
}
