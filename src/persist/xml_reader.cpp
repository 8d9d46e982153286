#include "persist/xml_reader.h"

#include <array>
#include <memory>
#include <string>

#include "persist/xml_escape.h"
#include "persist/xmltree.h"

namespace {

enum class ReadState { kOutside, kStartTag, kEndTag, kText, kSkip };

// Line feeds, carriage returns, tabs and NULs are dropped from the whole document.
bool IsDropped(char c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '\0';
}

// The characters that end a run of ordinary text or tag characters.
constexpr std::array<bool, 256> MakeStops(std::string_view specials) {
    std::array<bool, 256> stops{};
    for (const char c : std::string_view("\n\r\t\0", 4))
        stops[static_cast<unsigned char>(c)] = true;
    for (const char c : specials)
        stops[static_cast<unsigned char>(c)] = true;
    return stops;
}
constexpr std::array<bool, 256> kTextStops = MakeStops("<");
constexpr std::array<bool, 256> kTagStops = MakeStops("<>/\"");

bool IsTextStop(char c) {
    return kTextStops[static_cast<unsigned char>(c)];
}
bool IsTagStop(char c) {
    return kTagStops[static_cast<unsigned char>(c)];
}

std::string_view TrimSpaces(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.substr(first, last - first);
}

xmlattribute MakeAttribute(std::string_view token) {
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos) {
        return {CalcString(TrimSpaces(token)), CalcString(), kXmlValueNone};
    }
    std::string_view value = token.substr(equals + 1);
    if (!value.empty() && value.front() == '"') value.remove_prefix(1);
    if (!value.empty() && value.back() == '"') value.remove_suffix(1);
    const CalcString decoded(DecodeXmlEntities(TrimSpaces(value)));
    return {CalcString(TrimSpaces(token.substr(0, equals))), decoded, XmlValueKind(decoded)};
}

// Splits the whole text of a start tag into the element name and its attributes:
// the name ends at the first space; the rest is cut at spaces outside double quotes.
void ApplyTagText(std::string_view tag, xmlnode& element) {
    tag = TrimSpaces(tag);
    const std::size_t space = tag.find(' ');
    element.SetName(CalcString(tag.substr(0, space)));
    if (space == std::string_view::npos) return;
    const std::string_view rest = tag.substr(space + 1);
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && rest[i] == '"') quoted = !quoted;
        if (i == rest.size() || (rest[i] == ' ' && !quoted)) {
            if (i > start) element.AddAttribute(MakeAttribute(rest.substr(start, i - start)));
            start = i + 1;
        }
    }
}

}  // namespace

void ReadXmlDocument(std::string_view data, xmltree& tree) {
    ReadState state = ReadState::kOutside;
    bool tag_start = false;  // the character right after "<" is next
    bool quoted = false;
    bool self_closing = false;
    std::string tag;
    std::string text;
    xmlnode* parent = nullptr;
    xmlnode* last_created = nullptr;

    // Runs of ordinary characters are handled in one step; the loop stops only at the
    // characters that matter in the current state.
    const std::size_t size = data.size();
    std::size_t i = 0;
    while (i < size) {
        switch (state) {
            case ReadState::kOutside:
            case ReadState::kText: {
                std::size_t end = i;
                while (end < size && !IsTextStop(data[end]))
                    ++end;
                if (state == ReadState::kText) text.append(data.substr(i, end - i));
                i = end;
                if (i == size || data[i++] != '<') break;  // end, or a dropped character
                if (state == ReadState::kText && last_created && last_created->Text().IsEmpty()) {
                    last_created->SetText(CalcString(DecodeXmlEntities(TrimSpaces(text))));
                }
                text.clear();
                tag.clear();
                quoted = false;
                self_closing = false;
                tag_start = true;
                state = ReadState::kStartTag;
                break;
            }
            case ReadState::kStartTag: {
                if (tag_start) {
                    const char c = data[i];
                    if (IsDropped(c)) {
                        ++i;
                        break;
                    }
                    tag_start = false;
                    if (c == '/' || c == '!' || c == '?') {
                        state = c == '/' ? ReadState::kEndTag : ReadState::kSkip;
                        ++i;
                    }
                    break;
                }
                std::size_t end = i;
                while (end < size && !IsTagStop(data[end]))
                    ++end;
                tag.append(data.substr(i, end - i));
                i = end;
                if (i == size) break;
                const char c = data[i++];
                if (c == '>') {
                    auto element = std::make_unique<xmlnode>();
                    ApplyTagText(tag, *element);
                    last_created = static_cast<xmlnode*>(tree.AddNode(std::move(element), parent));
                    if (!self_closing) parent = last_created;
                    state = ReadState::kText;
                } else if (c == '"') {
                    quoted = !quoted;
                    tag += c;
                } else if (c == '/') {
                    if (quoted) {
                        tag += c;
                    } else {
                        self_closing = true;
                    }
                }
                // "<" and the dropped characters are ignored inside a tag.
                break;
            }
            case ReadState::kEndTag:
            case ReadState::kSkip: {
                const std::size_t close = data.find('>', i);
                if (close == std::string_view::npos) {
                    i = size;
                    break;
                }
                i = close + 1;
                // End-tag names are not compared; at the top level nothing changes.
                if (state == ReadState::kEndTag && parent) parent = parent->ParentElement();
                state = ReadState::kOutside;
                break;
            }
        }
    }
}
