// The BMP writer: a 14-byte file header, a 40-byte info header, the palette of the 1-bit
// form, then bottom-up rows padded to a multiple of 4 bytes.

#include <filesystem>
#include <fstream>
#include <system_error>

#include "lcd/bmp_file.h"

namespace {

constexpr uint32_t kHeadersSize = 14 + 40;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

bool IsLight(Colour c) {
    // Integer luminance with the usual weights (299, 587, 114 per mille).
    return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 >= 128 * 1000;
}

struct FormatRow {
    BmpFormat format;
    uint32_t bpp;
    uint32_t palette_colours;
};
constexpr FormatRow kFormats[] = {
    {BmpFormat::Rgb24, 24, 0},
    {BmpFormat::Mono1, 1, 2},
};

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& image, BmpFormat format) {
    std::vector<uint8_t> out;
    if (image.IsEmpty()) return out;
    const FormatRow* row = &kFormats[0];
    for (const FormatRow& candidate : kFormats) {
        if (candidate.format == format) row = &candidate;
    }
    const uint32_t width = static_cast<uint32_t>(image.Width());
    const uint32_t height = static_cast<uint32_t>(image.Height());
    const uint32_t stride = (width * row->bpp + 31) / 32 * 4;
    const uint32_t offset = kHeadersSize + 4 * row->palette_colours;
    const uint32_t data_size = stride * height;
    out.assign(offset + data_size, 0);

    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, offset + data_size);
    Put32(out, 10, offset);
    Put32(out, 14, 40);
    Put32(out, 18, width);
    Put32(out, 22, height);  // positive: rows stored bottom-up
    Put16(out, 26, 1);
    Put16(out, 28, row->bpp);
    Put32(out, 30, 0);  // no compression
    Put32(out, 34, data_size);
    Put32(out, 38, kPixelsPerMetre);
    Put32(out, 42, kPixelsPerMetre);
    Put32(out, 46, row->palette_colours);
    Put32(out, 50, 0);
    if (row->palette_colours == 2) Put32(out, kHeadersSize + 4, 0x00FFFFFF);  // entry 1 white

    for (uint32_t y = 0; y < height; ++y) {
        const Colour* src = image.Row(static_cast<int>(height - 1 - y));
        uint8_t* dst = out.data() + offset + static_cast<std::size_t>(y) * stride;
        if (row->bpp == 24) {
            for (uint32_t x = 0; x < width; ++x) {
                dst[3 * x] = static_cast<uint8_t>(BlueOf(src[x]));
                dst[3 * x + 1] = static_cast<uint8_t>(GreenOf(src[x]));
                dst[3 * x + 2] = static_cast<uint8_t>(RedOf(src[x]));
            }
        } else {
            for (uint32_t x = 0; x < width; ++x) {
                if (IsLight(src[x])) dst[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    return out;
}

bool WriteBmpFile(const CalcString& path, const Image& image, BmpFormat format, CalcString& error) {
    if (image.IsEmpty()) {
        error = "an empty picture cannot be written";
        return false;
    }
    const std::vector<uint8_t> bytes = EncodeBmp(image, format);
    const std::filesystem::path target(path.str());
    std::filesystem::path temporary = target;
    temporary += ".tmp~";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            error = "cannot create the file";
            return false;
        }
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            error = "cannot write the file";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = "cannot replace the file";
        return false;
    }
    error.Clear();
    return true;
}
