// "name = expression" on an algebraic line, and the rule for variable names.

#include <gtest/gtest.h>

#include <string>

#include "engine/assignment.h"
#include "engine/engine_fixture.h"
#include "engine/variable_name.h"
#include "lists/variable_store.h"

namespace {

// The rows put the name rule at 1 to 16 characters: a letter first, then only letters and digits.
// A name of 16 letters passes and one of 17 fails. An underscore, a space, '#', a comma and a byte
// outside ASCII are refused.
TEST(VariableName, TheLetterAndDigitRule) {
    struct Row {
        const char* name;
        bool valid;
    };
    const Row rows[] = {
        {"a", true},
        {"Rate2", true},
        {"ABCDEFGHIJKLMNOP", true},
        {"", false},
        {"2a", false},
        {"ABCDEFGHIJKLMNOPQ", false},
        {"a_b", false},
        {"a b", false},
        {"#h1", false},
        {"a,b", false},
        {"\xB0"
         "C",
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsVariableNameText(row.name), row.valid) << row.name;
}

// The rows show the store already holds an entry at index 0 before A and B are added, so A and B
// sit at indices 1 and 2. FindTakenName reports variables and constants. CheckNameRule reports
// function names on its own.
TEST(VariableName, ClashesWithVariablesConstantsAndFunctions) {
    Engine e;
    e.variables.Add(atom(1.0), "A");
    e.variables.Add(atom(2.0), "B");
    struct Row {
        const char* name;
        int own;  // the entry being renamed, -1 for a new variable
        NameClash taken;
        NameClash rule;
    };
    const Row rows[] = {
        {"C", -1, NameClash::None, NameClash::None},
        {"A", -1, NameClash::Variable, NameClash::None},
        {"A", 1, NameClash::None, NameClash::None},      // its own name
        {"A", 2, NameClash::Variable, NameClash::None},  // another's name
        {"X", -1, NameClash::Variable, NameClash::None},
        {"x", -1, NameClash::Variable, NameClash::None},  // X compares in capitals
        {"X", 0, NameClash::Variable, NameClash::None},
        {"Pi", -1, NameClash::Constant, NameClash::None},
        {"pi", -1, NameClash::None, NameClash::None},  // constants match exactly
        {"sin", -1, NameClash::None, NameClash::Function},
        {"IsPrime", -1, NameClash::None, NameClash::Function},
        {"MOD", -1, NameClash::None, NameClash::Function},
        {"a1", -1, NameClash::None, NameClash::None},
    };
    // Both checks run for every name. "sin", "IsPrime" and "MOD" pass FindTakenName but are caught
    // by CheckNameRule, so a caller must run both.
    for (const Row& row : rows) {
        EXPECT_EQ(FindTakenName(row.name, e.variables, e.constants, row.own), row.taken)
            << row.name << " " << row.own;
        EXPECT_EQ(CheckNameRule(row.name), row.rule) << row.name;
    }
    // Only the Constant and Function messages quote the name. The Variable and Invalid messages
    // are fixed texts, and None gives an empty string.
    EXPECT_EQ(NameClashMessage(NameClash::Variable, "A"), "Variable already exists!");
    EXPECT_EQ(NameClashMessage(NameClash::Constant, "Pi"), "Constant 'Pi' already exists!");
    EXPECT_EQ(NameClashMessage(NameClash::Function, "sin"), "Function 'sin' already exists!");
    EXPECT_EQ(NameClashMessage(NameClash::Invalid, "2a"), "Invalid variable name!");
    EXPECT_EQ(NameClashMessage(NameClash::None, "a"), "");
}

// SplitAssignment accepts a leading name and one '='. It sets equals to the index just past that
// '=': in "  Rate2=x+1" the '=' is at 7, so equals is 8. The name need not be valid here ("2a"
// splits), and nothing is needed after '=' ("a ="). Both cases are refused later by RunAssignment.
// "==" and "<=" are comparisons and do not split.
TEST(Assignment, RecognisesTheForm) {
    struct Row {
        const char* line;
        bool form;
        const char* name;
        int equals;
    };
    const Row rows[] = {
        {"a = 1", true, "a", 3},   {"  Rate2=x+1", true, "Rate2", 8},
        {"2a = 1", true, "2a", 4}, {"a =", true, "a", 3},
        {"a == b", false, "", 0},  {"(a) = 1", false, "", 0},
        {"\"a=b\"", false, "", 0}, {"= 5", false, "", 0},
        {"a+b = 1", false, "", 0}, {"1+2", false, "", 0},
        {"a_b = 1", false, "", 0}, {"x <= 1", false, "", 0},
    };
    for (const Row& row : rows) {
        // name and equals are checked only for lines that split.
        CalcString name;
        int equals = 0;
        EXPECT_EQ(SplitAssignment(row.line, name, equals), row.form) << row.line;
        if (!row.form) continue;
        EXPECT_EQ(name, row.name) << row.line;
        EXPECT_EQ(equals, row.equals) << row.line;
    }
}

// The rows run in order on one engine, so each sees the ones before it. "y = y*2+1" reads y = 5
// and stores 11. X first takes 5, then the hex 10 as 16. X is refused a symbolic sum and the value
// i because it takes only real numbers. "x = 1" is refused because names compare to X in capitals.
TEST(Assignment, StoresNewAndExistingVariablesAndRefusesTakenNames) {
    Engine e;
    struct Row {
        const char* line;
        AssignmentStatus status;
        const char* name;
        const char* stored;  // the variable printed after the line, or the refusal
    };
    const Row rows[] = {
        {"y = 5", AssignmentStatus::Stored, "y", "5"},
        {"y = y*2+1", AssignmentStatus::Stored, "y", "11"},
        {"Rate2 = 6.5/12", AssignmentStatus::Stored, "Rate2", "0.541667"},
        {"d = 2*3+1", AssignmentStatus::Stored, "d", "7"},
        {"z = a+b", AssignmentStatus::Stored, "z", "a+b"},
        {"X = 5", AssignmentStatus::Stored, "X", "5"},
        {"X = #h10", AssignmentStatus::Stored, "X", "16"},
        {"X = a+b", AssignmentStatus::Refused, "X", "X must be a real number!"},
        {"X = i", AssignmentStatus::Refused, "X", "X must be a real number!"},
        {"x = 1", AssignmentStatus::Refused, "x", "Variable already exists!"},
        {"Pi = 3", AssignmentStatus::Refused, "Pi", "Constant 'Pi' already exists!"},
        {"SIN = 2", AssignmentStatus::Refused, "SIN", "Function 'SIN' already exists!"},
        {"2a = 3", AssignmentStatus::Refused, "2a", "Invalid variable name!"},
        {"ABCDEFGHIJKLMNOPQ = 1", AssignmentStatus::Refused, "ABCDEFGHIJKLMNOPQ",
         "Invalid variable name!"},
        {"w =  ", AssignmentStatus::Refused, "w", "Missing expression!"},
        {"w = 1+", AssignmentStatus::Failed, "w", ""},
        {"a == b", AssignmentStatus::NotAssignment, "", ""},
    };
    for (const Row& row : rows) {
        // The count taken before the line tells whether a store created an entry and proves that a
        // refusal or failure adds nothing.
        const int before = e.variables.Count();
        const AssignmentOutcome outcome = RunAssignment(e, row.line, true);
        EXPECT_EQ(outcome.status, row.status) << row.line;
        EXPECT_EQ(outcome.name, row.name) << row.line;
        switch (row.status) {
            case AssignmentStatus::Stored: {
                const int index = e.variables.Find(row.name);
                ASSERT_GE(index, 0) << row.line;
                EXPECT_EQ(e.variables.At(index).Print(6), row.stored) << row.line;
                EXPECT_EQ(e.variables.At(index).GetName(), row.name) << row.line;
                // The returned value must be identical to the entry in the store, not just print
                // the same.
                EXPECT_TRUE(outcome.value.Identical(e.variables.At(index))) << row.line;
                // created is true only when the line added an entry: "y = 5" adds one, while "y =
                // y*2+1" replaces y.
                EXPECT_EQ(outcome.created, e.variables.Count() == before + 1) << row.line;
                break;
            }
            case AssignmentStatus::Refused:
                EXPECT_EQ(outcome.message, row.stored) << row.line;
                EXPECT_EQ(e.variables.Count(), before) << row.line;
                break;
            default:
                EXPECT_EQ(e.variables.Count(), before) << row.line;
                break;
        }
    }
    // X keeps index 0 and stays a DOUBLE even though the value it was last given was the hex INT.
    EXPECT_EQ(e.variables.At(0).GetKind(), atom::DOUBLE) << "X stays a DOUBLE";
    EXPECT_EQ(e.variables.At(0).ToDouble(), 16.0);
}

// The parse error of "w = 1+" is at 6, the end of the whole line, not at 2 within the expression
// "1+". A failed expression creates no variable.
TEST(Assignment, ErrorPositionsCountInTheWholeLine) {
    Engine e;
    const AssignmentOutcome outcome = RunAssignment(e, "w = 1+", true);
    ASSERT_EQ(outcome.status, AssignmentStatus::Failed);
    EXPECT_EQ(e.interpreter.GetErrorPosition(), 6);
    EXPECT_EQ(e.variables.Find("w"), -1);
}

// Stored values are read by later evaluations: r = 2 gives r*3 = 6, and X = r+1 is a real 3, so X
// accepts it.
TEST(Assignment, TheStoredVariableIsReadByLaterLines) {
    Engine e;
    ASSERT_EQ(RunAssignment(e, "r = 2", true).status, AssignmentStatus::Stored);
    EXPECT_EQ(e.Eval("r*3"), "6");
    ASSERT_EQ(RunAssignment(e, "X = r+1", true).status, AssignmentStatus::Stored);
    EXPECT_EQ(e.Eval("X"), "3");
    // The results were popped; without popping the result stays on the stack, as the
    // caller's evaluations do.
    EXPECT_EQ(e.StackText(), "");
    // With the last argument false, the assigned value stays on the stack.
    ASSERT_EQ(RunAssignment(e, "q2 = 7", false).status, AssignmentStatus::Stored);
    EXPECT_EQ(e.StackText(), "7");
}

}  // namespace
