/*
 * Checks CVector, a sized sequence of Complex values. It covers how construction and guarded
 * access treat bad sizes and indices, and element-wise and scalar arithmetic that returns an empty
 * vector on a size mismatch or a zero divisor. It also covers dot and cross products, length and
 * length-based comparison, the bracketed text form in both directions, and the binary record. A
 * failed parse or read must leave the target vector, and the reader, as they were.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/cvector.h"

namespace {

// The default precision of -1 prints six significant digits, as the one-third row shows.
std::string Text(const CVector& v, int precision = -1) {
    return v.ToText(precision).str();
}

// Invalid sizes, a null source or a zero count each give an empty vector rather than a failure.
// Get outside 0..Size()-1 returns zero.
TEST(CVectorBasics, ConstructionAndElementAccess) {
    const double reals[] = {1.5, -2, 0};
    const CVector fromReals(reals, 3);
    EXPECT_EQ(fromReals.Size(), 3);
    EXPECT_EQ(fromReals[1], Complex(-2, 0));
    EXPECT_EQ(fromReals.Get(3), Complex(0, 0));  // out of range reads 0
    EXPECT_EQ(fromReals.Get(-1), Complex(0, 0));
    EXPECT_EQ(CVector(4).Size(), 4);
    EXPECT_EQ(CVector(4)[3], Complex(0, 0));
    EXPECT_TRUE(CVector(-1).IsEmpty());
    EXPECT_TRUE(CVector(CVector::kMaxSize + 1).IsEmpty());
    EXPECT_TRUE(CVector(reals, 0).IsEmpty());
    EXPECT_TRUE(CVector(nullptr, 3).IsEmpty());
    CVector copy = fromReals;
    copy.Set(0, {9, 9});
    EXPECT_EQ(fromReals[0], Complex(1.5, 0));  // copies are deep
    EXPECT_EQ(copy[0], Complex(9, 9));
}

// At and Set report a bad index through a null pointer or false. Only when given a message pointer
// do they also write text naming the index and the size.
TEST(CVectorBasics, GuardedAccessRefusesOutOfRangeWithItsMessage) {
    CVector v{1, 2, 3};
    CalcString message;
    EXPECT_EQ(v.At(3, &message), nullptr);
    EXPECT_EQ(message, "CVector: Index [3] is out of range!\n(Vector Size=3)");
    EXPECT_EQ(v.At(-2, &message), nullptr);
    EXPECT_EQ(message, "CVector: Index [-2] is out of range!\n(Vector Size=3)");
    EXPECT_FALSE(v.Set(7, {1, 1}, &message));
    EXPECT_EQ(message, "CVector: Index [7] is out of range!\n(Vector Size=3)");
    EXPECT_EQ(v.At(5), nullptr);  // no message asked for
    ASSERT_NE(v.At(2), nullptr);
    *v.At(2) = {0, 1};
    EXPECT_EQ(v[2], Complex(0, 1));
    const CVector& constant = v;
    EXPECT_EQ(*constant.At(0), Complex(1, 0));
}

// Unequal sizes, or an empty operand, give an empty vector. The scalar may stand on either side,
// and dividing by i turns 2i into 2.
TEST(CVectorOperations, ElementwiseScalingAndSizeMismatch) {
    const CVector a{1, 2, 3};
    const CVector b{4, 5, 6};
    EXPECT_TRUE((a + b).SameElements(CVector{5, 7, 9}));
    EXPECT_TRUE((a - b).SameElements(CVector{-3, -3, -3}));
    EXPECT_TRUE((a + CVector{1, 2}).IsEmpty());
    EXPECT_TRUE((a - CVector{}).IsEmpty());
    EXPECT_TRUE(
        (a * Complex(0, 1)).SameElements(CVector{Complex(0, 1), Complex(0, 2), Complex(0, 3)}));
    EXPECT_TRUE((Complex(2, 0) * a).SameElements(CVector{2, 4, 6}));
    EXPECT_TRUE((CVector{} * Complex(2, 0)).IsEmpty());
    EXPECT_TRUE((b / Complex(2, 0)).SameElements(CVector{2, 2.5, 3}));
    EXPECT_TRUE((CVector{Complex(0, 2)} / Complex(0, 1)).SameElements(CVector{2}));
}

// Any zero divisor, a -0 imaginary part included, yields an empty vector. The message is written
// only on that failure, so after a success it still reads untouched.
TEST(CVectorOperations, DivisionByZeroGivesEmptyVectorAndMessage) {
    CalcString message;
    EXPECT_TRUE(Divide(CVector{1, 2}, Complex(0, 0), &message).IsEmpty());
    EXPECT_EQ(message, "Vector div by 0!");
    EXPECT_TRUE((CVector{1, 2} / Complex(0, -0.0)).IsEmpty());
    message = "untouched";
    EXPECT_EQ(Divide(CVector{1, 2}, Complex(2, 0), &message).Size(), 2);
    EXPECT_EQ(message, "untouched");
}

TEST(CVectorOperations, DotAndCross) {
    EXPECT_EQ(Dot(CVector{1, 2, 3}, CVector{4, 5, 6}), Complex(32, 0));
    // No conjugation: [i] . [i] = -1.
    EXPECT_EQ(Dot(CVector{Complex(0, 1)}, CVector{Complex(0, 1)}), Complex(-1, 0));
    // Mismatched sizes give 0 rather than an error, the same result as two empty vectors.
    EXPECT_EQ(Dot(CVector{1, 2}, CVector{1, 2, 3}), Complex(0, 0));
    EXPECT_EQ(Dot(CVector{}, CVector{}), Complex(0, 0));

    struct CrossRow {
        CVector a, b;
        std::vector<Complex> expected;  // empty: no cross product
    };
    // (1,2,3)×(4,5,6) = (2·6−3·5, 3·4−1·6, 1·5−2·4) = (−3,6,−3). Two-element vectors act as
    // (x,y,0), so (1,2)×(3,4) = (0,0,1·4−2·3) = (0,0,−2). Any other size, or mixed sizes, gives no
    // product.
    const CrossRow rows[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{1, 2}, {3, 4}, {0, 0, -2}},
        {{1, 2}, {3, 4, 5}, {}},
        {{1}, {2}, {}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, {}},
        {{}, {}, {}},
    };
    for (const CrossRow& row : rows) {
        const CVector c = Cross(row.a, row.b);
        EXPECT_TRUE(c.SameElements(CVector(row.expected)))
            << Text(row.a) << " x " << Text(row.b) << " = " << Text(c);
    }
}

// == and < compare lengths, not elements: (3,4) and (0,5) both have length 5, so they are equal,
// while SameElements tells them apart.
TEST(CVectorOperations, LengthAndComparisonByLength) {
    EXPECT_EQ((CVector{3, 4}).Length(), 5.0);
    EXPECT_EQ((CVector{}).Length(), 0.0);
    EXPECT_EQ((CVector{-2}).Length(), 2.0);
    // Complex squares without conjugation: [i] has s = -1, whose root is imaginary: 0.
    EXPECT_EQ((CVector{Complex(0, 1)}).Length(), 0.0);
    EXPECT_EQ((CVector{Complex(1, 1), Complex(1, -1)}).Length(), 0.0);  // 2i - 2i = 0
    EXPECT_TRUE(CVector({3, 4}) == CVector({0, 5}));
    EXPECT_FALSE(CVector({3, 4}) == CVector({0, 6}));
    EXPECT_TRUE(CVector({3, 4}) < CVector({0, 6}));
    EXPECT_FALSE(CVector({0, 6}) < CVector({3, 4}));
    EXPECT_FALSE(CVector({3, 4}).SameElements(CVector({0, 5})));
}

// Real elements print bare and complex ones as (re,imi). The precision counts significant digits,
// so 2/3 at 12 gives 0.666666666667.
TEST(CVectorText, PrintsElementsAtThePrecision) {
    EXPECT_EQ(Text(CVector{1, 2, 3}), "[1 2 3]");
    EXPECT_EQ(Text(CVector{}), "[]");
    EXPECT_EQ(Text(CVector{Complex(1, 2), Complex(1.5, -0.5), 0}), "[(1,2i) (1.5,-0.5i) 0.]");
    EXPECT_EQ(Text(CVector{1.0 / 3.0}), "[0.333333]");  // default precision 6
    EXPECT_EQ(Text(CVector{1.0 / 3.0}, 2), "[0.33]");
    EXPECT_EQ(Text(CVector{2.0 / 3.0}, 12), "[0.666666666667]");
}

// Each row starts from a vector holding 99, so success proves the old contents are replaced. Items
// split at blanks or commas, and a pair may use , or ; with an optional i. An item that is no
// number ends reading but keeps the items before it, and Parse still returns true.
TEST(CVectorText, ParsesBlankAndCommaSeparatedItems) {
    struct Row {
        const char* text;
        std::vector<Complex> expected;
    };
    const Row rows[] = {
        {"[1 2 3]", {1, 2, 3}},
        {"[1,2,3]", {1, 2, 3}},
        {"[1, 2]", {1, 2}},
        {"[ 1  2 ]", {1, 2}},
        {"[-1.5 .5 2e3]", {-1.5, 0.5, 2000}},
        {"[(1,2i) 3]", {{1, 2}, 3}},
        {"[(1,2i),(3;-4i)]", {{1, 2}, {3, -4}}},
        {"[(1,2)]", {{1, 2}}},
        {"[(1.5,-0.5i) 0.]", {{1.5, -0.5}, 0}},
        {"[]", {}},
        {"[ ]", {}},
        {"[1 x 2]", {1}},  // reading stops at an item that is no number
        {"[abc]", {}},
        {"[(1, 2i)]", {}},  // a blank inside the pair: no number
        {"[[1 2]]", {}},
    };
    for (const Row& row : rows) {
        CVector v{99};
        EXPECT_TRUE(v.Parse(row.text)) << row.text;
        EXPECT_TRUE(v.SameElements(CVector(row.expected))) << row.text << " read as " << Text(v);
    }
}

// Without both enclosing brackets, Parse returns false and the vector keeps its single element, 7.
TEST(CVectorText, TextWithoutBracketsIsNoVector) {
    for (const char* text : {"", "[", "]", "1 2", "[1 2", "1 2]", "(1,2)"}) {
        CVector v{7};
        EXPECT_FALSE(v.Parse(text)) << text;
        EXPECT_TRUE(v.SameElements(CVector{7})) << text;
    }
}

// At 12 significant digits these values print without loss, so the read-back elements equal the
// originals exactly.
TEST(CVectorText, PrintedTextReadsBack) {
    const CVector v{Complex(1, 2), Complex(-0.125, 1e-5), 12345.5, Complex(0, -3)};
    CVector back;
    ASSERT_TRUE(back.Parse(v.ToText(12).view()));
    EXPECT_TRUE(back.SameElements(v)) << Text(back, 12);
}

// 200000 ",x" items, and later 100000 pairs of seven characters each, must be read in one pass.
TEST(CVectorText, LongTextsParseInLinearTime) {
    // Many separators with no number after the first item: reading stops, never retries.
    std::string text = "[1";
    for (int i = 0; i < 200000; ++i)
        text += ",x";
    text += "]";
    CVector v;
    EXPECT_TRUE(v.Parse(text));
    EXPECT_TRUE(v.SameElements(CVector{1}));
    std::string many = "[";
    for (int i = 0; i < 100000; ++i)
        many += "(1,2i) ";
    many += "]";
    EXPECT_TRUE(v.Parse(many));
    EXPECT_EQ(v.Size(), 100000);
}

// Write returns the number of bytes it emitted, which must equal RecordSize; Take hands over the
// buffer.
std::vector<uint8_t> Record(const CVector& v) {
    ByteWriter out;
    EXPECT_EQ(v.Write(out), v.RecordSize());
    return out.Take();
}

// Layout: a 4-byte little-endian count, then 16 bytes per element as two 8-byte doubles. Two
// elements make 4 + 32 = 36 bytes, and bytes 4..11 hold the first real part, 1.0.
TEST(CVectorRecord, WritesLittleEndianAndReadsBack) {
    const CVector v{Complex(1, -2), 0.5};
    const std::vector<uint8_t> bytes = Record(v);
    ASSERT_EQ(bytes.size(), 4u + 2 * 16);
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)),
              (std::vector<uint8_t>{2, 0, 0, 0}));
    // 1.0 is 0x3FF0000000000000, stored lowest byte first.
    EXPECT_EQ(bytes[4 + 7], 0x3F);
    EXPECT_EQ(bytes[4 + 6], 0xF0);
    ByteReader in(bytes.data(), bytes.size());
    CVector back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(back.SameElements(v));

    // An empty vector writes only its zero count, and reading that record replaces the earlier
    // element 5 with nothing.
    const std::vector<uint8_t> empty = Record(CVector{});
    EXPECT_EQ(empty, (std::vector<uint8_t>{0, 0, 0, 0}));
    ByteReader emptyIn(empty.data(), empty.size());
    back = CVector{5};
    ASSERT_TRUE(back.Read(emptyIn));
    EXPECT_TRUE(back.IsEmpty());
}

// Six corrupt inputs: no bytes, a three-byte count, a record one byte short, a huge count followed
// by just 16 bytes, a negative count, and a count over the size limit. Each must fail with the
// reader still at position 0 and the vector still holding 42, so a failed read consumes nothing
// and replaces nothing.
TEST(CVectorRecord, CorruptRecordsFailWithoutSideEffects) {
    std::vector<uint8_t> truncated = Record(CVector{1, 2, 3});
    truncated.pop_back();
    std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F};  // 2^31 - 1 elements claimed
    huge.resize(20, 0);
    std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<uint8_t> overLimit = {0x01, 0x00, 0x10, 0x00};  // 2^20 + 1 elements
    const std::vector<uint8_t> cases[] = {{}, {1, 0, 0}, truncated, huge, negative, overLimit};
    for (const std::vector<uint8_t>& bytes : cases) {
        ByteReader in(bytes.data(), bytes.size());
        CVector v{42};
        EXPECT_FALSE(v.Read(in)) << bytes.size();
        EXPECT_EQ(in.Position(), 0u);
        EXPECT_TRUE(v.SameElements(CVector{42}));
    }
}

}  // namespace
