// The BMP reader. Order of checks: signature, header kind, geometry and limits, compression
// and bit depth, masks, palette, pixel data; each one only looks at bytes already known to
// be there, through a ByteReader that cannot read past its end.

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>

#include "lcd/bmp_file.h"
#include "support/byte_io.h"
#include "support/file_io.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;

enum class HeaderKind {
    Core,  // 12 bytes: 16-bit sizes, three-byte palette entries, no compression field
    Info,  // 40 bytes and the larger Windows forms
    Os2,   // OS/2 2.x: 64 bytes, or its 16-byte short form (fields left out are zero)
};

struct HeaderRow {
    uint32_t size;
    HeaderKind kind;
};
constexpr HeaderRow kHeaders[] = {
    {12, HeaderKind::Core}, {16, HeaderKind::Os2}, {40, HeaderKind::Info},  {52, HeaderKind::Info},
    {56, HeaderKind::Info}, {64, HeaderKind::Os2}, {108, HeaderKind::Info}, {124, HeaderKind::Info},
};

enum class Encoding { Plain, BitFields, Rle8, Rle4, Refused };

// What a compression code means; the OS/2 header gives codes 3 and 4 other meanings.
struct CompressionRow {
    bool os2;
    uint32_t code;
    Encoding encoding;
    const char* name;
    int mask_bytes;  // bit-field masks after a 40-byte header
};
constexpr CompressionRow kCompressions[] = {
    {false, 0, Encoding::Plain, "none", 0},
    {false, 1, Encoding::Rle8, "RLE8", 0},
    {false, 2, Encoding::Rle4, "RLE4", 0},
    {false, 3, Encoding::BitFields, "bit fields", 12},
    {false, 6, Encoding::BitFields, "alpha bit fields", 16},
    {false, 4, Encoding::Refused, "JPEG", 0},
    {false, 5, Encoding::Refused, "PNG", 0},
    {false, 11, Encoding::Refused, "CMYK", 0},
    {false, 12, Encoding::Refused, "CMYK RLE8", 0},
    {false, 13, Encoding::Refused, "CMYK RLE4", 0},
    {true, 0, Encoding::Plain, "none", 0},
    {true, 1, Encoding::Rle8, "RLE8", 0},
    {true, 2, Encoding::Rle4, "RLE4", 0},
    {true, 3, Encoding::Refused, "Huffman 1D", 0},
    {true, 4, Encoding::Refused, "RLE24", 0},
};

// One meaning per code and header family, and one kind per header size.
constexpr bool TablesAreUnambiguous() {
    for (std::size_t i = 0; i < std::size(kCompressions); ++i) {
        for (std::size_t j = i + 1; j < std::size(kCompressions); ++j) {
            if (kCompressions[i].os2 == kCompressions[j].os2 &&
                kCompressions[i].code == kCompressions[j].code) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kHeaders); ++i) {
        for (std::size_t j = i + 1; j < std::size(kHeaders); ++j) {
            if (kHeaders[i].size == kHeaders[j].size) return false;
        }
    }
    return true;
}
static_assert(TablesAreUnambiguous());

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

bool Fail(CalcString& error, const CalcString& text) {
    error = text;
    return false;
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

// The header fields as the file gives them.
struct Header {
    uint32_t pixel_offset = 0;
    uint32_t size = 0;
    HeaderKind kind = HeaderKind::Info;
    int64_t width = 0;
    int64_t height = 0;
    unsigned planes = 0;
    int bpp = 0;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
};

struct DepthRow;

// Everything the pixel decoders need.
struct Layout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bpp = 0;
    const DepthRow* depth = nullptr;
    const CompressionRow* compression = nullptr;
    std::vector<Colour> palette;
    Channel channels[3];       // red, green, blue (bit-field and 16/32-bit forms)
    uint64_t headers_end = 0;  // where the headers and masks end
    std::size_t stride = 0;    // bytes per stored row (uncompressed forms)
    ByteReader pixels;         // from the pixel data offset to the end of the file
};

Colour PaletteColour(const Layout& layout, unsigned index) {
    return index < layout.palette.size() ? layout.palette[index] : kBlack;
}

// Decoders of one uncompressed row: its bytes to width pixels.
using RowDecoder = void (*)(ByteReader row, const Layout& layout, Colour* out);

void DecodeIndexed(ByteReader row, const Layout& layout, Colour* out) {
    const int bpp = layout.bpp;
    const int per_byte = 8 / bpp;
    const unsigned mask = (1u << bpp) - 1;
    uint8_t byte = 0;
    for (int x = 0; x < layout.width; ++x) {
        const int slot = x % per_byte;
        if (slot == 0) row.ReadU8(byte);
        out[x] = PaletteColour(layout, (byte >> (8 - bpp * (slot + 1))) & mask);
    }
}

void DecodeMasked16(ByteReader row, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        uint16_t p = 0;
        row.ReadU16(p);
        out[x] = MakeColour(layout.channels[0].Value(p), layout.channels[1].Value(p),
                            layout.channels[2].Value(p));
    }
}

void DecodeBgr24(ByteReader row, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        uint8_t blue = 0;
        uint8_t green = 0;
        uint8_t red = 0;
        row.ReadU8(blue);
        row.ReadU8(green);
        row.ReadU8(red);
        out[x] = MakeColour(red, green, blue);
    }
}

void DecodeMasked32(ByteReader row, const Layout& layout, Colour* out) {
    for (int x = 0; x < layout.width; ++x) {
        uint32_t p = 0;
        row.ReadU32(p);
        out[x] = MakeColour(layout.channels[0].Value(p), layout.channels[1].Value(p),
                            layout.channels[2].Value(p));
    }
}

struct DepthRow {
    int bpp;
    bool indexed;
    bool masks_allowed;
    bool in_small_headers;  // allowed with the core and OS/2 headers
    uint32_t default_masks[3];
    RowDecoder decode;
};
// Every bit depth the reader accepts.
constexpr DepthRow kDepths[] = {
    {1, true, false, true, {0, 0, 0}, DecodeIndexed},
    {4, true, false, true, {0, 0, 0}, DecodeIndexed},
    {8, true, false, true, {0, 0, 0}, DecodeIndexed},
    {16, false, true, false, {0x7C00, 0x03E0, 0x001F}, DecodeMasked16},
    {24, false, false, true, {0, 0, 0}, DecodeBgr24},
    {32, false, true, false, {0xFF0000, 0x00FF00, 0x0000FF}, DecodeMasked32},
};

// The file header and the fields of the bitmap header that every kind has.
bool ReadHeader(const ByteReader& file, Header& h, CalcString& error) {
    ByteReader in = file;
    uint8_t signature[2] = {};
    if (in.Remaining() < kFileHeaderSize + 4) {
        return Fail(error,
                    "BMP file is too short for its headers (" + Num(file.Remaining()) + " bytes)");
    }
    in.ReadBytes(signature, 2);
    if (signature[0] != 'B' || signature[1] != 'M') {
        return Fail(error, "not a BMP file (it does not start with \"BM\")");
    }
    in.Skip(8);  // file size and reserved fields: not trusted, not needed
    in.ReadU32(h.pixel_offset);
    in.ReadU32(h.size);
    const auto row = std::find_if(std::begin(kHeaders), std::end(kHeaders),
                                  [&](const HeaderRow& r) { return r.size == h.size; });
    if (row == std::end(kHeaders)) return Fail(error, "unsupported BMP header size " + Num(h.size));
    h.kind = row->kind;
    ByteReader fields;
    if (!in.Take(h.size - 4, fields)) {
        return Fail(error, "BMP header is cut short (" + Num(file.Remaining()) + " bytes)");
    }
    uint16_t planes = 0;
    uint16_t bpp = 0;
    if (h.kind == HeaderKind::Core) {
        uint16_t width = 0;
        uint16_t height = 0;
        fields.ReadU16(width);
        fields.ReadU16(height);
        h.width = width;
        h.height = height;
    } else {
        int32_t width = 0;
        int32_t height = 0;
        fields.ReadI32(width);
        fields.ReadI32(height);
        h.width = width;
        h.height = height;
    }
    fields.ReadU16(planes);
    fields.ReadU16(bpp);
    h.planes = planes;
    h.bpp = bpp;
    // Compression, image size, resolution, colours used: absent from the short headers.
    if (fields.ReadU32(h.compression) && fields.Skip(12)) fields.ReadU32(h.colours_used);
    return true;
}

bool CheckGeometry(const Header& h, Layout& layout, CalcString& error) {
    if (h.planes != 1)
        return Fail(error, "BMP plane count must be 1 (found " + Num(h.planes) + ")");
    if (h.width <= 0) {
        return Fail(error, "BMP width must be positive (found " + SignedNum(h.width) + ")");
    }
    if (h.height == 0) return Fail(error, "BMP height must not be 0");
    layout.top_down = h.height < 0;
    const int64_t height = h.height < 0 ? -h.height : h.height;
    if (!Image::SizeAcceptable(h.width, height)) {
        return Fail(error, "BMP picture of " + Num(h.width) + " x " + Num(height) +
                               " pixels is too large (at most " + Num(Image::kMaxSide) +
                               " per side and " + Num(Image::kMaxPixels) + " pixels)");
    }
    layout.width = static_cast<int>(h.width);
    layout.height = static_cast<int>(height);
    return true;
}

bool ChooseEncoding(const Header& h, Layout& layout, CalcString& error) {
    const bool os2 = h.kind == HeaderKind::Os2;
    const CompressionRow* compression = nullptr;
    for (const CompressionRow& row : kCompressions) {
        if (row.os2 == os2 && row.code == h.compression) compression = &row;
    }
    if (compression == nullptr) {
        return Fail(error, "unsupported BMP compression " + Num(h.compression));
    }
    if (compression->encoding == Encoding::Refused) {
        return Fail(error, CalcString("compressed BMP files are not supported (") +
                               compression->name + ")");
    }
    layout.compression = compression;
    layout.bpp = h.bpp;
    const CalcString bpp_text = Num(static_cast<uint64_t>(h.bpp));
    for (const DepthRow& row : kDepths) {
        if (row.bpp == h.bpp) layout.depth = &row;
    }
    if (layout.depth == nullptr ||
        (h.kind != HeaderKind::Info && !layout.depth->in_small_headers)) {
        return Fail(error, "unsupported BMP bit depth " + bpp_text);
    }
    if (compression->encoding == Encoding::BitFields && !layout.depth->masks_allowed) {
        return Fail(error,
                    "BMP bit-field masks need 16 or 32 bits per pixel (found " + bpp_text + ")");
    }
    const int rle_bpp = compression->encoding == Encoding::Rle8   ? 8
                        : compression->encoding == Encoding::Rle4 ? 4
                                                                  : h.bpp;
    if (rle_bpp != h.bpp) {
        return Fail(error, CalcString("BMP ") + compression->name + " compression needs " +
                               Num(static_cast<uint64_t>(rle_bpp)) + " bits per pixel (found " +
                               bpp_text + ")");
    }
    return true;
}

// Masks: inside the larger headers, or right after a 40-byte one.
bool ReadMasks(const ByteReader& file, const Header& h, Layout& layout, CalcString& error) {
    layout.headers_end = kFileHeaderSize + h.size;
    const DepthRow& depth = *layout.depth;
    uint32_t masks[3] = {depth.default_masks[0], depth.default_masks[1], depth.default_masks[2]};
    if (layout.compression->encoding == Encoding::BitFields) {
        const std::size_t at = kFileHeaderSize + 40;
        const std::size_t count =
            h.size == 40 ? static_cast<std::size_t>(layout.compression->mask_bytes) : 12;
        ByteReader in;
        if (!file.Slice(at, count, in)) return Fail(error, "BMP bit-field masks are cut short");
        if (h.size == 40) layout.headers_end += count;
        for (uint32_t& mask : masks)
            in.ReadU32(mask);
    }
    if (depth.indexed) return true;
    for (int i = 0; i < 3; ++i) {
        if ((layout.bpp == 16 && masks[i] > 0xFFFF) || !MakeChannel(masks[i], layout.channels[i])) {
            return Fail(error, "invalid BMP bit-field mask " + Hex(masks[i]));
        }
    }
    return true;
}

bool ReadPalette(const ByteReader& file, const Header& h, Layout& layout, CalcString& error) {
    if (!layout.depth->indexed) return true;
    const uint64_t max_colours = uint64_t{1} << layout.bpp;
    const uint64_t count = h.colours_used == 0 ? max_colours : h.colours_used;
    if (count > max_colours) {
        return Fail(error, "BMP palette of " + Num(count) + " colours is too large for " +
                               Num(static_cast<uint64_t>(layout.bpp)) + " bits per pixel");
    }
    const uint64_t entry = h.kind == HeaderKind::Core ? 3 : 4;
    ByteReader in;
    if (!file.Slice(layout.headers_end, count * entry, in)) {
        return Fail(error,
                    "BMP palette of " + Num(count) + " colours extends beyond the end of the file");
    }
    // The palette does not move headers_end: files whose pixel data starts inside a
    // palette longer than they need are read as they always were.
    layout.palette.resize(count);
    for (Colour& colour : layout.palette) {
        uint8_t bgr[4] = {};
        in.ReadBytes(bgr, entry);
        colour = MakeColour(bgr[2], bgr[1], bgr[0]);
    }
    return true;
}

bool LocatePixels(const ByteReader& file, const Header& h, Layout& layout, CalcString& error) {
    if (h.pixel_offset < layout.headers_end) {
        return Fail(error,
                    "BMP pixel data offset " + Num(h.pixel_offset) + " lies inside the headers");
    }
    const std::size_t size = file.Remaining();
    const uint64_t has = h.pixel_offset <= size ? size - h.pixel_offset : 0;
    const uint64_t bits_per_row = static_cast<uint64_t>(layout.width) * layout.bpp;
    const uint64_t stride = (bits_per_row + 31) / 32 * 4;
    // The padding after the last row may be missing; its pixels may not. A compressed
    // stream is checked as it is decoded.
    const bool plain = layout.compression->encoding == Encoding::Plain ||
                       layout.compression->encoding == Encoding::BitFields;
    const uint64_t needed =
        plain ? stride * (static_cast<uint64_t>(layout.height) - 1) + (bits_per_row + 7) / 8 : 2;
    if (h.pixel_offset > size || has < needed) {
        return Fail(error, "BMP pixel data is cut short (needs " + Num(needed) + " bytes, has " +
                               Num(has) + ")");
    }
    file.Slice(h.pixel_offset, static_cast<std::size_t>(has), layout.pixels);
    layout.stride = static_cast<std::size_t>(stride);
    return true;
}

// Reads and checks everything up to the pixel data.
bool ReadLayout(const ByteReader& file, Layout& layout, CalcString& error) {
    Header header;
    return ReadHeader(file, header, error) && CheckGeometry(header, layout, error) &&
           ChooseEncoding(header, layout, error) && ReadMasks(file, header, layout, error) &&
           ReadPalette(file, header, layout, error) && LocatePixels(file, header, layout, error);
}

void DecodePlain(const Layout& layout, Image& out) {
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.top_down ? row : layout.height - 1 - row;
        ByteReader bytes;
        // LocatePixels made sure every row's pixels are there (the last one's padding may
        // be missing, so the slice takes only what is left).
        const std::size_t at = static_cast<std::size_t>(row) * layout.stride;
        layout.pixels.Slice(at, std::min(layout.stride, layout.pixels.Remaining() - at), bytes);
        layout.depth->decode(bytes, layout, out.Row(y));
    }
}

// Run-length decoding (RLE8 and RLE4). The stream is a list of two-byte codes: a count
// and a value give a run of count pixels (RLE4: the value's two nibbles in turn); a zero
// count escapes: 0 ends the line, 1 ends the picture, 2 moves right and up by the next two
// bytes, 3 and more give that many pixels literally (padded to an even number of bytes).
// Pixels past the right edge are dropped, a move past the last line ends the picture,
// and pixels the stream never sets keep palette colour 0.
class RleDecoder {
public:
    RleDecoder(const Layout& layout, Image& out)
        : layout_(layout),
          out_(out),
          in_(layout.pixels),
          nibbles_(layout.compression->encoding == Encoding::Rle4) {}

    bool Run(CalcString& error) {
        out_.Fill(PaletteColour(layout_, 0));
        while (y_ < layout_.height) {
            uint8_t count = 0;
            uint8_t value = 0;
            if (!in_.ReadU8(count) || !in_.ReadU8(value)) return CutShort(error);
            if (count > 0) {
                for (int k = 0; k < count; ++k)
                    Put(k, nibbles_ ? (k % 2 == 0 ? value >> 4 : value & 0xF) : value);
                Advance(count);
            } else if (value == 0) {
                x_ = 0;
                ++y_;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                uint8_t dx = 0;
                uint8_t dy = 0;
                if (!in_.ReadU8(dx) || !in_.ReadU8(dy)) return CutShort(error);
                Advance(dx);
                y_ += dy;
            } else if (!Literal(value)) {
                return CutShort(error);
            }
        }
        return true;
    }

private:
    // value literal pixels, from (value + 1) / 2 bytes for RLE4, padded to an even count.
    bool Literal(int count) {
        const std::size_t bytes =
            nibbles_ ? static_cast<std::size_t>(count + 1) / 2 : static_cast<std::size_t>(count);
        ByteReader literal;
        if (!in_.Take(bytes, literal) || !in_.Skip(bytes % 2)) return false;
        uint8_t byte = 0;
        for (int k = 0; k < count; ++k) {
            if (!nibbles_ || k % 2 == 0) literal.ReadU8(byte);
            Put(k, nibbles_ ? (k % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
        }
        Advance(count);
        return true;
    }
    // Pixel k of the current run, dropped when it lies past the right edge.
    void Put(int k, unsigned index) {
        const int x = x_ + k;
        if (x >= layout_.width) return;
        const int y = layout_.top_down ? y_ : layout_.height - 1 - y_;
        out_.Row(y)[x] = PaletteColour(layout_, index);
    }
    // Moves right; x stays within width, so no stream can make it overflow.
    void Advance(int count) { x_ = std::min(x_ + count, layout_.width); }
    static bool CutShort(CalcString& error) {
        return Fail(error, "BMP run-length data ends before its end-of-picture code");
    }

    const Layout& layout_;
    Image& out_;
    ByteReader in_;
    bool nibbles_;
    int x_ = 0;
    int y_ = 0;  // lines counted in stored order: from the bottom unless top-down
};

}  // namespace

bool ReadBmp(const uint8_t* data, std::size_t size, Image& image, CalcString& error) {
    const ByteReader file(data, size);
    Layout layout;
    if (!ReadLayout(file, layout, error)) return false;

    Image out;
    if (!out.Create(layout.width, layout.height)) {
        return Fail(error, "BMP picture is too large");
    }
    const Encoding encoding = layout.compression->encoding;
    if (encoding == Encoding::Rle8 || encoding == Encoding::Rle4) {
        if (!RleDecoder(layout, out).Run(error)) return false;
    } else {
        DecodePlain(layout, out);
    }
    image = std::move(out);
    error.Clear();
    return true;
}

bool ReadBmpFile(const CalcString& path, Image& image, CalcString& error) {
    std::vector<uint8_t> bytes;
    const FileError read = ReadWholeFile(path.c_str(), kMaxBmpFileBytes, bytes);
    if (read == FileError::TooLarge) {
        return Fail(error, "the file is too large for a bitmap (more than " +
                               Num(kMaxBmpFileBytes) + " bytes)");
    }
    if (read != FileError::None) return Fail(error, FileErrorText(read));
    return ReadBmp(bytes, image, error);
}
