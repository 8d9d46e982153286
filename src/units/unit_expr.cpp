/*
 * Turns unit text into a unitexpr, finds the first unknown symbol in such text, and keeps a
 * unitexpr's term list and dimension vector in step as terms are added, merged or scaled. Parse
 * and FindUnknownSymbol both split text with ForEachFactor, so they always agree on where each
 * factor starts and ends. AddFactor looks up each factor's symbol and hands it to AddTerm, which
 * is the only place single terms are changed. Merge and Scale build a separate result and copy it
 * back only when every term fits, so a failure leaves the object as it was. ToText writes the
 * terms back in stored order, positive powers first.
 */
#include "units/unit_expr.h"

#include <algorithm>

#include "units/unit_symbols.h"

namespace {

// The check is done in int64_t so that a sum or product of two int32_t powers can be tested before
// it is narrowed.
bool PowerInRange(int64_t power) {
    return power >= -kMaxUnitPower && power <= kMaxUnitPower;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The exponent of a factor: an optional sign and digits. Text that is not a whole number
// is reported missing (the caller then counts the exponent as 1); a whole number beyond
// the power limit is reported out of range.
enum class Exponent { kMissing, kValue, kOutOfRange };

// value is written only when the result is kValue. A leading "+" is accepted, so "+3" reads as 3.
Exponent ReadPower(std::string_view text, int32_t& value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // An empty text, or a sign with nothing after it ("m^-"), counts as a missing exponent.
    if (at == text.size()) return Exponent::kMissing;
    int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return Exponent::kMissing;
        // Once magnitude passes the limit it stops growing (it stays below ten times the limit
        // plus ten), so a long run of digits cannot overflow; the check after the loop then
        // reports it out of range.
        if (magnitude <= kMaxUnitPower) magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > kMaxUnitPower) return Exponent::kOutOfRange;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return Exponent::kValue;
}

// The symbol of a factor ("m" of " m^2"), as a view into the factor.
std::string_view FactorSymbol(std::string_view factor) {
    // Trims the whole factor, cuts it before "^", then trims again so "m ^2" gives "m". With no
    // "^", find returns npos and substr keeps the whole factor.
    return TrimSpaces(TrimSpaces(factor).substr(0, TrimSpaces(factor).find('^')));
}

// Adds one factor ("m", "s^2") of a numerator (sign +1) or denominator (sign -1).
void AddFactor(unitexpr& unit, std::string_view factor, int32_t sign) {
    factor = TrimSpaces(factor);
    const std::size_t caret = factor.find('^');
    const UnitSymbol* symbol = FindUnitSymbol(FactorSymbol(factor));
    if (!symbol) return;  // unknown symbols (and the numerator "1") are skipped
    int32_t power = 1;
    if (caret != std::string_view::npos) {
        int32_t value = 0;
        // A missing exponent keeps power 1 ("m^x" is read as m), while an out-of-range exponent
        // drops the whole factor.
        switch (ReadPower(TrimSpaces(factor.substr(caret + 1)), value)) {
            case Exponent::kMissing:
                break;
            case Exponent::kValue:
                power = value;
                break;
            case Exponent::kOutOfRange:
                return;
        }
    }
    // AddTerm can still refuse when the combined power would leave the limit; its result is
    // ignored here, so that factor is silently dropped.
    unit.AddTerm(symbol->code, sign * power);
}

// Calls visit(factor, sign) for every factor of unit text, each a view into text: the
// numerator's (before the first "/", split at "*") with sign +1, then the denominator's
// (split at "*" and "/") with sign -1. Stops early when visit returns false.
template <class Visit>
void ForEachFactor(std::string_view text, Visit visit) {
    // Example: "kg/m*s^2" visits ("kg", +1), then ("m", -1), then ("s^2", -1). Empty pieces are
    // visited too: "/s" first visits ("", +1).
    const std::size_t slash = text.find('/');
    auto pieces = [&](std::string_view part, std::string_view separators, int32_t sign) {
        while (true) {
            const std::size_t cut = part.find_first_of(separators);
            // When cut is npos, substr returns the rest of part, so the last piece needs no
            // special case.
            if (!visit(part.substr(0, cut), sign)) return false;
            if (cut == std::string_view::npos) return true;
            part.remove_prefix(cut + 1);
        }
    };
    // Without a slash, substr(0, npos) is the whole text and everything is numerator.
    if (!pieces(text.substr(0, slash), "*", +1)) return;
    if (slash != std::string_view::npos) pieces(text.substr(slash + 1), "*/", -1);
}

// A power of 1 is written with no "^"; callers pass the absolute value for denominator terms.
void AppendTerm(CalcString& text, const UnitSymbol& symbol, int32_t power) {
    text += symbol.symbol;
    if (power > 1) {
        text += '^';
        text += CalcString::FromInteger(power);
    }
}

}  // namespace

unitexpr unitexpr::Parse(std::string_view text) {
    unitexpr unit;
    // The visitor always returns true, so every factor is read.
    ForEachFactor(text, [&unit](std::string_view factor, int32_t sign) {
        AddFactor(unit, factor, sign);
        return true;
    });
    return unit;
}

bool unitexpr::FindUnknownSymbol(std::string_view text, std::size_t& offset, std::size_t& length) {
    // Text that is empty or holds only blanks is reported as one empty unknown symbol at offset 0.
    if (TrimSpaces(text).empty()) {
        offset = 0;
        length = 0;
        return true;
    }
    const bool hasDenominator = text.find('/') != std::string_view::npos;
    bool found = false;
    ForEachFactor(text, [&](std::string_view factor, int32_t sign) {
        const std::string_view symbol = FactorSymbol(factor);
        // The "1" (or an empty numerator) passes only when a denominator exists: "1/s" is
        // accepted, but "1" on its own is reported at offset 0 with length 1.
        const bool numeratorOne =
            sign > 0 && hasDenominator && (symbol == "1" || TrimSpaces(factor).empty());
        if (numeratorOne || FindUnitSymbol(symbol)) return true;
        // Views into text: the symbol's place is its distance from the start.
        offset = static_cast<std::size_t>((symbol.empty() ? factor.data() : symbol.data()) -
                                          text.data());
        length = symbol.size();
        found = true;
        return false;
    });
    return found;
}

bool unitexpr::AddTerm(int32_t code, int32_t power) {
    // The code is looked up first, so an unknown code fails before any term or dimension changes.
    const UnitSymbol* symbol = FindUnitCode(code);
    if (!symbol) return false;
    if (power == 0) return true;
    auto it = std::find_if(terms_.begin(), terms_.end(),
                           [code](const UnitTerm& term) { return term.code == code; });
    // The new total is computed in 64 bits and range-checked before anything is modified. This
    // check is what lets the method promise that nothing changes on failure.
    const int64_t total = static_cast<int64_t>(power) + (it == terms_.end() ? 0 : it->power);
    if (!PowerInRange(total)) return false;
    if (it == terms_.end()) {
        terms_.push_back({code, power});
    } else if (total == 0) {
        // Erasing keeps the rule that no term has power 0; the remaining terms keep their order.
        terms_.erase(it);
    } else {
        it->power = static_cast<int32_t>(total);
    }
    // The dimension vector receives only the change, power, rather than the total. Example: with
    // m^2 stored, AddTerm(m, -2) erases the term, and the length exponent goes from 2 + (-2) to 0.
    for (int d = 0; d < kDimensionCount; ++d)
        dimension_[d] += power * symbol->dimension[d];
    return true;
}

bool unitexpr::Merge(const unitexpr& other, int32_t sign) {
    // Works on a copy. A product that leaves the range, or a failing AddTerm partway through,
    // returns before the copy is assigned back.
    unitexpr result = *this;
    for (const UnitTerm& term : other.terms_) {
        const int64_t power = static_cast<int64_t>(term.power) * sign;
        if (!PowerInRange(power) || !result.AddTerm(term.code, static_cast<int32_t>(power)))
            return false;
    }
    *this = std::move(result);
    return true;
}

bool unitexpr::Scale(int32_t by) {
    // Rebuilds the unit from empty, so the dimension vector is recomputed from the new powers.
    // Scaling by 0 leaves the empty unit, because each zero-power AddTerm is a no-op. Example:
    // m^2*s^-1 scaled by -1 gives m^-2*s^1.
    unitexpr result;
    for (const UnitTerm& term : terms_) {
        const int64_t power = static_cast<int64_t>(term.power) * by;
        if (!PowerInRange(power) || !result.AddTerm(term.code, static_cast<int32_t>(power)))
            return false;
    }
    *this = std::move(result);
    return true;
}

void unitexpr::Clear() {
    terms_.clear();
    dimension_ = {};
}

// all_of is true for an empty term list, so the empty unit counts as base-only.
bool unitexpr::IsBaseOnly() const {
    return std::all_of(terms_.begin(), terms_.end(), [](const UnitTerm& term) {
        return std::find(kBaseUnitCodes.begin(), kBaseUnitCodes.end(), term.code) !=
               kBaseUnitCodes.end();
    });
}

// Two passes over the terms in stored order. Example: terms s^-2, kg^1, m^1 give "kg*m/s^2".
// Dereferencing FindUnitCode relies on the rule that every stored code is in the symbol table.
CalcString unitexpr::ToText() const {
    CalcString text;
    bool anyPositive = false;
    bool anyNegative = false;
    for (const UnitTerm& term : terms_) {
        if (term.power < 0) {
            anyNegative = true;
            continue;
        }
        if (anyPositive) text += '*';
        AppendTerm(text, *FindUnitCode(term.code), term.power);
        anyPositive = true;
    }
    if (!anyNegative) return text;
    // With no positive term, the numerator is written as "1", as in "1/s".
    text += anyPositive ? "/" : "1/";
    bool first = true;
    for (const UnitTerm& term : terms_) {
        if (term.power > 0) continue;
        if (!first) text += '*';
        AppendTerm(text, *FindUnitCode(term.code), -term.power);
        first = false;
    }
    return text;
}

// Codes are unique within each expression, so equal sizes plus every term being found in other
// means both hold the same terms. The dimension vectors are not compared; they follow from the
// terms.
bool unitexpr::operator==(const unitexpr& other) const {
    if (terms_.size() != other.terms_.size()) return false;
    return std::all_of(terms_.begin(), terms_.end(), [&](const UnitTerm& term) {
        return std::find(other.terms_.begin(), other.terms_.end(), term) != other.terms_.end();
    });
}
