/*
 * Parses the line-based layout text into a Layout. ParseLayout trims each line, skips blanks and
 * lines starting with ';', and hands the rest to LayoutParser, which routes by form: a line
 * containing '|' is a button row, otherwise the first word selects set, style or block. The parser
 * writes straight into the caller's Layout and error string and keeps the current line number for
 * messages. Finish then runs the checks that need the whole file: every setting present, each
 * button inside the window, at least one button. Buttons look up their block and style as they are
 * read, so those lines must come first.
 */
#include "skingen/layout.h"

#include <sstream>

#include "skingen/glyph_sheet.h"
#include "skingen/key_names.h"

namespace {

// Every setting the generator reads, with the kinds of its values: i integer, c colour
// r,g,b, t text without spaces.
struct SettingSpec {
    const char* name;
    const char* kinds;
};

// A setting's kinds string fixes how many values it takes and how each is checked; Finish requires
// every entry, so an entry added here becomes mandatory in each layout file.
const SettingSpec kLayoutSettings[] = {
    {"window", "ii"},          // background width and height
    {"corner", "i"},           // radius of the body's corners
    {"transparent", "c"},      // colour key cut out of the window
    {"body", "ccc"},           // body at the top, at the bottom, its outline
    {"plate", "iiiic"},        // keypad plate: left top width height colour
    {"bezel", "icc"},          // LCD frame: thickness, colour, rim
    {"lcd", "iiii"},           // LCD rectangle: left top width height
    {"lcd-rows", "ii"},        // status row and soft-key row heights
    {"lcd-colours", "cc"},     // LCD background and ink
    {"shift-colours", "ccc"},  // Mode 1, Mode 2 and ALPHA labels
    {"brand", "iitc"},         // maker's name: left, top, text, colour
    {"model", "iitc"},         // model line under it, in the tiny font
    {"files", "ttt"},          // background, normal font and small font file names
    {"lcd-glyphs", "tt"},      // glyph sheets of the normal and small LCD fonts
    {"label-glyphs", "ttt"},   // glyph sheets of the large, symbol and tiny label fonts
};

const SettingSpec* FindSetting(const std::string& name) {
    for (const SettingSpec& s : kLayoutSettings) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// Carriage returns are stripped too, so files with CRLF line ends read the same; an all-blank text
// gives "".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Every '|' splits, so n bars give n + 1 fields, empty ones included; e.g. "a | | b" gives "a",
// "", "b".
std::vector<std::string> SplitFields(const std::string& s) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto bar = s.find('|', start);
        fields.push_back(Trim(s.substr(start, bar == std::string::npos ? bar : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

// At most 6 characters, so the digits cannot overflow an int before the range check; only an
// optional '-' and digits are accepted, and value is left unchanged on failure. E.g. "-12" gives
// -12, "4097" fails against 4096.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 6) return false;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
        if (text.size() == 1) return false;
    }
    int v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    if (negative) v = -v;
    if (v < low || v > high) return false;
    value = v;
    return true;
}

// 't' and any other kind only need non-empty text.
bool CheckValue(char kind, const std::string& text) {
    int i = 0;
    Colour c = 0;
    switch (kind) {
        case 'i':
            return ParseInt(text, -4096, 4096, i);
        case 'c':
            return ParseColourText(text, c);
        default:
            return !text.empty();
    }
}

// "-" stands for an empty field so that columns stay readable.
std::string Field(const std::vector<std::string>& fields, std::size_t i) {
    if (i >= fields.size() || fields[i] == "-") return "";
    return fields[i];
}

class LayoutParser {
public:
    LayoutParser(const std::string& source, Layout& layout, std::string& error)
        : source_(source), layout_(layout), error_(error) {}

    bool Line(int line_no, const std::string& line) {
        line_ = line_no;
        // The '|' test comes first, so a button row is never taken for a set, style or block line.
        if (line.find('|') != std::string::npos) return Button(SplitFields(line));
        const std::vector<std::string> words = SplitWords(line);
        // words[0] exists because ParseLayout passes only non-empty trimmed lines.
        if (words[0] == "set") return Setting(words);
        if (words[0] == "style") return Style(words);
        if (words[0] == "block") return Block(words);
        return Fail("cannot read this line");
    }

    bool Finish() {
        for (const SettingSpec& s : kLayoutSettings) {
            if (layout_.settings.count(s.name) == 0) {
                line_ = 0;
                return Fail(std::string("setting '") + s.name + "' is missing");
            }
        }
        // The window values were checked as integers when set, so Int returns them rather than its
        // fallback 0.
        const int width = layout_.Int("window", 0);
        const int height = layout_.Int("window", 1);
        for (const LayoutButton& b : layout_.buttons) {
            line_ = b.line;
            // Rectangles are half-open, so a button may end exactly at the window's width or
            // height.
            if (b.left < 0 || b.top < 0 || b.width < 2 || b.height < 2 ||
                b.left + b.width > width || b.top + b.height > height) {
                return Fail("the button lies outside the window");
            }
        }
        if (layout_.buttons.empty()) return Fail("no buttons");
        return true;
    }

private:
    bool Fail(const std::string& why) {
        // Messages read "source:line: why".
        error_ = source_ + ":" + std::to_string(line_) + ": " + why;
        return false;
    }

    bool Setting(const std::vector<std::string>& words) {
        if (words.size() < 2) return Fail("set without a name");
        const SettingSpec* spec = FindSetting(words[1]);
        if (spec == nullptr) return Fail("unknown setting '" + words[1] + "'");
        const std::string kinds = spec->kinds;
        // The line must hold "set", the name and exactly one word per kind; e.g. "set window 320
        // 480" has 4 words for "ii".
        if (words.size() != kinds.size() + 2) {
            return Fail("setting '" + words[1] + "' takes " + std::to_string(kinds.size()) +
                        " values");
        }
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (!CheckValue(kinds[i], words[i + 2])) {
                return Fail("bad value '" + words[i + 2] + "' for '" + words[1] + "'");
            }
        }
        // Duplicates are checked after the values, so a malformed second copy reports its bad
        // value first.
        if (layout_.settings.count(words[1]) != 0) return Fail("setting given twice");
        layout_.settings[words[1]] = std::vector<std::string>(words.begin() + 2, words.end());
        return true;
    }

    bool Style(const std::vector<std::string>& words) {
        KeyStyle style;
        if (words.size() != 5 || !ParseColourText(words[2], style.cap) ||
            !ParseColourText(words[3], style.label)) {
            return Fail("expected: style NAME CAP LABEL FONT");
        }
        style.name = words[1];
        style.font = words[4];
        if (style.font != "large" && style.font != "cap" && style.font != "tiny") {
            return Fail("a style's font is large, cap or tiny");
        }
        // A repeated style name replaces the earlier style without an error.
        layout_.styles[style.name] = style;
        return true;
    }

    bool Block(const std::vector<std::string>& words) {
        KeyBlock b;
        // Pitches may be 0; width and height must be at least 2.
        if (words.size() != 8 || !ParseInt(words[2], 0, 4096, b.left) ||
            !ParseInt(words[3], 0, 4096, b.top) || !ParseInt(words[4], 0, 4096, b.pitch_x) ||
            !ParseInt(words[5], 0, 4096, b.pitch_y) || !ParseInt(words[6], 2, 4096, b.width) ||
            !ParseInt(words[7], 2, 4096, b.height)) {
            return Fail("expected: block NAME LEFT TOP PITCHX PITCHY WIDTH HEIGHT");
        }
        b.name = words[1];
        // A repeated block name replaces the earlier block; rows already placed keep their
        // positions.
        layout_.blocks[b.name] = b;
        return true;
    }

    bool Place(const std::string& text, LayoutButton& button) {
        const std::vector<std::string> w = SplitWords(text);
        if (!w.empty() && w[0] == "at") {
            if (w.size() == 5 && ParseInt(w[1], 0, 4096, button.left) &&
                ParseInt(w[2], 0, 4096, button.top) && ParseInt(w[3], 2, 4096, button.width) &&
                ParseInt(w[4], 2, 4096, button.height)) {
                return true;
            }
            return Fail("expected: at LEFT TOP WIDTH HEIGHT");
        }
        // Anything not starting with "at" is a grid position in a block defined earlier.
        if (w.size() < 3 || w.size() > 4) return Fail("expected: BLOCK ROW COLUMN [SPAN]");
        const auto it = layout_.blocks.find(w[0]);
        if (it == layout_.blocks.end()) return Fail("unknown block '" + w[0] + "'");
        int row = 0, column = 0, span = 1;
        if (!ParseInt(w[1], 0, 64, row) || !ParseInt(w[2], 0, 64, column) ||
            (w.size() == 4 && !ParseInt(w[3], 1, 64, span))) {
            return Fail("bad row, column or span");
        }
        const KeyBlock& b = it->second;
        // E.g. block left 10, top 100, pitch 40 by 30, size 36 by 24; row 2, column 1, span 2
        // gives left 50, top 160, width 36 + 40 = 76, height 24. Span widens only horizontally.
        button.left = b.left + column * b.pitch_x;
        button.top = b.top + row * b.pitch_y;
        button.width = b.width + (span - 1) * b.pitch_x;
        button.height = b.height;
        return true;
    }

    bool Button(const std::vector<std::string>& f) {
        // Eleven fields means exactly ten '|' separators.
        if (f.size() != 11) return Fail("a button row has 11 fields separated by '|'");
        LayoutButton b;
        b.line = line_;
        if (!Place(f[0], b)) return false;
        b.label = Field(f, 1);
        b.mode1_label = Field(f, 2);
        b.mode2_label = Field(f, 3);
        for (int i = 0; i < 3; ++i)
            b.actions[i] = Field(f, 4 + i);
        b.key_text = Field(f, 7);
        // KEY goes through Field, so "-" and an empty field both mean no key; the message quotes
        // the field as written.
        if (!KeyCodeOfName(b.key_text, b.key)) return Fail("unknown key '" + f[7] + "'");
        const std::string chr = Field(f, 8);
        if (chr.size() > 1) return Fail("CHAR is one character");
        b.chr = chr.empty() ? 0 : chr[0];
        // KIND and STYLE are read directly rather than through Field, so "-" is rejected there.
        if (!ParseInt(f[9], 0, 2, b.kind)) return Fail("KIND is 0, 1 or 2");
        b.style = f[10];
        if (layout_.styles.count(b.style) == 0) return Fail("unknown style '" + b.style + "'");
        layout_.buttons.push_back(b);
        return true;
    }

    std::string source_;
    Layout& layout_;
    std::string& error_;
    int line_ = 0;
};

}  // namespace

// Exactly three parts: the first two must end at a comma and the third must have none, e.g.
// "10,20,30"; "10,20" fails at the second part and "1,2,3,4" at the third.
bool ParseColourText(const std::string& text, Colour& colour) {
    int rgb[3] = {0, 0, 0};
    std::string::size_type start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto comma = text.find(',', start);
        if ((i < 2) != (comma != std::string::npos)) return false;
        const std::string part = text.substr(start, i < 2 ? comma - start : std::string::npos);
        if (!ParseInt(part, 0, 255, rgb[i])) return false;
        start = comma + 1;
    }
    colour = MakeColour(rgb[0], rgb[1], rgb[2]);
    return true;
}

// Returns 0 for an absent or malformed value, relying on the parser's checks.
int Layout::Int(const std::string& name, int index) const {
    int v = 0;
    ParseInt(Text(name, index), -4096, 4096, v);
    return v;
}

Colour Layout::ColourOf(const std::string& name, int index) const {
    Colour c = 0;
    ParseColourText(Text(name, index), c);
    return c;
}

// The static empty string lets a reference be returned for a missing name or an out-of-range
// index.
const std::string& Layout::Text(const std::string& name, int index) const {
    static const std::string kNone;
    const auto it = settings.find(name);
    if (it == settings.end() || index < 0 || index >= static_cast<int>(it->second.size())) {
        return kNone;
    }
    return it->second[static_cast<std::size_t>(index)];
}

bool ParseLayout(const std::string& text, const std::string& source_name, Layout& layout,
                 std::string& error) {
    // Resetting first keeps a reused Layout from carrying entries from an earlier parse.
    layout = Layout{};
    LayoutParser parser(source_name, layout, error);
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        const std::string line = Trim(raw);
        // ';' marks a comment only as the first character after trimming.
        if (line.empty() || line[0] == ';') continue;
        // Parsing stops at the first bad line, leaving the layout partly filled.
        if (!parser.Line(line_no, line)) return false;
    }
    return parser.Finish();
}

bool ParseLayoutFile(const std::string& path, Layout& layout, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return ParseLayout(text, path, layout, error);
}
