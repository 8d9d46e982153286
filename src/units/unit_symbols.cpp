/*
 * Holds the constant table of unit symbols, each with a code and a dimension vector, and answers
 * look-ups by spelling and by code. On the first call to Index, a SymbolIndex is built once. It
 * expands every row's symbol and blank-separated aliases into a spelling list sorted for binary
 * search, plus a vector indexed directly by code. UnitSymbols exposes the raw table, while
 * FindUnitSymbol and FindUnitCode go through the index. Both index views point into the constant
 * table, so the pointers they return stay valid for the whole run.
 */
#include "units/unit_symbols.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Code, dimension (m kg s A K mol cd sr), symbol, aliases.
// clang-format off
constexpr UnitSymbol kUnitSymbols[] = {
    { 101, { 1,  0,  0,  0,  0,  0,  0,  0}, "ang"},
    { 102, { 1,  0,  0,  0,  0,  0,  0,  0}, "nm"},
    { 103, { 1,  0,  0,  0,  0,  0,  0,  0}, "mm"},
    { 104, { 1,  0,  0,  0,  0,  0,  0,  0}, "cm"},
    { 105, { 1,  0,  0,  0,  0,  0,  0,  0}, "in"},
    { 106, { 1,  0,  0,  0,  0,  0,  0,  0}, "dm"},
    { 107, { 1,  0,  0,  0,  0,  0,  0,  0}, "ft"},
    { 108, { 1,  0,  0,  0,  0,  0,  0,  0}, "yd"},
    { 109, { 1,  0,  0,  0,  0,  0,  0,  0}, "m"},
    { 110, { 1,  0,  0,  0,  0,  0,  0,  0}, "fth"},
    { 111, { 1,  0,  0,  0,  0,  0,  0,  0}, "rd"},
    { 112, { 1,  0,  0,  0,  0,  0,  0,  0}, "ch"},
    { 113, { 1,  0,  0,  0,  0,  0,  0,  0}, "fur"},
    { 114, { 1,  0,  0,  0,  0,  0,  0,  0}, "km"},
    { 115, { 1,  0,  0,  0,  0,  0,  0,  0}, "mi"},
    { 116, { 1,  0,  0,  0,  0,  0,  0,  0}, "nmi"},
    { 117, { 1,  0,  0,  0,  0,  0,  0,  0}, "nmiUK"},
    { 118, { 1,  0,  0,  0,  0,  0,  0,  0}, "au"},
    { 119, { 1,  0,  0,  0,  0,  0,  0,  0}, "lyr"},
    { 120, { 1,  0,  0,  0,  0,  0,  0,  0}, "pc"},
    { 201, { 0,  1,  0,  0,  0,  0,  0,  0}, "gr"},
    { 216, { 0,  1,  0,  0,  0,  0,  0,  0}, "ct"},
    { 202, { 0,  1,  0,  0,  0,  0,  0,  0}, "g"},
    { 203, { 0,  1,  0,  0,  0,  0,  0,  0}, "dr"},
    { 204, { 0,  1,  0,  0,  0,  0,  0,  0}, "dwt"},
    { 205, { 0,  1,  0,  0,  0,  0,  0,  0}, "oz"},
    { 206, { 0,  1,  0,  0,  0,  0,  0,  0}, "ozt"},
    { 207, { 0,  1,  0,  0,  0,  0,  0,  0}, "lbt"},
    { 208, { 0,  1,  0,  0,  0,  0,  0,  0}, "lb"},
    { 209, { 0,  1,  0,  0,  0,  0,  0,  0}, "kg"},
    { 210, { 0,  1,  0,  0,  0,  0,  0,  0}, "st"},
    { 217, { 0,  1,  0,  0,  0,  0,  0,  0}, "slug"},
    { 211, { 0,  1,  0,  0,  0,  0,  0,  0}, "cwt"},
    { 212, { 0,  1,  0,  0,  0,  0,  0,  0}, "cwtUK"},
    { 213, { 0,  1,  0,  0,  0,  0,  0,  0}, "t"},
    { 215, { 0,  1,  0,  0,  0,  0,  0,  0}, "tonUS"},
    { 214, { 0,  1,  0,  0,  0,  0,  0,  0}, "tonUK"},
    { 301, { 0,  0,  1,  0,  0,  0,  0,  0}, "s"},
    { 302, { 0,  0,  1,  0,  0,  0,  0,  0}, "min"},
    { 303, { 0,  0,  1,  0,  0,  0,  0,  0}, "h"},
    { 304, { 0,  0,  1,  0,  0,  0,  0,  0}, "d"},
    { 305, { 0,  0,  1,  0,  0,  0,  0,  0}, "week"},
    { 306, { 0,  0, -1,  0,  0,  0,  0,  0}, "Hz"},
    { 401, { 2,  0,  0,  0,  0,  0,  0,  0}, "ha"},
    { 402, { 2,  0,  0,  0,  0,  0,  0,  0}, "a"},
    { 403, { 2,  0,  0,  0,  0,  0,  0,  0}, "ac"},
    { 501, { 3,  0,  0,  0,  0,  0,  0,  0}, "l"},
    { 502, { 3,  0,  0,  0,  0,  0,  0,  0}, "ozfl"},
    { 503, { 3,  0,  0,  0,  0,  0,  0,  0}, "ozflUK"},
    { 504, { 3,  0,  0,  0,  0,  0,  0,  0}, "gal"},
    { 505, { 3,  0,  0,  0,  0,  0,  0,  0}, "galD"},
    { 506, { 3,  0,  0,  0,  0,  0,  0,  0}, "galUK"},
    { 507, { 3,  0,  0,  0,  0,  0,  0,  0}, "qt"},
    { 508, { 3,  0,  0,  0,  0,  0,  0,  0}, "qtD"},
    { 509, { 3,  0,  0,  0,  0,  0,  0,  0}, "qtUK"},
    { 510, { 3,  0,  0,  0,  0,  0,  0,  0}, "pt"},
    { 511, { 3,  0,  0,  0,  0,  0,  0,  0}, "ptD"},
    { 512, { 3,  0,  0,  0,  0,  0,  0,  0}, "ptUK"},
    { 513, { 3,  0,  0,  0,  0,  0,  0,  0}, "bu"},
    { 515, { 3,  0,  0,  0,  0,  0,  0,  0}, "buUK"},
    { 516, { 3,  0,  0,  0,  0,  0,  0,  0}, "bo"},
    { 517, { 3,  0,  0,  0,  0,  0,  0,  0}, "bbl"},
    { 518, { 3,  0,  0,  0,  0,  0,  0,  0}, "bblUK"},
    { 519, { 3,  0,  0,  0,  0,  0,  0,  0}, "fbm"},
    { 520, { 3,  0,  0,  0,  0,  0,  0,  0}, "pk"},
    { 521, { 3,  0,  0,  0,  0,  0,  0,  0}, "pkUK"},
    { 601, { 0,  0,  0,  1,  0,  0,  0,  0}, "A"},
    { 701, { 0,  0,  0,  0,  1,  0,  0,  0}, "\xB0" "K", "K degK"},
    { 702, { 0,  0,  0,  0,  1,  0,  0,  0}, "\xB0" "C", "degC"},
    { 703, { 0,  0,  0,  0,  1,  0,  0,  0}, "\xB0" "F", "degF"},
    { 801, { 0,  0,  0,  0,  0,  1,  0,  0}, "mol"},
    { 901, { 0,  0,  0,  0,  0,  0,  1,  0}, "cd"},
    { 951, { 0,  0,  0,  0,  0,  0,  0,  1}, "sr"},
    {1001, { 1,  1, -2,  0,  0,  0,  0,  0}, "N"},
    {1002, { 1,  1, -2,  0,  0,  0,  0,  0}, "kN"},
    {1003, { 1,  1, -2,  0,  0,  0,  0,  0}, "dyn"},
    {1004, { 1,  1, -2,  0,  0,  0,  0,  0}, "lbf"},
    {1005, { 1,  1, -2,  0,  0,  0,  0,  0}, "pdl"},
    {1101, { 2,  1, -2,  0,  0,  0,  0,  0}, "J"},
    {1102, { 2,  1, -2,  0,  0,  0,  0,  0}, "kJ"},
    {1103, { 2,  1, -2,  0,  0,  0,  0,  0}, "cal"},
    {1104, { 2,  1, -2,  0,  0,  0,  0,  0}, "kcal"},
    {1105, { 2,  1, -2,  0,  0,  0,  0,  0}, "eV"},
    {1106, { 2,  1, -2,  0,  0,  0,  0,  0}, "MeV"},
    {1107, { 2,  1, -2,  0,  0,  0,  0,  0}, "GeV"},
    {1108, { 2,  1, -2,  0,  0,  0,  0,  0}, "Btu"},
    {1109, { 2,  1, -2,  0,  0,  0,  0,  0}, "erg"},
    {1201, { 2,  1, -3,  0,  0,  0,  0,  0}, "W"},
    {1202, { 2,  1, -3,  0,  0,  0,  0,  0}, "kW"},
    {1203, { 2,  1, -3,  0,  0,  0,  0,  0}, "hp"},
    {1204, { 2,  1, -3,  0,  0,  0,  0,  0}, "hpm"},
    {1301, {-1,  1, -2,  0,  0,  0,  0,  0}, "Pa"},
    {1302, {-1,  1, -2,  0,  0,  0,  0,  0}, "kPa"},
    {1303, {-1,  1, -2,  0,  0,  0,  0,  0}, "atm"},
    {1304, {-1,  1, -2,  0,  0,  0,  0,  0}, "psi"},
    {1305, {-1,  1, -2,  0,  0,  0,  0,  0}, "psf"},
    {1306, {-1,  1, -2,  0,  0,  0,  0,  0}, "mmHg"},
    {1309, {-1,  1, -2,  0,  0,  0,  0,  0}, "inHg"},
    {1307, {-1,  1, -2,  0,  0,  0,  0,  0}, "bar"},
    {1308, {-1,  1, -2,  0,  0,  0,  0,  0}, "mbar"},
    {1310, {-1,  1, -2,  0,  0,  0,  0,  0}, "torr"},
    {1401, { 1,  0, -1,  0,  0,  0,  0,  0}, "kt"},
    {1402, { 1,  0, -1,  0,  0,  0,  0,  0}, "mph"},
    {1403, { 1,  0, -1,  0,  0,  0,  0,  0}, "c"},
    {1501, { 1,  0, -2,  0,  0,  0,  0,  0}, "ga"},
    {1601, {-2,  0,  0,  0,  0,  0,  1,  0}, "sb"},
    {1701, {-2,  0,  0,  0,  0,  0,  1,  1}, "ph"},
    {1702, {-2,  0,  0,  0,  0,  0,  1,  1}, "lx"},
    {1703, {-2,  0,  0,  0,  0,  0,  1,  1}, "fc"},
    {1801, {-2,  0,  0,  0,  0,  0,  1,  0}, "flam"},
    {2001, { 2,  1, -3, -1,  0,  0,  0,  0}, "V"},
    {2002, { 2,  1, -2, -1,  0,  0,  0,  0}, "Wb"},
    {2003, { 0,  1, -2, -1,  0,  0,  0,  0}, "T"},
    {2004, {-2, -1,  3,  2,  0,  0,  0,  0}, "S"},
    {2005, { 0, -1,  1,  1,  0,  0,  0,  0}, "R"},
    {2006, {-1,  1, -1,  0,  0,  0,  0,  0}, "P"},
    {2007, { 0,  0,  1,  1,  0,  0,  0,  0}, "C"},
    {2012, { 0,  0,  1,  1,  0,  0,  0,  0}, "Fdy"},
    {2008, {-2, -1,  4,  2,  0,  0,  0,  0}, "F"},
    {2009, { 2,  1, -3, -2,  0,  0,  0,  0}, "ohm"},
    {2010, { 2,  0, -2,  0,  0,  0,  0,  0}, "Gy"},
    {2011, { 2,  1, -2, -2,  0,  0,  0,  0}, "H"},
};
// clang-format on

}  // namespace

// Rows are not in code order (ct, code 216, follows gr, code 201), so look-ups by code go through
// the index rather than through this span.
std::span<const UnitSymbol> UnitSymbols() {
    return kUnitSymbols;
}

namespace {

// text views the table's string literals, so an entry needs no copy of its spelling.
struct SpelledSymbol {
    std::string_view text;  // the symbol or one of its aliases
    const UnitSymbol* row;
};

// Sorted views of the table for fast look-up; built once, read-only afterwards.
struct SymbolIndex {
    // One entry per symbol plus one per alias. For example, the row with code 701 gives three
    // entries: its symbol, "K" and "degK".
    std::vector<SpelledSymbol> bySpelling;  // symbols and aliases, sorted by text
    // Sized to the largest code plus one (2013 slots for code 2012), with null in the many unused
    // slots.
    std::vector<const UnitSymbol*> byCode;  // indexed by code, null where unused

    // A single pass over the table fills both views. Sorting happens once at the end, because
    // sorting would reorder entries that were pushed earlier.
    SymbolIndex() {
        for (const UnitSymbol& row : kUnitSymbols) {
            bySpelling.push_back({row.symbol, &row});
            // A null alias list is read as empty, so the loop below does not run.
            std::string_view aliases = row.aliases ? row.aliases : "";
            while (!aliases.empty()) {
                // Splits at single blanks: "K degK" yields "K", then "degK". The last alias has no
                // blank after it, so the whole remainder is removed.
                const std::size_t blank = aliases.find(' ');
                bySpelling.push_back({aliases.substr(0, blank), &row});
                aliases.remove_prefix(blank == std::string_view::npos ? aliases.size() : blank + 1);
            }
            // Codes in the table are all positive, so the cast to size_t keeps their value.
            const auto code = static_cast<std::size_t>(row.code);
            if (code >= byCode.size()) byCode.resize(code + 1, nullptr);
            // If a code appeared twice, the first row in table order would keep the slot.
            if (!byCode[code]) byCode[code] = &row;
        }
        // Stable: were a spelling given twice, the first row in the table would win.
        std::stable_sort(
            bySpelling.begin(), bySpelling.end(),
            [](const SpelledSymbol& a, const SpelledSymbol& b) { return a.text < b.text; });
    }
};

const SymbolIndex& Index() {
    // A function-local static is built on first use, and C++ guarantees that this initialization
    // happens once even when several threads call it.
    static const SymbolIndex index;
    return index;
}

}  // namespace

const UnitSymbol* FindUnitSymbol(std::string_view symbol) {
    const auto& rows = Index().bySpelling;
    // The comparator takes the stored spelling on the left and the searched text on the right, as
    // lower_bound needs. Among equal spellings, lower_bound lands on the first, which the stable
    // sort keeps as the earliest table row.
    auto it = std::lower_bound(
        rows.begin(), rows.end(), symbol,
        [](const SpelledSymbol& row, std::string_view text) { return row.text < text; });
    // Only an exact, case-sensitive match counts, so "KG" or "kg " is unknown.
    if (it == rows.end() || it->text != symbol) return nullptr;
    return it->row;
}

const UnitSymbol* FindUnitCode(int32_t code) {
    const auto& rows = Index().byCode;
    // Negative codes are rejected before the cast, because casting them to size_t would turn them
    // into huge indexes. A code inside the range but unused gives the null stored in its slot.
    if (code < 0 || static_cast<std::size_t>(code) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(code)];
}
