// The binary dispatch: the kind rules in their fixed order, tried column by column.
#include "values/binary_dispatch.h"

#include <gtest/gtest.h>

namespace {

// An operator made up for the test: only its columns say what it computes.
RuleResult Difference(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToDouble() - b.ToDouble(), RealResultFormat(a, b));
}
RuleResult PassOn(const BinaryOperator&, const atom&, const atom&) {
    return std::nullopt;
}

TEST(BinaryDispatch, OperatorsShareTheRuleOrder) {
    const BinaryOperator minus = {
        "-", {nullptr, Difference, PassOn, nullptr, nullptr, nullptr, ComposeRule}};
    EXPECT_EQ(ApplyBinary(minus, atom(3.0), atom(int32_t{1})).Print(6), "2");
    EXPECT_TRUE(ApplyBinary(minus, atom(int32_t{3}), atom(int32_t{1})).IsNull());  // no column
    // A rule that passes lets the next one try: the complex rule passes, symbolic composes.
    EXPECT_EQ(ApplyBinary(minus, atom("x"), atom(1.0, 1.0, 1)).Print(6), "NULL");
    EXPECT_EQ(ApplyBinary(minus, atom(3.0), atom("'a-b'")).Print(6), "3-(a-b)");
    EXPECT_TRUE(KindRuleMatches(KindRule::MeasureAndReal, atom(2.0), atom(measure(1, "m"))));
    EXPECT_FALSE(KindRuleMatches(KindRule::Reals, atom(int32_t{1}), atom(int32_t{1})));
    EXPECT_TRUE(KindRuleMatches(KindRule::Reals, atom(int32_t{1}), atom(1.0)));
    EXPECT_FALSE(KindRuleMatches(KindRule::Reals, atom(true), atom(1.0)));
}

}  // namespace
