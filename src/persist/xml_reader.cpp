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

// One pass over the document, a small state machine. Runs of ordinary characters are
// handled in one step; each state's function stops only at the characters that matter to
// it and returns where the pass goes on.
class XmlReadPass {
public:
    XmlReadPass(std::string_view data, xmltree& tree) : data_(data), tree_(tree) {}

    void Run() {
        std::size_t i = 0;
        while (i < data_.size()) {
            switch (state_) {
                case ReadState::kOutside:
                case ReadState::kText:
                    i = InText(i);
                    break;
                case ReadState::kStartTag:
                    i = tag_start_ ? AfterOpeningBracket(i) : InStartTag(i);
                    break;
                case ReadState::kEndTag:
                case ReadState::kSkip:
                    i = InEndTagOrSkip(i);
                    break;
            }
        }
    }

private:
    // Text (collected only after a start tag) up to the next "<", which starts a tag.
    std::size_t InText(std::size_t i) {
        std::size_t end = i;
        while (end < data_.size() && !IsTextStop(data_[end]))
            ++end;
        if (state_ == ReadState::kText) text_.append(data_.substr(i, end - i));
        if (end == data_.size()) return end;
        if (data_[end] != '<') return end + 1;  // a dropped character
        if (state_ == ReadState::kText && last_created_ && last_created_->Text().IsEmpty()) {
            last_created_->SetText(CalcString(DecodeXmlEntities(TrimSpaces(text_))));
        }
        text_.clear();
        tag_.clear();
        quoted_ = false;
        self_closing_ = false;
        tag_start_ = true;
        state_ = ReadState::kStartTag;
        return end + 1;
    }

    // The character right after "<": "/" makes an end tag, "!" or "?" a declaration or
    // comment to skip; anything else begins the start tag's text.
    std::size_t AfterOpeningBracket(std::size_t i) {
        const char c = data_[i];
        if (IsDropped(c)) return i + 1;
        tag_start_ = false;
        if (c != '/' && c != '!' && c != '?') return i;
        state_ = c == '/' ? ReadState::kEndTag : ReadState::kSkip;
        return i + 1;
    }

    std::size_t InStartTag(std::size_t i) {
        std::size_t end = i;
        while (end < data_.size() && !IsTagStop(data_[end]))
            ++end;
        tag_.append(data_.substr(i, end - i));
        if (end == data_.size()) return end;
        const char c = data_[end];
        if (c == '>') {
            FinishStartTag();
        } else if (c == '"') {
            quoted_ = !quoted_;
            tag_ += c;
        } else if (c == '/') {
            if (quoted_) {
                tag_ += c;
            } else {
                self_closing_ = true;
            }
        }
        // "<" and the dropped characters are ignored inside a tag.
        return end + 1;
    }

    void FinishStartTag() {
        auto element = std::make_unique<xmlnode>();
        ApplyTagText(tag_, *element);
        last_created_ = static_cast<xmlnode*>(tree_.AddNode(std::move(element), parent_));
        if (!self_closing_) parent_ = last_created_;
        state_ = ReadState::kText;
    }

    std::size_t InEndTagOrSkip(std::size_t i) {
        const std::size_t close = data_.find('>', i);
        if (close == std::string_view::npos) return data_.size();
        // End-tag names are not compared; at the top level nothing changes.
        if (state_ == ReadState::kEndTag && parent_) parent_ = parent_->ParentElement();
        state_ = ReadState::kOutside;
        return close + 1;
    }

    std::string_view data_;
    xmltree& tree_;
    ReadState state_ = ReadState::kOutside;
    bool tag_start_ = false;  // the character right after "<" is next
    bool quoted_ = false;
    bool self_closing_ = false;
    std::string tag_;
    std::string text_;
    xmlnode* parent_ = nullptr;
    xmlnode* last_created_ = nullptr;
};

}  // namespace

void ReadXmlDocument(std::string_view data, xmltree& tree) {
    XmlReadPass(data, tree).Run();
}
