#pragma once
// Windows bitmap (BMP) files: the skins' background and font pictures, and screenshots.
//
// Read: uncompressed files of 1, 4, 8, 16, 24 and 32 bits per pixel, with palettes and with
// bit-field masks, stored bottom-up or top-down, with the 12-byte core header or any of the
// 40/52/56/108/124-byte info headers. Anything else is refused with a text saying why, and
// the reader never looks past the end of the bytes it is given: every size, count and offset
// in the file is checked against what is there and against Image's limits first.
//
// Write: 24-bit colour, or 1-bit black and white.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lcd/image.h"
#include "support/calc_string.h"

// Largest file the path reader loads into memory: a maximum-size Image at 32 bits per pixel
// plus room for headers and palette.
constexpr std::size_t kMaxBmpFileBytes = static_cast<std::size_t>(Image::kMaxPixels) * 4 + 65536;

// Decodes a BMP held in memory. On success stores the picture (rows top-down, 0x00RRGGBB)
// and returns true; on failure returns false with the reason in error and leaves image as
// it was.
bool ReadBmp(const uint8_t* data, std::size_t size, Image& image, CalcString& error);
inline bool ReadBmp(const std::vector<uint8_t>& bytes, Image& image, CalcString& error) {
    return ReadBmp(bytes.data(), bytes.size(), image, error);
}
// Reads the file at path and decodes it; a missing, unreadable or oversized file is an
// error too.
bool ReadBmpFile(const CalcString& path, Image& image, CalcString& error);

enum class BmpFormat {
    Rgb24,  // 24 bits per pixel, no palette
    Mono1,  // 1 bit per pixel, palette {black, white}; dark pixels (luminance < 128) are black
};

// The complete file (headers, palette, bottom-up rows padded to 4 bytes). An empty image
// gives an empty vector.
std::vector<uint8_t> EncodeBmp(const Image& image, BmpFormat format);
// Writes EncodeBmp's bytes to a temporary file beside path and renames it into place, so a
// failure never leaves a half-written file under the real name. False with a reason in error
// (the image is empty, or the file cannot be written).
bool WriteBmpFile(const CalcString& path, const Image& image, BmpFormat format, CalcString& error);
