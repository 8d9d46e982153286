#pragma once
// CalcString: the calculator's own single-byte text. Positions are 1-based, as every
// screen, parser and file routine counts them; bytes 0x80..0xFF are ordinary characters
// (the degree sign is 0xB0).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class CalcString {
public:
    CalcString() = default;
    CalcString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit by design
    CalcString(const char* text, std::size_t length) : text_(text ? std::string(text, length) : "") {}
    explicit CalcString(char c) : text_(1, c) {}
    explicit CalcString(std::string text) : text_(std::move(text)) { CutAtNul(); }
    explicit CalcString(std::string_view text) : text_(text) { CutAtNul(); }

    CalcString& operator=(const char* text);
    CalcString& operator=(char c);

    CalcString& operator+=(const CalcString& other);
    CalcString& operator+=(const char* text);
    CalcString& operator+=(char c);
    CalcString& Append(const CalcString& other) { return *this += other; }

    int Length() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Clear() { text_.clear(); }

    // Character at a 1-based position; NUL outside 1..Length.
    char At(int position) const;
    // Replaces the character at a 1-based position; ignored outside 1..Length.
    void SetAt(int position, char c);
    // Substring from a 1-based start; empty when start lies outside 1..Length, cut at the end.
    CalcString Sub(int start, int length) const;
    // First position (1-based) of text at or after from, or 0.
    int Find(const char* text, int from = 1) const;
    int Find(const CalcString& text, int from = 1) const { return Find(text.c_str(), from); }
    // Inserts text before the 1-based position (Length()+1 appends); clamped to the ends.
    void Insert(int position, const CalcString& text);
    // Removes up to count characters from the 1-based position.
    void Delete(int position, int count);

    bool operator==(const CalcString& other) const { return text_ == other.text_; }
    bool operator==(const char* other) const { return text_ == (other ? other : ""); }
    bool operator<(const CalcString& other) const { return text_ < other.text_; }

    // Spaces only (not tabs) are removed from both ends.
    CalcString Trimmed() const;
    CalcString& Trim();
    // Upper case by the single-byte (Western) character rules.
    CalcString Upper() const;
    CalcString& ToUpper();

    // An optional leading "-", then one or more digits, nothing else.
    bool IsInteger() const;
    // The integer value of an IsInteger() text (saturated to the int32 range); anything else 0.
    int32_t ToInteger() const;
    // The real number at the start of the text (leading spaces skipped), 0 when none.
    double ToReal() const;

    static CalcString FromInteger(long long value);
    // Text of a real for files: fixed with 10 decimals, trailing zeros and point removed,
    // trimmed; 0 gives "0.".
    static CalcString FromReal(double value);

    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }

private:
    void CutAtNul();
    std::string text_;
};

CalcString operator+(const CalcString& a, const CalcString& b);
CalcString operator+(const CalcString& a, const char* b);
CalcString operator+(const char* a, const CalcString& b);
CalcString operator+(const CalcString& a, char b);

// Upper case of one byte by the same rules as CalcString::Upper.
char CalcUpperChar(char c);

// For diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const CalcString& text);
