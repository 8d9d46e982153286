// The BMP reader. Order of checks: signature, header kind, geometry and limits, compression
// and bit depth, masks, palette, pixel data; each one only looks at bytes already known to
// be there.

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>

#include "lcd/bmp_file.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;

// Compression codes of the info headers.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

struct CompressionName {
    uint32_t code;
    const char* name;
};
// Compressed forms that real files use; all of them are refused by name.
constexpr CompressionName kCompressedForms[] = {
    {1, "RLE8"},  {2, "RLE4"},       {4, "JPEG"},       {5, "PNG"},
    {11, "CMYK"}, {12, "CMYK RLE8"}, {13, "CMYK RLE4"},
};

class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    // Whether count bytes from offset lie inside the buffer (no overflow for any values).
    bool Has(uint64_t offset, uint64_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }
    uint16_t U16(std::size_t at) const {
        return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    uint32_t U32(std::size_t at) const {
        return static_cast<uint32_t>(data_[at]) | (static_cast<uint32_t>(data_[at + 1]) << 8) |
               (static_cast<uint32_t>(data_[at + 2]) << 16) |
               (static_cast<uint32_t>(data_[at + 3]) << 24);
    }
    int32_t I32(std::size_t at) const { return static_cast<int32_t>(U32(at)); }
    const uint8_t* At(std::size_t at) const { return data_ + at; }

private:
    const uint8_t* data_;
    std::size_t size_;
};

CalcString Num(uint64_t value) {
    return CalcString::FromInteger(static_cast<long long>(value));
}
CalcString SignedNum(int64_t value) {
    return CalcString::FromInteger(value);
}

CalcString Hex(uint32_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return CalcString(text);
}

// One colour channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Scales the channel of a pixel to 0..255.
    int Value(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<int>(v >> (bits - 8));
        const uint32_t max = (1u << bits) - 1;
        return static_cast<int>((v * 255 + max / 2) / max);
    }
};

// A mask must be one run of set bits (or empty, giving a channel that is always 0).
bool MakeChannel(uint32_t mask, Channel& channel) {
    channel = Channel{};
    if (mask == 0) return true;
    const int shift = std::countr_zero(mask);
    const uint32_t run = mask >> shift;
    if ((run & (run + 1)) != 0) return false;
    channel.mask = mask;
    channel.shift = shift;
    channel.bits = std::popcount(run);
    return true;
}

struct Layout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bpp = 0;
    std::vector<Colour> palette;
    Channel channels[3];  // red, green, blue (bit-field and 16/32-bit forms)
    std::size_t pixel_offset = 0;
    std::size_t stride = 0;
};

// Decoders of one row: source bytes to width pixels.
using RowDecoder = void (*)(const uint8_t* src, const Layout& layout, Colour* out);

Colour PaletteColour(const Layout& layout, unsigned index) {
    return index < layout.palette.size() ? layout.palette[index] : kBlack;
}

void DecodeIndexed(const uint8_t* src, const Layout& layout, Colour* out) {
    const int bpp = layout.bpp;
    const unsigned per_byte = 8 / static_cast<unsigned>(bpp);
    const unsigned mask = (1u << bpp) - 1;
    for (int x = 0; x < layout.width; ++x) {
        const unsigned byte = src[static_cast<unsigned>(x) / per_byte];
        const unsigned slot = static_cast<unsigned>(x) % per_byte;
        const unsigned index = (byte >> (8 - bpp * static_cast<int>(slot + 1))) & mask;
        out[x] = PaletteColour(layout, index);
    }
}

void DecodeMasked16(const uint8_t* src, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        const uint32_t p = static_cast<uint32_t>(src[2 * x] | (src[2 * x + 1] << 8));
        out[x] = MakeColour(layout.channels[0].Value(p), layout.channels[1].Value(p),
                            layout.channels[2].Value(p));
    }
}

void DecodeBgr24(const uint8_t* src, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        const uint8_t* p = src + 3 * x;
        out[x] = MakeColour(p[2], p[1], p[0]);
    }
}

void DecodeMasked32(const uint8_t* src, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        const uint8_t* b = src + 4 * x;
        const uint32_t p = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                           (static_cast<uint32_t>(b[2]) << 16) |
                           (static_cast<uint32_t>(b[3]) << 24);
        out[x] = MakeColour(layout.channels[0].Value(p), layout.channels[1].Value(p),
                            layout.channels[2].Value(p));
    }
}

struct DepthRow {
    int bpp;
    bool indexed;
    bool masks_allowed;
    uint32_t default_masks[3];
    RowDecoder decode;
};
// Every bit depth the reader accepts.
constexpr DepthRow kDepths[] = {
    {1, true, false, {0, 0, 0}, DecodeIndexed},
    {4, true, false, {0, 0, 0}, DecodeIndexed},
    {8, true, false, {0, 0, 0}, DecodeIndexed},
    {16, false, true, {0x7C00, 0x03E0, 0x001F}, DecodeMasked16},
    {24, false, false, {0, 0, 0}, DecodeBgr24},
    {32, false, true, {0xFF0000, 0x00FF00, 0x0000FF}, DecodeMasked32},
};

const DepthRow* FindDepth(int bpp) {
    for (const DepthRow& row : kDepths) {
        if (row.bpp == bpp) return &row;
    }
    return nullptr;
}

bool Fail(CalcString& error, const CalcString& text) {
    error = text;
    return false;
}

// Reads and checks everything up to the pixel data.
bool ReadLayout(const Bytes& in, Layout& layout, const DepthRow*& depth, CalcString& error) {
    if (!in.Has(0, kFileHeaderSize + 4)) {
        return Fail(error, "BMP file is too short for its headers (" + Num(in.Size()) + " bytes)");
    }
    if (in.At(0)[0] != 'B' || in.At(0)[1] != 'M') {
        return Fail(error, "not a BMP file (it does not start with \"BM\")");
    }
    const uint32_t pixel_offset = in.U32(10);
    const uint32_t header_size = in.U32(14);
    const bool core = header_size == kCoreHeaderSize;
    if (!core && header_size != 40 && header_size != 52 && header_size != 56 &&
        header_size != 108 && header_size != 124) {
        return Fail(error, "unsupported BMP header size " + Num(header_size));
    }
    if (!in.Has(kFileHeaderSize, header_size)) {
        return Fail(error, "BMP header is cut short (" + Num(in.Size()) + " bytes)");
    }

    int64_t width = 0;
    int64_t height = 0;
    unsigned planes = 0;
    uint32_t compression = kBiRgb;
    uint32_t colours_used = 0;
    if (core) {
        width = in.U16(18);
        height = in.U16(20);
        planes = in.U16(22);
        layout.bpp = in.U16(24);
    } else {
        width = in.I32(18);
        height = in.I32(22);
        planes = in.U16(26);
        layout.bpp = in.U16(28);
        compression = in.U32(30);
        colours_used = in.U32(46);
    }

    if (planes != 1) return Fail(error, "BMP plane count must be 1 (found " + Num(planes) + ")");
    if (width <= 0)
        return Fail(error, "BMP width must be positive (found " + SignedNum(width) + ")");
    if (height == 0) return Fail(error, "BMP height must not be 0");
    layout.top_down = height < 0;
    if (height < 0) height = -height;
    if (!Image::SizeAcceptable(width, height)) {
        return Fail(error, "BMP picture of " + Num(width) + " x " + Num(height) +
                               " pixels is too large (at most " + Num(Image::kMaxSide) +
                               " per side and " + Num(Image::kMaxPixels) + " pixels)");
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);

    for (const CompressionName& form : kCompressedForms) {
        if (form.code == compression) {
            return Fail(error,
                        CalcString("compressed BMP files are not supported (") + form.name + ")");
        }
    }
    const bool bitfields = compression == kBiBitfields || compression == kBiAlphaBitfields;
    if (compression != kBiRgb && !bitfields) {
        return Fail(error, "unsupported BMP compression " + Num(compression));
    }
    depth = FindDepth(layout.bpp);
    if (depth == nullptr ||
        (core && layout.bpp != 1 && layout.bpp != 4 && layout.bpp != 8 && layout.bpp != 24)) {
        return Fail(error, "unsupported BMP bit depth " + Num(static_cast<uint64_t>(layout.bpp)));
    }
    if (bitfields && !depth->masks_allowed) {
        return Fail(error, "BMP bit-field masks need 16 or 32 bits per pixel (found " +
                               Num(static_cast<uint64_t>(layout.bpp)) + ")");
    }

    // Masks: inside the larger headers, or right after a 40-byte one.
    uint64_t headers_end = kFileHeaderSize + header_size;
    uint32_t masks[3] = {depth->default_masks[0], depth->default_masks[1], depth->default_masks[2]};
    if (bitfields) {
        const std::size_t at = kFileHeaderSize + 40;
        if (header_size == 40) {
            const uint64_t count = compression == kBiAlphaBitfields ? 16 : 12;
            if (!in.Has(at, count)) return Fail(error, "BMP bit-field masks are cut short");
            headers_end += count;
        }
        for (int i = 0; i < 3; ++i)
            masks[i] = in.U32(at + 4 * static_cast<std::size_t>(i));
    }
    if (!depth->indexed) {
        for (int i = 0; i < 3; ++i) {
            if ((layout.bpp == 16 && masks[i] > 0xFFFF) ||
                !MakeChannel(masks[i], layout.channels[i])) {
                return Fail(error, "invalid BMP bit-field mask " + Hex(masks[i]));
            }
        }
    }

    if (depth->indexed) {
        const uint64_t max_colours = uint64_t{1} << layout.bpp;
        const uint64_t count = colours_used == 0 ? max_colours : colours_used;
        if (count > max_colours) {
            return Fail(error, "BMP palette of " + Num(count) + " colours is too large for " +
                                   Num(static_cast<uint64_t>(layout.bpp)) + " bits per pixel");
        }
        const uint64_t entry = core ? 3 : 4;
        if (!in.Has(headers_end, count * entry)) {
            return Fail(error, "BMP palette of " + Num(count) +
                                   " colours extends beyond the end of the file");
        }
        layout.palette.resize(count);
        for (uint64_t i = 0; i < count; ++i) {
            const uint8_t* p = in.At(headers_end + i * entry);
            layout.palette[i] = MakeColour(p[2], p[1], p[0]);
        }
    }

    if (pixel_offset < headers_end) {
        return Fail(error,
                    "BMP pixel data offset " + Num(pixel_offset) + " lies inside the headers");
    }
    const uint64_t bits_per_row = static_cast<uint64_t>(layout.width) * layout.bpp;
    const uint64_t stride = (bits_per_row + 31) / 32 * 4;
    // The padding after the last row may be missing; its pixels may not.
    const uint64_t needed =
        stride * (static_cast<uint64_t>(layout.height) - 1) + (bits_per_row + 7) / 8;
    if (!in.Has(pixel_offset, needed)) {
        const uint64_t has = pixel_offset <= in.Size() ? in.Size() - pixel_offset : 0;
        return Fail(error, "BMP pixel data is cut short (needs " + Num(needed) + " bytes, has " +
                               Num(has) + ")");
    }
    layout.pixel_offset = pixel_offset;
    layout.stride = static_cast<std::size_t>(stride);
    return true;
}

}  // namespace

bool ReadBmp(const uint8_t* data, std::size_t size, Image& image, CalcString& error) {
    if (data == nullptr) size = 0;
    static const uint8_t kNothing = 0;
    const Bytes in(data ? data : &kNothing, size);
    Layout layout;
    const DepthRow* depth = nullptr;
    if (!ReadLayout(in, layout, depth, error)) return false;

    Image out;
    if (!out.Create(layout.width, layout.height)) {
        return Fail(error, "BMP picture is too large");
    }
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.top_down ? row : layout.height - 1 - row;
        depth->decode(in.At(layout.pixel_offset + static_cast<std::size_t>(row) * layout.stride),
                      layout, out.Row(y));
    }
    image = std::move(out);
    error.Clear();
    return true;
}

bool ReadBmpFile(const CalcString& path, Image& image, CalcString& error) {
    // Only regular files: a folder or a device has no length to trust.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec)) {
        return Fail(error, "cannot open the file");
    }
    std::ifstream file(path.str(), std::ios::binary);
    if (!file) return Fail(error, "cannot open the file");
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (length < 0) return Fail(error, "cannot read the file");
    if (static_cast<uint64_t>(length) > kMaxBmpFileBytes) {
        return Fail(error, "the file is too large for a bitmap (" +
                               Num(static_cast<uint64_t>(length)) + " bytes)");
    }
    file.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    if (!bytes.empty() && !file.read(reinterpret_cast<char*>(bytes.data()),
                                     static_cast<std::streamsize>(bytes.size()))) {
        return Fail(error, "cannot read the file");
    }
    return ReadBmp(bytes, image, error);
}
