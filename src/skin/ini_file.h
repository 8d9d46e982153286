#pragma once
// IniFile: the reader of a skin's description file "Skin.csk".
//
// Format: lines end at LF or CR; each line is trimmed of spaces (not tabs) and empty lines
// are dropped. A line starting with "[" opens a section named by the whole trimmed line,
// brackets included (so "[Main] x" is not the section Main). Any other line containing
// "=" is a key line of the open section: key = trimmed text before the first "=", value =
// trimmed text after it. Key lines before the first section and all other lines are
// ignored. Names compare exactly; repeated sections and keys stay, and lookups find the
// first.
//
// Storage: a ptree with one node per section line and under it one node per key line,
// whose payload is the value text with its terminating NUL.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "persist/ptree.h"
#include "support/calc_string.h"

class IniFile {
public:
    // Outside input is bounded: a larger file is refused, a longer line is cut (the rest of
    // that line is dropped).
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxLineLength = 1023;

    IniFile() = default;
    // Reads the file at once; IsOpen() tells whether that worked.
    explicit IniFile(const CalcString& path);

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Reads the file at path (ReadWholeFile), replacing what was read before. False when the
    // file cannot be read or is larger than kMaxFileBytes (Error() says which).
    bool Load(const CalcString& path);
    // Parses text as the file's content (replacing what was read before).
    void Parse(std::string_view text);

    bool IsOpen() const { return open_; }
    // Why the last Load failed (empty after a success).
    const CalcString& Error() const { return error_; }
    const CalcString& Path() const { return path_; }

    // The value of key in section "[" + section + "]", or def when either is missing.
    CalcString Value(const CalcString& section, const CalcString& key, const CalcString& def) const;
    // The value (default "?") as an integer when it is one (optional "-", then digits;
    // saturated to the int32 range), otherwise def.
    int IntValue(const CalcString& section, const CalcString& key, int def) const;
    bool HasSection(const CalcString& section) const;
    bool HasKey(const CalcString& section, const CalcString& key) const {
        return FindKey(section, key) != nullptr;
    }

    const ptree& Tree() const { return tree_; }

private:
    void Reset();
    void AddLine(std::string_view line, pnode*& section);
    const pnode* FindKey(const CalcString& section, const CalcString& key) const;

    ptree tree_;
    // First node of each section name: the loader probes "Button 1", "Button 2", ... and a
    // hostile file may hold many thousands of sections.
    std::unordered_map<std::string, pnode*> sections_;
    CalcString path_;
    CalcString error_;
    bool open_ = false;
};
