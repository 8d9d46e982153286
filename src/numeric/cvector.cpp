/*
 * Holds a vector's complex elements and gives guarded element access, its length, its binary
 * record and its arithmetic. Every constructor that takes a size or a count refuses one above
 * kMaxSize by leaving the vector empty. The arithmetic helpers build a plain std::vector and wrap
 * it through the vector constructor, which applies the same limit. Read works on a copy of the
 * reader and commits only after every element has been read.
 */
#include "numeric/cvector.h"

#include <utility>

#include "numeric/complex_functions.h"
#include "numeric/complex_record.h"

CVector::CVector(int size) {
    // A size of 0, a negative size or one above kMaxSize all leave the vector empty.
    if (size > 0 && size <= kMaxSize) elements_.resize(static_cast<std::size_t>(size));
}

CVector::CVector(const double* values, int count) {
    if (values == nullptr || count <= 0 || count > kMaxSize) return;
    elements_.assign(values, values + count);
}

CVector::CVector(std::initializer_list<double> values) : elements_(values.begin(), values.end()) {}

CVector::CVector(std::initializer_list<Complex> values) : elements_(values) {}

// An oversized input is cleared, not cut down to kMaxSize.
CVector::CVector(std::vector<Complex> elements) : elements_(std::move(elements)) {
    if (elements_.size() > static_cast<std::size_t>(kMaxSize)) elements_.clear();
}

Complex CVector::Get(int index) const {
    if (index < 0 || index >= Size()) return {0.0, 0.0};
    return elements_[static_cast<std::size_t>(index)];
}

Complex* CVector::At(int index, CalcString* message) {
    if (index < 0 || index >= Size()) {
        if (message) *message = IndexMessage(index, Size());
        return nullptr;
    }
    return &elements_[static_cast<std::size_t>(index)];
}

const Complex* CVector::At(int index, CalcString* message) const {
    // Reuses the non-const lookup; the element is handed back only through a const pointer.
    return const_cast<CVector*>(this)->At(index, message);
}

bool CVector::Set(int index, const Complex& value, CalcString* message) {
    // Going through At gives the same range check and message as a direct At call.
    Complex* element = At(index, message);
    if (!element) return false;
    *element = value;
    return true;
}

CalcString CVector::IndexMessage(int index, int size) {
    return "CVector: Index [" + CalcString::FromInteger(index) +
           "] is out of range!\n(Vector Size=" + CalcString::FromInteger(size) + ")";
}

double CVector::Length() const {
    // Squares without conjugation: [3 4] gives 9 + 16 = 25, length 5; [i] gives -1, whose root is
    // i, so its length is 0.
    Complex sum;
    for (const Complex& a : elements_)
        sum += a * a;
    const Complex root = Sqrt(sum);
    return root.im == 0.0 ? root.re : 0.0;
}

// Four bytes for the int32 size, then 16 per element: three elements give 4 + 48 = 52.
std::size_t CVector::RecordSize() const {
    return 4 + kComplexRecordSize * elements_.size();
}

std::size_t CVector::Write(ByteWriter& out) const {
    const std::size_t before = out.Size();
    out.WriteI32(Size());
    for (const Complex& z : elements_)
        WriteComplexRecord(out, z);
    // Counts only the bytes this call appended, whatever the writer already held.
    return out.Size() - before;
}

bool CVector::Read(ByteReader& in) {
    // Reads from a copy, so a failure anywhere below leaves the caller's reader where it was.
    ByteReader probe = in;
    int32_t size = 0;
    if (!probe.ReadI32(size)) return false;
    if (size < 0 || size > kMaxSize) return false;
    // Dividing the remaining bytes avoids multiplying size by 16, and the check runs before any
    // allocation.
    if (probe.Remaining() / kComplexRecordSize < static_cast<std::size_t>(size)) return false;
    std::vector<Complex> elements(static_cast<std::size_t>(size));
    for (Complex& z : elements) {
        if (!ReadComplexRecord(probe, z)) return false;
    }
    // The vector and the reader change together, only after every element has been read.
    elements_ = std::move(elements);
    in = probe;
    return true;
}

namespace {

// Applies op to the elements pairwise; different sizes give an empty vector.
template <typename Op>
CVector Pairwise(const CVector& a, const CVector& b, Op op) {
    if (a.Size() != b.Size()) return {};
    std::vector<Complex> result(a.Elements().size());
    for (std::size_t k = 0; k < result.size(); ++k)
        result[k] = op(a.Elements()[k], b.Elements()[k]);
    // The result has the size of a, which is already within kMaxSize, so the constructor keeps it.
    return CVector(std::move(result));
}

template <typename Op>
CVector EachElement(const CVector& a, Op op) {
    std::vector<Complex> result(a.Elements().size());
    for (std::size_t k = 0; k < result.size(); ++k)
        result[k] = op(a.Elements()[k]);
    return CVector(std::move(result));
}

}  // namespace

CVector operator+(const CVector& a, const CVector& b) {
    return Pairwise(a, b, [](const Complex& x, const Complex& y) { return x + y; });
}

CVector operator-(const CVector& a, const CVector& b) {
    return Pairwise(a, b, [](const Complex& x, const Complex& y) { return x - y; });
}

CVector operator*(const CVector& a, const Complex& s) {
    return EachElement(a, [&s](const Complex& x) { return x * s; });
}

CVector operator*(const Complex& s, const CVector& a) {
    return EachElement(a, [&s](const Complex& x) { return s * x; });
}

CVector operator/(const CVector& a, const Complex& s) {
    return Divide(a, s, nullptr);
}

CVector Divide(const CVector& a, const Complex& s, CalcString* message) {
    // Only an exact 0 + 0i is refused; a tiny divisor still divides.
    if (s.IsZero()) {
        if (message) *message = "Vector div by 0!";
        return {};
    }
    return EachElement(a, [&s](const Complex& x) { return x / s; });
}

Complex Dot(const CVector& a, const CVector& b) {
    if (a.Size() != b.Size() || a.IsEmpty()) return {0.0, 0.0};
    Complex sum;
    for (std::size_t k = 0; k < a.Elements().size(); ++k)
        sum += a.Elements()[k] * b.Elements()[k];
    return sum;
}

CVector Cross(const CVector& a, const CVector& b) {
    if (a.Size() != b.Size()) return {};
    // For 2-vectors only the third component can be nonzero: [1 0] x [0 1] gives [0 0 1].
    if (a.Size() == 2) return CVector{Complex(), Complex(), a[0] * b[1] - a[1] * b[0]};
    if (a.Size() == 3) {
        return CVector{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
    }
    return {};
}

bool operator==(const CVector& a, const CVector& b) {
    // [i] and the empty vector both have length 0, so they compare equal.
    return a.Length() == b.Length();
}

bool operator<(const CVector& a, const CVector& b) {
    return a.Length() < b.Length();
}
