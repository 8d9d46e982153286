/*
 * Writes a complex record, real then imaginary double, and reads it back only when all 16 bytes
 * remain.
 */
#include "numeric/complex_record.h"

void WriteComplexRecord(ByteWriter& out, const Complex& z) {
    out.WriteF64(z.re);
    out.WriteF64(z.im);
}

bool ReadComplexRecord(ByteReader& in, Complex& z) {
    if (in.Remaining() < kComplexRecordSize) return false;
    double re = 0.0;
    double im = 0.0;
    if (!in.ReadF64(re) || !in.ReadF64(im)) return false;
    z = {re, im};
    return true;
}
