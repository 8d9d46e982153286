#include "persist/xml_reader.h"

#include <memory>
#include <string>

#include "persist/xml_escape.h"
#include "persist/xmltree.h"

namespace {

enum class ReadState { kOutside, kStartTag, kEndTag, kText, kSkip };

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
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

    for (const char c : data) {
        if (c == '\n' || c == '\r' || c == '\t' || c == '\0') continue;
        switch (state) {
            case ReadState::kOutside:
            case ReadState::kText:
                if (c == '<') {
                    if (state == ReadState::kText && last_created &&
                        last_created->Text().IsEmpty()) {
                        last_created->SetText(CalcString(DecodeXmlEntities(TrimSpaces(text))));
                    }
                    text.clear();
                    tag.clear();
                    quoted = false;
                    self_closing = false;
                    tag_start = true;
                    state = ReadState::kStartTag;
                } else if (state == ReadState::kText) {
                    text += c;
                }
                break;
            case ReadState::kStartTag:
                if (tag_start) {
                    tag_start = false;
                    if (c == '/') {
                        state = ReadState::kEndTag;
                        break;
                    }
                    if (c == '!' || c == '?') {
                        state = ReadState::kSkip;
                        break;
                    }
                }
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
                } else if (c != '<') {
                    tag += c;
                }
                break;
            case ReadState::kEndTag:
                if (c == '>') {
                    // End-tag names are not compared; at the top level nothing changes.
                    if (parent) parent = parent->ParentElement();
                    state = ReadState::kOutside;
                }
                break;
            case ReadState::kSkip:
                if (c == '>') state = ReadState::kOutside;
                break;
        }
    }
}
