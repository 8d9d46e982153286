#pragma once
// Little-endian binary records, field by field. ByteReader reads from a bounded byte span
// and never reads past its end: every read is all or nothing and leaves the position
// unchanged on failure, so a record reader only has to check each result (and each
// length or count against Remaining()) to be safe against truncated or corrupt data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
    explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

    std::size_t Remaining() const { return size_ - position_; }
    std::size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == size_; }

    // The small reads are inline: picture decoders call them once per pixel.
    bool ReadU8(uint8_t& value) {
        if (Remaining() < 1) return false;
        value = data_[position_++];
        return true;
    }
    bool ReadU16(uint16_t& value) {
        if (Remaining() < 2) return false;
        value = static_cast<uint16_t>(data_[position_] | data_[position_ + 1] << 8);
        position_ += 2;
        return true;
    }
    bool ReadU32(uint32_t& value) {
        if (Remaining() < 4) return false;
        const uint8_t* p = data_ + position_;
        value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        position_ += 4;
        return true;
    }
    bool ReadI32(int32_t& value);
    bool ReadF64(double& value);
    // Copies count bytes to out.
    bool ReadBytes(void* out, std::size_t count);
    bool Skip(std::size_t count);
    // Hands the next count bytes over as their own reader and moves past them.
    bool Take(std::size_t count, ByteReader& part);
    // The count bytes from offset of the whole span (wherever the position is) as their own
    // reader; false when they do not all lie inside it.
    bool Slice(std::size_t offset, std::size_t count, ByteReader& part) const;
    // The bytes not read yet.
    std::span<const uint8_t> Rest() const { return {data_ + position_, Remaining()}; }

private:
    const uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

class ByteWriter {
public:
    void WriteU8(uint8_t value) { bytes_.push_back(value); }
    void WriteU16(uint16_t value);
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteU32(uint32_t value);
    void WriteF64(double value);
    void WriteBytes(const void* data, std::size_t count);
    // Overwrites four bytes written earlier (a size field filled in once the rest is known);
    // ignored when they lie outside what was written.
    void PatchU32(std::size_t at, uint32_t value);

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};
