/*
 * Implements the out-of-line reads and writes. Each read checks Remaining() before touching data_
 * and only then advances position_. Each write appends the lowest byte first, so a value written
 * by WriteU32 or WriteF64 reads back unchanged through ReadU32 or ReadF64.
 */
#include "support/byte_io.h"

#include <bit>
#include <cstring>

bool ByteReader::ReadI32(int32_t& value) {
    uint32_t raw = 0;
    if (!ReadU32(raw)) return false;
    // The conversion keeps the bit pattern, so bytes FF FF FF FF give -1.
    value = static_cast<int32_t>(raw);
    return true;
}

bool ByteReader::ReadF64(double& value) {
    if (Remaining() < 8) return false;
    uint64_t raw = 0;
    // Starting from the last of the eight bytes puts the first one lowest: bytes 01 00 .. 00 give
    // raw 1 on any host.
    for (int i = 7; i >= 0; --i)
        raw = raw << 8 | data_[position_ + static_cast<std::size_t>(i)];
    value = std::bit_cast<double>(raw);
    position_ += 8;
    return true;
}

bool ByteReader::ReadBytes(void* out, std::size_t count) {
    if (Remaining() < count) return false;
    // Skipping the copy for a zero count lets out be null then.
    if (count > 0) std::memcpy(out, data_ + position_, count);
    position_ += count;
    return true;
}

bool ByteReader::Skip(std::size_t count) {
    if (Remaining() < count) return false;
    position_ += count;
    return true;
}

bool ByteReader::Take(std::size_t count, ByteReader& part) {
    if (Remaining() < count) return false;
    part = ByteReader(data_ + position_, count);
    position_ += count;
    return true;
}

bool ByteReader::Slice(std::size_t offset, std::size_t count, ByteReader& part) const {
    // Written as count > size_ - offset so that a huge offset plus count cannot wrap round and
    // pass the check.
    if (offset > size_ || count > size_ - offset) return false;
    part = ByteReader(data_ + offset, count);
    return true;
}

void ByteWriter::WriteU16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::WriteU32(uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteF64(double value) {
    const uint64_t raw = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes_.push_back(static_cast<uint8_t>(raw >> (8 * i)));
}

void ByteWriter::WriteBytes(const void* data, std::size_t count) {
    if (count == 0) return;
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + count);
}

void ByteWriter::PatchU32(std::size_t at, uint32_t value) {
    // The same wrap-free form of the bounds check as Slice.
    if (at > bytes_.size() || bytes_.size() - at < 4) return;
    for (int i = 0; i < 4; ++i)
        bytes_[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}
