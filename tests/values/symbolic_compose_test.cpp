/*
 * Checks that symbolic composition builds expression values from operands and an operator or
 * function name, and refuses unsuitable kinds and over-long results. Each case compares the text
 * printed at precision 6, so the placement of parentheses and the number formatting are both
 * fixed.
 */
#include "values/symbolic_compose.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Quoted expressions get parentheses as operands, even a single letter like 'a'. Bare symbols and
// non-negative numbers do not. A negative right operand does. Booleans, strings, vectors, complex
// numbers and two plain numbers give a null result.
TEST(ComposeBinary, ParenthesisesExpressionsOnly) {
    struct Row {
        atom left;
        atom right;
        const char* op;
        const char* text;  // null: no result
    };
    const Row rows[] = {
        {atom("x"), atom(int32_t{2}), "*", "x*2"},
        {atom("'x+1'"), atom(int32_t{2}), "^", "(x+1)^2"},
        {atom(int32_t{3}), atom("'a-b'"), "-", "3-(a-b)"},
        {atom("'x+y'"), atom("'a'"), "*", "(x+y)*(a)"},
        {atom("'x+y'"), atom("z"), "/", "(x+y)/z"},
        {atom("x"), atom("'a'"), "+", "x+(a)"},
        {atom(-1.0), atom("x"), "*", "-1*x"},
        {atom("x"), atom(int32_t{-2}), "*", "x*(-2)"},  // a minus after "*" is no sign
        {atom("'x+y'"), atom(-0.5), "-", "(x+y)-(-0.5)"},
        {atom("x"), atom(0.5), "^", "x^0.5"},
        {atom("x"), atom(1.0 / 3.0), "/", "x/0.3333333333"},  // at most 10 decimals
        {atom(int32_t{255}, atom::FORMAT_HEX), atom("x"), "+", "255+x"},
        {atom(true), atom("x"), "+", nullptr},
        {atom("x"), atom("\"s\""), "+", nullptr},
        {atom("x"), atom(CVector{1.0}), "+", nullptr},
        {atom(1.0, 1.0, 1), atom("x"), "*", nullptr},
        {atom(1.0), atom(2.0), "+", nullptr},
    };
    for (const auto& row : rows) {
        const atom result = ComposeBinary(row.left, row.right, row.op);
        if (row.text) {
            EXPECT_EQ(result.GetKind(), atom::EXPRSS) << row.text;
            EXPECT_EQ(result.Print(6), row.text);
        } else {
            // The operands are streamed into the message so the failing row can be found, since
            // the expected text is null here.
            EXPECT_TRUE(result.IsNull()) << row.left << " " << row.op << " " << row.right;
        }
    }
}

TEST(ComposeFunction, WrapsTheArgumentOnce) {
    const atom inner = ComposeFunction(atom("x"), "Sin");
    EXPECT_EQ(inner.Print(6), "Sin(x)");
    EXPECT_EQ(ComposeFunction(inner, "Sqrt").Print(6), "Sqrt(Sin(x))");
    EXPECT_TRUE(ComposeFunction(atom(2.0), "Sin").IsNull());
}

// The limits are exact lengths. 1021 a's plus "+b" is 1023 characters and is accepted, while "+bc"
// makes 1024 and is refused. "Sqr(" plus 494 characters plus ")" is 499, and "Sqrt" makes it 500.
TEST(Compose, RefusesTextsBeyondTheirLimits) {
    const atom left = atom::MakeText(atom::SYMBOL, std::string(1021, 'a'));
    EXPECT_EQ(ComposeBinary(left, atom("b"), "+").Print(6).Length(), 1023);
    EXPECT_TRUE(ComposeBinary(left, atom("bc"), "+").IsNull());
    const atom arg = atom::MakeText(atom::SYMBOL, std::string(494, 'a'));
    EXPECT_EQ(ComposeFunction(arg, "Sqr").Print(6).Length(), 499);
    EXPECT_TRUE(ComposeFunction(arg, "Sqrt").IsNull());
}

}  // namespace
