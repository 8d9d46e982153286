/*
 * Runs the interpreter end to end through the Engine fixture: Parse builds a tree, Calculate walks
 * it onto the shared stack, and GetResult, the interpreter's error getters and the stack's own
 * error text report the outcome. The tests cover keeping or popping the result, refusals after an
 * empty or failed parse, the order in which names resolve to functions, variables, constants or
 * symbols, the limits on line length and bracket depth, nested evaluation through Eval with its
 * depth guard, and the trace sink. Each test builds its own engine or stack, so variables added in
 * one test never reach another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/interpreter_errors.h"
#include "engine/stack_errors.h"
#include "engine/token_kind.h"
#include "engine_fixture.h"
#include "tree_text.h"
#include "values/value_text.h"

namespace {

// With pop false the result stays on the stack; with pop true it is taken off, yet GetResult still
// returns it, so after "4" the stack holds only the earlier 5.
TEST(Calculate, LeavesOrPopsTheResult) {
    Engine e;
    ASSERT_TRUE(e.interpreter.Parse("2+3"));
    ASSERT_TRUE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.StackText(), "5");
    EXPECT_EQ(e.interpreter.GetResult().ToDouble(), 5.0);

    ASSERT_TRUE(e.interpreter.Parse("4"));
    ASSERT_TRUE(e.interpreter.Calculate(true));
    EXPECT_EQ(e.StackText(), "5");
    EXPECT_EQ(e.interpreter.GetResult().ToDouble(), 4.0);
}

// An interpreter with no stack cannot resolve function names, and its failed Parse sets neither an
// error code nor a message.
TEST(Calculate, RefusesWithoutStackTreeOrAfterAFailedParse) {
    Interpreter lone;
    EXPECT_FALSE(lone.Parse("1+2"));  // the function names need a stack
    EXPECT_EQ(lone.GetErrorCode(), 0);
    EXPECT_EQ(lone.GetErrorMessage(), "");
    EXPECT_FALSE(lone.Calculate(false));

    Engine e;
    // An empty line parses, but its empty tree gives Calculate nothing to evaluate, and no message
    // is set.
    EXPECT_TRUE(e.interpreter.Parse(""));
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorMessage(), "");

    // The stray closing bracket at position 4 ends the parse; Calculate then refuses without
    // touching the stack and reports the parse error instead of a walk error.
    EXPECT_FALSE(e.interpreter.Parse("1+2)+1"));
    EXPECT_EQ(TreeText(e.interpreter.Tree()), "1 + 2");  // the partial tree stays
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorMessage(),
              "Error code 2 at pos.4 in: ...)+1\nUnbalanced closing bracket");
    EXPECT_TRUE(e.stack.IsEmpty());

    // The next parse starts clean.
    EXPECT_TRUE(e.interpreter.Parse("1+2"));
    EXPECT_EQ(e.interpreter.GetErrorCode(), 0);
    EXPECT_EQ(e.interpreter.GetErrorMessage(), "");
}

// Division by zero fails inside the operator: the error points at the slash, position 2, and the
// two operands stay above the 9 pushed beforehand; the 0 shows as "0." because it is held as a
// double.
TEST(Calculate, AFailedFunctionLeavesItsArgumentsOnTheStack) {
    Engine e;
    e.stack.Push(atom(9.0));
    ASSERT_TRUE(e.interpreter.Parse("1/0"));
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorOperatorFailed);
    EXPECT_EQ(e.interpreter.GetErrorPosition(), 2);
    EXPECT_EQ(e.interpreter.GetErrorContext(), "/");
    EXPECT_EQ(e.stack.GetErrorText(), "(/): Division by zero!");
    EXPECT_EQ(e.StackText(), "9 1 0.");
}

// Constants and variables push copies that carry their names; "pi" and "x" match neither list and
// become symbols, and the constant g prints with its unit.
TEST(Calculate, PushesCopiesOfVariablesAndConstants) {
    Engine e;
    EXPECT_EQ(e.Eval("Pi"), "3.141593");
    EXPECT_EQ(e.interpreter.GetResult().GetName(), "Pi");
    EXPECT_EQ(e.Eval("X"), "0.");
    EXPECT_EQ(e.interpreter.GetResult().GetName(), "X");
    // Names in the lists match exactly: these are symbols.
    EXPECT_EQ(e.Eval("pi"), "pi");
    EXPECT_EQ(e.interpreter.GetResult().GetKind(), atom::SYMBOL);
    EXPECT_EQ(e.Eval("x"), "x");
    e.interpreter.Parse("g");
    e.interpreter.Calculate(true);
    EXPECT_EQ(e.interpreter.GetResult().Print(6), "9.80665_m/s^2");
    // The lists are untouched by what happens on the stack.
    EXPECT_EQ(e.constants.At(0).ToDouble(), 3.141592653589793);
    EXPECT_TRUE(e.stack.IsEmpty());
}

// "max" is in the function table, so it is tagged a function token although a variable of that
// name exists.
TEST(Calculate, FunctionNamesWinOverVariables) {
    Engine e;
    e.variables.Add(atom(3.0), "max");
    ASSERT_TRUE(e.interpreter.Parse("max"));
    EXPECT_EQ(e.interpreter.Tree().First()->Tag(), kTokenFunction);
}

// The tree keeps the name, not a list position, so removing V between Parse and Calculate makes
// the lookup fail during the walk with code 9.
TEST(Calculate, NamesThatLeftTheListsFail) {
    Engine e;
    e.variables.Add(atom(3.0), "V");
    ASSERT_TRUE(e.interpreter.Parse("1+V"));
    e.variables.Remove(1);
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorUnknownVariable);
    EXPECT_EQ(e.interpreter.GetErrorMessage(),
              "Error code 9 at pos.3 in: ...V\nUnknown variable [V]");

    // A constant gone from its list is reported through the operator-failed code, unlike a
    // variable, yet the message still names it.
    ASSERT_TRUE(e.interpreter.Parse("2*eV"));
    e.constants.Clear();
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorOperatorFailed);
    EXPECT_EQ(e.interpreter.GetErrorPosition(), 3);
    EXPECT_EQ(e.interpreter.GetErrorMessage(),
              "Error code 8 at pos.3 in: ...eV\nUnknown constant [eV]");
}

// Exact case turns only the function lookup strict: "neg(" fails to parse, bare "neg" falls
// through to a symbol, and the all-uppercase "NEG" still finds Neg.
TEST(Calculate, ExactCaseAppliesToFunctionNamesOnly) {
    Engine e;
    EngineSettings settings = e.Settings();
    settings.exactCase = true;
    e.SetSettings(settings);
    // With exact case "neg" names no function, and a call of it is an error.
    EXPECT_FALSE(e.interpreter.Parse("neg(2)"));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorUnknownFunction);
    ASSERT_TRUE(e.interpreter.Parse("neg"));
    EXPECT_EQ(e.interpreter.Tree().First()->Tag(), kTokenSymbol);
    ASSERT_TRUE(e.interpreter.Parse("NEG(2)"));
    EXPECT_EQ(TreeText(e.interpreter.Tree()), "NEG[([2 )]]");
    EXPECT_EQ(e.Eval("NEG(2)"), "-2");
}

// The byte after each underscore keeps the lexer inside the measure, so each whole unit text is
// one value and the call gets two measure arguments.
TEST(Calculate, TheDegreeSignContinuesAMeasure) {
    Engine e;
    ASSERT_TRUE(
        e.interpreter.Parse("Conv(25_\xB0"
                            "C;1_\xB0"
                            "F)"));
    EXPECT_EQ(TreeText(e.interpreter.Tree()),
              "Conv[([25_\xB0"
              "C ; 1_\xB0"
              "F )]]");
    EXPECT_EQ(e.Eval("25_\xB0"
                     "C"),
              "25_\xB0"
              "C");
    EXPECT_EQ(e.interpreter.GetResult().GetKind(), atom::MEASURE);
}

// The line needs three operands on the stack at once, so with capacity 4 the stack fills from the
// second run; each run must still return 1.
TEST(Calculate, ResultsStayRightWhenTheStackIsFull) {
    // Every algebraic result stays on the stack; once it is full, the oldest make room.
    Engine e(4);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(e.interpreter.Parse("7-2*3"));
        ASSERT_TRUE(e.interpreter.Calculate(false));
        EXPECT_EQ(e.interpreter.GetResult().ToDouble(), 1.0) << i;
    }
    // The intermediate values pushed meanwhile made room for themselves too.
    EXPECT_LE(e.stack.GetCount(), 4);
}

// A name with a digit prints like a symbol but is kept as an expression, while a plain letter name
// is a symbol.
TEST(Calculate, SymbolsAndNamesWithDigits) {
    Engine e;
    EXPECT_EQ(e.Eval("x1"), "x1");
    EXPECT_EQ(e.interpreter.GetResult().GetKind(), atom::EXPRSS);
    EXPECT_EQ(e.Eval("x"), "x");
    EXPECT_EQ(e.interpreter.GetResult().GetKind(), atom::SYMBOL);
}

// A line of a million digits stops one past kMaxInputLength, and 5000 open brackets stop one past
// kMaxBracketDepth, each with its own error code.
TEST(Limits, HostileLinesEndInOrdinaryErrors) {
    Engine e;
    const std::string million(1000000, '1');
    EXPECT_FALSE(e.interpreter.Parse(CalcString(million)));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorLineTooLong);
    EXPECT_EQ(e.interpreter.GetErrorPosition(), kMaxInputLength + 1);

    std::string deep(5000, '(');
    deep += "1";
    EXPECT_FALSE(e.interpreter.Parse(CalcString(deep)));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorNestingTooDeep);
    EXPECT_EQ(e.interpreter.GetErrorPosition(), kMaxBracketDepth + 1);

    // The deepest nesting allowed still evaluates.
    std::string nested(kMaxBracketDepth, '(');
    nested += "1+1";
    nested += std::string(kMaxBracketDepth, ')');
    EXPECT_EQ(e.Eval(nested.c_str()), "2");
}

TEST(Limits, TheLongestLineEvaluates) {
    // A chain of additions as long as a line may be: a tree as deep as the chain is long.
    std::string line = "1";
    // A line of n characters built this way holds (n+1)/2 ones: "1+1+1" has 5 characters and sums
    // to 3, the value compared below.
    while (static_cast<int>(line.size()) + 2 <= kMaxInputLength)
        line += "+1";
    Engine e;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(e.Eval(line.c_str()), std::to_string((line.size() + 1) / 2));
    // Not a speed test: a quadratic blow-up would take minutes, not this.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// B uses A, which is added after it, so names inside an expression are looked up when Eval runs: B
// gives 10, B+B gives 20, and C gives Eval(B)+1 = 11, doubled to 22.
TEST(EvalExpression, EvaluatesWithoutDisturbingTheWalk) {
    Engine e;
    e.variables.Add(ValueFromText("'A*2'"), "B");
    e.variables.Add(atom(5.0), "A");
    e.variables.Add(ValueFromText("'Eval(B)+1'"), "C");
    EXPECT_EQ(e.Eval("Eval(B)+Eval(B)"), "20");
    EXPECT_EQ(e.Eval("Eval(C)*2"), "22");
    EXPECT_EQ(e.StackText(), "");

    // An expression may work on what lies below it, like any postfix input.
    e.variables.Add(ValueFromText("'+'"), "P");
    // P holds a lone "+", which adds the 1 and 2 pushed before Eval runs; with pop false the 3
    // stays.
    EXPECT_EQ(e.Eval("1;2;Eval(P)", false), "3");
    EXPECT_EQ(e.StackText(), "3");

    // The attached interpreter evaluates values directly too.
    EXPECT_EQ(e.interpreter.EvalExpression(ValueFromText("'3*4'")).Print(6), "12");
    // EvalExpression returns an UNKNOWN cell for a value that is not an expression and for an
    // expression whose text fails to parse.
    EXPECT_EQ(e.interpreter.EvalExpression(atom(2.0)).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(e.interpreter.EvalExpression(ValueFromText("'1+2)'")).GetKind(), atom::UNKNOWN);
}

// Bad's text does not reduce to one result, so Eval reports invalid arguments, and the expected
// text shows the 7 with Eval's argument left as it was.
TEST(EvalExpression, AFailureLeavesTheStackAsItWas) {
    Engine e;
    e.variables.Add(ValueFromText("'5 1/0'"), "Bad");
    e.stack.Push(atom(7.0));
    ASSERT_TRUE(e.interpreter.Parse("Eval(Bad)"));
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.stack.GetErrorText(), "(Eval): Invalid argument(s)!");
    EXPECT_EQ(e.StackText(), "7 5 1/0");
}

// Loop evaluates itself until the nesting limit stops it; the walk fails with the function-failed
// code, the argument stays on the stack, and EvalDepthExceeded stays set until the next evaluation
// clears it.
TEST(EvalExpression, SelfReferenceStopsAtTheNestingLimit) {
    Engine e;
    e.variables.Add(ValueFromText("'Eval(Loop)'"), "Loop");
    ASSERT_TRUE(e.interpreter.Parse("Eval(Loop)"));
    EXPECT_FALSE(e.interpreter.Calculate(false));
    EXPECT_EQ(e.interpreter.GetErrorCode(), kErrorFunctionFailed);
    EXPECT_EQ(e.stack.GetErrorText(), "(Eval): Operation not allowed!");
    EXPECT_EQ(e.StackText(), "Eval(Loop)");
    EXPECT_TRUE(e.interpreter.EvalDepthExceeded());

    // A later evaluation is not affected by the refusal.
    e.stack.Clear();
    e.variables.Add(ValueFromText("'2+2'"), "Four");
    EXPECT_EQ(e.Eval("Eval(Four)"), "4");
    EXPECT_FALSE(e.interpreter.EvalDepthExceeded());
}

// A bare AStack has no interpreter attached, so Eval refuses and leaves its single argument in
// place.
TEST(EvalExpression, NeedsAnInterpreterOnTheStack) {
    AStack stack;
    stack.Push(ValueFromText("'1+1'"));
    EXPECT_FALSE(stack.Execute("Eval", false));
    EXPECT_EQ(stack.GetErrorText(), "(Eval): Interpreter not assigned!");
    EXPECT_EQ(stack.GetCount(), 1);
}

// The sink gets the lexer's steps for each token, then the parse passes, then each push and
// operator of the walk, and finally the result.
TEST(Trace, WritesEachStepWhenASinkIsSet) {
    Engine e;
    std::vector<std::string> lines;
    e.interpreter.SetTrace([&](const CalcString& line) { lines.push_back(line.str()); });
    ASSERT_TRUE(e.interpreter.Parse("1+2.5"));
    ASSERT_TRUE(e.interpreter.Calculate(true));
    const std::vector<std::string> expected = {
        "Start processing[1+2.5]...",
        "Starting Integer...",
        "Starting Operator +",
        "Starting Integer...",
        "Changing Integer to Double...",
        "Expression tree is OK!",
        "Before parsing...",
        "Removing blanks...",
        "Parsing functions...",
        "Parsing missed operators...",
        "Parsing operators...",
        "Parsing complex...",
        "Pushing Integer as Double [1]...",
        "Pushing Double Try=[2.5]; Get=[2.5]...",
        "Processing operator [+]",
        "Calculation OK!",
        "Result is [3.5]...",
    };
    EXPECT_EQ(lines, expected);

    lines.clear();
    // The semicolon is skipped as a separator and blanks separate values, so the last value
    // pushed, 1E2, is the result; only the last eight lines are compared.
    ASSERT_TRUE(e.interpreter.Parse("Pi;#b11 X 1_m 1E2"));
    EXPECT_TRUE(e.interpreter.Calculate(true));
    ASSERT_GE(lines.size(), 8u);
    const std::vector<std::string> walk(lines.end() - 8, lines.end());
    const std::vector<std::string> expectedWalk = {
        "Pushing Constant of DOUBLE [3.141593]...",
        "Skipping Separator...",
        "Pushing Binary, Integer as Double [#b11]...",
        "Pushing Variable of DOUBLE [0.]...",
        "Pushing Measure [1_m]...",
        "Pushing Exponent [100]...",
        "Calculation OK!",
        "Result is [100]...",
    };
    EXPECT_EQ(walk, expectedWalk);

    lines.clear();
    // A parse error is sent to the sink as its last line, in the error message form with code,
    // position and context.
    EXPECT_FALSE(e.interpreter.Parse("2@"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Error code 5 at pos.2 in: ...@\nUnexpected character [@]");

    lines.clear();
    // Setting an empty function removes the sink, after which a parse writes nothing.
    e.interpreter.SetTrace({});
    EXPECT_TRUE(e.interpreter.Parse("1"));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
