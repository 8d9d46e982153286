/*
 * Tests CMatrix as a row-major grid of Complex values: its shape and element access, equality, the
 * binary record written through ByteWriter and read back through ByteReader, and the bracketed
 * text form. Make builds each fixture from one flat list of values. Out-of-range reads give zero
 * and out-of-range writes fail. Zero or negative shapes collapse to an empty matrix. A failed Read
 * or Parse leaves both the matrix and the reader exactly as they were.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/cmatrix.h"

namespace {

// Values are taken in row-major order at r * columns + c, so the list needs rows * columns
// entries; for a 2 x 3 matrix, (1, 0) comes from index 3.
CMatrix Make(int rows, int columns, std::vector<Complex> values) {
    CMatrix m(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            m.Set(r, c, values[static_cast<std::size_t>(r * columns + c)]);
    }
    return m;
}

TEST(CMatrixBasics, ResizeElementsAndRowMajorOrder) {
    CMatrix m(2, 3);
    EXPECT_EQ(m.Rows(), 2);
    EXPECT_EQ(m.Columns(), 3);
    EXPECT_EQ(m.Elements().size(), 6u);
    EXPECT_TRUE(m.Set(1, 0, {4, 1}));
    EXPECT_EQ(m.Elements()[3], Complex(4, 1));  // (1, 0) at 1 * 3 + 0
    EXPECT_EQ(m.Get(1, 0), Complex(4, 1));
    EXPECT_EQ(m.Get(2, 0), Complex(0, 0));
    EXPECT_EQ(m.Get(0, -1), Complex(0, 0));
    EXPECT_FALSE(m.Set(0, 3, {1, 1}));
    EXPECT_TRUE(m.Resize(1, 1));
    EXPECT_EQ(m.Get(0, 0), Complex(0, 0));  // resizing clears
    // Each of these shapes is accepted, yet any zero or negative dimension leaves a 0 x 0 matrix.
    for (const auto& [rows, columns] :
         {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, -1}, std::pair{-2, 5}}) {
        EXPECT_TRUE(m.Resize(rows, columns));
        EXPECT_TRUE(m.IsEmpty());
        EXPECT_EQ(m.Rows(), 0);
        EXPECT_EQ(m.Columns(), 0);
    }
    // 65536 x 65536 is 2^32 elements, so Resize returns false and the matrix stays empty.
    EXPECT_FALSE(m.Resize(1 << 16, 1 << 16));  // refused, not allocated
    EXPECT_TRUE(m.IsEmpty());
}

TEST(CMatrixBasics, EqualityNeedsSameShapeAndElements) {
    const CMatrix a = Make(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(a, Make(2, 2, {1, 2, 3, 4}));
    EXPECT_NE(a, Make(2, 2, {1, 2, 3, 5}));
    EXPECT_NE(Make(1, 4, {1, 2, 3, 4}), Make(4, 1, {1, 2, 3, 4}));
    // Empty matrices compare equal whatever shape was asked for, since 0 x 7 collapses to 0 x 0.
    EXPECT_EQ(CMatrix(), CMatrix(0, 7));
}

TEST(CMatrixRecord, LayoutSizeAndRoundTrip) {
    const CMatrix m = Make(2, 3, {1, Complex(0, 2), 3, 4, 5, Complex(-6, 0.5)});
    ByteWriter out;
    // Write returns the byte count: an eight-byte header carrying the shape, rows then columns,
    // plus 16 bytes per element, so 8 + 6 * 16 = 104 here, the same as RecordSize.
    EXPECT_EQ(m.Write(out), 8u + 6 * 16);
    EXPECT_EQ(m.RecordSize(), 8u + 6 * 16);
    const std::vector<uint8_t>& bytes = out.Bytes();
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8)),
              (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0}));
    ByteReader in(bytes.data(), bytes.size());
    CMatrix back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back, m);

    ByteWriter emptyOut;
    EXPECT_EQ(CMatrix().Write(emptyOut), 8u);
    ByteReader emptyIn(emptyOut.Bytes().data(), emptyOut.Size());
    // The matrix already holds data, so the empty record must replace it rather than leave old
    // elements behind.
    back = m;
    ASSERT_TRUE(back.Read(emptyIn));
    EXPECT_TRUE(back.IsEmpty());
}

TEST(CMatrixRecord, CorruptRecordsFailWithoutSideEffects) {
    ByteWriter good;
    Make(2, 2, {1, 2, 3, 4}).Write(good);
    std::vector<uint8_t> truncated = good.Bytes();
    truncated.resize(truncated.size() - 1);
    const std::vector<uint8_t> cases[] = {
        {},
        {2, 0, 0, 0},
        truncated,
        {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},  // 2^62 elements claimed
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},              // -1 x -1
        {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0},                          // negative rows
        {0, 4, 0, 0, 0, 4, 0, 0},  // 1024 x 1024 claimed, none there
    };
    for (const std::vector<uint8_t>& bytes : cases) {
        ByteReader in(bytes.data(), bytes.size());
        CMatrix m = Make(1, 1, {7});
        EXPECT_FALSE(m.Read(in)) << bytes.size();
        // The reader must be rewound to its start even when the header read fine and only the
        // elements ran short.
        EXPECT_EQ(in.Position(), 0u);
        EXPECT_EQ(m, Make(1, 1, {7}));
    }
}

TEST(CMatrixText, RowsInBracketsInsideBrackets) {
    EXPECT_EQ(Make(2, 2, {1, 2, 3, 4}).ToText(-1), "[[1 2][3 4]]");
    EXPECT_EQ(Make(1, 2, {Complex(1, 2), 0.5}).ToText(6), "[[(1,2i) 0.5]]");
    // With precision 3, 1/3 prints as 0.333.
    EXPECT_EQ(Make(2, 1, {1.0 / 3, 2}).ToText(3), "[[0.333][2]]");
    EXPECT_EQ(CMatrix().ToText(6), "[[]]");
}

TEST(CMatrixText, ParsesItsOwnFormAndRefusesOthers) {
    const CMatrix m = Make(2, 3, {1, Complex(0, 2), 3, -4, 5.5, Complex(-6, 0.5)});
    CMatrix back;
    ASSERT_TRUE(back.Parse(m.ToText(12).view()));
    EXPECT_EQ(back, m);
    // Commas and spaces both separate elements, and rows may be split by spaces.
    ASSERT_TRUE(back.Parse("[[1, 2] [3,4]]"));
    EXPECT_EQ(back, Make(2, 2, {1, 2, 3, 4}));
    ASSERT_TRUE(back.Parse("[[]]"));
    EXPECT_TRUE(back.IsEmpty());
    for (const char* bad : {"", "[[", "[[1 2]", "[1 2]", "[[1 2][3]]", "[[1 2]x[3 4]]", "[[1 2][]]",
                            "[[x]]", "[[1 2][3 4"}) {
        CMatrix kept = Make(1, 1, {9});
        EXPECT_FALSE(kept.Parse(bad)) << bad;
        EXPECT_EQ(kept, Make(1, 1, {9})) << bad;
    }
}

}  // namespace
