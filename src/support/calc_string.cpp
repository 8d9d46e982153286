/*
 * Implements CalcString's editing, search, case and number conversions over a std::string that
 * never holds a NUL. The std::string constructors cut at the first NUL, and SetAt and the char
 * operators treat a NUL as an end or drop it. Callers' 1-based positions are checked or clamped
 * before they become 0-based indexes. Out-of-range arguments therefore give an empty result, a NUL
 * or no change rather than an exception.
 */
#include "support/calc_string.h"

#include <climits>
#include <cstring>
#include <ostream>

#include "support/number_chars.h"

char CalcUpperChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Western single-byte letters: à..þ map to À..Þ except the division sign; the few
    // letters whose capitals sit elsewhere in the code page are listed.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
        case 0x9A: return static_cast<char>(0x8A);  // s caron
        case 0x9C: return static_cast<char>(0x8C);  // oe
        case 0x9E: return static_cast<char>(0x8E);  // z caron
        case 0xFF: return static_cast<char>(0x9F);  // y diaeresis
        default: return c;
    }
}

void CalcString::CutAtNul() {
    const auto nul = text_.find('\0');
    if (nul != std::string::npos) text_.resize(nul);
}

CalcString& CalcString::operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
}

CalcString& CalcString::operator=(char c) {
    text_.assign(1, c);
    // Assigning '\0' leaves an empty string.
    CutAtNul();
    return *this;
}

CalcString& CalcString::operator+=(const CalcString& other) {
    text_ += other.text_;
    return *this;
}

CalcString& CalcString::operator+=(const char* text) {
    if (text) text_ += text;
    return *this;
}

CalcString& CalcString::operator+=(char c) {
    if (c != '\0') text_ += c;
    return *this;
}

char CalcString::At(int position) const {
    if (position < 1 || position > Length()) return '\0';
    return text_[static_cast<std::size_t>(position - 1)];
}

void CalcString::SetAt(int position, char c) {
    if (position < 1 || position > Length()) return;
    if (c == '\0') {
        // A NUL ends the text there instead of being stored: SetAt(3, '\0') on "ABCDE" leaves
        // "AB".
        text_.resize(static_cast<std::size_t>(position - 1));
        return;
    }
    text_[static_cast<std::size_t>(position - 1)] = c;
}

CalcString CalcString::Sub(int start, int length) const {
    if (start < 1 || start > Length() || length <= 0) return CalcString();
    const std::size_t from = static_cast<std::size_t>(start - 1);
    // substr stops at the end: "HELLO".Sub(4, 10) is "LO".
    return CalcString(text_.substr(from, static_cast<std::size_t>(length)));
}

int CalcString::Find(const char* text, int from) const {
    if (!text) return 0;
    if (from < 1) from = 1;
    // from may be Length()+1, where only an empty text matches. "ABAB".Find("AB", 2) searches from
    // index 1, finds index 2 and returns 3.
    if (from > Length() + 1) return 0;
    const auto at = text_.find(text, static_cast<std::size_t>(from - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void CalcString::Insert(int position, const CalcString& text) {
    if (position < 1) position = 1;
    if (position > Length() + 1) position = Length() + 1;
    text_.insert(static_cast<std::size_t>(position - 1), text.text_);
}

void CalcString::Delete(int position, int count) {
    if (position < 1 || position > Length() || count <= 0) return;
    // erase stops at the end, so a count past it removes the rest.
    text_.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
}

CalcString CalcString::Trimmed() const {
    const auto first = text_.find_first_not_of(' ');
    // An empty or all-space text gives an empty result.
    if (first == std::string::npos) return CalcString();
    const auto last = text_.find_last_not_of(' ');
    return CalcString(text_.substr(first, last - first + 1));
}

CalcString& CalcString::Trim() {
    *this = Trimmed();
    return *this;
}

CalcString CalcString::Upper() const {
    CalcString result(*this);
    result.ToUpper();
    return result;
}

CalcString& CalcString::ToUpper() {
    for (char& c : text_) c = CalcUpperChar(c);
    return *this;
}

bool CalcString::IsInteger() const {
    std::size_t i = 0;
    if (i < text_.size() && text_[i] == '-') ++i;
    // An empty text and a lone "-" are not integers.
    if (i == text_.size()) return false;
    for (; i < text_.size(); ++i) {
        if (text_[i] < '0' || text_[i] > '9') return false;
    }
    return true;
}

int32_t CalcString::ToInteger() const {
    if (!IsInteger()) return 0;
    const bool negative = text_[0] == '-';
    long long value = 0;
    for (std::size_t i = negative ? 1 : 0; i < text_.size(); ++i) {
        value = value * 10 + (text_[i] - '0');
        // Stopping once past 2147483648 keeps long long from overflowing on a long run of digits.
        // That bound is kept so that "-2147483648" negates to exactly INT32_MIN, while
        // "2147483648" saturates to INT32_MAX.
        if (value > static_cast<long long>(INT32_MAX) + 1) break;  // saturates below
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

double CalcString::ToReal() const {
    const char* p = text_.c_str();
    while (*p == ' ') ++p;
    double value = 0.0;
    numchars::ParseReal(p, value);
    return value;
}

CalcString CalcString::FromInteger(long long value) {
    return CalcString(std::to_string(value));
}

CalcString CalcString::FromReal(double value) {
    // Zero is handled here because the stripping below would reduce it to "0". -0.0 compares equal
    // and also gives "0.".
    if (value == 0.0) return CalcString("0.");
    std::string text = numchars::Fixed(value, 10);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && (text.back() == '0' || text.back() == ' ')) text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return CalcString(text).Trimmed();
}

CalcString operator+(const CalcString& a, const CalcString& b) {
    CalcString result(a);
    result += b;
    return result;
}

CalcString operator+(const CalcString& a, const char* b) {
    CalcString result(a);
    result += b;
    return result;
}

CalcString operator+(const char* a, const CalcString& b) {
    CalcString result(a);
    result += b;
    return result;
}

CalcString operator+(const CalcString& a, char b) {
    CalcString result(a);
    // A NUL char is dropped by +=, leaving a copy of a.
    result += b;
    return result;
}

std::ostream& operator<<(std::ostream& out, const CalcString& text) { return out << text.str(); }
