/*
 * Checks how an RPN line is cut into words and run on an engine's stack. SplitRpnWords breaks a
 * line at blanks that stand outside brackets and quotes. ProcessLine then pushes each word as a
 * value or runs it as a function, and stops at the first failure. The exact-case flag decides
 * whether a lowercase name still calls a function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rpn_words.h"
#include "engine_fixture.h"

namespace {

// One input line and the words SplitRpnWords must give for it, in order.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

TEST(RpnWords, SplitAtBlanksOutsideBracketsAndQuotes) {
    // Only the first blank of a run separates, so in "1  2" the second blank starts the next word,
    // " 2". Blanks at either end give no word. A stray "]" or an unclosed quote keeps its text
    // inside one word.
    const SplitCase cases[] = {
        {"1 2 +", {"1", "2", "+"}},
        {"  1 2  ", {"1", "2"}},
        {"1  2", {"1", " 2"}},
        {"[1, 2] \"a b\"", {"[1, 2]", "\"a b\""}},
        {"'x + 1' Eval", {"'x + 1'", "Eval"}},
        {"[[1 2] [3 4]] x", {"[[1 2] [3 4]]", "x"}},
        {"a] b", {"a]", "b"}},
        {"\"open quote", {"\"open quote"}},
        {"", {}},
        {"    ", {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> words;
        // Each word is turned into a std::string so the whole list compares against the expected
        // vector in one check.
        for (const CalcString& w : SplitRpnWords(c.line))
            words.push_back(w.str());
        EXPECT_EQ(words, c.words);
    }
}

TEST(ProcessLine, RunsFunctionsAndPushesValues) {
    Engine e;
    EXPECT_TRUE(e.stack.ProcessLine("1 2 +", false));
    EXPECT_EQ(e.StackText(), "3");
    // The new line works on the 3 left by the line before: 3*4 gives 12, then 2 neg gives -2.
    EXPECT_TRUE(e.stack.ProcessLine("4 * 2 neg", false));
    EXPECT_EQ(e.StackText(), "12 -2");

    e.stack.Clear();
    EXPECT_TRUE(e.stack.ProcessLine("[1, 2] \"a b\" #hff 'x+1' (1;2)", false));
    // Peek counts from the top, so Peek(4) is the first word pushed, the vector.
    ASSERT_EQ(e.stack.GetCount(), 5);
    EXPECT_EQ(e.stack.Peek(4).GetKind(), atom::VECTOR);
    EXPECT_EQ(e.stack.Peek(3).GetKind(), atom::STRING);
    EXPECT_STREQ(e.stack.Peek(3).GetString(), "a b");
    EXPECT_EQ(e.stack.Peek(2).GetKind(), atom::INT);
    EXPECT_EQ(e.stack.Peek(1).GetKind(), atom::EXPRSS);
    EXPECT_EQ(e.stack.Peek(0).GetKind(), atom::COMPLEX);

    // A second blank stays with the next word, which is then no number.
    e.stack.Clear();
    EXPECT_TRUE(e.stack.ProcessLine("1  2", false));
    ASSERT_EQ(e.stack.GetCount(), 2);
    EXPECT_EQ(e.stack.Peek(0).GetKind(), atom::EXPRSS);
    EXPECT_STREQ(e.stack.Peek(0).GetString(), " 2");
}

TEST(ProcessLine, StopsAtTheFirstFailure) {
    Engine e;
    // A line that gives no word at all counts as a failure.
    EXPECT_FALSE(e.stack.ProcessLine("", false));
    EXPECT_FALSE(e.stack.ProcessLine("   ", false));
    // "5" is pushed, then "+" fails with a single argument, so "6" is never pushed.
    EXPECT_FALSE(e.stack.ProcessLine("5 + 6", false));
    EXPECT_EQ(e.stack.GetErrorText(), "(+): Not enough arguments on stack!");
    EXPECT_EQ(e.StackText(), "5");  // the words after the failure do not run
}

TEST(ProcessLine, ExactCaseChangesWhatNamesAFunction) {
    Engine e;
    // With exact case on, "neg" matches no function and is pushed as a symbol. "NEG" then matches
    // and negates that symbol into the expression "-1*neg".
    EXPECT_TRUE(e.stack.ProcessLine("2 neg", true));
    EXPECT_EQ(e.StackText(), "2 neg");
    EXPECT_EQ(e.stack.Peek(0).GetKind(), atom::SYMBOL);
    EXPECT_TRUE(e.stack.ProcessLine("NEG", true));
    EXPECT_EQ(e.StackText(), "2 -1*neg");
}

}  // namespace
