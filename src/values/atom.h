#pragma once
// atom: the value cell every calculation passes around. A cell has a kind, a display
// format byte, an owned payload, an optional name and a validity byte. Cells are values:
// copying one copies its payload and name deeply, and nothing shares a payload.
//
// Copying (construction or assignment, by copy or by move) follows the cell's assignment
// rule: a COMPLEX whose imaginary part is exactly 0 (either sign) arrives as a DOUBLE
// holding the real part, with the format kept. Only the typed constructors make such a
// COMPLEX; Normalized() applies the rule in place.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "numeric/cmatrix.h"
#include "numeric/complex.h"
#include "numeric/cvector.h"
#include "support/byte_io.h"
#include "support/calc_string.h"
#include "units/measure.h"

struct RecordCodec;

class atom {
public:
    // The kind numbers are stored in records and stack files; any int32 may arrive from a
    // file, so the enum has a fixed underlying type.
    enum Kind : int32_t {
        UNKNOWN = 0,
        INT = 1,
        BOOL = 2,
        DOUBLE = 3,
        EXPONENT = 4,  // a name only: a double in exponent form is DOUBLE with FORMAT_EXP
        MEASURE = 5,
        COMPLEX = 6,
        VECTOR = 7,
        MATRIX = 8,
        STRING = 16,
        EXPRSS = 17,
        SYMBOL = 32,
    };

    // The display format byte. Bases matter for INT only; FORMAT_EXP for DOUBLE, COMPLEX
    // and MEASURE. FORMAT_NONE only in an empty cell.
    enum Format : uint8_t {
        FORMAT_NONE = 0,
        FORMAT_DEC = 1,
        FORMAT_HEX = 2,
        FORMAT_OCT = 3,
        FORMAT_BIN = 4,
        FORMAT_EXP = 5,
    };

    // The printable name of a kind: "INT", "DOUBLE", ...; "" for unused numbers below 34,
    // "?" for anything else.
    static const char* KindName(int32_t kind);

    // Records larger than this are refused when read (and not written): far beyond any
    // real cell, small enough to allocate.
    static constexpr std::size_t kMaxRecordSize = std::size_t{1} << 26;
    // The fixed part of a record: total size, name length, kind, valid byte.
    static constexpr std::size_t kRecordHeaderSize = 13;

    // ---- Construction. Typed constructors make valid, unnamed cells.
    // UNKNOWN, format 0, valid 0.
    atom() = default;
    explicit atom(int32_t value, uint8_t format = FORMAT_DEC);
    // BOOL, format 1.
    explicit atom(bool value);
    explicit atom(double value, uint8_t format = FORMAT_DEC);
    // COMPLEX (kept even when im is 0, until the cell is copied).
    atom(double re, double im, uint8_t format);
    explicit atom(const Complex& value, uint8_t format = FORMAT_DEC);
    // VECTOR / MATRIX, format 1.
    explicit atom(CVector value);
    explicit atom(CMatrix value);
    explicit atom(measure value, uint8_t format = FORMAT_DEC);
    // Classifies text: null -> UNKNOWN; "\"abc\"" -> STRING abc; "'x+1'" -> EXPRSS x+1;
    // letters only (also "") -> SYMBOL; anything else UNKNOWN with valid 0. Format 1.
    // Numbers are never recognised here (see ValueFromText).
    explicit atom(const char* text);
    explicit atom(const CalcString& text);
    // A STRING, EXPRSS or SYMBOL cell holding text as it is (cut at a NUL); any other kind
    // gives the empty cell.
    static atom MakeText(Kind kind, std::string_view text);

    atom(const atom& other);
    atom(atom&& other) noexcept;
    // Copy, then SetName(name).
    atom(const atom& other, const CalcString& name);
    // Copy, then the valid byte replaced.
    atom(const atom& other, uint8_t valid);
    atom& operator=(const atom& other);
    atom& operator=(atom&& other) noexcept;
    ~atom() = default;

    // The shared empty cell (UNKNOWN, everything zero) for reads that find nothing.
    static const atom& Empty();

    // ---- Operations.
    // Clears this cell, then copies kind, format, valid, payload and name, with the
    // COMPLEX-to-DOUBLE rule.
    void Assign(const atom& other);
    // Drops payload and name and makes the kind UNKNOWN; format and valid stay.
    void Clear();
    // A null or empty name leaves the cell unnamed.
    void SetName(const char* name);
    void SetName(const CalcString& name) { SetName(name.c_str()); }
    bool HasName() const { return !name_.IsEmpty(); }
    const CalcString& GetName() const { return name_; }

    // ---- Queries.
    Kind GetKind() const { return kind_; }
    uint8_t GetFormat() const { return format_; }
    void SetFormat(uint8_t format) { format_ = format; }
    bool IsValid() const { return valid_ != 0; }
    uint8_t GetValid() const { return valid_; }
    void SetValid(uint8_t valid) { valid_ = valid; }
    // No payload (an UNKNOWN cell, or a kind read without one).
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsInt() const { return kind_ == INT; }
    bool IsBool() const { return kind_ == BOOL; }
    bool IsDouble() const { return kind_ == DOUBLE; }
    // A numeric scalar: INT, BOOL, DOUBLE or COMPLEX.
    bool IsNumeric() const;
    // A real value: INT or DOUBLE.
    bool IsReal() const { return kind_ == INT || kind_ == DOUBLE; }
    // A symbolic value: SYMBOL or EXPRSS.
    bool IsSymbolic() const { return kind_ == SYMBOL || kind_ == EXPRSS; }
    const char* GetKindName() const { return KindName(kind_); }
    // Both numeric scalars, or both of the same kind.
    bool SameKind(const atom& other) const;

    // ---- Payloads: the payload of that kind, or null for any other kind.
    const Complex* GetComplex() const { return std::get_if<Complex>(&value_); }
    const CVector* GetVector() const { return std::get_if<CVector>(&value_); }
    const CMatrix* GetMatrix() const { return std::get_if<CMatrix>(&value_); }
    const measure* GetMeasure() const { return std::get_if<measure>(&value_); }
    // The text of a STRING, EXPRSS or SYMBOL (without quotes); null for other kinds.
    const char* GetString() const;

    // ---- Conversions. Kinds without a numeric meaning give 0, 0.0, false, (0, 0).
    // BOOL 0/1; DOUBLE and a COMPLEX's real part truncated toward zero (saturated to the
    // int32 range; NaN gives 0).
    int32_t ToInt() const;
    double ToDouble() const;
    // INT, DOUBLE non-zero; COMPLEX not (0, 0).
    bool ToBool() const;
    Complex ToComplex() const;

    // ---- Text. A negative precision means 6.
    // The value's text by kind: "#hFF", "True", "2.5", "(1,2i)", "\"abc\"", "NULL", ...
    CalcString Print(int precision) const;
    // "name: text" when the cell has a name, else the text.
    CalcString PrintNamed(int precision) const;

    // ---- Binary record (little-endian, field by field): total size (int32), name length
    // (int32), kind (int32), the name with its NUL, the valid byte, then the payload of the
    // kind. RecordSize is the total size.
    std::size_t RecordSize() const;
    // False (nothing written) only for a cell too large for a record.
    bool Write(ByteWriter& out) const;
    // Reads one record. False on anything inconsistent: a short record, sizes that do not
    // add up, a kind without a record form, a payload that does not fill its space exactly.
    // On failure the cell is left empty and the reader's position unchanged.
    bool Read(ByteReader& in);

    // Same kind, format, valid byte, name and payload (vectors element by element, doubles
    // by value so -0.0 equals 0.0). Used to compare cells read back from records.
    bool Identical(const atom& other) const;

    // This cell with the COMPLEX-to-DOUBLE rule applied.
    atom& Normalize();

private:
    // The kind table (values/kind_traits.h): one row per kind with its name, record codec
    // and printer. FindKind gives the row of a kind number, or null.
    struct KindTraits;
    static const KindTraits* FindKind(int32_t kind);
    // The record codec of a kind number; null for a kind without a record form.
    static const RecordCodec* FindCodec(int32_t kind);
    std::size_t NameLength() const;
    bool ReadRecord(ByteReader& in);

    using Payload = std::variant<std::monostate, int32_t, bool, double, Complex, CVector, CMatrix,
                                 measure, std::string>;

    Kind kind_ = UNKNOWN;
    uint8_t format_ = FORMAT_NONE;
    uint8_t valid_ = 0;
    Payload value_;
    CalcString name_;
};

// The operator text of a value, for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const atom& value);
