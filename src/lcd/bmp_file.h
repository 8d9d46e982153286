#pragma once
// Windows bitmap (BMP) files: the skins' background and font pictures, and screenshots.
//
// Read: 1, 4, 8, 16, 24 and 32 bits per pixel, with palettes and with bit-field masks,
// stored bottom-up or top-down, uncompressed or (8 and 4 bits) run-length encoded, with the
// 12-byte core header, the 40/52/56/108/124-byte info headers or the OS/2 2.x header (64
// bytes, or its 16-byte short form). Anything else is refused with a text saying why, and
// the reader never looks past the end of the bytes it is given: every size, count and offset
// in the file is checked against what is there and against Image's limits first, and a
// run-length stream can neither write outside the picture nor run on past its data (pixels
// it leaves unset take palette colour 0; pixels past the right edge are dropped).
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
// Writes EncodeBmp's bytes safely (WriteFileSafely): a failure never leaves a half-written
// file under the real name. False with a reason in error (the image is empty, or
// FileErrorText of what went wrong).
bool WriteBmpFile(const CalcString& path, const Image& image, BmpFormat format, CalcString& error);
