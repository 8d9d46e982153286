/*
 * Checks the byte record an atom writes and reads. A record holds a little-endian 32-bit total
 * size, the name length with its NUL and the kind, then the name, a valid byte and a kind-specific
 * payload. Tests build records with RecordOf, patch fields with PutU32 and feed them to a
 * ByteReader. They cover the exact layout, payload sizes per kind and round trips of several
 * records in one stream. They also check that truncated or inconsistent records are refused
 * without consuming input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "values/atom.h"

namespace {

// Writes one atom and checks that RecordSize predicts exactly the bytes written, so every test
// using it also cross-checks the size calculation.
std::vector<uint8_t> RecordOf(const atom& cell) {
    ByteWriter out;
    EXPECT_TRUE(cell.Write(out));
    EXPECT_EQ(out.Size(), cell.RecordSize());
    return out.Take();
}

// Stores value least significant byte first, matching the record's fields; for example 52 becomes
// 34 00 00 00 in hex.
void PutU32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(AtomRecord, NamedDoubleIsLaidOutFieldByField) {
    atom cell(2.5, atom::FORMAT_EXP);
    cell.SetName("X");
    // The header is 13 bytes (three 4-byte fields plus the valid byte, which follows the name);
    // the double payload is its 8 bytes plus one format byte.
    const std::vector<uint8_t> expected = {
        24,  0, 0, 0,                 // total: 13 + 2 + 9
        2,   0, 0, 0,                 // name length with its NUL
        3,   0, 0, 0,                 // kind DOUBLE
        'X', 0,                       // name
        1,                            // valid
        0,   0, 0, 0, 0, 0, 4, 0x40,  // 2.5
        5,                            // format
    };
    EXPECT_EQ(RecordOf(cell), expected);
}

TEST(AtomRecord, PayloadSizesByKind) {
    CMatrix m(2, 3);
    struct Row {
        atom cell;
        std::size_t payload;
    };
    // Vectors add a 4-byte count and matrices two, each element takes 16 bytes as a complex, and
    // text stores its characters plus a NUL with the quotes stripped, so "abc" needs 4.
    const Row rows[] = {
        {atom(), 0},
        {atom(int32_t{7}, atom::FORMAT_HEX), 5},
        {atom(true), 1},
        {atom(1.0), 9},
        {atom(1.0, 2.0, atom::FORMAT_EXP), 17},
        {atom(CVector{1.0, 2.0, 3.0}), 4 + 3 * 16},
        {atom(m), 8 + 6 * 16},
        {atom(measure(1.0, "kg*m/s^2")), 8 + 4 + 32 + 3 * 8 + 1},
        {atom("\"abc\""), 4},
        {atom("'x+1'"), 4},
        {atom("Pi"), 3},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.cell.RecordSize(), atom::kRecordHeaderSize + row.payload) << row.cell;
    }
}

TEST(AtomRecord, EveryKindReadsBackIdentical) {
    CMatrix m(2, 2);
    m.Set(0, 1, Complex(1.5, -2));
    m.Set(1, 0, 7);
    atom named(measure(2.5, "m/s"), atom::FORMAT_EXP);
    named.SetName("speed");
    const atom cells[] = {
        atom(),
        atom(int32_t{-123456}, atom::FORMAT_BIN),
        atom(true),
        atom(false),
        atom(-0.0, atom::FORMAT_EXP),
        atom(1.0, -2.0, atom::FORMAT_EXP),
        atom(Complex(3.0, 0.0)),  // a real complex stays complex in its record
        atom(CVector{Complex(1, 2), Complex(3, 4)}),
        atom(CVector()),
        atom(m),
        atom(CMatrix()),
        named,
        atom(measure(4.0, "")),
        atom("\"a string\""),
        atom("'x^2+1'"),
        atom(""),
        atom(atom(9.0), CalcString("NINE")),
        atom(atom(9.0), uint8_t{0}),
    };
    // All records go into one stream, so each Read must stop exactly at its record's end for the
    // next one to line up.
    ByteWriter all;
    for (const atom& cell : cells)
        ASSERT_TRUE(cell.Write(all));
    ByteReader in(all.Bytes());
    for (const atom& cell : cells) {
        atom back;
        ASSERT_TRUE(back.Read(in)) << cell;
        EXPECT_TRUE(back.Identical(cell)) << cell << " read back as " << back;
        EXPECT_EQ(back.GetKind(), cell.GetKind());
    }
    EXPECT_TRUE(in.AtEnd());
}

TEST(AtomRecord, TruncatedRecordsFailAtEveryLength) {
    atom named(CVector{1.0, 2.0});
    named.SetName("v");
    for (const atom& cell : {named, atom("\"text\""), atom(1.0, 1.0, 1), atom(measure(1, "m"))}) {
        const std::vector<uint8_t> bytes = RecordOf(cell);
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            // Every prefix shorter than the full record must fail; the reader must not advance,
            // and the atom, which held 5.0, is reset to UNKNOWN.
            ByteReader in(bytes.data(), n);
            atom back(5.0);
            EXPECT_FALSE(back.Read(in)) << cell << " cut at " << n;
            EXPECT_EQ(in.Position(), 0u);  // nothing consumed
            EXPECT_EQ(back.GetKind(), atom::UNKNOWN);
        }
    }
}

TEST(AtomRecord, CorruptFieldsFail) {
    atom cell(CVector{Complex(1, 0), Complex(2, 1)});
    cell.SetName("v");
    const std::vector<uint8_t> good = RecordOf(cell);  // 13 + 2 + 36 = 51 bytes
    struct Row {
        const char* name;
        std::size_t at;
        uint32_t value;
    };
    // Offsets are total at 0, name length at 4, kind at 8, the two-byte name "v" at 12 and valid
    // at 14, so the vector count sits at 15; kind 4 is EXPONENT.
    const Row rows[] = {
        {"total below the header", 0, 12},
        {"total beyond the data", 0, 52},
        {"total huge", 0, 0xFFFFFFFF},
        {"total short of the payload", 0, 50},
        {"name longer than the record", 4, 40},
        {"name length huge", 4, 0x80000000},
        {"name not NUL-terminated", 4, 1},
        {"kind without a record form", 8, 4},
        {"kind unknown", 8, 99},
        {"kind negative", 8, 0xFFFFFFFF},
        {"kind is text: no NUL at the end", 8, atom::STRING},
        {"vector count too large", 15, 3},
        {"vector count negative", 15, 0xFFFFFFFF},
    };
    for (const auto& row : rows) {
        std::vector<uint8_t> bad = good;
        PutU32(bad, row.at, row.value);
        ByteReader in(bad);
        atom back;
        EXPECT_FALSE(back.Read(in)) << row.name;
        // A failed Read leaves the atom null, whichever field was wrong.
        EXPECT_TRUE(back.IsNull()) << row.name;
    }
    // A record longer than its payload needs is inconsistent too.
    std::vector<uint8_t> padded = good;
    padded.push_back(0);
    // The total is rewritten to 52 so the size field matches the bytes present; only the spare
    // byte after the vector payload makes the record wrong.
    PutU32(padded, 0, static_cast<uint32_t>(padded.size()));
    ByteReader in(padded);
    atom back;
    EXPECT_FALSE(back.Read(in));
}

TEST(AtomRecord, TextPayloadStopsAtItsFirstNul) {
    std::vector<uint8_t> bytes = RecordOf(atom("\"abcd\""));
    // The payload starts at offset 13 in an unnamed record, so index 15 is the 'c'.
    bytes[15] = 0;  // "ab\0d\0"
    ByteReader in(bytes);
    atom back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_STREQ(back.GetString(), "ab");
}

TEST(AtomRecord, RecordsFollowOneAnotherAndAHugeSizeIsRefusedUnread) {
    atom a(int32_t{42}, atom::FORMAT_HEX);
    a.SetName("answer");
    const atom b("'x+1'");
    ByteWriter out;
    ASSERT_TRUE(a.Write(out));
    ASSERT_TRUE(b.Write(out));
    // The total reads as 0x7FFFFFFF with only a 4-byte name-length field after it; Read must
    // reject it without moving the reader.
    const uint8_t huge[] = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};  // claims ~2 GB
    out.WriteBytes(huge, sizeof huge);
    ByteReader in(out.Bytes());
    atom back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(back.Identical(a));
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(back.Identical(b));
    const std::size_t before = in.Position();
    EXPECT_FALSE(back.Read(in));
    EXPECT_EQ(in.Position(), before);
}

}  // namespace
