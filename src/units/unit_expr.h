#pragma once
// A unit expression: a product of unit symbols raised to whole powers ("kg*m^2/A*s^3"),
// kept as terms in insertion order together with its dimension vector.
//
// Invariants: no two terms share a code, no term has power 0, every power lies within
// +-kMaxUnitPower, every code is in the unit symbol table, and the dimension vector equals
// the sum of power x symbol dimension over the terms.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/calc_string.h"
#include "units/dimension.h"

struct UnitTerm {
    int32_t code;
    int32_t power;
    bool operator==(const UnitTerm&) const = default;
};

class unitexpr {
public:
    // The empty unit (a pure number).
    unitexpr() = default;

    // Parses unit text. The part before the first "/" is the numerator, everything after
    // it the denominator ("kg/m*s^2" is kg/(m*s^2)); each part is split into factors at
    // "*" (a further "/" in the denominator separates factors too: "kg/m/s" is kg/(m*s)).
    // A factor is a symbol, optionally followed by "^" and a whole number (a missing or
    // malformed exponent counts as 1). Unknown symbols, the numerator "1", and factors that
    // would push a power beyond kMaxUnitPower are skipped. Never fails.
    static unitexpr Parse(std::string_view text);

    // The first factor of unit text, split as Parse splits it, whose symbol is neither in
    // the unit table nor an alias of one: its offset and length in text. The numerator "1"
    // (also left empty, as in "/s") is no symbol and passes; an empty text is one empty,
    // unknown symbol at offset 0. False when every symbol is known.
    static bool FindUnknownSymbol(std::string_view text, std::size_t& offset, std::size_t& length);

    // Adds code^power: merges with a term of the same code (removing it when the power
    // becomes 0) or appends a new term. False, and nothing changed, when the code is
    // unknown or the power would leave +-kMaxUnitPower; a zero power is a no-op.
    bool AddTerm(int32_t code, int32_t power);
    // Adds every term of other with its power times sign (+1 product, -1 quotient). False,
    // and nothing changed, when a power would leave +-kMaxUnitPower.
    bool Merge(const unitexpr& other, int32_t sign);
    // Every power times by (-1 inverts, 2 squares). False, and nothing changed, when a power
    // would leave +-kMaxUnitPower.
    bool Scale(int32_t by);

    const std::vector<UnitTerm>& Terms() const { return terms_; }
    const DimVector& Dimension() const { return dimension_; }
    bool IsEmpty() const { return terms_.empty(); }
    void Clear();

    // True when every term is a base unit (the empty unit included).
    bool IsBaseOnly() const;

    // Unit text: the positive powers joined by "*" ("^n" when n > 1), then, when negative
    // powers exist, "/" and those joined by "*" ("^n" with |n| when above 1); only negative
    // powers start with "1" ("1/s"); the empty unit is "".
    CalcString ToText() const;

    // True when both dimension vectors are equal.
    bool SameDimension(const unitexpr& other) const { return dimension_ == other.dimension_; }

    // The same terms, whatever their order (kg*m equals m*kg).
    bool operator==(const unitexpr& other) const;

private:
    std::vector<UnitTerm> terms_;
    DimVector dimension_{};
};

// Free form of unitexpr::SameDimension.
inline bool SameDimension(const unitexpr& a, const unitexpr& b) {
    return a.SameDimension(b);
}
