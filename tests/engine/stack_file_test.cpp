/*
 * Checks the stack's binary save format and how it loads back. SaveStackBytes writes a six-byte
 * tag, a 32-bit cell count and then each cell's record, deepest first. LoadStackBytes pushes the
 * loaded cells on top of whatever the stack already holds. Corrupt, truncated or oversized input
 * must fail and leave the stack's count unchanged. Fill and Saved build a stack from a list of
 * cells and give back its saved bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "support/byte_io.h"
#include "support/file_io.h"
#include "values/value_text.h"

namespace {

std::vector<atom> SampleCells() {
    // One cell of each kind, some with a non-default display format, so the Identical checks after
    // a round trip cover formats as well as values.
    std::vector<atom> cells = {
        atom(int32_t{255}, atom::FORMAT_HEX),
        atom(1.5e-7, atom::FORMAT_EXP),
        atom(Complex(1.0, -2.0)),
        atom(true),
        ValueFromText("\"a b\""),
        ValueFromText("'x+1'"),
        ValueFromText("x"),
        ValueFromText("[1 2 3]"),
        atom(measure(9.80665, "m/s^2")),
        atom(atom(2.0), CalcString("named")),
    };
    return cells;
}

void Fill(AStack& stack, const std::vector<atom>& cells) {
    for (const atom& c : cells)
        stack.Push(c);
}

std::vector<uint8_t> Saved(const std::vector<atom>& cells) {
    AStack stack;
    Fill(stack, cells);
    std::vector<uint8_t> bytes;
    // EXPECT_TRUE only records the failure, so the helper still returns whatever bytes were
    // written.
    EXPECT_TRUE(stack.SaveStackBytes(bytes));
    return bytes;
}

TEST(StackFile, LaysOutTagCountAndRecordsDeepestFirst) {
    const std::vector<atom> cells = {atom(1.0), atom(int32_t{2})};
    const std::vector<uint8_t> bytes = Saved(cells);
    ByteWriter expected;
    // The 6 is the five letters plus their terminating NUL.
    expected.WriteBytes("STACK", 6);
    expected.WriteI32(2);
    for (const atom& c : cells)
        ASSERT_TRUE(c.Write(expected));
    EXPECT_EQ(bytes, expected.Bytes());
    // The size check shows nothing more is written: 6 for the tag, 4 for the count, then exactly
    // the two records.
    EXPECT_EQ(bytes.size(), 6u + 4u + cells[0].RecordSize() + cells[1].RecordSize());
}

TEST(StackFile, RoundTripsEveryKindOnTopOfWhatIsThere) {
    const std::vector<atom> cells = SampleCells();
    const std::vector<uint8_t> bytes = Saved(cells);
    AStack stack;
    // This cell is already there before the load and must end up deepest, beneath every loaded
    // cell.
    stack.Push(atom(42.0));
    ASSERT_TRUE(stack.LoadStackBytes(bytes));
    ASSERT_EQ(stack.GetCount(), static_cast<int>(cells.size()) + 1);
    EXPECT_EQ(stack.At(static_cast<int>(cells.size())).ToDouble(), 42.0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // cells[0] was pushed first, so after the load it sits deepest, at depth size-1 from the
        // top.
        const int depth = static_cast<int>(cells.size() - 1 - i);
        EXPECT_TRUE(stack.At(depth).Identical(cells[i])) << i << ": " << stack.At(depth);
    }
}

TEST(StackFile, RoundTripsThroughAFileAndIgnoresWhatFollowsTheRecord) {
    const std::vector<atom> cells = SampleCells();
    AStack saved;
    Fill(saved, cells);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(saved.SaveStackBytes(bytes));
    const std::string after = "after";
    // Extra bytes after the last record, which loading must not read as another cell.
    bytes.insert(bytes.end(), after.begin(), after.end());
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvel_stack_file_test.bin").string();
    ASSERT_EQ(WriteFileSafely(path.c_str(), bytes), FileError::None);

    std::vector<uint8_t> read;
    // 1 << 20 is the byte limit handed to ReadWholeFile.
    ASSERT_EQ(ReadWholeFile(path.c_str(), 1 << 20, read), FileError::None);
    std::filesystem::remove(path);
    EXPECT_EQ(read, bytes);
    AStack loaded;
    ASSERT_TRUE(loaded.LoadStackBytes(read));
    EXPECT_EQ(loaded.GetCount(), saved.GetCount());
    for (int depth = 0; depth < saved.GetCount(); ++depth) {
        EXPECT_TRUE(loaded.At(depth).Identical(saved.At(depth))) << depth;
    }
}

TEST(StackFile, RefusesCorruptRecordsAndPushesNothing) {
    const std::vector<uint8_t> good = Saved(SampleCells());
    // Overwrites the count, which starts at offset 6 right after the tag, with a chosen value.
    auto withCount = [&](int32_t count) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + 6, &count, 4);  // the test machines are little-endian
        return bytes;
    };
    std::vector<uint8_t> badTag = good;
    badTag[0] = 's';
    std::vector<uint8_t> noNul = good;
    noNul[5] = 'X';
    std::vector<uint8_t> hugeRecord = good;
    // Bytes 10 to 13 open the first record; the test writes there a size far larger than the
    // buffer.
    const uint32_t huge = 0x7FFFFFF0u;
    std::memcpy(hugeRecord.data() + 10, &huge, 4);

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"wrong tag", badTag},
        {"tag without its NUL", noNul},
        {"negative count", withCount(-1)},
        {"count beyond capacity", withCount(1025)},
        {"count beyond the records", withCount(11)},
        {"count beyond the bytes", withCount(1000)},
        {"record size beyond the bytes", hugeRecord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AStack stack;
        // One cell is pushed first so a load that pushed only part of its cells would show up as a
        // count other than 1.
        stack.Push(atom(1.0));
        EXPECT_FALSE(stack.LoadStackBytes(c.bytes));
        EXPECT_EQ(stack.GetCount(), 1);
    }

    // Every truncation fails and leaves the stack alone.
    for (std::size_t size = 0; size < good.size(); ++size) {
        AStack stack;
        // Each prefix shorter than the full buffer is tried, from zero bytes up to one short of
        // the end.
        EXPECT_FALSE(stack.LoadStackBytes(std::span<const uint8_t>(good.data(), size))) << size;
        EXPECT_TRUE(stack.IsEmpty()) << size;
    }
}

TEST(StackFile, AnEmptyStackSavesAsItsHeader) {
    AStack empty;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(empty.SaveStackBytes(bytes));
    // 10 bytes, the 6-byte tag plus the 4-byte count of zero.
    EXPECT_EQ(bytes.size(), 10u);
    AStack stack;
    EXPECT_TRUE(stack.LoadStackBytes(bytes));
    EXPECT_TRUE(stack.IsEmpty());
}

}  // namespace
