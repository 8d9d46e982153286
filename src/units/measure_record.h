#pragma once
// The binary record of a measure, inside the value record of a MEASURE cell. Little-endian,
// field by field: value (binary64), length L (int32) = 36 + 8 x term count, the dimension
// vector (8 x int32), then each term as code (int32) and power (int32). The exponent-form
// flag is not stored.

#include <cstddef>

#include "support/byte_io.h"
#include "units/measure.h"

// Bytes the record of m takes: 8 + L.
std::size_t MeasureRecordSize(const measure& m);

void WriteMeasure(const measure& m, ByteWriter& out);

// Reads one record into out (exponent-form flag clear). False, with out and the reader's
// position unchanged, on anything inconsistent: a short record; L below 36 or L - 36 not a
// multiple of 8; more terms than the bytes left or than there are unit symbols; a term
// with an unknown code, a code seen before, power 0 or a power beyond kMaxUnitPower; a
// stored dimension vector that differs from the one the terms give.
bool ReadMeasure(ByteReader& in, measure& out);
