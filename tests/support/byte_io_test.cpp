#include "support/byte_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ByteIo, WritesLittleEndianFieldByField) {
    ByteWriter w;
    w.WriteI32(-2);
    w.WriteU8(0xAB);
    w.WriteF64(1.0);
    w.WriteBytes("hi", 3);
    const std::vector<uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0xAB, 0,   0,   0,
                                           0,    0,    0,    0xF0, 0x3F, 'h', 'i', 0};
    EXPECT_EQ(w.Bytes(), expected);
    w.PatchU32(0, 0x01020304);
    EXPECT_EQ(w.Bytes()[0], 0x04);
    EXPECT_EQ(w.Bytes()[3], 0x01);
    w.PatchU32(14, 7);  // would run past the end: ignored
    EXPECT_EQ(w.Size(), expected.size());
}

TEST(ByteIo, ReadsBackAndNeverPastTheEnd) {
    ByteWriter w;
    w.WriteI32(std::numeric_limits<int32_t>::min());
    w.WriteF64(-0.0);
    w.WriteF64(std::numeric_limits<double>::denorm_min());
    w.WriteU8(7);
    ByteReader r(w.Bytes());
    int32_t i = 0;
    double a = 1, b = 0;
    uint8_t c = 0;
    ASSERT_TRUE(r.ReadI32(i));
    ASSERT_TRUE(r.ReadF64(a));
    ASSERT_TRUE(r.ReadF64(b));
    EXPECT_EQ(i, std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(std::signbit(a));
    EXPECT_EQ(b, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(r.Remaining(), 1u);
    EXPECT_FALSE(r.ReadI32(i));  // all or nothing: position unchanged
    EXPECT_EQ(r.Remaining(), 1u);
    EXPECT_FALSE(r.Skip(2));
    ByteReader part;
    EXPECT_FALSE(r.Take(2, part));
    ASSERT_TRUE(r.Take(1, part));
    ASSERT_TRUE(part.ReadU8(c));
    EXPECT_EQ(c, 7);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadU8(c));
    ByteReader empty(nullptr, 100);  // a null span has nothing to read
    EXPECT_EQ(empty.Remaining(), 0u);
}

TEST(ByteIo, SixteenBitFieldsAndSlicesAtAnOffset) {
    ByteWriter w;
    w.WriteU16(0xBEEF);
    w.WriteU16(1);
    w.WriteU8(9);
    EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0xEF, 0xBE, 1, 0, 9}));
    ByteReader r(w.Bytes());
    uint16_t v = 0;
    ASSERT_TRUE(r.ReadU16(v));
    EXPECT_EQ(v, 0xBEEF);

    // A slice is measured from the start of the whole span, not from the position.
    ByteReader part;
    ASSERT_TRUE(r.Slice(0, 2, part));
    ASSERT_TRUE(part.ReadU16(v));
    EXPECT_EQ(v, 0xBEEF);
    EXPECT_TRUE(part.AtEnd());
    ASSERT_TRUE(r.Slice(5, 0, part));  // empty, at the very end
    EXPECT_TRUE(part.AtEnd());
    EXPECT_FALSE(r.Slice(4, 2, part));
    EXPECT_FALSE(r.Slice(6, 0, part));
    EXPECT_FALSE(r.Slice(1, SIZE_MAX, part));  // no overflow of offset + count
    EXPECT_EQ(r.Position(), 2u);               // slicing does not move the reader

    ASSERT_TRUE(r.ReadU16(v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(r.ReadU16(v));  // one byte left: all or nothing
    EXPECT_EQ(r.Remaining(), 1u);
}
