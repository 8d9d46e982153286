// The binary stack record: "STACK" with its NUL, the count, then one value record per
// cell from the deepest to the top. Loading is all or nothing: the cells are pushed only
// when the tag, the count and every record are sound.
#include <cstring>

#include "engine/a_stack.h"
#include "support/byte_io.h"

namespace {

constexpr char kTag[] = "STACK";  // written with its NUL: 6 bytes
constexpr std::size_t kTagSize = sizeof(kTag);

bool TagMatches(const uint8_t* bytes) {
    return std::memcmp(bytes, kTag, kTagSize) == 0;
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

bool AStack::LoadStackBytes(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    uint8_t tag[kTagSize];
    int32_t count = 0;
    if (!in.ReadBytes(tag, kTagSize) || !TagMatches(tag) || !in.ReadI32(count)) return false;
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
