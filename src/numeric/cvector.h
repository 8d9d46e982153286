#pragma once
// CVector: the payload of VECTOR cells, a sequence of complex elements. A vector built from
// real numbers stores each as re + 0i. Operations on incompatible sizes never fail: they
// give an empty vector (or 0 for the dot product).

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "numeric/complex.h"
#include "support/byte_io.h"
#include "support/calc_string.h"

class CVector {
public:
    // The most elements a vector holds; larger sizes (from a record, a text or a caller)
    // are refused rather than allocated.
    static constexpr int kMaxSize = 1 << 20;

    CVector() = default;
    // size elements 0 + 0i; a size outside 0..kMaxSize gives an empty vector.
    explicit CVector(int size);
    // From count real numbers (a null pointer or a count outside 1..kMaxSize: empty).
    CVector(const double* values, int count);
    CVector(std::initializer_list<double> values);
    CVector(std::initializer_list<Complex> values);
    explicit CVector(std::vector<Complex> elements);

    int Size() const { return static_cast<int>(elements_.size()); }
    bool IsEmpty() const { return elements_.empty(); }
    const std::vector<Complex>& Elements() const { return elements_; }

    // Element by index; an index outside 0..Size()-1 reads 0 + 0i.
    Complex Get(int index) const;
    Complex operator[](int index) const { return Get(index); }

    // Guarded access: the element, or nullptr for an index outside 0..Size()-1, in which
    // case the message (when asked for) is IndexMessage(index, Size()).
    Complex* At(int index, CalcString* message = nullptr);
    const Complex* At(int index, CalcString* message = nullptr) const;
    // Guarded store; false (and the message) for an index out of range.
    bool Set(int index, const Complex& value, CalcString* message = nullptr);
    // "CVector: Index [i] is out of range!\n(Vector Size=n)".
    static CalcString IndexMessage(int index, int size);

    // Euclidean length in the calculator's sense: s = sum of a_k * a_k (complex squares,
    // no conjugation); the length is the real part of sqrt(s) when its imaginary part is
    // 0, else 0. An empty vector has length 0.
    double Length() const;

    // Text: "[" elements "]", each element as a complex number's text at the precision
    // (negative: the default 6), separated by single blanks. An empty vector is "[]".
    CalcString ToText(int precision) const;
    // Reads a vector text: it must begin with "[" and end with "]"; the inside is cut at
    // blanks and commas into items, an item growing over a comma until it reads as a real
    // or complex number, so "[1 2]", "[1,2]", "[1, 2]" and "[(1,2i) 3]" all read.
    // Reading stops at the first item that cannot become a number. False (the vector
    // unchanged) when the brackets are missing or the text holds more than kMaxSize items.
    bool Parse(std::string_view text);

    // Binary record: size (int32), then size complex records. Returns the bytes written.
    std::size_t Write(ByteWriter& out) const;
    std::size_t RecordSize() const;
    // All or nothing: on a negative or too large size, or fewer bytes left than the size
    // needs, false with the vector unchanged and nothing consumed.
    bool Read(ByteReader& in);

    // Elements identical (same size, every element equal), unlike == which compares lengths.
    bool SameElements(const CVector& other) const { return elements_ == other.elements_; }

private:
    std::vector<Complex> elements_;
};

// Element by element; different sizes give an empty vector.
CVector operator+(const CVector& a, const CVector& b);
CVector operator-(const CVector& a, const CVector& b);
// Every element times s; an empty vector stays empty.
CVector operator*(const CVector& a, const Complex& s);
CVector operator*(const Complex& s, const CVector& a);
// Every element divided by s; s = 0 + 0i gives an empty vector.
CVector operator/(const CVector& a, const Complex& s);
// As a / s; for s = 0 + 0i the message (when asked for) is "Vector div by 0!".
CVector Divide(const CVector& a, const Complex& s, CalcString* message);
// Sum of a_k * b_k (no conjugation); 0 when the sizes differ or either is empty.
Complex Dot(const CVector& a, const CVector& b);
// Sizes equal and 2 or 3: a 3-element vector (a 2-vector counts as (a0, a1, 0));
// anything else: an empty vector.
CVector Cross(const CVector& a, const CVector& b);
// Vectors compare by their lengths only: [3 4] == [0 5].
bool operator==(const CVector& a, const CVector& b);
bool operator<(const CVector& a, const CVector& b);
