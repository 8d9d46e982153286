#include "persist/xml_escape.h"

#include <array>
#include <cstdint>

namespace {

struct XmlEntity {
    std::string_view name;
    char character;
    bool escaped_in_text;
    bool escaped_in_attribute;
};

// The predefined entities: what the reader decodes and which of them the writer produces.
constexpr XmlEntity kEntities[] = {
    {"amp", '&', true, true},   {"lt", '<', true, true},      {"gt", '>', true, true},
    {"quot", '"', false, true}, {"apos", '\'', false, false},
};

// Longest reference body between "&" and ";" worth looking at (&#x0000000041; and the like).
constexpr std::size_t kMaxReferenceLength = 16;
constexpr uint32_t kLargestCodePoint = 0x10FFFF;
constexpr char kUnrepresentable = '?';

// Per byte: must it be escaped in text / in an attribute value? Derived from kEntities,
// plus the control characters, which are always written as numeric references.
struct EscapeTables {
    std::array<bool, 256> text{};
    std::array<bool, 256> attribute{};
};

constexpr EscapeTables MakeEscapeTables() {
    EscapeTables tables;
    for (int byte = 0; byte < 0x20; ++byte)
        tables.text[byte] = tables.attribute[byte] = true;
    for (const XmlEntity& entity : kEntities) {
        const auto byte = static_cast<unsigned char>(entity.character);
        tables.text[byte] = entity.escaped_in_text;
        tables.attribute[byte] = entity.escaped_in_attribute;
    }
    return tables;
}

constexpr EscapeTables kEscape = MakeEscapeTables();

const XmlEntity* EntityFor(char c) {
    for (const XmlEntity& entity : kEntities) {
        if (entity.character == c) return &entity;
    }
    return nullptr;
}

int DigitValue(char c, uint32_t base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes a reference body ("amp", "#65", "#x41"); false when it is not a valid one.
bool DecodeReference(std::string_view body, char& out) {
    if (body.size() < 2 || body[0] != '#') {
        for (const XmlEntity& entity : kEntities) {
            if (entity.name == body) {
                out = entity.character;
                return true;
            }
        }
        return false;
    }
    uint32_t base = 10;
    std::string_view digits = body.substr(1);
    if (digits[0] == 'x' || digits[0] == 'X') {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return false;
        value = value * base + static_cast<uint32_t>(digit);
        if (value > kLargestCodePoint) return false;
    }
    if (value == 0) return false;
    out = value <= 0xFF ? static_cast<char>(value) : kUnrepresentable;
    return true;
}

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text, bool attribute) {
    const std::array<bool, 256>& escaped = attribute ? kEscape.attribute : kEscape.text;
    std::size_t run = 0;  // start of the characters not yet appended
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool outer_space = c == ' ' && (i == 0 || i + 1 == text.size());
        if (!escaped[byte] && !outer_space) continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        if (byte >= 0x20 && !outer_space) {
            out += '&';
            out += EntityFor(c)->name;
            out += ';';
        } else {
            out += "&#";
            out += std::to_string(byte);
            out += ';';
        }
    }
    out.append(text.substr(run));
}

std::string DecodeXmlEntities(std::string_view text) {
    std::size_t amp = text.find('&');
    if (amp == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, amp));
    while (amp < text.size()) {
        // Only a short stretch is searched for the ";", so many "&" stay linear.
        const std::string_view window = text.substr(amp + 1, kMaxReferenceLength + 1);
        const std::size_t length = window.find(';');
        char decoded = 0;
        if (length != std::string_view::npos &&
            DecodeReference(window.substr(0, length), decoded)) {
            out += decoded;
            amp += length + 2;
        } else {
            out += '&';
            ++amp;
        }
        const std::size_t next = text.find('&', amp);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        out.append(text.substr(amp, end - amp));
        amp = end;
    }
    return out;
}
