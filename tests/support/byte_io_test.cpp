#include "support/byte_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

TEST(ByteIo, FileReadsRefuseCountsBeyondTheFile) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const uint8_t data[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(WriteBytesToFile(f, data));
    std::rewind(f);
    EXPECT_EQ(BytesLeftInFile(f), 5);
    std::vector<uint8_t> out;
    EXPECT_FALSE(ReadBytesFromFile(f, 0x7FFFFFFF, out));  // no huge allocation, nothing read
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(BytesLeftInFile(f), 5);
    ASSERT_TRUE(ReadBytesFromFile(f, 3, out));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(BytesLeftInFile(f), 2);
    std::fclose(f);
    EXPECT_FALSE(ReadBytesFromFile(nullptr, 1, out));
    EXPECT_FALSE(WriteBytesToFile(nullptr, data));
}
