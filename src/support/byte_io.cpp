#include "support/byte_io.h"

#include <algorithm>
#include <bit>
#include <cstring>

bool ByteReader::ReadU8(uint8_t& value) {
    if (Remaining() < 1) return false;
    value = data_[position_++];
    return true;
}

bool ByteReader::ReadU32(uint32_t& value) {
    if (Remaining() < 4) return false;
    const uint8_t* p = data_ + position_;
    value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
            static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    position_ += 4;
    return true;
}

bool ByteReader::ReadI32(int32_t& value) {
    uint32_t raw = 0;
    if (!ReadU32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool ByteReader::ReadF64(double& value) {
    if (Remaining() < 8) return false;
    uint64_t raw = 0;
    for (int i = 7; i >= 0; --i)
        raw = raw << 8 | data_[position_ + static_cast<std::size_t>(i)];
    value = std::bit_cast<double>(raw);
    position_ += 8;
    return true;
}

bool ByteReader::ReadBytes(void* out, std::size_t count) {
    if (Remaining() < count) return false;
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
    if (at > bytes_.size() || bytes_.size() - at < 4) return;
    for (int i = 0; i < 4; ++i)
        bytes_[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

bool WriteBytesToFile(std::FILE* file, std::span<const uint8_t> bytes) {
    if (!file) return false;
    if (bytes.empty()) return true;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

long long BytesLeftInFile(std::FILE* file) {
    if (!file) return -1;
    const long here = std::ftell(file);
    if (here < 0) return -1;
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return static_cast<long long>(end - here);
}

bool ReadBytesFromFile(std::FILE* file, std::size_t count, std::vector<uint8_t>& out) {
    out.clear();
    if (!file) return false;
    const long long left = BytesLeftInFile(file);
    if (left >= 0 && static_cast<unsigned long long>(left) < count) return false;
    // When the size is unknown (a pipe), grow in chunks so a wild count cannot allocate
    // ahead of the data that really arrives.
    constexpr std::size_t kChunk = 1 << 16;
    while (out.size() < count) {
        const std::size_t step =
            left >= 0 ? count - out.size() : std::min(kChunk, count - out.size());
        const std::size_t before = out.size();
        out.resize(before + step);
        const std::size_t got = std::fread(out.data() + before, 1, step, file);
        if (got != step) {
            out.resize(before + got);
            return false;
        }
    }
    return true;
}
