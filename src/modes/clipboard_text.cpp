/*
 * Moves text between the calculator's single-byte characters and the host's UTF-8 clipboard. Going
 * out is a plain code-page conversion. Coming in, each decoded code point is mapped to a code-page
 * byte and kept only when FontShows finds ink in that byte's glyph cell; line breaks are always
 * kept. FirstLine and InsertVerbatim then cut the pasted text to one line and place it on the
 * input line.
 */
#include "modes/clipboard_text.h"

#include <algorithm>
#include <array>

#include "support/code_page.h"

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kEllipsisByte = 0x7F;

}  // namespace

std::string CalcTextToClipboard(const CalcString& text) {
    return CalcTextToUtf8(text);
}

bool FontShows(const LcdFont& font, unsigned char c) {
    if (c == ' ') return true;
    // Control bytes, the ellipsis byte used for cut-off values, and any byte when the font is not
    // loaded count as not shown.
    if (c < kFirstPrintable || c == kEllipsisByte || !font.IsLoaded()) return false;
    const Image& picture = font.NormalImage();
    const int w = font.CellWidth();
    const int h = font.CellHeight();
    // Glyphs lie in a grid of 16 per row; for example, byte 0x41 is in column 1, row 4, so its
    // cell starts at x = w and y = 4h.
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
    // -1 marks a byte not yet tested, 0 a byte the font leaves blank, and 1 a byte it draws.
    shows.fill(-1);
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t code = 0;
        // A code point that does not decode adds nothing to the output.
        if (!NextUtf8CodePoint(utf8, i, code)) continue;
        if (code == '\n' || code == '\r') {
            out += static_cast<char>(code);
            continue;
        }
        unsigned char byte = 0;
        if (!ByteOfCodePoint(code, byte)) continue;
        signed char& known = shows[byte];
        if (known < 0) known = FontShows(font, byte) ? 1 : 0;
        if (known) out += static_cast<char>(byte);
    }
    return CalcString(std::move(out));
}

CalcString FirstLine(const CalcString& text) {
    const std::string_view view = text.view();
    const std::size_t end = view.find_first_of("\r\n");
    // When there is no line break, find_first_of gives npos, so the min leaves the whole text
    // capped at kMaxPastedCharacters.
    return CalcString(view.substr(0, std::min(end, kMaxPastedCharacters)));
}

void InsertVerbatim(InputLine& line, const CalcString& text) {
    if (text.IsEmpty()) return;
    CalcString joined = line.Text();
    const int cursor = line.Cursor();
    joined.Insert(cursor + 1, text);
    line.SetText(joined);
    // The cursor moves by the inserted length, so it ends just after the pasted text.
    line.SetCursor(cursor + text.Length());
}
