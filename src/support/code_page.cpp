#include "support/code_page.h"

namespace {

// Code points of the bytes 0x80..0x9F in the Western code page (0 where it has none); the
// other bytes are the code points of the same number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Every code point in the table lies outside the range the other bytes map to themselves,
// and none appears twice, so that each byte's code point leads back to the same byte.
constexpr bool HighControlsAreDistinct() {
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == 0) continue;
        if (kHighControls[i] < 0x100) return false;
        for (int j = i + 1; j < 32; ++j) {
            if (kHighControls[i] == kHighControls[j]) return false;
        }
    }
    return true;
}
static_assert(HighControlsAreDistinct());

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

char32_t CodePointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t code = kHighControls[byte - 0x80];
        return code ? code : U'?';
    }
    return byte;
}

bool ByteOfCodePoint(char32_t code, unsigned char& byte) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        byte = static_cast<unsigned char>(code);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == code && code != 0) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

bool NextUtf8CodePoint(std::string_view utf8, std::size_t& i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    code = 0;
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
    }
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) valid = false;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if (valid && ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
                  (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) {
        valid = false;
    }
    i += valid ? static_cast<std::size_t>(length) : 1;
    return valid;
}

CalcString Utf8ToCalcText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t code = 0;
        // The calculator's text ends at a NUL; a NUL read from outside is no character.
        unsigned char byte = '?';
        if (NextUtf8CodePoint(utf8, i, code) && code != 0) ByteOfCodePoint(code, byte);
        out += static_cast<char>(byte);
    }
    return CalcString(std::move(out));
}

std::string CalcTextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(c)));
    return out;
}
