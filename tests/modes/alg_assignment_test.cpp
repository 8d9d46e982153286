// Assignment on the algebraic line through the keys: "name = expression" stores the value
// in the variable and shows it in the history; refused names and failed expressions keep
// the line, with the box saying why.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/mode_harness.h"

namespace {

// The mode switch the working-modes menu gives.
constexpr const char* kAlg = "code:184 ";

struct AssignCase {
    const char* script;                // after the switch to ALG
    std::vector<std::string> history;  // newest first: result, entry, ...
    const char* line = "";
    const char* box = nullptr;  // a text of the error box shown, when one opens
    int cursor = -1;            // -1: at the end of the line
};

const AssignCase kCases[] = {
    // The "=" key is the shifted STO; typed "=" presses it.
    {"type:RATE btnMode1 btnSto type:6.5/12 btnEnter", {"0.54167", "RATE=6.5/12"}},
    {"type:RATE=6.5/12 btnEnter type:RATE*12 btnEnter",
     {"6.5", "RATE*12", "0.54167", "RATE=6.5/12"}},
    // Blanks around the name and the sign; an existing variable takes the new value.
    {"type:A btnSpace type:= btnSpace type:2 btnEnter type:A=A*10 btnEnter type:A+1 btnEnter",
     {"21", "A+1", "20", "A=A*10", "2", "A = 2"}},
    {"type:X=5 btnEnter type:X^2 btnEnter", {"25", "X^2", "5", "X=5"}},
    // "==" compares.
    {"type:X==0 btnEnter", {"True", "X==0"}},
    // Refused: a function's or constant's name, a name against the rule, X not real, no
    // expression. The line stays for correcting.
    {"type:SIN=3 btnEnter btnEnter", {}, "SIN=3", "Function 'SIN' already exists!"},
    {"type:2A=3 btnEnter btnEnter", {}, "2A=3", "Invalid variable name!"},
    {"type:X=1+ btnComplexI btnEnter btnEnter", {}, "X=1+i", "X must be a real number!"},
    {"type:B= btnEnter btnEnter", {}, "B=", "Missing expression!"},
    // Failed: the interpreter's message, the cursor on the position it names.
    {"type:B=1+*2 btnEnter btnEnter", {}, "B=1+*2", "Missing operand for [+]", 3},
};

TEST(AlgAssignment, LinesStoreShowAndRefuse) {
    for (const AssignCase& c : kCases) {
        SCOPED_TRACE(c.script);
        ModeHarness h;
        LcdReport box;
        bool boxSeen = false;
        const std::string script = std::string(kAlg) + c.script;
        // Look at the LCD before the Enter that closes the box.
        const std::size_t last = script.rfind(" btnEnter");
        if (c.box && last != std::string::npos) {
            h.Queue(script.substr(0, last));
            h.host.QueueCall([&] {
                box = h.Lcd();
                boxSeen = true;
            });
            h.Press("btnEnter");
        } else {
            h.Press(script);
        }
        EXPECT_FALSE(h.app.IsQuitting()) << "a box was left open";
        EXPECT_EQ(h.HistoryTexts(), c.history);
        EXPECT_EQ(h.Line().Text().str(), c.line);
        EXPECT_EQ(h.Line().Cursor(), c.cursor < 0 ? h.Line().Length() : c.cursor);
        if (c.box) {
            ASSERT_TRUE(boxSeen);
            EXPECT_TRUE(ModeHarness::ShowsText(box, "*** ERROR ***"));
            EXPECT_TRUE(ModeHarness::ShowsText(box, c.box));
        }
    }
}

TEST(AlgAssignment, TheVariableHoldsTheValueAndXStaysReal) {
    ModeHarness h;
    h.Press(std::string(kAlg) + "type:RATE=6.5/12 btnEnter type:X=7 btnEnter");
    const ValueList& variables = h.app.Engine().variables;
    const int rate = variables.Find("RATE");
    ASSERT_GE(rate, 0);
    EXPECT_DOUBLE_EQ(variables.At(rate).ToDouble(), 6.5 / 12);
    const int x = variables.Find("X");
    ASSERT_GE(x, 0);
    EXPECT_EQ(variables.At(x).GetKind(), atom::DOUBLE);
    EXPECT_DOUBLE_EQ(variables.At(x).ToDouble(), 7.0);
    // A refused line changes no variable.
    h.Press("type:X=1+ btnComplexI btnEnter btnEnter");
    EXPECT_DOUBLE_EQ(h.app.Engine().variables.At(x).ToDouble(), 7.0);
}

}  // namespace
