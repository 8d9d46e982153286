#pragma once
// The 16-byte binary record of a complex number: real part, then imaginary part, each a
// little-endian IEEE double.

#include <cstddef>

#include "numeric/complex.h"
#include "support/byte_io.h"

inline constexpr std::size_t kComplexRecordSize = 16;

void WriteComplexRecord(ByteWriter& out, const Complex& z);
// All or nothing: false, with nothing consumed, when fewer than 16 bytes are left.
bool ReadComplexRecord(ByteReader& in, Complex& z);
