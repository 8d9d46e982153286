#pragma once
// The kind table, private to values/: one row per value kind with its name, the layout of
// its payload in a record and its printer, so that each kind is described in one place.

#include <cstddef>

#include "support/byte_io.h"
#include "support/calc_string.h"
#include "values/atom.h"

// How a kind's payload is laid out in a record. read gets a reader bounded to exactly the
// payload's bytes; the caller checks that it ends up empty.
struct RecordCodec {
    std::size_t (*size)(const atom& a);
    void (*write)(const atom& a, ByteWriter& out);
    bool (*read)(ByteReader& in, atom& a);
};

using KindPrinter = CalcString (*)(const atom& a, int precision);

struct atom::KindTraits {
    Kind kind;
    const char* name;
    const RecordCodec* codec;  // null: the kind has no record form
    KindPrinter print;         // null: the cell prints as "NULL"

    // The record codecs (atom_record.cpp), members so that they reach the cell's fields.
    static const RecordCodec kNoPayload;
    static const RecordCodec kIntCodec;
    static const RecordCodec kBoolCodec;
    static const RecordCodec kDoubleCodec;
    static const RecordCodec kMeasureCodec;
    static const RecordCodec kComplexCodec;
    static const RecordCodec kVectorCodec;
    static const RecordCodec kMatrixCodec;
    static const RecordCodec kTextCodec;  // STRING, EXPRSS and SYMBOL
};

// The printers (atom_text.cpp), at a precision >= 0.
namespace kind_text {
CalcString IntText(const atom& a, int precision);
CalcString BoolText(const atom& a, int precision);
CalcString DoubleText(const atom& a, int precision);
CalcString ComplexText(const atom& a, int precision);
CalcString VectorText(const atom& a, int precision);
CalcString MatrixText(const atom& a, int precision);
CalcString MeasureText(const atom& a, int precision);
CalcString QuotedText(const atom& a, int precision);  // STRING: in double quotes
CalcString PlainText(const atom& a, int precision);   // EXPRSS, SYMBOL: as it is
}  // namespace kind_text
