/*
 * Reads an INI-style text into a node tree. Each line starting with '[' becomes a top-level node,
 * registered in a map under its full trimmed text, brackets included; each "key = value" line
 * below it becomes a child of that node. Lookups go through the map to the section node, then scan
 * its children. Load and Parse both begin with Reset, so one object can be loaded again.
 */
#include "skin/ini_file.h"

#include <memory>

#include "support/file_io.h"

IniFile::IniFile(const CalcString& path) {
    Load(path);
}

void IniFile::Reset() {
    tree_.Clear();
    sections_.clear();
    error_.Clear();
    open_ = false;
}

bool IniFile::Load(const CalcString& path) {
    Reset();
    path_ = path;
    std::string text;
    const FileError read = ReadWholeFile(path.c_str(), kMaxFileBytes, text);
    if (read != FileError::None) {
        error_ = read == FileError::TooLarge ? "the file is larger than 1 MB" : FileErrorText(read);
        return false;
    }
    Parse(text);
    return true;
}

void IniFile::Parse(std::string_view text) {
    Reset();
    open_ = true;
    pnode* section = nullptr;
    std::size_t start = 0;
    // Using <= makes a last line without a newline still count. CRLF splits into two lines:
    // "a\r\nb" yields "a", "" and "b", and AddLine drops the empty one.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        AddLine(text.substr(start, end - start), section);
        start = end + 1;
    }
}

void IniFile::AddLine(std::string_view line, pnode*& section) {
    if (line.size() > static_cast<std::size_t>(kMaxLineLength))
        line = line.substr(0, kMaxLineLength);
    // A NUL ends the line's text, as it ends any text of the system.
    const CalcString trimmed = CalcString(line).Trimmed();
    if (trimmed.IsEmpty()) return;
    if (trimmed.At(1) == '[') {
        section = tree_.AddNode(std::make_unique<pnode>(trimmed));
        // emplace leaves an existing entry in place, so for a repeated header the map keeps the
        // node registered first.
        if (section) sections_.emplace(trimmed.str(), section);
        return;
    }
    const int eq = trimmed.Find("=");
    if (eq == 0 || section == nullptr) return;
    // For "Width = 10", eq is 7; Sub(1, 6) trims to "Width", and the text from position 8 trims to
    // "10". Lines without '=' and lines before any header are skipped.
    auto key = std::make_unique<pnode>(trimmed.Sub(1, eq - 1).Trimmed());
    key->SetPayloadText(trimmed.Sub(eq + 1, trimmed.Length()).Trimmed());
    tree_.AddNode(std::move(key), section);
}

bool IniFile::HasSection(const CalcString& section) const {
    return sections_.count(("[" + section + "]").str()) != 0;
}

const pnode* IniFile::FindKey(const CalcString& section, const CalcString& key) const {
    const auto it = sections_.find(("[" + section + "]").str());
    if (it == sections_.end()) return nullptr;
    for (const pnode* n = it->second->FirstChild(); n; n = n->Next()) {
        if (n->Name() == key) return n;
    }
    return nullptr;
}

CalcString IniFile::Value(const CalcString& section, const CalcString& key,
                          const CalcString& def) const {
    const pnode* n = FindKey(section, key);
    return n ? n->PayloadText() : def;
}

int IniFile::IntValue(const CalcString& section, const CalcString& key, int def) const {
    // A stored value of exactly "?" cannot be told from a missing key, so it also gives def.
    const CalcString v = Value(section, key, "?");
    if (v == "?" || !v.IsInteger()) return def;
    return v.ToInteger();
}
