/*
 * Tests the stack's function dispatcher. Function takes a table code and Execute takes a name.
 * Each pops its arguments with the deepest one first, computes, and pushes one result. On failure
 * the non-null arguments go back in place, and GetErrorCode and GetErrorText report the cause as
 * "(name): message". A last test checks that results outside the precision range get the exponent
 * format with their value unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "engine_fixture.h"
#include "numeric/cvector.h"
#include "values/value_text.h"

namespace {

// Pushing 5 then 3 and applying "-" gives 5-3 = 2, not -2. 7/2 with two INTs gives the INT 3.
TEST(Dispatcher, PopsArgumentsInCallOrderAndPushesTheResult) {
    Engine e;
    e.stack.Push(atom(5.0));
    e.stack.Push(atom(3.0));
    ASSERT_TRUE(e.stack.Function(FunctionCodeOf("-")));  // the deeper value is the first argument
    EXPECT_EQ(e.StackText(), "2");
    EXPECT_EQ(e.stack.GetErrorCode(), 0);

    e.stack.Push(atom(int32_t{7}));
    e.stack.Push(atom(int32_t{2}));
    ASSERT_TRUE(e.stack.Execute("/", true));
    EXPECT_EQ(e.stack.Peek(0).GetKind(), atom::INT);
    EXPECT_EQ(e.StackText(), "2 3");
    // With false the name matches in any case, as "nEg" does. With true the case must be exact, as
    // the unknown-name test shows.
    ASSERT_TRUE(e.stack.Execute("nEg", false));
    EXPECT_EQ(e.StackText(), "2 -3");
}

// One failing call: the stack before it, the function code, and the expected stack text, error
// code and error text afterwards.
struct FailureCase {
    const char* name;
    std::vector<atom> start;
    int code;
    const char* after;  // the stack afterwards, deepest first
    int error;
    const char* text;
};

TEST(Dispatcher, FailuresLeaveTheArgumentsInPlace) {
    // The vector is parsed from text, with an empty CVector if the text gives no vector.
    const CVector vector =
        ValueFromText("[1 2]").GetVector() ? *ValueFromText("[1 2]").GetVector() : CVector();
    // Code 47 has no table row and is reported under "STACK" with code 6, the same code as Sum on
    // an empty stack. Each other case names the function it called.
    const FailureCase cases[] = {
        {"too few",
         {atom(1.0)},
         FunctionCodeOf("+"),
         "1",
         2,
         "(+): Not enough arguments on stack!"},
        {"whole stack, empty", {}, FunctionCodeOf("Sum"), "", 6, "(Sum): Empty stack!"},
        {"code not in the table", {atom(1.0)}, 47, "1", 6, "(STACK): Empty stack!"},
        {"no computation",
         {atom(1.0), atom("x"), atom("y")},
         FunctionCodeOf("Deriv"),
         "1 x y",
         1,
         "(Deriv): Unknown stack function!"},
        {"division by zero",
         {atom(1.0), atom(0.0)},
         FunctionCodeOf("/"),
         "1 0.",
         4,
         "(/): Division by zero!"},
        {"integer division by zero",
         {atom(int32_t{5}), atom(int32_t{0})},
         FunctionCodeOf("/"),
         "5 0",
         4,
         "(/): Division by zero!"},
        {"scalar by vector",
         {atom(2.0), atom(vector)},
         FunctionCodeOf("/"),
         "2 [1 2]",
         9,
         "(/): Operation not allowed!"},
        {"kinds without a rule",
         {atom(true), atom(1.0)},
         FunctionCodeOf("+"),
         "True 1",
         5,
         "(+): NULL result!"},
        {"R2C of a string",
         {atom("\"a\""), atom(1.0)},
         FunctionCodeOf("R2C"),
         "\"a\" 1",
         11,
         "(R2C): Invalid argument(s)!"},
    };
    // This keeps code 47 without a row, so its case always tests the unknown-code path.
    ASSERT_EQ(FunctionRowForCode(47), nullptr);  // the code without a row
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps error codes and stack contents from carrying over.
        Engine e;
        e.PushAll(c.start);
        EXPECT_FALSE(e.stack.Function(c.code));
        EXPECT_EQ(e.stack.GetErrorCode(), c.error);
        EXPECT_EQ(e.stack.GetErrorText(), c.text);
        EXPECT_EQ(e.StackText(), c.after);
    }
}

// The null middle cell is dropped rather than restored. 1 and 2 go back in their order, so the
// count falls from 3 to 2.
TEST(Dispatcher, ANullArgumentIsDroppedAndTheOthersGoBack) {
    AStack stack;
    stack.Push(atom(1.0));
    stack.Push(atom());  // an empty cell
    stack.Push(atom(2.0));
    EXPECT_FALSE(stack.Function(FunctionCodeOf("+")));
    EXPECT_EQ(stack.GetErrorText(), "(+): NULL stack argument!");
    ASSERT_EQ(stack.GetCount(), 2);
    EXPECT_EQ(stack.Peek(0).ToDouble(), 2.0);
    EXPECT_EQ(stack.Peek(1).ToDouble(), 1.0);
}

// A failed Execute changes nothing on the stack: both values are still there after two failing
// calls.
TEST(Dispatcher, ExecuteOfAnUnknownNameFails) {
    AStack stack;
    stack.Push(atom(1.0));
    stack.Push(atom(2.0));
    EXPECT_FALSE(stack.Execute("=", true));
    EXPECT_EQ(stack.GetErrorCode(), kStackUnknownFunction);
    EXPECT_EQ(stack.GetErrorText(), "(=): Unknown stack function!");
    EXPECT_FALSE(stack.Execute("neg", true));  // exact case: only "Neg" and "NEG"
    EXPECT_EQ(stack.GetCount(), 2);
}

struct ExponentCase {
    const char* name;
    atom value;
    int precision;
    uint8_t format;
};

// The rows put the upper bound at 10 to the precision, included: 1000000 stays decimal at
// precision 6, while at precision 3, 999 stays decimal and 1234 does not. A complex number takes
// the exponent form if either part is outside the range, and an INT never does.
TEST(Dispatcher, ResultsOutsideThePrecisionRangeTakeTheExponentForm) {
    // Each value is pushed with 0 and added, so that the result goes through the frame.
    const ExponentCase cases[] = {
        {"1234567", atom(1234567.0), 6, atom::FORMAT_EXP},
        {"-1234567", atom(-1234567.0), 6, atom::FORMAT_EXP},
        {"1000000 is the upper bound", atom(1000000.0), 6, atom::FORMAT_DEC},
        {"0.00001", atom(0.00001), 6, atom::FORMAT_DEC},
        {"0.000001 lies below the computed bound", atom(0.000001), 6, atom::FORMAT_EXP},
        {"zero", atom(0.0), 6, atom::FORMAT_DEC},
        {"precision 3", atom(1234.0), 3, atom::FORMAT_EXP},
        {"precision 3, inside", atom(999.0), 3, atom::FORMAT_DEC},
        {"complex, large real part", atom(Complex(1e7, 1.0)), 6, atom::FORMAT_EXP},
        {"complex, tiny imaginary part", atom(Complex(1.0, 1e-9)), 6, atom::FORMAT_EXP},
        {"complex, both inside", atom(Complex(0.5, -2.0)), 6, atom::FORMAT_DEC},
        {"measure", atom(measure(2.5e8, "m")), 6, atom::FORMAT_EXP},
        {"measure, inside", atom(measure(-12.5, "m")), 6, atom::FORMAT_DEC},
        {"integer", atom(int32_t{123456789}), 6, atom::FORMAT_DEC},
    };
    for (const ExponentCase& c : cases) {
        SCOPED_TRACE(c.name);
        AStack stack;
        stack.SetPrecision(c.precision);
        stack.Push(c.value);
        const bool isMeasure = c.value.GetKind() == atom::MEASURE;
        // The zero added must suit the value's kind: a MEASURE needs a zero measure in metres,
        // since a measure plus a plain number has no rule.
        stack.Push(isMeasure ? atom(measure(0.0, "m")) : atom(int32_t{0}));
        ASSERT_TRUE(stack.Function(FunctionCodeOf("+"))) << stack.GetErrorText();
        const atom result = stack.Pop();
        EXPECT_EQ(result.GetFormat(), c.format);
        // Only the format changes: the value is the same.
        if (isMeasure) {
            EXPECT_EQ(result.GetMeasure()->Value(), c.value.GetMeasure()->Value());
        } else {
            // ToComplex compares both parts, so the same check covers the INT, DOUBLE and COMPLEX
            // cases.
            EXPECT_EQ(result.ToComplex(), c.value.ToComplex());
        }
    }
}

}  // namespace
