/*
 * Encodes an ARGB pixel buffer as a PNG file in memory. EncodePng turns each row into a filter-0
 * scanline of RGBA bytes, wraps the rows in a zlib stream of stored deflate blocks closed by an
 * Adler-32 sum, and emits the PNG signature followed by the IHDR, IDAT and IEND chunks. Chunk
 * frames every chunk with its big-endian length and a CRC-32 over type and data, using a lookup
 * table built once on first use. Nothing is compressed, so the output grows linearly with the
 * picture.
 */
#include "skingen/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "support/byte_io.h"

namespace {

// The largest payload one stored deflate block can hold, because its length field has 16 bits.
constexpr std::size_t kMaxStoredBlock = 65535;

std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Standard CRC-32 as PNG requires it: start at all ones, do one table lookup per byte, then invert
// at the end. Only bytes from index from onward are covered.
uint32_t Crc32(const std::vector<uint8_t>& bytes, std::size_t from) {
    static const std::array<uint32_t, 256> table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& bytes) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (const uint8_t byte : bytes) {
        // Reducing modulo 65521 at every byte keeps both sums far below 2^32, so a long input
        // cannot overflow them.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data, and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // start marks where the type begins, because the CRC covers the type and data but not the
    // length just written.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    std::vector<uint8_t> covered(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    PutBig32(out, Crc32(covered, 0));
}

}  // namespace

std::vector<uint8_t> EncodePng(const std::vector<uint32_t>& pixels, int width, int height) {
    // Rows of filter byte 0 (none) and RGBA pixels.
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus four bytes per pixel, so a 2 x 2 picture needs 2 * (1 + 8)
    // = 18 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            // 0xAARRGGBB is reordered to R, G, B, A, so 0x80FF0000 becomes FF 00 00 80.
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
            raw.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    // zlib: header (deflate, 32K window, no dictionary), stored blocks, Adler-32.
    std::vector<uint8_t> zlib = {0x78, 0x01};
    std::size_t at = 0;
    // This is a do-while, so an empty picture still gets one final stored block of length 0. Each
    // block is a header byte (1 marks the last block), LEN in little-endian, its one's complement
    // NLEN, then up to 65535 raw bytes.
    do {
        const std::size_t size = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        zlib.push_back(last ? 1 : 0);
        ByteWriter lengths;
        lengths.WriteU16(static_cast<uint16_t>(size));
        lengths.WriteU16(static_cast<uint16_t>(~size));
        const std::vector<uint8_t> le = lengths.Take();
        zlib.insert(zlib.end(), le.begin(), le.end());
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    } while (at < raw.size());
    // The Adler-32 sum covers the uncompressed scanlines and is written big-endian, the way a zlib
    // stream ends.
    PutBig32(zlib, Adler32(raw));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}
