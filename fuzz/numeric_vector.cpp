// Vector and matrix texts and records from arbitrary bytes: never a crash, an overread or a
// huge allocation, and whatever reads back writes the same record again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numeric/cmatrix.h"
#include "numeric/cvector.h"

namespace {

template <typename Payload>
void CheckRecord(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    Payload value;
    if (!value.Read(in)) {
        if (in.Position() != 0) std::abort();  // a failed read consumes nothing
        return;
    }
    ByteWriter out;
    if (value.Write(out) != in.Position()) std::abort();
    // A matrix record with a zero row or column count reads as the empty matrix, which
    // writes both counts as 0; every other record writes back byte for byte.
    if (value.IsEmpty()) return;
    for (size_t i = 0; i < out.Size(); ++i) {
        if (out.Bytes()[i] != data[i]) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CVector vector;
    if (vector.Parse(text)) {
        CVector again;
        if (!again.Parse(vector.ToText(12).view())) std::abort();
        (void)vector.Length();
        (void)Dot(vector, again);
        (void)Cross(vector, again);
    }
    CMatrix matrix;
    if (matrix.Parse(text)) {
        // A matrix of finite elements prints a text that reads back with the same shape
        // (inf and nan print as words, which are no numbers).
        bool finite = true;
        for (const Complex& z : matrix.Elements())
            finite = finite && std::isfinite(z.re) && std::isfinite(z.im);
        CMatrix again;
        if (finite && (!again.Parse(matrix.ToText(-1).view()) || again.Rows() != matrix.Rows() ||
                       again.Columns() != matrix.Columns())) {
            std::abort();
        }
    }
    CheckRecord<CVector>(data, size);
    CheckRecord<CMatrix>(data, size);
    return 0;
}
