/*
 * Maps a kind number to its printable name through a table indexed by kind number. Numbers outside
 * the table are clamped to its last entry.
 */
#include <array>

#include "values/atom.h"

namespace {

// Indexed by kind; the unused numbers between the kinds are empty names.
constexpr std::array<const char*, atom::kKindNameCount> kKindNames = {
    "UNKNOWN", "INT", "BOOL", "DOUBLE", "EXPONENT", "MEASURE", "COMPLEX", "VECTOR", "MATRIX",
    "",        "",    "",     "",       "",         "",        "",        "STRING", "EXPRSS",
    "",        "",    "",     "",       "",         "",        "",        "",       "",
    "",        "",    "",     "",       "",         "SYMBOL",  "",        "?",
};

}  // namespace

const char* atom::KindName(int32_t kind) {
    // Negative or too-large numbers use the last index, which holds "?". For example, -1 and 40
    // both read "?", while 9 reads "".
    if (kind < 0 || kind >= kKindNameCount) kind = kKindNameCount - 1;
    return kKindNames[static_cast<std::size_t>(kind)];
}
