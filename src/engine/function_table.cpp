/*
 * Looks up the function table by code and by name. Code look-up uses kIndexByCode, an array from
 * code to row index built at compile time, so it takes constant time. Name look-up scans the rows
 * in table order and returns the first row whose name or any blank-separated alias matches, so
 * table order decides which row a text finds.
 */
#include "engine/function_table.h"

#include <array>

#include "support/calc_string.h"

namespace {

// Row index by code, -1 where a code has no row; built once at compile time.
constexpr std::array<int16_t, kHighestFunctionCode + 1> kIndexByCode = [] {
    std::array<int16_t, kHighestFunctionCode + 1> index{};
    for (auto& slot : index)
        slot = -1;
    for (std::size_t i = 0; i < kFunctionTable.size(); ++i)
        index[static_cast<std::size_t>(kFunctionTable[i].code)] = static_cast<int16_t>(i);
    return index;
}();

bool EqualUpper(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (CalcUpperChar(a[i]) != CalcUpperChar(b[i])) return false;
    }
    return true;
}

// The table name in upper case equals the text as it is.
bool UpperEquals(std::string_view tableName, std::string_view text) {
    if (tableName.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (CalcUpperChar(tableName[i]) != text[i]) return false;
    }
    return true;
}

bool NameMatches(std::string_view tableName, std::string_view text, bool exactCase) {
    // With exactCase, "Sin" matches "Sin" or "SIN" but not "sin", since only the table side is
    // raised to upper case; without it, all three match.
    return exactCase ? tableName == text || UpperEquals(tableName, text)
                     : EqualUpper(tableName, text);
}

}  // namespace

const FunctionRow* FunctionRowForCode(int32_t code) {
    if (code < 0 || code > kHighestFunctionCode) return nullptr;
    const int index = kIndexByCode[static_cast<std::size_t>(code)];
    return index < 0 ? nullptr : &kFunctionTable[static_cast<std::size_t>(index)];
}

bool FunctionRowHasName(const FunctionRow& row, std::string_view text, bool exactCase) {
    if (NameMatches(row.name, text, exactCase)) return true;
    return function_rows::AnyAlias(
        row.aliases, [&](std::string_view alias) { return NameMatches(alias, text, exactCase); });
}

int FindFunctionRow(const char* name, bool exactCase) {
    // A null name gives -1; otherwise the result is the row's offset from the start of
    // kFunctionTable.
    const FunctionRow* row = name ? FindFunctionByName(name, exactCase) : nullptr;
    return row ? static_cast<int>(row - kFunctionTable.data()) : -1;
}

const FunctionRow* FindFunctionByName(std::string_view name, bool exactCase) {
    if (name.empty()) return nullptr;
    for (const FunctionRow& row : kFunctionTable) {
        if (FunctionRowHasName(row, name, exactCase)) return &row;
    }
    return nullptr;
}
