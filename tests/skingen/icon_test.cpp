// The program icon and its PNG file: the file is read back here by the format's rules
// (chunks and their CRCs, the zlib stream's stored blocks and Adler-32) and gives the pixels
// painted; the picture is a calculator on a transparent ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skingen/generator.h"
#include "skingen/icon.h"
#include "skingen/png_writer.h"

namespace {

uint32_t Big32(const std::vector<uint8_t>& b, std::size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

uint32_t Crc(const std::vector<uint8_t>& b, std::size_t from, std::size_t to) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        c ^= b[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// The pixels of a PNG as EncodePng writes it (RGBA, stored blocks, filter 0); false on any
// inconsistency.
bool DecodeStoredPng(const std::vector<uint8_t>& png, std::vector<uint32_t>& pixels, int& width,
                     int& height) {
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin()))
        return false;
    std::vector<uint8_t> zlib;
    std::size_t at = 8;
    bool ended = false;
    while (at + 12 <= png.size() && !ended) {
        const uint32_t length = Big32(png, at);
        if (at + 12 + length > png.size()) return false;
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (Crc(png, at + 4, at + 8 + length) != Big32(png, at + 8 + length)) return false;
        if (type == "IHDR") {
            width = static_cast<int>(Big32(png, at + 8));
            height = static_cast<int>(Big32(png, at + 12));
            if (png[at + 16] != 8 || png[at + 17] != 6) return false;
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || zlib.size() < 6 || (zlib[0] * 256 + zlib[1]) % 31 != 0) return false;
    std::vector<uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > zlib.size()) return false;
        last = zlib[p] & 1;
        if ((zlib[p] >> 1) != 0) return false;  // stored blocks only
        const std::size_t size = zlib[p + 1] | (zlib[p + 2] << 8);
        if ((size ^ (zlib[p + 3] | (zlib[p + 4] << 8))) != 0xFFFF) return false;
        p += 5;
        if (p + size > zlib.size()) return false;
        raw.insert(raw.end(), zlib.begin() + p, zlib.begin() + p + size);
        p += size;
    }
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    if (p + 4 != zlib.size() || Big32(zlib, p) != ((b << 16) | a)) return false;
    if (raw.size() != static_cast<std::size_t>(height) * (1 + 4 * width)) return false;
    pixels.clear();
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (1 + 4 * width);
        if (raw[row] != 0) return false;
        for (int x = 0; x < width; ++x) {
            const std::size_t q = row + 1 + 4 * static_cast<std::size_t>(x);
            pixels.push_back((uint32_t{raw[q + 3]} << 24) | (uint32_t{raw[q]} << 16) |
                             (uint32_t{raw[q + 1]} << 8) | raw[q + 2]);
        }
    }
    return true;
}

TEST(Icon, PngHoldsThePixelsAcrossManyStoredBlocks) {
    // 200 x 100 RGBA is more than one stored block (65535 bytes).
    std::vector<uint32_t> pixels;
    for (uint32_t k = 0; k < 200 * 100; ++k)
        pixels.push_back(k * 2654435761u);
    std::vector<uint32_t> back;
    int width = 0, height = 0;
    ASSERT_TRUE(DecodeStoredPng(EncodePng(pixels, 200, 100), back, width, height));
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(back, pixels);
}

TEST(Icon, ACalculatorOnATransparentGround) {
    Layout layout;
    std::string error;
    ASSERT_TRUE(ParseLayoutFile(std::string(DefaultDataDir()) + "/layout.txt", layout, error))
        << error;
    for (const int size : {16, 64, 256}) {
        const std::vector<uint32_t> icon = PaintIcon(layout, size);
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(size * size));
        const auto at = [&](int x, int y) { return icon[static_cast<std::size_t>(y) * size + x]; };
        EXPECT_EQ(at(0, 0) >> 24, 0u) << size;                  // a corner: transparent
        EXPECT_EQ(at(size - 1, size / 2) >> 24, 0u) << size;    // beside the body
        EXPECT_EQ(at(size / 2, size / 2) >> 24, 255u) << size;  // the keypad: opaque
        // The LCD's paper colour shows at its left end (at 16 pixels every LCD pixel is an edge).
        if (size >= 64) {
            EXPECT_EQ(at(size * 30 / 100, size * 18 / 100) & 0xFFFFFF,
                      layout.ColourOf("lcd-colours", 0))
                << size;
        }
        EXPECT_EQ(PaintIcon(layout, size), icon);  // the same on every run
    }
}

}  // namespace
