#pragma once
// Binary arithmetic between cells, dispatched on the pair of kinds. The kind rules are
// tried in one fixed order for every operator; an operator supplies, per rule, what that
// rule computes. So the engine's "+", "-", "*", "/" and "^" (engine/arithmetic_operators.h)
// share the order of tests and differ only in their columns.

#include <array>
#include <cstddef>
#include <optional>

#include "values/atom.h"

// The kind rules, in the order they are tried.
enum class KindRule : std::size_t {
    Integers,        // INT and INT
    Reals,           // INT/DOUBLE pair with at least one DOUBLE
    Complexes,       // either operand COMPLEX
    Vectors,         // either operand VECTOR
    Measures,        // MEASURE and MEASURE
    MeasureAndReal,  // MEASURE with INT or DOUBLE, either order
    Symbolic,        // either operand EXPRSS or SYMBOL
};
inline constexpr std::size_t kKindRuleCount = 7;

struct BinaryOperator;

// What a rule gives for (a, b) in call order (a the deeper stack argument): a result, an
// empty cell for "no result", or nullopt to pass the operands on to the next rule.
using RuleResult = std::optional<atom>;
using RuleFunction = RuleResult (*)(const BinaryOperator& op, const atom& a, const atom& b);

struct BinaryOperator {
    // The operator's text ("+"), used where a symbolic operand composes.
    const char* sign;
    // One column per KindRule; a null column means the operator has no rule of that kind
    // (the next rule is tried).
    std::array<RuleFunction, kKindRuleCount> rules;
};

// Whether the operand kinds fit a rule.
bool KindRuleMatches(KindRule rule, const atom& a, const atom& b);

// Runs the first matching rule that gives a result. The result is stored as a value (a
// COMPLEX whose imaginary part is 0 becomes a DOUBLE); no rule gives the empty cell.
atom ApplyBinary(const BinaryOperator& op, const atom& a, const atom& b);

// ---- Helpers for operator columns.
// The format of a result computed on two reals: exponent when either operand has it.
uint8_t RealResultFormat(const atom& a, const atom& b);
// The symbolic column every composing operator uses: ComposeBinary(a, b, op.sign).
RuleResult ComposeRule(const BinaryOperator& op, const atom& a, const atom& b);
