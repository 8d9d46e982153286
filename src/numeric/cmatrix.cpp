/*
 * Holds a complex matrix as a flat row-major vector beside its row and column counts, and converts
 * it to and from bracketed text and a binary record. Resize, Parse and Read all check the shape
 * with ElementCount, so a stored matrix stays within kMaxElements. Parse and Read build into a
 * local vector and commit only on success, so a failure leaves the object as it was. An empty
 * matrix keeps both counts at 0.
 */
#include "numeric/cmatrix.h"

#include <cstdint>
#include <utility>

#include "numeric/complex_record.h"
#include "numeric/cvector.h"

namespace {

// Element count of a shape, or -1 when it is not a non-empty shape within the limit.
int64_t ElementCount(int64_t rows, int64_t columns) {
    if (rows <= 0 || columns <= 0) return 0;
    const int64_t count = rows * columns;  // both below 2^31: no overflow in 64 bits
    return count > CMatrix::kMaxElements ? -1 : count;
}

}  // namespace

bool CMatrix::Resize(int rows, int columns) {
    // Clearing comes first, so a refused shape leaves a 0 x 0 matrix rather than the previous
    // contents.
    elements_.clear();
    rows_ = 0;
    columns_ = 0;
    const int64_t count = ElementCount(rows, columns);
    if (count < 0) return false;
    if (count == 0) return true;
    elements_.assign(static_cast<std::size_t>(count), Complex());
    rows_ = rows;
    columns_ = columns;
    return true;
}

Complex CMatrix::Get(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return {0.0, 0.0};
    // The index is row * columns + col, computed in size_t. In a 3 x 4 matrix, element (2, 1) is
    // at index 9.
    return elements_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                     static_cast<std::size_t>(col)];
}

bool CMatrix::Set(int row, int col, const Complex& value) {
    if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return false;
    elements_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
              static_cast<std::size_t>(col)] = value;
    return true;
}

std::size_t CMatrix::RecordSize() const {
    // Eight header bytes hold the two int32 counts, followed by one complex record per element.
    return 8 + kComplexRecordSize * elements_.size();
}

std::size_t CMatrix::Write(ByteWriter& out) const {
    const std::size_t before = out.Size();
    out.WriteI32(rows_);
    out.WriteI32(columns_);
    for (const Complex& z : elements_)
        WriteComplexRecord(out, z);
    return out.Size() - before;
}

bool CMatrix::Read(ByteReader& in) {
    // All reading goes through a copy of the reader, and in advances only once the whole record
    // has been read.
    ByteReader probe = in;
    int32_t rows = 0;
    int32_t columns = 0;
    if (!probe.ReadI32(rows) || !probe.ReadI32(columns)) return false;
    if (rows < 0 || columns < 0) return false;
    const int64_t count = ElementCount(rows, columns);
    if (count < 0) return false;
    // Dividing the remaining bytes, rather than multiplying the count, cannot overflow and rejects
    // a short record before anything is allocated.
    if (probe.Remaining() / kComplexRecordSize < static_cast<uint64_t>(count)) return false;
    std::vector<Complex> elements(static_cast<std::size_t>(count));
    for (Complex& z : elements) {
        if (!ReadComplexRecord(probe, z)) return false;
    }
    elements_ = std::move(elements);
    // A shape such as 0 x 5 is stored as empty, with both counts 0.
    rows_ = count > 0 ? rows : 0;
    columns_ = count > 0 ? columns : 0;
    in = probe;
    return true;
}

CalcString CMatrix::ToText(int precision) const {
    if (elements_.empty()) return CalcString("[[]]");
    CalcString text("[");
    for (int row = 0; row < rows_; ++row) {
        const auto first = elements_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
        // Each row is copied into a CVector and rendered by its ToText, and rows are appended back
        // to back.
        text += CVector(std::vector<Complex>(first, first + columns_)).ToText(precision);
    }
    text += ']';
    return text;
}

bool CMatrix::Parse(std::string_view text) {
    if (text.size() < 4 || text.substr(0, 2) != "[[" || text.substr(text.size() - 2) != "]]") {
        return false;
    }
    // Dropping one bracket at each end leaves just the row texts, for example "[1 2][3 4]".
    const std::string_view inside = text.substr(1, text.size() - 2);
    if (inside == "[]") {
        Resize(0, 0);
        return true;
    }
    std::vector<Complex> elements;
    int rows = 0;
    int columns = 0;
    std::size_t pos = 0;
    while (pos < inside.size()) {
        if (inside[pos] == ' ' || inside[pos] == ',') {
            ++pos;
            continue;
        }
        if (inside[pos] != '[') return false;
        // A row ends at the first ']' after its '['.
        const std::size_t close = inside.find(']', pos);
        if (close == std::string_view::npos) return false;
        CVector row;
        if (!row.Parse(inside.substr(pos, close - pos + 1)) || row.IsEmpty()) return false;
        // Every row after the first must have the same size as the first row.
        if (rows > 0 && row.Size() != columns) return false;
        columns = row.Size();
        ++rows;
        // The limit is checked after each row, so an oversized text is refused before all of its
        // elements pile up.
        if (ElementCount(rows, columns) < 0) return false;
        elements.insert(elements.end(), row.Elements().begin(), row.Elements().end());
        pos = close + 1;
    }
    // A text with only blanks or commas between the outer brackets yields no rows and is refused.
    if (rows == 0) return false;
    elements_ = std::move(elements);
    rows_ = rows;
    columns_ = columns;
    return true;
}

bool operator==(const CMatrix& a, const CMatrix& b) {
    // The shape is compared as well as the elements, so a 1 x 4 and a 2 x 2 matrix with the same
    // values differ.
    return a.Rows() == b.Rows() && a.Columns() == b.Columns() && a.Elements() == b.Elements();
}

bool operator!=(const CMatrix& a, const CMatrix& b) {
    return !(a == b);
}
