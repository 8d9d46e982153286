// The binary record of a cell: total size, name length, kind, name, valid byte, payload.
#include <array>
#include <cstring>

#include "numeric/complex_record.h"
#include "units/measure_record.h"
#include "values/kind_traits.h"

namespace {

// The text of a text-kind payload: its bytes up to the NUL that must end them.
bool ReadNulTerminated(ByteReader& in, std::size_t count, std::string& text) {
    // Fails on a zero count, which leaves no room for the NUL, or on a count past the reader's
    // end. The last counted byte must be 0. strlen stops at the first NUL, so "ab\0\0" gives "ab"
    // while all four bytes are consumed.
    if (count == 0 || count > in.Remaining()) return false;
    const auto bytes = in.Rest().first(count);
    if (bytes.back() != 0) return false;
    const char* p = reinterpret_cast<const char*>(bytes.data());
    text.assign(p, std::strlen(p));
    return in.Skip(count);
}

// The text bytes plus one NUL. A cell with no text still takes one byte, the lone NUL. For
// example, "abc" takes 4.
std::size_t TextSize(const atom& a) {
    const char* s = a.GetString();
    return (s ? std::strlen(s) : 0) + 1;
}

}  // namespace

// UNKNOWN: no payload.
constinit const RecordCodec atom::KindTraits::kNoPayload = {
    [](const atom&) -> std::size_t { return 0; },
    [](const atom&, ByteWriter&) {},
    [](ByteReader&, atom&) { return true; },
};

// The value (int32), the format byte.
constinit const RecordCodec atom::KindTraits::kIntCodec = {
    [](const atom&) -> std::size_t { return 5; },
    [](const atom& a, ByteWriter& out) {
        // Five bytes, the int32 then the format, matching the size of 5 above.
        out.WriteI32(a.ToInt());
        out.WriteU8(a.format_);
    },
    [](ByteReader& in, atom& a) {
        int32_t v = 0;
        // A short payload may already have set format_ before failing. Read resets the whole cell
        // in that case.
        if (!in.ReadI32(v) || !in.ReadU8(a.format_)) return false;
        a.value_.emplace<int32_t>(v);
        return true;
    },
};

// One byte, 0 or 1 (any other byte reads as true); the format is always 1.
constinit const RecordCodec atom::KindTraits::kBoolCodec = {
    [](const atom&) -> std::size_t { return 1; },
    [](const atom& a, ByteWriter& out) { out.WriteU8(a.ToBool() ? 1 : 0); },
    [](ByteReader& in, atom& a) {
        uint8_t v = 0;
        if (!in.ReadU8(v)) return false;
        // Any non-zero byte reads as true. No format is stored, so it is set to FORMAT_DEC.
        a.value_.emplace<bool>(v != 0);
        a.format_ = FORMAT_DEC;
        return true;
    },
};

// The value (float64), the format byte.
constinit const RecordCodec atom::KindTraits::kDoubleCodec = {
    [](const atom&) -> std::size_t { return 9; },
    [](const atom& a, ByteWriter& out) {
        // Nine bytes, the float64 then the format, matching the size of 9.
        out.WriteF64(a.ToDouble());
        out.WriteU8(a.format_);
    },
    [](ByteReader& in, atom& a) {
        double v = 0;
        if (!in.ReadF64(v) || !in.ReadU8(a.format_)) return false;
        a.value_.emplace<double>(v);
        return true;
    },
};

// The measure's record (units/measure_record.h), the format byte.
constinit const RecordCodec atom::KindTraits::kMeasureCodec = {
    [](const atom& a) -> std::size_t {
        const measure* m = a.GetMeasure();
        // A MEASURE cell without a payload is sized and written as a default measure, so size and
        // write agree. The +1 is the format byte.
        return (m ? MeasureRecordSize(*m) : MeasureRecordSize(measure())) + 1;
    },
    [](const atom& a, ByteWriter& out) {
        const measure* m = a.GetMeasure();
        WriteMeasure(m ? *m : measure(), out);
        out.WriteU8(a.format_);
    },
    [](ByteReader& in, atom& a) {
        measure m;
        if (!ReadMeasure(in, m) || !in.ReadU8(a.format_)) return false;
        a.value_.emplace<measure>(std::move(m));
        return true;
    },
};

// The two parts (numeric/complex_record.h), the format byte.
constinit const RecordCodec atom::KindTraits::kComplexCodec = {
    [](const atom&) -> std::size_t { return kComplexRecordSize + 1; },
    [](const atom& a, ByteWriter& out) {
        // A fixed kComplexRecordSize + 1 bytes.
        WriteComplexRecord(out, a.ToComplex());
        out.WriteU8(a.format_);
    },
    [](ByteReader& in, atom& a) {
        Complex z;
        if (!ReadComplexRecord(in, z) || !in.ReadU8(a.format_)) return false;
        // No normalization happens here, so a COMPLEX read with imaginary part 0 stays COMPLEX
        // until the cell is copied.
        a.value_.emplace<Complex>(z);
        return true;
    },
};

// The vector's record; the format is always 1.
constinit const RecordCodec atom::KindTraits::kVectorCodec = {
    [](const atom& a) -> std::size_t {
        const CVector* v = a.GetVector();
        // A missing payload is sized and written as an empty vector. No format byte is stored.
        return v ? v->RecordSize() : CVector().RecordSize();
    },
    [](const atom& a, ByteWriter& out) {
        const CVector* v = a.GetVector();
        (v ? *v : CVector()).Write(out);
    },
    [](ByteReader& in, atom& a) {
        CVector v;
        if (!v.Read(in)) return false;
        a.value_.emplace<CVector>(std::move(v));
        a.format_ = FORMAT_DEC;
        return true;
    },
};

// The matrix's record; the format is always 1.
constinit const RecordCodec atom::KindTraits::kMatrixCodec = {
    [](const atom& a) -> std::size_t {
        const CMatrix* m = a.GetMatrix();
        // As for vectors, a missing matrix is handled as a default CMatrix.
        return m ? m->RecordSize() : CMatrix().RecordSize();
    },
    [](const atom& a, ByteWriter& out) {
        const CMatrix* m = a.GetMatrix();
        (m ? *m : CMatrix()).Write(out);
    },
    [](ByteReader& in, atom& a) {
        CMatrix m;
        if (!m.Read(in)) return false;
        a.value_.emplace<CMatrix>(std::move(m));
        a.format_ = FORMAT_DEC;
        return true;
    },
};

// The text and its NUL, filling the rest of the record; the format is always 1.
constinit const RecordCodec atom::KindTraits::kTextCodec = {
    TextSize,
    [](const atom& a, ByteWriter& out) {
        const char* s = a.GetString();
        // Writes TextSize bytes, which include the NUL. A cell with no text writes only the NUL of
        // "".
        out.WriteBytes(s ? s : "", TextSize(a));
    },
    [](ByteReader& in, atom& a) {
        std::string text;
        // The text takes all bytes left in the bounded payload reader, so the NUL must be the
        // record's last byte. Bytes after an inner NUL are consumed and dropped.
        if (!ReadNulTerminated(in, in.Remaining(), text)) return false;
        a.value_.emplace<std::string>(std::move(text));
        a.format_ = FORMAT_DEC;
        return true;
    },
};

std::size_t atom::NameLength() const {
    // For example, the name "x" costs 2 bytes. An unnamed cell costs 0, which is also the name
    // length field written for it.
    return HasName() ? name_.str().size() + 1 : 0;
}

const RecordCodec* atom::FindCodec(int32_t kind) {
    const KindTraits* traits = FindKind(kind);
    // EXPONENT and the unused numbers give null.
    return traits ? traits->codec : nullptr;
}

std::size_t atom::RecordSize() const {
    const RecordCodec* codec = FindCodec(kind_);
    // The header is four 4-byte fields' worth minus one: total, name length and kind (4 each) plus
    // the valid byte. For example, INT named "x" takes 13 + 2 + 5 = 20.
    return kRecordHeaderSize + NameLength() + (codec ? codec->size(*this) : 0);
}

bool atom::Write(ByteWriter& out) const {
    const std::size_t total = RecordSize();
    // Checked before any byte is written, so a refused cell leaves the writer untouched.
    if (total > kMaxRecordSize) return false;
    // The field order must match ReadRecord. A kind without a codec writes only the header, name
    // and valid byte.
    out.WriteU32(static_cast<uint32_t>(total));
    out.WriteU32(static_cast<uint32_t>(NameLength()));
    out.WriteI32(kind_);
    if (HasName()) out.WriteBytes(name_.c_str(), NameLength());
    out.WriteU8(valid_);
    if (const RecordCodec* codec = FindCodec(kind_)) codec->write(*this, out);
    return true;
}

bool atom::Read(ByteReader& in) {
    // A copy of the reader, so a failed read can rewind to the record's start.
    const ByteReader start = in;
    *this = atom();
    // The cell is reset before the read so ReadRecord fills a fresh cell, and again after a
    // failure so a partly read name, format or kind does not survive.
    if (ReadRecord(in)) return true;
    in = start;
    *this = atom();
    return false;
}

bool atom::ReadRecord(ByteReader& in) {
    uint32_t total = 0;
    if (!in.ReadU32(total)) return false;
    // The total counts its own 4 bytes, so total - 4 bytes must follow. The lower bound keeps that
    // subtraction from wrapping. For example, total 20 needs 16 more bytes.
    if (total < kRecordHeaderSize || total > kMaxRecordSize || total - 4 > in.Remaining()) {
        return false;
    }
    ByteReader record;
    // After this the outer reader is past the whole record. Every later check reads only from the
    // bounded record.
    in.Take(total - 4, record);
    uint32_t nameLength = 0;
    int32_t kind = 0;
    if (!record.ReadU32(nameLength) || !record.ReadI32(kind)) return false;
    // The valid byte must still fit after the name.
    if (nameLength >= record.Remaining()) return false;
    // The kind is checked before the name is read, so an unknown kind fails early.
    const RecordCodec* codec = FindCodec(kind);
    if (!codec) return false;
    // A name length of 0 means the cell is unnamed.
    if (nameLength > 0) {
        std::string name;
        if (!ReadNulTerminated(record, nameLength, name)) return false;
        name_ = CalcString(std::move(name));
    }
    if (!record.ReadU8(valid_)) return false;
    // kind_ is set only after a codec was found, so a read cell never holds a kind without a
    // record form.
    kind_ = static_cast<Kind>(kind);
    // AtEnd makes the payload fill its space exactly. For example, an INT record with total 21
    // fails with one byte left over.
    return codec->read(record, *this) && record.AtEnd();
}
