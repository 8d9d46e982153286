#pragma once
// CMatrix: the payload of MATRIX cells, rows x columns complex elements in row-major order
// (element (row, col) at row * columns + col). No calculation creates a matrix; matrices
// come from saved records and take part in comparison, storage and display.

#include <cstddef>
#include <string_view>
#include <vector>

#include "numeric/complex.h"
#include "support/byte_io.h"
#include "support/calc_string.h"

class CMatrix {
public:
    // The most elements a matrix holds; larger shapes are refused rather than allocated.
    static constexpr int kMaxElements = 1 << 20;

    CMatrix() = default;
    CMatrix(int rows, int columns) { Resize(rows, columns); }

    // All elements 0 + 0i. A non-positive row or column count leaves an empty matrix (both
    // counts 0); so does a shape beyond kMaxElements, for which the result is false.
    bool Resize(int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool IsEmpty() const { return elements_.empty(); }
    const std::vector<Complex>& Elements() const { return elements_; }

    // Element (row, col), 0-based; outside the matrix reads 0 + 0i.
    Complex Get(int row, int col) const;
    // False (nothing stored) outside the matrix.
    bool Set(int row, int col, const Complex& value);

    // Text: the rows as vector texts inside one more pair of brackets, "[[1 2][3 4]]", each
    // element at the precision (negative: the default 6). An empty matrix is "[[]]".
    CalcString ToText(int precision) const;
    // Reads that form back: "[[" rows "]]", every row a vector text of the same non-zero
    // size (blanks or commas may separate the rows); "[[]]" is the empty matrix. False, with the
    // matrix unchanged, for any other text.
    bool Parse(std::string_view text);

    // Binary record: rows (int32), columns (int32), then rows x columns complex records in
    // row-major order. Returns the bytes written.
    std::size_t Write(ByteWriter& out) const;
    std::size_t RecordSize() const;
    // All or nothing: negative counts, a shape beyond kMaxElements or fewer bytes left than
    // the elements need give false with the matrix unchanged and nothing consumed. A zero
    // row or column count reads as the empty matrix.
    bool Read(ByteReader& in);

private:
    std::vector<Complex> elements_;
    int columns_ = 0;
    int rows_ = 0;
};

// Same shape and every element equal.
bool operator==(const CMatrix& a, const CMatrix& b);
bool operator!=(const CMatrix& a, const CMatrix& b);
