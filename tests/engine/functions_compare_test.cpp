// The comparison operators: every pair of kinds gives a BOOL.
#include <string>

#include "engine/function_table.h"
#include "function_cases.h"
#include "numeric/cmatrix.h"

namespace {

// Codes of the six comparison operators, looked up by their symbols.
constexpr int kEq = FunctionCodeOf("=="), kNe = FunctionCodeOf("<>"), kGt = FunctionCodeOf(">"),
              kGe = FunctionCodeOf(">="), kLt = FunctionCodeOf("<"), kLe = FunctionCodeOf("<=");

// A 2x2 matrix with the given value at (0,0), so two calls with different values give matrices
// that differ only in that corner.
atom Matrix(double corner) {
    CMatrix m(2, 2);
    m.Set(0, 0, Complex(corner));
    return atom(m);
}

// One pair of operands; the expected results of the six operators are derived from its three
// flags.
struct ComparisonRow {
    const char* label;
    atom a;
    atom b;
    // Expected "==", "<", ">"; the other three operators follow from them.
    bool equal, less, greater;
};

// Each row checks all six operators, so "<=", ">=" and "<>" are checked against their
// definitions on every pair.
TEST(Comparisons, AllSixOperatorsOnEachPair) {
    // [3 4] and [0 5] both have length 5, so they compare equal. (3;4i) and (4;3i) share modulus 5
    // but are not equal, so all six operators except <> are false. (5;1i) against 5 compares
    // sqrt(26) with 5 and is greater. "b" is above "abc" because the first byte decides.
    const ComparisonRow rows[] = {
        {"equal INTs", I(3), I(3), true, false, false},
        {"INT and DOUBLE of one value", I(3), D(3.0), true, false, false},
        // Reals of different kinds compare by value, not by modulus.
        {"negative INT below a DOUBLE", I(-5), D(1.0), false, true, false},
        {"DOUBLE above a negative INT", D(0.5), I(-2), false, false, true},
        {"DOUBLEs", D(-2.5), D(-1.5), false, true, false},
        {"BOOLs", atom(true), atom(false), false, false, true},
        {"BOOL and INT", atom(true), I(1), true, false, false},
        {"equal complexes", V("(3;4i)"), V("(3;4i)"), true, false, false},
        {"complexes of one modulus", V("(3;4i)"), V("(4;3i)"), false, false, false},
        {"complexes by modulus", V("(3;4i)"), V("(0;6i)"), false, true, false},
        {"complex and real by modulus", V("(3;4i)"), D(-4), false, false, true},
        {"complex and real never equal", V("(5;1i)"), D(5), false, false, true},
        {"vectors of one length", V("[3 4]"), V("[0 5]"), true, false, false},
        {"vectors by length", V("[1 1]"), V("[3 4]"), false, true, false},
        {"strings byte-wise", V("\"abc\""), V("\"abd\""), false, true, false},
        {"strings: a shorter prefix first", V("\"b\""), V("\"abc\""), false, false, true},
        {"equal strings", V("\"abc\""), V("\"abc\""), true, false, false},
        {"expressions byte-wise", V("'x+1'"), V("'x+1'"), true, false, false},
        {"expressions ordered", V("'a*b'"), V("'a+b'"), false, true, false},
        {"matrices equal", Matrix(1), Matrix(1), true, false, false},
        {"matrices have no order", Matrix(1), Matrix(2), false, false, false},
        {"measures compare false", V("2_m"), V("2_m"), false, false, false},
        {"symbols compare false", V("x"), V("x"), false, false, false},
        {"string and expression", V("\"x\""), V("'x'"), false, false, false},
        {"vector and number", V("[1]"), D(1), false, false, false},
    };
    for (const ComparisonRow& r : rows) {
        SCOPED_TRACE(r.label);
        // Calls the operator on (a, b) and requires a BOOL for every pair, including pairs that
        // compare false under every operator.
        auto run = [&](int code) {
            const atom result = CallResult({r.a, r.b}, code);
            EXPECT_EQ(result.GetKind(), atom::BOOL);
            return result.ToBool();
        };
        EXPECT_EQ(run(kEq), r.equal);
        // <> is the negation of ==, so pairs without an order give True here.
        EXPECT_EQ(run(kNe), !r.equal);
        EXPECT_EQ(run(kLt), r.less);
        EXPECT_EQ(run(kGt), r.greater);
        // <= and >= are unions rather than negations of > and <, so they stay false on pairs with
        // no order.
        EXPECT_EQ(run(kLe), r.less || r.equal);
        EXPECT_EQ(run(kGe), r.greater || r.equal);
    }
}

TEST(Comparisons, AsRpnWords) {
    Engine e;
    // #hFF equals 255 by value, whatever the display format.
    ASSERT_TRUE(e.stack.ProcessLine("#hFF 255 ==", true));
    EXPECT_EQ(e.StackText(), "True");
    // Not(#h0) is 1, and 1 >= -3 holds; the earlier True stays below it on the stack.
    ASSERT_TRUE(e.stack.ProcessLine("#h0 Not -3 >=", true));
    EXPECT_EQ(e.StackText(), "True True");
    e.stack.Clear();
    // Gamma(5) is 24, so <> gives False.
    ASSERT_TRUE(e.stack.ProcessLine("5 Gamma 24 <>", false));
    EXPECT_EQ(e.StackText(), "False");
}

}  // namespace
