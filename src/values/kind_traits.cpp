/*
 * Holds the kind table, one row per named kind with its record codec and printer, and looks rows
 * up by kind number. Numbers without a row get a name chosen by range.
 */
#include "values/kind_traits.h"

namespace {

// Numbers below this that name no kind have the empty name; the others read "?".
constexpr int32_t kUnnamedKindsBelow = 34;

}  // namespace

const atom::KindTraits* atom::FindKind(int32_t kind) {
    // EXPONENT has neither codec nor printer, so a record of that kind is refused on read and such
    // a cell prints "NULL". UNKNOWN has a codec with no payload but no printer.
    static constexpr KindTraits kKinds[] = {
        {UNKNOWN, "UNKNOWN", &KindTraits::kNoPayload, nullptr},
        {INT, "INT", &KindTraits::kIntCodec, kind_text::IntText},
        {BOOL, "BOOL", &KindTraits::kBoolCodec, kind_text::BoolText},
        {DOUBLE, "DOUBLE", &KindTraits::kDoubleCodec, kind_text::DoubleText},
        {EXPONENT, "EXPONENT", nullptr, nullptr},
        {MEASURE, "MEASURE", &KindTraits::kMeasureCodec, kind_text::MeasureText},
        {COMPLEX, "COMPLEX", &KindTraits::kComplexCodec, kind_text::ComplexText},
        {VECTOR, "VECTOR", &KindTraits::kVectorCodec, kind_text::VectorText},
        {MATRIX, "MATRIX", &KindTraits::kMatrixCodec, kind_text::MatrixText},
        {STRING, "STRING", &KindTraits::kTextCodec, kind_text::QuotedText},
        {EXPRSS, "EXPRSS", &KindTraits::kTextCodec, kind_text::PlainText},
        {SYMBOL, "SYMBOL", &KindTraits::kTextCodec, kind_text::PlainText},
    };
    // A linear scan over the rows, so kinds need no ordering. Unused numbers such as 9 or 20 find
    // no row.
    for (const KindTraits& row : kKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

const char* atom::KindName(int32_t kind) {
    if (const KindTraits* row = FindKind(kind)) return row->name;
    // For example, 9 gives "", while 34 and -3 give "?".
    return kind >= 0 && kind < kUnnamedKindsBelow ? "" : "?";
}
