// Sum, Avg, Max and Min over the whole stack.
#include <string>

#include "engine/function_table.h"
#include "function_cases.h"

namespace {

// Each code comes from the function's name in a constant expression, so every row below reaches
// the same entry that the name selects in the function table.
constexpr int kSum = FunctionCodeOf("Sum"), kMax = FunctionCodeOf("Max"),
              kMin = FunctionCodeOf("Min"), kAvg = FunctionCodeOf("Avg");

// Each row gives a name, the stack from deepest to top, the function, the expected kind and text,
// and optionally a format. The symbol rows show how the sum is built: it starts from 0. and adds
// values in stack order, giving (0.+x)+y, and Avg divides that by the count. Max and Min return
// the winning value with its own kind. Complexes compare by modulus, so |3+4i| = 5 beats 4.5 and
// |2i| = 2. Vectors compare by length, so [3 4] at 5 beats [1 1] at about 1.414.
TEST(Statistics, Results) {
    ExpectResults({
        {"Sum of doubles", {D(1), D(2), D(3)}, kSum, atom::DOUBLE, "6"},
        {"Sum of INTs starts from 0.0", {I(1), I(2), I(3)}, kSum, atom::DOUBLE, "6"},
        {"Sum of one value", {I(4)}, kSum, atom::DOUBLE, "4"},
        {"Sum with a complex", {D(1), V("(2;3i)")}, kSum, atom::COMPLEX, "(3,3i)"},
        {"Sum of symbols composes", {V("x"), V("y")}, kSum, atom::EXPRSS, "(0.+x)+y"},
        {"Sum keeps the exponent form",
         {atom(2.0, atom::FORMAT_EXP), D(3)},
         kSum,
         atom::DOUBLE,
         "5E0",
         atom::FORMAT_EXP},
        {"Avg", {D(1), D(2), D(3), D(4)}, kAvg, atom::DOUBLE, "2.5"},
        {"Avg of INTs", {I(1), I(2)}, kAvg, atom::DOUBLE, "1.5"},
        {"Avg of complexes", {V("(1;1i)"), V("(3;3i)")}, kAvg, atom::COMPLEX, "(2,2i)"},
        {"Avg of a symbol", {V("x"), D(1)}, kAvg, atom::EXPRSS, "((0.+x)+1)/2"},
        {"Max", {D(1), D(5), D(3)}, kMax, atom::DOUBLE, "5"},
        {"Min", {D(4), D(-1), D(3)}, kMin, atom::DOUBLE, "-1"},
        {"Max keeps the kind of the winner", {D(1), I(7), D(3)}, kMax, atom::INT, "7"},
        {"Max of a negative INT and a DOUBLE", {I(-5), D(1)}, kMax, atom::DOUBLE, "1"},
        {"Min of a negative INT and a DOUBLE", {D(1), I(-5)}, kMin, atom::INT, "-5"},
        {"Max of complexes by modulus",
         {V("(3;4i)"), D(4.5), V("(0;2i)")},
         kMax,
         atom::COMPLEX,
         "(3,4i)"},
        {"Max of bools and numbers", {atom(false), D(0.5)}, kMax, atom::DOUBLE, "0.5"},
        {"Max of strings", {V("\"a\""), V("\"c\""), V("\"b\"")}, kMax, atom::STRING, "\"c\""},
        {"Min of strings", {V("\"b\""), V("\"a\"")}, kMin, atom::STRING, "\"a\""},
        {"Max of one symbol", {V("x")}, kMax, atom::SYMBOL, "x"},
        {"symbols have no order: the first stays", {V("x"), V("y")}, kMin, atom::SYMBOL, "x"},
        {"Max of vectors by length", {V("[1 1]"), V("[3 4]")}, kMax, atom::VECTOR, "[3 4]"},
    });
}

// A refusal row holds the expected numeric code with its message. Strings alone have an order for
// Max and Min, but a string mixed with a number or a symbol is refused. Vectors and measures can
// be ordered by Max but cannot be summed. An empty stack gives code 6, not 8.
TEST(Statistics, Refusals) {
    ExpectRefusals({
        {"Sum with a string", {D(1), V("\"a\""), D(2)}, kSum, 8, "(Sum): Inconsistent arguments!"},
        {"Sum of vectors", {V("[1 2]"), V("[3 4]")}, kSum, 8, "(Sum): Inconsistent arguments!"},
        {"Sum of measures", {V("1_m"), V("2_m")}, kSum, 8, "(Sum): Inconsistent arguments!"},
        {"Avg with a bool", {D(1), atom(true)}, kAvg, 8, "(Avg): Inconsistent arguments!"},
        {"Max over a number and a string",
         {D(1), V("\"a\"")},
         kMax,
         8,
         "(Max): Inconsistent arguments!"},
        {"Min over a string and a symbol",
         {V("\"a\""), V("x")},
         kMin,
         8,
         "(Min): Inconsistent arguments!"},
        {"Sum on an empty stack", {}, kSum, 6, "(Sum): Empty stack!"},
        {"Max on an empty stack", {}, kMax, 6, "(Max): Empty stack!"},
    });
}

TEST(Statistics, TakeTheWholeStack) {
    Engine e;
    for (int k = 1; k <= 1000; ++k)
        e.stack.Push(atom(static_cast<double>(k)));
    // Sum takes all 1000 values, not a fixed count: 1 + 2 + ... + 1000 = 1000 * 1001 / 2 = 500500.
    ASSERT_TRUE(e.stack.Function(kSum));
    EXPECT_EQ(e.StackText(), "500500");
    for (int k = 1; k <= 4; ++k)
        e.stack.Push(atom(static_cast<double>(k)));
    // The stack now holds 500500 and then 1 to 4. Max ranges over all five values, so 500500 is
    // left alone on the stack.
    ASSERT_TRUE(e.stack.Function(kMax));
    EXPECT_EQ(e.StackText(), "500500");
    e.stack.Clear();
    // Through the interpreter the result comes back as text, and the next check shows that the
    // arguments it pushed are all consumed.
    EXPECT_EQ(e.Eval("Avg(1,2,3)"), "2");
    EXPECT_EQ(e.StackText(), "");
}

}  // namespace
