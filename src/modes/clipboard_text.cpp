#include "modes/clipboard_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kEllipsisByte = 0x7F;
// The bytes 0xA0-0xFF are the code points of the same number.
constexpr char32_t kLatinHigh = 0xA0;
constexpr char32_t kLatinEnd = 0xFF;

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One code point from utf8 at i; false (i past the bad byte) for malformed input.
bool NextCodePoint(std::string_view utf8, std::size_t& i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++i;
        return false;
    }
    if (i + static_cast<std::size_t>(length) > utf8.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return true;
}

}  // namespace

std::string CalcTextToClipboard(const CalcString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.Length()));
    for (const char ch : text.view()) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 || c >= kLatinHigh) {
            AppendUtf8(out, c);
        } else {
            out += '?';
        }
    }
    return out;
}

bool FontShows(const LcdFont& font, unsigned char c) {
    if (c == ' ') return true;
    if (c < kFirstPrintable || c == kEllipsisByte || !font.IsLoaded()) return false;
    const Image& picture = font.NormalImage();
    const int w = font.CellWidth();
    const int h = font.CellHeight();
    const int left = (c % 16) * w;
    const int top = (c / 16) * h;
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) {
            if (picture.Pixel(x, y) == font.Ink()) return true;
        }
    }
    return false;
}

CalcString ClipboardToCalcText(std::string_view utf8, const LcdFont& font) {
    // Whether the font shows each byte, worked out once: the clipboard may be large.
    std::array<signed char, 256> shows;
    shows.fill(-1);
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t code = 0;
        if (!NextCodePoint(utf8, i, code)) continue;
        if (code == '\n' || code == '\r') {
            out += static_cast<char>(code);
            continue;
        }
        if (code >= kLatinEnd + 1 || (code >= 0x80 && code < kLatinHigh)) continue;
        const auto byte = static_cast<unsigned char>(code);
        signed char& known = shows[byte];
        if (known < 0) known = FontShows(font, byte) ? 1 : 0;
        if (known) out += static_cast<char>(byte);
    }
    return CalcString(std::move(out));
}

CalcString FirstLine(const CalcString& text) {
    const std::string_view view = text.view();
    const std::size_t end = view.find_first_of("\r\n");
    return CalcString(view.substr(0, std::min(end, kMaxPastedCharacters)));
}

void InsertVerbatim(InputLine& line, const CalcString& text) {
    if (text.IsEmpty()) return;
    CalcString joined = line.Text();
    const int cursor = line.Cursor();
    joined.Insert(cursor + 1, text);
    line.SetText(joined);
    line.SetCursor(cursor + text.Length());
}
