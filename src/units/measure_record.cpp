/*
 * Serializes a measure as its value, a length field, the dimension vector and its unit terms, and
 * reads it back with checks. ReadMeasure works on a copy of the reader and rebuilds the unit term
 * by term through AddTerm. The stored vector is then compared with the one the rebuilt terms give.
 */
#include "units/measure_record.h"

#include <algorithm>
#include <cstdint>

#include "units/unit_symbols.h"

namespace {

// The 4 bytes of L itself plus 4 per dimension: 4 + 32 = 36.
constexpr int32_t kFixedLength = 4 + 4 * kDimensionCount;  // L itself and the vector
constexpr int32_t kTermLength = 8;

}  // namespace

std::size_t MeasureRecordSize(const measure& m) {
    // The leading 8 is the binary64 value, which L does not count; a two-term unit takes 8 + 36 +
    // 16 = 60 bytes.
    return 8 + kFixedLength + kTermLength * m.Unit().Terms().size();
}

void WriteMeasure(const measure& m, ByteWriter& out) {
    const unitexpr& unit = m.Unit();
    out.WriteF64(m.Value());
    out.WriteI32(kFixedLength + kTermLength * static_cast<int32_t>(unit.Terms().size()));
    for (int32_t d : unit.Dimension())
        out.WriteI32(d);
    for (const UnitTerm& term : unit.Terms()) {
        out.WriteI32(term.code);
        out.WriteI32(term.power);
    }
}

bool ReadMeasure(ByteReader& in, measure& out) {
    ByteReader r = in;  // committed only on success
    double value = 0.0;
    int32_t length = 0;
    if (!r.ReadF64(value) || !r.ReadI32(length)) return false;
    if (length < kFixedLength || (length - kFixedLength) % kTermLength != 0) return false;
    // A unit never holds two terms of one code, so the symbol count bounds the terms.
    const std::size_t count = static_cast<std::size_t>((length - kFixedLength) / kTermLength);
    if (count > UnitSymbols().size()) return false;
    // L counts its own 4 bytes, which were already read, so L - 4 bytes must still remain before
    // the vector is read.
    if (static_cast<std::size_t>(length) - 4 > r.Remaining()) return false;

    DimVector stored{};
    for (int32_t& d : stored) {
        if (!r.ReadI32(d)) return false;
    }
    unitexpr unit;
    for (std::size_t i = 0; i < count; ++i) {
        UnitTerm term{};
        if (!r.ReadI32(term.code) || !r.ReadI32(term.power)) return false;
        if (term.power == 0) return false;
        const auto& terms = unit.Terms();
        if (std::any_of(terms.begin(), terms.end(),
                        [&](const UnitTerm& seen) { return seen.code == term.code; }))
            return false;
        if (!unit.AddTerm(term.code, term.power)) return false;  // unknown code or power
    }
    // Rejects a record whose stored vector disagrees with its terms, for instance a length term
    // stored with a mass vector.
    if (unit.Dimension() != stored) return false;
    out = measure(value, std::move(unit));
    in = r;
    return true;
}
