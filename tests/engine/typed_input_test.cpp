// Lines as people type them. Each row names the fault it catches, runs its earlier lines
// and then its line on one fresh engine, as the terminal calculator runs them one after
// another on one stack, and compares what the last line gives:
//   algebraic rows (Parse, Calculate(false)): the result at precision 6, or "error: " and
//   the interpreter's message with its two lines joined by " | ";
//   RPN rows (ProcessRpnLine): the stack deepest first, or "error: " and the stack's text.
// A row may also give the whole stack after its line (deepest first), for the rows where
// what stays on the stack is the point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interpreter_errors.h"
#include "engine/stack_words.h"
#include "engine_fixture.h"

namespace {

// Chooses which entry point Run passes a line to.
enum class Mode { kAlgebraic, kRpn };
constexpr Mode kAlg = Mode::kAlgebraic;
constexpr Mode kRpn = Mode::kRpn;

// One typed line. The lines in before run first on the same engine and must not fail; expected is
// compared with Run's text for the last line.
struct LineCase {
    const char* fault;
    Mode mode;
    std::vector<std::string> before;
    std::string line;
    std::string expected;
    // When left null, the stack after the line is not checked.
    const char* stack = nullptr;  // the stack after the line, when given
};

// Runs one line and gives back its result as text, or "error: " followed by the message.
std::string Run(Engine& e, Mode mode, const std::string& line) {
    const CalcString text(line);
    if (mode == kRpn) {
        // RPN lines run with exact case off. A failure whose stack text is empty gives just
        // "error: ", as the "1 1E999" row expects.
        if (!ProcessRpnLine(e.stack, text, false)) return "error: " + e.stack.GetErrorText().str();
        return e.StackText();
    }
    // Calculate runs only when Parse succeeded; a failure in either one takes the error path
    // below.
    if (e.interpreter.Parse(text) && e.interpreter.Calculate(false)) {
        return e.interpreter.GetResult().Print(6).str();
    }
    // The interpreter's message holds a position line and a meaning line separated by a newline.
    std::string message = e.interpreter.GetErrorMessage().str();
    const auto lineEnd = message.find('\n');
    // Only the first newline is replaced with " | "; any later ones stay as they are.
    if (lineEnd != std::string::npos) message.replace(lineEnd, 1, " | ");
    return "error: " + message;
}

void ExpectLines(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + ": " + c.line);
        // A fresh engine for each row, so stack contents never carry over between rows.
        Engine e;
        for (const std::string& earlier : c.before)
            ASSERT_NE(Run(e, c.mode, earlier).rfind("error", 0), 0u) << earlier;
        EXPECT_EQ(Run(e, c.mode, c.line), c.expected);
        if (c.stack) {
            // The stack is printed deepest first, the same form the RPN rows use for their
            // results.
            EXPECT_EQ(e.StackText(), c.stack);
        }
    }
}

TEST(TypedInput, SignsAfterOperatorsBracketsAndSeparators) {
    // clang-format off
    ExpectLines({
        {"a minus after an operator ran as a subtraction on the stack", kAlg, {}, "2*-3", "-6"},
        {"a sign in an exponent was a subtraction", kAlg, {}, "2^-1", "0.5"},
        {"a sign after an opening bracket", kAlg, {}, "(-2)", "-2"},
        {"a sign after a separator", kAlg, {}, "Max(1;-2)", "1"},
        {"a signed imaginary part", kAlg, {}, "(1;-2)", "(1,-2i)"},
        {"a minus after a minus", kAlg, {}, "1--2", "3"},
        {"two signs", kAlg, {}, "--2", "2"},
        {"a plus sign at the start took earlier results", kAlg, {"7", "8"}, "+5", "5"},
        {"a plus sign after an operator", kAlg, {}, "2*+3", "6"},
        {"unary minus binds tighter than ^, as documented", kAlg, {}, "-2^2", "4"},
        {"a minus between operands is still a subtraction", kAlg, {}, "5-2", "3"},
    });
    // clang-format on
}

// The rows set out the binding order: NOT tighter than "+"; MOD with "*" and "/", left to right;
// comparisons below "+", "-" and "*" but above AND; AND above XOR above OR. So "6 XOR 3 AND 1" is
// 6 XOR 1 = 7, and "1 OR 6 XOR 3" is 1 OR 5 = 5. "%T" before a digit is one operator, but before a
// letter, as in "%Tax", it splits into "%" and a symbol, which fails. Operands followed by their
// operator, as in "1 2 <", work too.
TEST(TypedInput, EveryOperatorWorksBetweenItsOperands) {
    // clang-format off
    ExpectLines({
        {"< between operands found no operands", kAlg, {}, "1<2", "True"},
        {"== was two tokens and an unknown function", kAlg, {}, "1==1", "True"},
        {"<> was two tokens", kAlg, {}, "1<>1", "False"},
        {"<= was two tokens", kAlg, {}, "2<=2", "True"},
        {">= was two tokens", kAlg, {}, "3>=4", "False"},
        {"comparisons bind below + and -", kAlg, {}, "1+2==3", "True"},
        {"comparisons bind below * too", kAlg, {}, "2*3>5", "True"},
        {"AND between operands found no operands", kAlg, {}, "5 AND 3", "1"},
        {"OR between operands", kAlg, {}, "5 OR 2", "7"},
        {"XOR between operands", kAlg, {}, "5 XOR 1", "4"},
        {"AND binds tighter than XOR", kAlg, {}, "6 XOR 3 AND 1", "7"},
        {"XOR binds tighter than OR", kAlg, {}, "1 OR 6 XOR 3", "5"},
        {"comparisons bind tighter than AND", kAlg, {}, "1<2 AND 3<4", "True"},
        {"NOT binds like a sign, tighter than AND", kAlg, {}, "NOT 0 AND 0", "0"},
        {"NOT binds tighter than +", kAlg, {}, "NOT 1+1", "1"},
        {"NOT written as a function", kAlg, {}, "NOT(0)", "1"},
        {"MOD between operands found no operands", kAlg, {}, "7 MOD 2", "1"},
        {"DIV between operands", kAlg, {}, "7 DIV 2", "3"},
        {"MOD sits with * and /, left to right", kAlg, {}, "7 MOD 2*3", "3"},
        {"MOD binds tighter than +", kAlg, {}, "2+3 MOD 2", "3"},
        {"MOD before a bracket is the operator, not a call", kAlg, {}, "7 MOD (1+1)", "1"},
        {"MOD written as a function", kAlg, {}, "Mod(7;2)", "1"},
        {"a percentage between operands found no operands", kAlg, {}, "200%15", "30"},
        {"%T was % and a symbol", kAlg, {}, "200%T50", "25"},
        {"%CH was % and a symbol", kAlg, {}, "100%CH110", "10"},
        {"%T before a name is % and the name",
         kAlg, {}, "200%Tax", "error: Error code 8 at pos.4 in: ...%Tax | (%): NULL result!"},
        {"stack style: comparison after its operands", kAlg, {}, "1 2 <", "True"},
        {"stack style: sum after its operands", kAlg, {}, "3 4 +", "7"},
        {"stack style: percentage after its operands", kAlg, {}, "1 2 %", "0.02"},
        {"a lone operator works on earlier results", kAlg, {"3", "4"}, "+", "7"},
        {"an operator with no function stays an error",
         kAlg, {}, "2=3", "error: Error code 8 at pos.2 in: ...=3 | (=): Unknown stack function!"},
    });
    // clang-format on
}

// An unknown name followed by a bracket is error 12 at the name's position, while a lone unknown
// name stays a symbol. A constant before a bracket multiplies: Pi(2) gives 6.283185. log and gcd
// are accepted: log(100) is 2 and gcd(12;18) is 6, 8 in all.
TEST(TypedInput, ACallOfAnUnknownNameIsAnError) {
    // clang-format off
    ExpectLines({
        {"lg(100) gave 100",
         kAlg, {}, "lg(100)", "error: Error code 12 at pos.1 in: ...lg(100) | Unknown function [lg]"},
        {"hcf(12;18) gave a complex number",
         kAlg, {}, "hcf(12;18)", "error: Error code 12 at pos.1 in: ...hcf(12;18) | Unknown function [hcf]"},
        {"the names people use are aliases", kAlg, {}, "log(100)+gcd(12;18)", "8"},
        {"the error stands where the name does",
         kAlg, {}, "2*foo (3)", "error: Error code 12 at pos.3 in: ...foo (3) | Unknown function [foo]"},
        {"a lone unknown name is still a symbol", kAlg, {}, "x+1", "x+1"},
        {"a constant before a bracket multiplies", kAlg, {}, "Pi(2)", "6.283185"},
        {"a function name in any case is still a call", kAlg, {}, "sqrt(16)", "4"},
    });
    // clang-format on
}

// The factorial takes only its nearest operand: 3+5! is 3+120 = 123, 2^3! is 2^6 = 64 and 3!! is
// 6! = 720. A result goes on the stack above the earlier ones ("100 3"). An operator short of
// operands is error 13 and leaves its operands on the stack: "5 +" leaves "100 5". A line made
// only of operators or function names works on the stack as it stands: "+ +" on 1 2 3 gives 6.
TEST(TypedInput, AnOperatorTakesItsOwnOperands) {
    // clang-format off
    ExpectLines({
        {"the factorial took the whole sum", kAlg, {}, "3+5!", "123"},
        {"the factorial binds tighter than the sign", kAlg, {}, "-3!", "-6"},
        {"the factorial binds tighter than ^", kAlg, {}, "2^3!", "64"},
        {"factorial after factorial", kAlg, {}, "3!!", "720"},
        {"a minus after a factorial subtracts", kAlg, {}, "5!-3", "117"},
        {"Sum took an earlier result", kAlg, {"100"}, "Sum(1;2)", "3", "100 3"},
        {"Max took an earlier result", kAlg, {"100"}, "Max(1;2;3)", "3", "100 3"},
        {"a percentage without right operand took an earlier result",
         kAlg, {"10"}, "200*50%", "100", "10 100"},
        {"a postfix percentage alone", kAlg, {}, "50%", "0.5"},
        {"a whole-stack function takes the values of its own line",
         kAlg, {"100"}, "1 2 3 Sum", "6", "100 6"},
        {"a binary operator short of operands took an earlier result",
         kAlg, {"100"}, "5 +", "error: Error code 13 at pos.3 in: ...+ | Missing operand for [+]", "100 5"},
        {"an operator at the end of a line",
         kAlg, {"100"}, "2+", "error: Error code 13 at pos.2 in: ...+ | Missing operand for [+]"},
        {"a percentage without left operand",
         kAlg, {"100"}, "%15", "error: Error code 13 at pos.1 in: ...%15 | Missing operand for [%]"},
        {"a function with too few values in its brackets",
         kAlg, {"100"}, "RootN(8)", "error: Error code 13 at pos.1 in: ...RootN(8) | Missing operand for [RootN]"},
        {"a whole-stack function with empty brackets",
         kAlg, {"100"}, "Sum()", "error: Error code 13 at pos.1 in: ...Sum() | Missing operand for [Sum]"},
        {"a function name without brackets, before its value",
         kAlg, {"100"}, "Sin 0", "error: Error code 13 at pos.1 in: ...Sin 0 | Missing operand for [Sin]"},
        {"an operator in brackets took a value from outside them",
         kAlg, {}, "1 (2 +)", "error: Error code 13 at pos.6 in: ...+) | Missing operand for [+]"},
        {"an operator in a vector emptied the line before it",
         kAlg, {}, "1 2 [+]", "error: Error code 13 at pos.6 in: ...+] | Missing operand for [+]"},
        {"a line of operators alone is a stack command", kAlg, {"1", "2"}, "+", "3"},
        {"a lone whole-stack function takes the whole stack", kAlg, {"1", "2", "3"}, "Sum", "6"},
        {"a line of operators and function names", kAlg, {"1", "2", "3"}, "+ +", "6"},
    });
    // clang-format on
}

// Blanks or ";" separate vector elements, and a blank before a sign starts a new element: "[1 -2]"
// has two elements, while "[1 - 2]" subtracts to [-1]. Elements must be numbers or vectors of one
// size. A malformed number is error 1 at its first character, and a number beyond the doubles is
// error 16. Each error names a real position, from 1 up.
TEST(TypedInput, BracketsMakeWhatTheySay) {
    // clang-format off
    ExpectLines({
        {"[1 2 3] was three numbers", kAlg, {}, "[1 2 3]", "[1 2 3]"},
        {"vector elements separated by ;", kAlg, {}, "[1;2;3]", "[1 2 3]"},
        {"a blank before a sign starts an element", kAlg, {}, "[1 -2]", "[1 -2]"},
        {"a minus between blanks subtracts", kAlg, {}, "[1 - 2]", "[-1]"},
        {"elements are expressions", kAlg, {}, "[1+1 2*3]", "[2 6]"},
        {"complex elements", kAlg, {}, "[(1;2) 3]", "[(1,2i) 3]"},
        {"rows of equal size make a matrix", kAlg, {}, "[[1 2][3 4]]", "[[1 2][3 4]]"},
        {"a vector times a number", kAlg, {}, "[1 2 3]*2", "[2 4 6]"},
        {"two vectors multiplied gave 30 silently",
         kAlg, {}, "[1 2 3]*[4 5 6]", "error: Error code 8 at pos.8 in: ...*[4 5 6] | (*): NULL result!"},
        {"a vector is one argument", kAlg, {}, "Dot([1 2 3];[4 5 6])", "32"},
        {"a vector of a symbol",
         kAlg, {}, "[1 x]", "error: Error code 14 at pos.1 in: ...[1 x] | Vector elements must be numbers, or vectors of one size"},
        {"an exponent without digits read as 0",
         kAlg, {}, "2e", "error: Error code 1 at pos.1 in: ...2e | Malformed number [2e]"},
        {"an upper-case E without digits",
         kAlg, {}, "3+1E", "error: Error code 1 at pos.3 in: ...1E | Malformed number [1E]"},
        {"an exponent sign without digits",
         kAlg, {}, "1e-", "error: Error code 1 at pos.1 in: ...1e- | Malformed number [1e-]"},
        {"a point without digits",
         kAlg, {}, ".", "error: Error code 1 at pos.1 in: .... | Malformed number [.]"},
        {"an exponent with digits", kAlg, {}, "1e-5*2", "0.00002"},
        {"an E before a name ends the number", kAlg, {}, "2exp(0)", "2"},
        {"an inserted sign reported position 0",
         kAlg, {}, "(1;2)x", "error: Error code 8 at pos.6 in: ...x | (*): NULL result!"},
        {"a pair at the top level reported position 0",
         kAlg, {}, "(3;x)", "error: Error code 7 at pos.1 in: ...(3;x) | (R2C): Invalid argument(s)!"},
        {"a line without a value of its own reported code 0 at position 0",
         kAlg, {"5"}, ",", "error: Error code 15 at pos.1 in: ..., | The line gives no value"},
        {"a number beyond the doubles became infinite",
         kAlg, {}, "1E999", "error: Error code 16 at pos.1 in: ...1E999 | Number out of range [1E999]"},
    });
    // clang-format on
}

// A NaN or infinite result is refused with "Invalid result!" and the operands stay on the stack:
// "0^-1" leaves "0. -1", and the overflowing product leaves both 1E300. "inf" is read as a symbol,
// not as a number. In RPN, "1 1E999" pushes 1, then refuses the second word with an empty stack
// text.
TEST(TypedInput, NoResultIsNaNOrInfinite) {
    // clang-format off
    ExpectLines({
        {"0^-1 was infinite",
         kAlg, {}, "0^-1", "error: Error code 8 at pos.2 in: ...^-1 | (^): Invalid result!", "0. -1"},
        {"Ln(0) was -infinity",
         kAlg, {}, "Ln(0)", "error: Error code 7 at pos.1 in: ...Ln(0) | (Ln): Invalid result!", "0."},
        {"171! printed a clipped 1E308",
         kAlg, {}, "171!", "error: Error code 8 at pos.4 in: ...! | (!): Invalid result!", "171"},
        {"(-1)! was the pole value",
         kAlg, {}, "(-1)!", "error: Error code 8 at pos.5 in: ...! | (!): Invalid result!", "-1"},
        {"an overflowing product was infinite",
         kAlg, {}, "10^300*10^300", "error: Error code 8 at pos.7 in: ...*10^300 | (*): Invalid result!", "1E300 1E300"},
        {"a real root of a negative number was NaN",
         kAlg, {}, "(-8)^(1/3)", "error: Error code 8 at pos.5 in: ...^(1/3) | (^): Invalid result!", "-8 0.333333"},
        {"RPN refuses them too", kRpn, {}, "0 Ln", "error: (Ln): Invalid result!", "0."},
        {"the name inf read as an infinite number", kAlg, {}, "inf*2", "inf*2"},
        {"an RPN word beyond the doubles was pushed as infinity", kRpn, {}, "1 1E999", "error: ", "1"},
    });
    // clang-format on
}

TEST(TypedInput, ErrorsSayWhatIsWrong) {
    // After "@" the echoed context keeps only the first 31 of these 100 digits and ends in "...".
    const std::string longTail(100, '1');
    // clang-format off
    ExpectLines({
        {"a bracket error had no meaning",
         kAlg, {}, "1+2)+1", "error: Error code 2 at pos.4 in: ...)+1 | Unbalanced closing bracket"},
        {"the whole rest of a long line was echoed",
         kAlg, {}, "2@" + longTail, "error: Error code 5 at pos.2 in: ...@" + longTail.substr(0, 31) + "... | Unexpected character [@]"},
        {"deep brackets had no meaning",
         kAlg, {}, std::string(300, '('), "error: Error code 10 at pos.257 in: ...((((((((((((((((((((((((((((((((... | Brackets nested too deeply"},
        {"a failed function says why",
         kAlg, {}, "1/0", "error: Error code 8 at pos.2 in: .../0 | (/): Division by zero!"},
    });
    // clang-format on
    Engine e;
    // Parse alone refuses a line one character longer than kMaxInputLength.
    EXPECT_FALSE(e.interpreter.Parse(CalcString(std::string(kMaxInputLength + 1, '1'))));
    // GetErrorMessage is read directly here, so its two lines are still joined by "\n" rather than
    // " | ".
    EXPECT_EQ(e.interpreter.GetErrorMessage(),
              "Error code 11 at pos.65537 in: ...1\nLine too long");
    // Every interpreter code from 1 to kHighestInterpreterError has a meaning other than the
    // "Unknown error" fallback.
    for (int32_t code = 1; code <= kHighestInterpreterError; ++code) {
        SCOPED_TRACE(code);
        EXPECT_NE(InterpreterErrorMeaning(code, "x"), "Unknown error");
    }
}

// swap, drop, dup, clear and 2top run as stack commands whatever their case. 2top pops a
// whole-number level counted from 1 at the top and lifts that cell: "1 2 3 3 2top" pops 3 and
// lifts 1, giving "2 3 1". A level that does not exist, or one that is not a whole number, fails
// and leaves the level value on the stack.
TEST(TypedInput, RpnLines) {
    // clang-format off
    ExpectLines({
        {"swap was pushed as a symbol", kRpn, {}, "1 2 3 swap", "1 3 2"},
        {"drop was pushed as a symbol", kRpn, {}, "1 2 drop", "1"},
        {"dup was pushed as a symbol", kRpn, {}, "5 dup *", "25"},
        {"clear was pushed as a symbol", kRpn, {}, "1 2 CLEAR 3", "3"},
        {"2top was pushed as a value", kRpn, {}, "1 2 3 3 2top", "2 3 1"},
        {"2top of a level that does not exist",
         kRpn, {}, "1 2 5 2top", "error: (2TOP): Index out of bounds!", "1 2 5"},
        {"2top of no whole number",
         kRpn, {}, "1 2 1.5 2top", "error: (2TOP): Invalid argument(s)!", "1 2 1.5"},
        {"dup on an empty stack", kRpn, {}, "dup", "error: (DUP): Empty stack!", ""},
        {"a vector in RPN", kRpn, {}, "[1 2 3] 2 *", "[2 4 6]"},
        {"stack style in RPN", kRpn, {}, "1 2 <", "True"},
        {"earlier lines stay on the stack", kRpn, {"3", "4"}, "+", "7"},
    });
    // clang-format on
}

}  // namespace
