// The measure's binary record: its exact bytes, round trips, and corrupt records that must
// read as a failure without touching the output or the reader's position.
#include "units/measure_record.h"

#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <cstring>
#include <vector>

namespace {

// Serializes through WriteMeasure into a fresh writer and returns its bytes; the tests compare
// their length with MeasureRecordSize, so the writer and the size function must agree.
std::vector<uint8_t> Record(const measure& m) {
    ByteWriter writer;
    WriteMeasure(m, writer);
    return writer.Take();
}

// A record built field by field, for corrupt variants.
struct RawRecord {
    double value = 1.0;
    int32_t length = -1;  // -1: the right one
    // Eight int32 exponents, all zero by default; the expected bytes of the first test place m at
    // index 0 and s at index 2.
    DimVector dimension{};
    std::vector<UnitTerm> terms;

    std::vector<uint8_t> Bytes() const {
        ByteWriter w;
        w.WriteF64(value);
        // Only -1 is replaced by the computed length, so -44 and the most negative int are written
        // as given. The length counts its own 4 bytes, the 32 dimension bytes and 8 per term, but
        // not the 8-byte value: two terms give 36 + 16 = 52 in a 60-byte record.
        w.WriteI32(length >= 0 || length < -1 ? length
                                              : 36 + 8 * static_cast<int32_t>(terms.size()));
        for (int32_t d : dimension)
            w.WriteI32(d);
        // Terms are written as given, unsorted and unchecked, so the rows below can hold repeats,
        // zero powers or unknown codes that the reader must reject.
        for (const UnitTerm& t : terms) {
            w.WriteI32(t.code);
            w.WriteI32(t.power);
        }
        return w.Take();
    }
};

TEST(MeasureRecord, IsLittleEndianFieldByField) {
    const std::vector<uint8_t> bytes = Record(measure(2.0, "m/s"));
    // clang-format off
    const std::vector<uint8_t> expected = {
        0, 0, 0, 0, 0, 0, 0, 0x40,                            // value 2.0
        52, 0, 0, 0,                                          // L = 36 + 2 terms * 8
        1, 0, 0, 0,  0, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,     // m 1, kg 0, s -1
        0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,                 // A, K, mol
        0, 0, 0, 0,  0, 0, 0, 0,                              // cd, sr
        109, 0, 0, 0,  1, 0, 0, 0,                            // m^1
        0x2D, 1, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,               // s^-1 (code 301)
    };
    // clang-format on
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(MeasureRecordSize(measure(2.0, "m/s")), expected.size());
}

TEST(MeasureRecord, RoundTrips) {
    // The rows cover an empty unit, an extreme value, the one-byte degree sign, and powers at the
    // 9999 limit that the unit-expression tests establish.
    const measure rows[] = {
        {0, ""},
        {2.5, "m"},
        {-1e300, "kg*m^2/A*s^3"},
        {6.0221367e+23, "1/mol"},
        {25,
         "\xB0"
         "C"},
        {1, "m^9999/s^9999"},
    };
    for (const measure& m : rows) {
        std::vector<uint8_t> bytes = Record(m);
        EXPECT_EQ(bytes.size(), MeasureRecordSize(m));
        bytes.push_back(0xAB);  // whatever follows stays unread
        ByteReader reader(bytes.data(), bytes.size());
        measure back;
        ASSERT_TRUE(ReadMeasure(reader, back)) << m.ToText(6);
        EXPECT_EQ(back, m);
        EXPECT_EQ(back.Unit().Dimension(), m.Unit().Dimension());
        // Exactly one byte left shows the reader used the record's own length and stopped before
        // the appended 0xAB.
        EXPECT_EQ(reader.Remaining(), 1u);
    }
    // The exponent-form flag is not stored.
    const std::vector<uint8_t> bytes = Record(measure(1500, unitexpr::Parse("m"), true));
    ByteReader reader(bytes.data(), bytes.size());
    measure back;
    ASSERT_TRUE(ReadMeasure(reader, back));
    EXPECT_FALSE(back.ExponentForm());
}

TEST(MeasureRecord, EveryTruncationFails) {
    const std::vector<uint8_t> bytes = Record(measure(9.81, "m/s^2"));
    // Every prefix is tried, from empty to one byte short; with two terms in m/s^2 that is 60
    // lengths.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ByteReader reader(bytes.data(), size);
        // A distinct starting measure makes any partial write to the output visible.
        measure out(-7, "cd");
        EXPECT_FALSE(ReadMeasure(reader, out)) << size;
        EXPECT_EQ(reader.Position(), 0u);
        EXPECT_EQ(out, measure(-7, "cd"));
    }
}

TEST(MeasureRecord, CorruptRecordsAreRejected) {
    const DimVector speed = {1, 0, -1, 0, 0, 0, 0, 0};
    struct Row {
        const char* name;
        RawRecord record;
        std::size_t padding;  // extra bytes after the record
    };
    // Padded rows have bytes to spare, so the failure comes from the length field and not from a
    // short buffer. 123 terms exceed the 122 symbol rows. The repeat and over-limit rows carry a
    // dimension that agrees with their terms, so only the named fault remains.
    const Row rows[] = {
        {"L not a multiple of 8 past 36", {1.0, 37, speed, {{109, 1}, {301, -1}}}, 64},
        {"L below 36", {1.0, 28, {}, {}}, 64},
        {"L negative", {1.0, -44, {}, {}}, 64},
        {"L most negative", {1.0, -2147483647 - 1, {}, {}}, 64},
        {"L larger than the bytes left", {1.0, 36 + 8 * 100, speed, {{109, 1}, {301, -1}}}, 0},
        {"L huge", {1.0, 2147483640, speed, {{109, 1}, {301, -1}}}, 0},
        {"more terms than unit symbols", {1.0, 36 + 8 * 123, {}, {}}, 8 * 123},
        {"unknown code", {1.0, -1, {}, {{4242, 1}}}, 0},
        {"code 9999 sentinel", {1.0, -1, {}, {{9999, 1}}}, 0},
        {"power 0", {1.0, -1, {}, {{109, 0}}}, 0},
        {"power beyond the limit", {1.0, -1, {10000, 0, 0, 0, 0, 0, 0, 0}, {{109, 10000}}}, 0},
        {"repeated code", {1.0, -1, {2, 0, 0, 0, 0, 0, 0, 0}, {{109, 1}, {109, 1}}}, 0},
        {"cancelling repeat", {1.0, -1, {}, {{109, 1}, {109, -1}}}, 0},
        {"dimension disagrees", {1.0, -1, {1, 0, 0, 0, 0, 0, 0, 0}, {{109, 1}, {301, -1}}}, 0},
        {"dimension without terms", {1.0, -1, speed, {}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<uint8_t> bytes = row.record.Bytes();
        bytes.resize(bytes.size() + row.padding, 0);
        ByteReader reader(bytes.data(), bytes.size());
        measure out(-7, "cd");
        EXPECT_FALSE(ReadMeasure(reader, out));
        // The position stays at zero even when the bad part, such as a term, lies past bytes
        // already examined.
        EXPECT_EQ(reader.Position(), 0u);
        EXPECT_EQ(out, measure(-7, "cd"));
    }
    // The same builder gives a readable record when nothing is wrong.
    const std::vector<uint8_t> good = RawRecord{3.0, -1, speed, {{109, 1}, {301, -1}}}.Bytes();
    ByteReader reader(good.data(), good.size());
    measure out;
    // Shows that the builder's layout is readable, so the rejections above come from the
    // corruptions and not from the builder.
    ASSERT_TRUE(ReadMeasure(reader, out));
    EXPECT_EQ(out, measure(3.0, "m/s"));
}

}  // namespace
