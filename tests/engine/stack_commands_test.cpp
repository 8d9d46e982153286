/*
 * Tests AStack's cell storage, its commands that address cells by depth (Drop, ToTop, Swap), and
 * the error code and text each command leaves behind. It also tests the message table behind
 * StackError. Depth 0 is the top cell. The Cells helper prints deepest first, so an expected
 * string reads in push order. Each command case runs on a fresh stack, so no error state carries
 * from one case into the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine/stack_errors.h"

namespace {

// The stack printed deepest first.
std::string Cells(const AStack& stack) {
    std::string text;
    // Starts at the deepest cell, depth GetCount()-1, and walks up to the top. After pushing 1, 2,
    // 3 this gives "1 2 3".
    for (int depth = stack.GetCount() - 1; depth >= 0; --depth) {
        if (!text.empty()) text += ' ';
        // Every cell is printed at precision 6, which is also the stack's default precision.
        text += stack.At(depth).Print(6).str();
    }
    return text;
}

// Each value is pushed as an int32_t atom, the last one ending on top. An empty list leaves the
// stack as it was.
void PushNumbers(AStack& stack, std::initializer_list<int> numbers) {
    for (int n : numbers)
        stack.Push(atom(static_cast<int32_t>(n)));
}

TEST(StackCells, StartEmptyAndReadAsTheEmptyCell) {
    AStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetCount(), 0);
    EXPECT_EQ(stack.GetCapacity(), 1024);
    EXPECT_EQ(stack.GetPrecision(), 6);
    EXPECT_EQ(stack.GetAngleMode(), AngleMode::Radians);
    EXPECT_EQ(stack.GetErrorCode(), 0);
    // On an empty stack, Peek and Pop give an atom of kind UNKNOWN rather than failing.
    EXPECT_EQ(stack.Peek(0).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(stack.Pop().GetKind(), atom::UNKNOWN);

    PushNumbers(stack, {1, 2, 3});
    EXPECT_EQ(stack.Peek(0).ToInt(), 3);
    EXPECT_EQ(stack.Peek(2).ToInt(), 1);
    // With three cells, depth 3 is one past the deepest and a negative depth is before the top;
    // both read as UNKNOWN.
    EXPECT_EQ(stack.Peek(3).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(stack.Peek(-1).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(stack.Pop().ToInt(), 3);
    EXPECT_EQ(Cells(stack), "1 2");
}

TEST(StackCells, PushCopiesTheCell) {
    AStack stack;
    atom value(2.5);
    stack.Push(value);
    // Reassigning the local after Push must not change the stored cell, which shows that Push
    // copied it.
    value = atom(7.0);
    EXPECT_EQ(stack.Peek(0).ToDouble(), 2.5);
    // A complex with a zero imaginary part arrives as a real.
    stack.Push(atom(Complex(4.0, 0.0)));
    // Complex(4, 0) is stored as a DOUBLE rather than a COMPLEX.
    EXPECT_EQ(stack.Peek(0).GetKind(), atom::DOUBLE);
}

TEST(StackCells, AFullStackGivesUpItsDeepestCell) {
    // With capacity 4, a fifth push drops the deepest cell (1) and the count stays at 4.
    AStack stack(4);
    PushNumbers(stack, {1, 2, 3, 4});
    EXPECT_EQ(stack.GetCount(), 4);
    stack.Push(atom(int32_t{5}));
    EXPECT_EQ(stack.GetCount(), 4);
    EXPECT_EQ(Cells(stack), "2 3 4 5");

    AStack big;
    // The default capacity is 1024, so after 1025 pushes the value 1 is gone and the deepest cell,
    // depth 1023, holds 2.
    for (int i = 1; i <= 1025; ++i)
        big.Push(atom(static_cast<int32_t>(i)));
    EXPECT_EQ(big.GetCount(), 1024);
    EXPECT_EQ(big.Peek(0).ToInt(), 1025);
    EXPECT_EQ(big.Peek(1023).ToInt(), 2);
}

// One command run on a fresh stack: the starting cells, the command, its expected return, the
// cells after it, and the error code and text it must leave. Code 0 goes with an empty text.
struct CommandCase {
    const char* name;
    std::initializer_list<int> start;
    bool (*run)(AStack&);
    bool ok;
    const char* cells;
    int error;
    const char* text;
};

// An empty stack reports Empty stack (6) before any depth check; a bad depth on a filled stack
// reports Index out of bounds (7). ToTop(k) lifts the cell at depth k to the top: on "1 2 3",
// ToTop(2) lifts 1 and gives "2 3 1". ToTop(0) and Swap(1,1) return false but set no error and
// change nothing. Swap gives the same result whichever order its two depths come in.
TEST(StackCommands, ActOnDepthsCountedFromTheTop) {
    const CommandCase cases[] = {
        {"Drop(0)", {1, 2, 3}, [](AStack& s) { return s.Drop(0); }, true, "1 2", 0, ""},
        {"Drop(2)", {1, 2, 3}, [](AStack& s) { return s.Drop(2); }, true, "2 3", 0, ""},
        {"Drop(3)",
         {1, 2, 3},
         [](AStack& s) { return s.Drop(3); },
         false,
         "1 2 3",
         7,
         "(DROP): Index out of bounds!"},
        {"Drop(-1)",
         {1, 2, 3},
         [](AStack& s) { return s.Drop(-1); },
         false,
         "1 2 3",
         7,
         "(DROP): Index out of bounds!"},
        {"Drop empty",
         {},
         [](AStack& s) { return s.Drop(0); },
         false,
         "",
         6,
         "(DROP): Empty stack!"},
        {"ToTop(1)", {1, 2, 3}, [](AStack& s) { return s.ToTop(1); }, true, "1 3 2", 0, ""},
        {"ToTop(2)", {1, 2, 3}, [](AStack& s) { return s.ToTop(2); }, true, "2 3 1", 0, ""},
        {"ToTop(0)", {1, 2, 3}, [](AStack& s) { return s.ToTop(0); }, false, "1 2 3", 0, ""},
        {"ToTop(3)",
         {1, 2, 3},
         [](AStack& s) { return s.ToTop(3); },
         false,
         "1 2 3",
         7,
         "(2TOP): Index out of bounds!"},
        {"ToTop empty",
         {},
         [](AStack& s) { return s.ToTop(1); },
         false,
         "",
         6,
         "(2TOP): Empty stack!"},
        {"Swap(0,1)", {1, 2, 3}, [](AStack& s) { return s.Swap(0, 1); }, true, "1 3 2", 0, ""},
        {"Swap(0,2)", {1, 2, 3}, [](AStack& s) { return s.Swap(0, 2); }, true, "3 2 1", 0, ""},
        {"Swap(2,0)", {1, 2, 3}, [](AStack& s) { return s.Swap(2, 0); }, true, "3 2 1", 0, ""},
        {"Swap(1,1)", {1, 2, 3}, [](AStack& s) { return s.Swap(1, 1); }, false, "1 2 3", 0, ""},
        {"Swap(0,3)",
         {1, 2, 3},
         [](AStack& s) { return s.Swap(0, 3); },
         false,
         "1 2 3",
         7,
         "(SWAP): Index out of bounds!"},
        {"Swap empty",
         {},
         [](AStack& s) { return s.Swap(0, 1); },
         false,
         "",
         6,
         "(SWAP): Empty stack!"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        AStack stack;
        PushNumbers(stack, c.start);
        // The return value, the cells and the error state are each checked, so a command that
        // reports success while leaving the cells unchanged is caught.
        EXPECT_EQ(c.run(stack), c.ok);
        EXPECT_EQ(Cells(stack), c.cells);
        EXPECT_EQ(stack.GetErrorCode(), c.error);
        EXPECT_EQ(stack.GetErrorText(), c.text);
    }
}

TEST(StackCommands, SuccessClearsAnEarlierErrorAndClearEmptiesAll) {
    AStack stack;
    PushNumbers(stack, {1, 2});
    // Depth 5 on two cells fails and sets the index error. The Swap that follows succeeds and must
    // reset both the code and the text.
    EXPECT_FALSE(stack.Drop(5));
    EXPECT_EQ(stack.GetErrorCode(), kStackIndexOutOfBounds);
    EXPECT_TRUE(stack.Swap(0, 1));
    EXPECT_EQ(stack.GetErrorCode(), 0);
    EXPECT_EQ(stack.GetErrorText(), "");

    EXPECT_FALSE(stack.Drop(5));
    // Clear empties the cells and also resets the error left by the failed Drop just before it.
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetErrorCode(), 0);
    EXPECT_EQ(stack.GetErrorText(), "");
}

// Each code of the enumeration against its message, so that a message out of place in the
// table shows under the code it moved to.
TEST(StackErrors, EveryCodeHasItsMessage) {
    // A std::map keyed by code, so the streamed code names any message that does not match.
    const std::map<StackError, std::string> messages = {
        {kStackOk, "OK!"},
        {kStackUnknownFunction, "Unknown stack function!"},
        {kStackNotEnoughArguments, "Not enough arguments on stack!"},
        {kStackNullArgument, "NULL stack argument!"},
        {kStackDivisionByZero, "Division by zero!"},
        {kStackNullResult, "NULL result!"},
        {kStackEmpty, "Empty stack!"},
        {kStackIndexOutOfBounds, "Index out of bounds!"},
        {kStackInconsistentArguments, "Inconsistent arguments!"},
        {kStackOperationNotAllowed, "Operation not allowed!"},
        {kStackInvalidResult, "Invalid result!"},
        {kStackInvalidArguments, "Invalid argument(s)!"},
        {kStackYacasNotInitialized, "YACAS not initialized!"},
        {kStackInterpreterNotAssigned, "Interpreter not assigned!"},
        {kStackUnknownError, "Unknown error!"},
    };
    for (const auto& [code, message] : messages)
        EXPECT_EQ(StackErrorMessage(code), message) << code;
    // The table ends with the last code; beyond it every number reads as the last message.
    EXPECT_EQ(kStackErrorCount, kStackUnknownError + 1);
    // Both the count just past the last code and -1 fall back to the last message.
    EXPECT_STREQ(StackErrorMessage(kStackErrorCount), "Unknown error!");
    EXPECT_STREQ(StackErrorMessage(-1), "Unknown error!");
    // StackErrorText puts the function name in round brackets, then a colon, then the code's
    // message.
    EXPECT_EQ(StackErrorText("Sin", kStackNullResult), "(Sin): NULL result!");
}

}  // namespace
