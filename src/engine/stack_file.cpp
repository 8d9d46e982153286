// The binary stack record: "STACK" with its NUL, the count, then one value record per
// cell from the deepest to the top. Loading is all or nothing: the cells are pushed only
// when the tag, the count and every record are sound.
#include <cstring>

#include "engine/a_stack.h"
#include "support/byte_io.h"

namespace {

constexpr char kTag[] = "STACK";  // written with its NUL: 6 bytes
constexpr std::size_t kTagSize = sizeof(kTag);
constexpr std::size_t kHeaderSize = kTagSize + 4;

bool TagMatches(const uint8_t* bytes) {
    return std::memcmp(bytes, kTag, kTagSize) == 0;
}

int32_t ReadCount(const uint8_t* bytes) {
    const uint32_t v = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                       static_cast<uint32_t>(bytes[2]) << 16 |
                       static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(v);
}

}  // namespace

bool AStack::SaveStackBytes(std::vector<uint8_t>& out) const {
    ByteWriter writer;
    writer.WriteBytes(kTag, kTagSize);
    writer.WriteI32(GetCount());
    for (const atom& cell : cells_) {
        if (!cell.Write(writer)) return false;
    }
    const std::vector<uint8_t>& bytes = writer.Bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}

bool AStack::SaveStack(std::FILE* file) const {
    std::vector<uint8_t> bytes;
    return file && SaveStackBytes(bytes) && WriteBytesToFile(file, bytes);
}

bool AStack::LoadStackBytes(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    uint8_t header[kHeaderSize];
    if (!in.ReadBytes(header, kHeaderSize) || !TagMatches(header)) return false;
    const int32_t count = ReadCount(header + kTagSize);
    // A stack never holds more than its capacity, and each record takes at least a header.
    if (count < 0 || count > capacity_ ||
        in.Remaining() / atom::kRecordHeaderSize < static_cast<std::size_t>(count)) {
        return false;
    }
    std::vector<atom> loaded(static_cast<std::size_t>(count));
    for (atom& cell : loaded) {
        if (!cell.Read(in)) return false;
    }
    for (atom& cell : loaded)
        Push(std::move(cell));
    return true;
}

bool AStack::LoadStack(std::FILE* file) {
    std::vector<uint8_t> header;
    if (!ReadBytesFromFile(file, kHeaderSize, header) || !TagMatches(header.data())) return false;
    const int32_t count = ReadCount(header.data() + kTagSize);
    if (count < 0 || count > capacity_) return false;
    std::vector<atom> loaded(static_cast<std::size_t>(count));
    for (atom& cell : loaded) {
        // Each record's size is checked against what the file still holds before it is read.
        if (!cell.Read(file)) return false;
    }
    for (atom& cell : loaded)
        Push(std::move(cell));
    return true;
}
