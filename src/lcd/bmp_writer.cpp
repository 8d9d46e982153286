// The BMP writer: a 14-byte file header, a 40-byte info header, the palette of the 1-bit
// form, then bottom-up rows padded to a multiple of 4 bytes.

#include <algorithm>

#include "lcd/bmp_file.h"
#include "support/byte_io.h"
#include "support/file_io.h"

namespace {

// The file header and the 40-byte info header come first; each palette entry adds 4 bytes, so
// pixels start at offset 54 for Rgb24 and at 62 for Mono1.
constexpr uint32_t kHeadersSize = 14 + 40;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Example: pure red gives 255 * 299 = 76245, below 128000, so it is written black; grey 128 gives
// exactly 128000 and is written white.
bool IsLight(Colour c) {
    // Integer luminance with the usual weights (299, 587, 114 per mille).
    return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 >= 128 * 1000;
}

struct FormatRow {
    BmpFormat format;
    uint16_t bpp;
    uint32_t palette_colours;
};
constexpr FormatRow kFormats[] = {
    {BmpFormat::Rgb24, 24, 0},
    {BmpFormat::Mono1, 1, 2},
};

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& image, BmpFormat format) {
    if (image.IsEmpty()) return {};
    // A format not in the table falls back to the first row, Rgb24.
    const FormatRow* row = &kFormats[0];
    for (const FormatRow& candidate : kFormats) {
        if (candidate.format == format) row = &candidate;
    }
    const uint32_t width = static_cast<uint32_t>(image.Width());
    const uint32_t height = static_cast<uint32_t>(image.Height());
    // Rows are padded to a multiple of 4 bytes: width 10 gives 30 bytes rounded to 32 at 24 bits,
    // and 10 bits rounded to 4 bytes at 1 bit.
    const uint32_t stride = (width * row->bpp + 31) / 32 * 4;
    const uint32_t offset = kHeadersSize + 4 * row->palette_colours;
    const uint32_t data_size = stride * height;

    ByteWriter out;
    out.WriteBytes("BM", 2);
    out.WriteU32(offset + data_size);
    out.WriteU32(0);
    out.WriteU32(offset);
    out.WriteU32(40);
    out.WriteU32(width);
    out.WriteU32(height);  // positive: rows stored bottom-up
    out.WriteU16(1);
    out.WriteU16(row->bpp);
    out.WriteU32(0);  // no compression
    out.WriteU32(data_size);
    out.WriteI32(kPixelsPerMetre);
    out.WriteI32(kPixelsPerMetre);
    out.WriteU32(row->palette_colours);
    out.WriteU32(0);
    // Only the 1-bit form has a palette; entry 0 is black and entry 1 is white.
    if (row->palette_colours == 2) {
        out.WriteU32(0x00000000);  // entry 0 black
        out.WriteU32(0x00FFFFFF);  // entry 1 white
    }

    std::vector<uint8_t> line(stride);
    for (uint32_t y = 0; y < height; ++y) {
        const Colour* src = image.Row(static_cast<int>(height - 1 - y));
        // Clearing the row each time keeps the padding bytes zero, and in the 1-bit form it leaves
        // dark pixels as clear bits (palette entry 0).
        std::fill(line.begin(), line.end(), 0);
        if (row->bpp == 24) {
            for (uint32_t x = 0; x < width; ++x) {
                line[3 * x] = static_cast<uint8_t>(BlueOf(src[x]));
                line[3 * x + 1] = static_cast<uint8_t>(GreenOf(src[x]));
                line[3 * x + 2] = static_cast<uint8_t>(RedOf(src[x]));
            }
        } else {
            for (uint32_t x = 0; x < width; ++x) {
                // The leftmost pixel is the most significant bit of its byte; a set bit selects
                // palette entry 1, white.
                if (IsLight(src[x])) line[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
            }
        }
        out.WriteBytes(line.data(), line.size());
    }
    return out.Take();
}

bool WriteBmpFile(const CalcString& path, const Image& image, BmpFormat format, CalcString& error) {
    if (image.IsEmpty()) {
        error = "an empty picture cannot be written";
        return false;
    }
    // EncodeBmp gives a full file for any non-empty image, so past the check above only the write
    // itself can fail.
    const FileError written = WriteFileSafely(path.c_str(), EncodeBmp(image, format));
    if (written != FileError::None) {
        error = FileErrorText(written);
        return false;
    }
    error.Clear();
    return true;
}
