// Symbolic values through the function library: the two-operand formats, function
// composition, the text limits, evaluation of composed texts and the reserved calculus
// names.
#include <string>

#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "function_cases.h"

namespace {

constexpr int kAdd = FunctionCodeOf("+"), kSub = FunctionCodeOf("-"), kMul = FunctionCodeOf("*"),
              kDiv = FunctionCodeOf("/"), kPow = FunctionCodeOf("^"), kSin = FunctionCodeOf("Sin"),
              kSqrt = FunctionCodeOf("Sqrt");
constexpr int kEval = FunctionCodeOf("Eval"), kNum = FunctionCodeOf("Num");

TEST(Symbolic, TwoOperandFormats) {
    ExpectResults({
        {"expression, number", {V("'x+1'"), D(2.5)}, kMul, atom::EXPRSS, "(x+1)*2.5"},
        {"expression, expression", {V("'a+b'"), V("'c-d'")}, kDiv, atom::EXPRSS, "(a+b)/(c-d)"},
        {"expression, symbol", {V("'a*b'"), V("c")}, kSub, atom::EXPRSS, "(a*b)-c"},
        {"symbol, number", {V("x"), I(2)}, kMul, atom::EXPRSS, "x*2"},
        {"symbol, symbol", {V("x"), V("y")}, kAdd, atom::EXPRSS, "x+y"},
        {"symbol, expression", {V("x"), V("'y+1'")}, kPow, atom::EXPRSS, "x^(y+1)"},
        {"number, symbol", {D(0.5), V("x")}, kSub, atom::EXPRSS, "0.5-x"},
        {"number, expression", {I(3), V("'a-b'")}, kSub, atom::EXPRSS, "3-(a-b)"},
        {"numbers have at most ten decimals",
         {V("x"), D(1.0 / 3.0)},
         kAdd,
         atom::EXPRSS,
         "x+0.3333333333"},
        {"a hexadecimal int is written in decimal",
         {V("x"), V("#h10")},
         kAdd,
         atom::EXPRSS,
         "x+16"},
        // A minus after the operator would not parse as a sign: the number is bracketed.
        {"a negative number after the operator", {V("x"), D(-3.0)}, kAdd, atom::EXPRSS, "x+(-3)"},
        {"a negative number before it", {I(-2), V("'a+b'")}, kPow, atom::EXPRSS, "-2^(a+b)"},
        // Ten decimals would keep no digit of 1.5E-12: small numbers go in exponent form.
        {"a tiny number keeps its digits",
         {V("x"), D(-1.5e-12)},
         kMul,
         atom::EXPRSS,
         "x*(-1.5E-12)"},
        {"a small number", {D(2.5e-5), V("x")}, kMul, atom::EXPRSS, "2.5E-5*x"},
        {"1E-4 is still plain", {V("x"), D(1e-4)}, kAdd, atom::EXPRSS, "x+0.0001"},
    });
    ExpectRefusals({
        {"bool", {V("x"), atom(true)}, kAdd, 5, "(+): NULL result!"},
        {"string", {V("\"s\""), V("x")}, kAdd, 5, "(+): NULL result!"},
        {"vector", {V("[1 2]"), V("x")}, kMul, 5, "(*): NULL result!"},
        {"measure", {V("x"), V("2_m")}, kMul, 5, "(*): NULL result!"},
        {"complex with * ", {V("x"), V("(1;2i)")}, kMul, 5, "(*): NULL result!"},
        // "/" reports every empty result as a division by zero.
        {"complex with /", {V("(1;2i)"), V("x")}, kDiv, 4, "(/): Division by zero!"},
    });
}

TEST(Symbolic, FunctionComposition) {
    Engine e;
    e.stack.Push(V("x"));
    ASSERT_TRUE(e.stack.Function(kSin));
    ASSERT_TRUE(e.stack.Function(kSqrt));
    EXPECT_EQ(e.StackText(), "Sqrt(Sin(x))");
    EXPECT_EQ(e.stack.At(0).GetKind(), atom::EXPRSS);
    // A composed result composes further as an expression.
    e.stack.Push(I(2));
    ASSERT_TRUE(e.stack.Function(kMul));
    EXPECT_EQ(e.StackText(), "(Sqrt(Sin(x)))*2");
    // Through the interpreter: x + y, then (x+y) * 2 and 2 * (x+y).
    EXPECT_EQ(e.Eval("(x+y)*2"), "(x+y)*2");
    EXPECT_EQ(e.Eval("2*(x+y)"), "2*(x+y)");
    EXPECT_EQ(e.Eval("x^0.5"), "x^0.5");
    EXPECT_EQ(e.Eval("x-(1;2)"), "(-1,-2i)");
    EXPECT_EQ(e.Eval("x*(1;2)"), "");
    EXPECT_EQ(e.stack.GetErrorText(), "(*): NULL result!");
}

TEST(Symbolic, TextsThatWouldNotFitAreRefused) {
    // An operation's text holds up to 1023 characters: "(" + 1019 + ")+b".
    const atom longest = atom::MakeText(atom::EXPRSS, std::string(1019, 'a'));
    ExpectResults({{"1023 characters",
                    {longest, V("b")},
                    kAdd,
                    atom::EXPRSS,
                    ("(" + std::string(1019, 'a') + ")+b").c_str()}});
    ExpectRefusals({{"1024 characters", {longest, V("bc")}, kAdd, 5, "(+): NULL result!"}});
    // A function application up to 499: "Sin(" + 494 + ")".
    const atom fits = atom::MakeText(atom::SYMBOL, std::string(494, 'x'));
    const atom tooLong = atom::MakeText(atom::SYMBOL, std::string(495, 'x'));
    EXPECT_EQ(CallResult({fits}, kSin).Print(6).Length(), 499);
    ExpectRefusals({{"500 characters", {tooLong}, kSin, 5, "(Sin): NULL result!"}});
    // Growing a text by repeated operations ends in a refusal, never in a cut text.
    Engine e;
    e.stack.Push(V("x"));
    int steps = 0;
    while (steps < 1000) {
        e.stack.Push(V("x"));
        if (!e.stack.Function(kAdd)) break;
        ++steps;
    }
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(e.stack.GetErrorText(), "(+): NULL result!");
    EXPECT_LE(e.stack.At(1).Print(6).Length(), 1023);
}

TEST(Symbolic, ComposedTextsEvaluateLater) {
    // In degree mode Sin(y) composes unconverted; the conversion happens on evaluation.
    Engine e;
    e.stack.SetAngleMode(AngleMode::Degrees);
    e.stack.Push(V("y"));
    ASSERT_TRUE(e.stack.Function(kSin));
    EXPECT_EQ(e.StackText(), "Sin(y)");
    e.variables.Add(atom(30.0), "y");
    ASSERT_TRUE(e.stack.Function(kEval)) << e.stack.GetErrorText();
    EXPECT_EQ(e.StackText(), "0.5");
    // A tiny factor survives the round trip through the text.
    e.stack.Clear();
    e.stack.Push(V("y"));
    e.stack.Push(D(1.5e-12));
    ASSERT_TRUE(e.stack.Function(kMul));
    ASSERT_TRUE(e.stack.Function(kEval)) << e.stack.GetErrorText();
    EXPECT_DOUBLE_EQ(e.stack.Pop().ToDouble(), 4.5e-11);
    e.stack.Push(D(0.5));
    // Num evaluates the same way.
    e.stack.Push(V("'y*2+1'"));
    ASSERT_TRUE(e.stack.Function(kNum)) << e.stack.GetErrorText();
    EXPECT_EQ(e.StackText(), "0.5 61");
}

// Every composed text reads back: with y = 2, evaluating the text gives what the operation
// gives on the numbers, negative operands on either side included.
TEST(Symbolic, ComposedTextsWithNegativeNumbersEvaluate) {
    struct Row {
        atom left;
        int code;
        atom right;
        double value;
    };
    const Row rows[] = {
        {V("y"), kAdd, D(-3.0), -1.0},       {V("y"), kSub, I(-3), 5.0},
        {V("y"), kMul, D(-1.5e-12), -3e-12}, {V("y"), kPow, D(-1.0), 0.5},
        {V("'y+1'"), kDiv, D(-4.0), -0.75},  {I(-2), kPow, V("'y+1'"), -8.0},
        {D(-0.5), kMul, V("y"), -1.0},
    };
    for (const Row& row : rows) {
        Engine e;
        e.stack.Push(row.left);
        e.stack.Push(row.right);
        ASSERT_TRUE(e.stack.Function(row.code)) << e.stack.GetErrorText();
        const std::string text = e.StackText();
        SCOPED_TRACE(text);
        e.variables.Add(atom(2.0), "y");
        ASSERT_TRUE(e.stack.Function(kEval)) << e.stack.GetErrorText();
        EXPECT_DOUBLE_EQ(e.stack.Pop().ToDouble(), row.value);
    }
}

TEST(Symbolic, EvalAndNumRefusals) {
    ExpectRefusals({
        {"Eval of a number", {I(1)}, kEval, 11, "(Eval): Invalid argument(s)!"},
        {"Num of a malformed expression", {V("'1+'")}, kNum, 11, "(Num): Invalid argument(s)!"},
    });
    AStack alone;
    alone.Push(V("'1+2'"));
    EXPECT_FALSE(alone.Function(kEval));
    EXPECT_EQ(alone.GetErrorCode(), kStackInterpreterNotAssigned);
    EXPECT_EQ(alone.GetErrorText(), "(Eval): Interpreter not assigned!");
    EXPECT_EQ(alone.GetCount(), 1);
}

TEST(Symbolic, CalculusNamesAreReservedOnly) {
    const std::vector<RefusalCase> cases = {
        {"Deriv", {V("'x^2'"), V("x")}, 97, 1, "(Deriv): Unknown stack function!"},
        {"Dervx", {V("'x^2'")}, 98, 1, "(Dervx): Unknown stack function!"},
        {"Integ", {V("x"), V("x")}, 99, 1, "(Integ): Unknown stack function!"},
        {"Intvx", {V("x")}, 100, 1, "(Intvx): Unknown stack function!"},
        {"Intgn", {V("x"), V("x"), I(0), I(1)}, 101, 1, "(Intgn): Unknown stack function!"},
        {"Solve", {V("'x-1'"), V("x")}, 102, 1, "(Solve): Unknown stack function!"},
        {"Solvx", {V("'x-1'")}, 103, 1, "(Solvx): Unknown stack function!"},
        {"Limit", {V("'1/x'"), V("x"), I(0)}, 104, 1, "(Limit): Unknown stack function!"},
        {"Limvx", {V("'1/x'"), I(0)}, 105, 1, "(Limvx): Unknown stack function!"},
    };
    ExpectRefusals(cases);
    for (const char* line : {"Deriv(x^2;x)", "Intgn(x;x;0;1)", "Solve(x-1;x)", "Limit(1/x;x;0)"}) {
        SCOPED_TRACE(line);
        Engine e;
        EXPECT_EQ(e.Eval(line), "");
        EXPECT_EQ(e.stack.GetErrorCode(), kStackUnknownFunction);
    }
}

}  // namespace
