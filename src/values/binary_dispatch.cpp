/*
 * Matches the operand kinds of a binary operation against the kind rules and runs the operator's
 * column for the first rule that fits and gives an answer. kMatchers holds one test per KindRule
 * in enum order, and ApplyBinary walks them in that order. An earlier rule wins when several fit:
 * a COMPLEX with a VECTOR goes to Complexes. Answers are normalized before they are returned, and
 * when no rule answers the result is the empty cell.
 */
#include "values/binary_dispatch.h"

#include "values/symbolic_compose.h"

namespace {

bool Either(const atom& a, const atom& b, atom::Kind kind) {
    return a.GetKind() == kind || b.GetKind() == kind;
}

using Matcher = bool (*)(const atom& a, const atom& b);

// Indexed by KindRule.
constexpr std::array<Matcher, kKindRuleCount> kMatchers = {
    [](const atom& a, const atom& b) { return a.IsInt() && b.IsInt(); },
    [](const atom& a, const atom& b) {
        // Requires a DOUBLE so that INT with INT stays with the Integers rule. BOOL is not real,
        // so a BOOL operand never matches Reals.
        return a.IsReal() && b.IsReal() && (a.IsDouble() || b.IsDouble());
    },
    [](const atom& a, const atom& b) { return Either(a, b, atom::COMPLEX); },
    [](const atom& a, const atom& b) { return Either(a, b, atom::VECTOR); },
    [](const atom& a, const atom& b) {
        return a.GetKind() == atom::MEASURE && b.GetKind() == atom::MEASURE;
    },
    [](const atom& a, const atom& b) {
        // The measure may be on either side, so a column must check which operand holds it.
        return (a.GetKind() == atom::MEASURE && b.IsReal()) ||
               (a.IsReal() && b.GetKind() == atom::MEASURE);
    },
    [](const atom& a, const atom& b) { return a.IsSymbolic() || b.IsSymbolic(); },
};

}  // namespace

// A rule value outside the table gives false instead of indexing past kMatchers.
bool KindRuleMatches(KindRule rule, const atom& a, const atom& b) {
    const auto index = static_cast<std::size_t>(rule);
    return index < kKindRuleCount && kMatchers[index](a, b);
}

atom ApplyBinary(const BinaryOperator& op, const atom& a, const atom& b) {
    for (std::size_t i = 0; i < kKindRuleCount; ++i) {
        // A null column or a failed kind test moves on to the next rule. So does a column that
        // returns nullopt. An empty cell counts as an answer and stops the loop.
        if (!op.rules[i] || !kMatchers[i](a, b)) continue;
        // Normalize turns a COMPLEX answer with imaginary part 0 into a DOUBLE. For example,
        // COMPLEX (3,0) is returned as DOUBLE 3.
        if (RuleResult result = op.rules[i](op, a, b)) return std::move(result->Normalize());
    }
    return atom();
}

// For example, INT 2 with a DOUBLE in FORMAT_EXP gives FORMAT_EXP. Any other pair gives
// FORMAT_DEC, so hex or binary INT formats are not carried over.
uint8_t RealResultFormat(const atom& a, const atom& b) {
    return a.GetFormat() == atom::FORMAT_EXP || b.GetFormat() == atom::FORMAT_EXP
               ? atom::FORMAT_EXP
               : atom::FORMAT_DEC;
}

RuleResult ComposeRule(const BinaryOperator& op, const atom& a, const atom& b) {
    return ComposeBinary(a, b, op.sign);
}
