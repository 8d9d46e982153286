// Unit text, measure text and measure records from arbitrary bytes: never crash, never
// overread, and whatever is accepted prints, writes and reads back consistently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/byte_io.h"
#include "units/measure.h"
#include "units/measure_arith.h"
#include "units/measure_record.h"
#include "units/unit_conversion.h"
#include "units/unit_expr.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Every unit obeys its invariants and its text parses back to it.
void CheckUnit(const unitexpr& unit) {
    const unitexpr again = unitexpr::Parse(unit.ToText().view());
    Check(again == unit);
    Check(again.Dimension() == unit.Dimension());
    for (const UnitTerm& term : unit.Terms()) {
        Check(term.power != 0 && term.power <= kMaxUnitPower && term.power >= -kMaxUnitPower);
    }
}

void CheckRecord(const measure& m) {
    ByteWriter writer;
    WriteMeasure(m, writer);
    Check(writer.Size() == MeasureRecordSize(m));
    ByteReader reader(writer.Bytes().data(), writer.Size());
    measure back;
    Check(ReadMeasure(reader, back));
    Check(reader.AtEnd());
    Check(back.Unit() == m.Unit());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Unit text.
    const unitexpr unit = unitexpr::Parse(text);
    CheckUnit(unit);
    unitexpr squared = unit;
    if (squared.Scale(2)) CheckUnit(squared);

    // Measure text, printed in both forms and combined with itself.
    const measure m = measure::FromText(text);
    CheckUnit(m.Unit());
    (void)m.ToText(static_cast<int>(size % 20) - 2);
    (void)m.ToExponentText(static_cast<int>(size % 17) - 2);
    measure out;
    if (MeasureProduct(m, m, out)) CheckUnit(out.Unit());
    if (MeasureQuotient(m, m, out)) CheckUnit(out.Unit());
    Check(MeasureSum(m, m, out));
    measure converted;
    Check(ConvertMeasure(m, m.Unit(), converted));
    CheckRecord(m);

    // The same bytes as a measure record.
    ByteReader reader(data, size);
    measure read;
    if (ReadMeasure(reader, read)) {
        CheckUnit(read.Unit());
        Check(reader.Position() == MeasureRecordSize(read));
        CheckRecord(read);
    } else {
        Check(reader.Position() == 0);
    }
    return 0;
}
