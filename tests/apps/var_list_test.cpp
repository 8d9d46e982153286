// The variables screen driven by key presses: the list and its marks, add, edit and delete
// with the rules for X and for names, the pick into each working mode.

#include <string>

#include "apps/apps_fixture.h"
#include "apps/calc_var_list.h"
#include "lists/variable_store.h"
#include "modes/message_box.h"

namespace {

// Pick labels for the two working modes; the screen shows one or the other depending on which mode
// opened it.
const std::string kPickRpn = std::string(1, '\x10') + "STCK";
const std::string kPickAlg = std::string(1, '\x10') + "EXPR";

// Fixture for the variables screen; Store() is the engine's variable list, in which X always sits
// at index 0 in these tests.
class VarListTest : public AppsTest {
protected:
    TCalcVarList* Vars() { return Screen<TCalcVarList>(ScreenSlot::VariablesList); }
    ValueList& Store() { return Engine().variables; }
    void AddVariable(const char* name, double value) { Store().Add(atom(value), name); }
    // Counts only tones at kErrorBeepFrequency, so other beeps are ignored.
    int ErrorBeeps() const {
        int n = 0;
        for (const auto& t : h.host.tones)
            n += t.frequency == kErrorBeepFrequency ? 1 : 0;
        return n;
    }
};

TEST_F(VarListTest, OpensOverRpnWithTheListAndPushesThePickedVariable) {
    AddVariable("RATE", 2.5);
    h.Queue("btnVar");
    // X is selected at the top with RATE below it, and while the list is open the app allows no
    // menus.
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(h.app.CurrentScreen(), Vars());
        const int top = Rows() - 1;
        EXPECT_NE(lcd.Row(top).find("[VARIABLES]"), std::string::npos);
        EXPECT_EQ(lcd.Row(top).substr(0, 3), "\x1F\x1F\x1F");
        EXPECT_EQ(lcd.Row(top - 1), "X    : 0.");
        EXPECT_EQ(lcd.Row(top - 2), "RATE : 2.5");
        EXPECT_TRUE(lcd.RowInverted(top - 1));
        EXPECT_FALSE(lcd.RowInverted(top - 2));
        EXPECT_EQ(SoftKeys(lcd),
                  (std::vector<std::string>{"ADD", "", "EDIT", "DEL", "CANCL", kPickRpn}));
        EXPECT_FALSE(h.app.MenusAllowed());
    });
    // The count is taken first so the check proves rpn was shown exactly once more on return.
    const int shows = rpn->shows;
    h.Press("btnDown btnF6");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
    // F6 returns to rpn and pushes an atom that carries the variable's name as well as its value.
    EXPECT_EQ(rpn->shows, shows + 1);
    ASSERT_EQ(Engine().stack.GetCount(), 1);
    EXPECT_EQ(Engine().stack.At(0).GetName(), "RATE");
    EXPECT_EQ(Engine().stack.At(0).ToDouble(), 2.5);
}

TEST_F(VarListTest, PickFromTheAlgebraicModeInsertsTheNameAtTheCursor) {
    AddVariable("RATE", 2.5);
    // btnLeft puts the cursor before the 3, so the name is inserted there.
    h.Press("code:184 btn2 btnMul btn3 btnLeft");
    ASSERT_EQ(alg->Line().Text(), "2*3");
    h.Queue("btnVar");
    Look([&](const LcdReport& lcd) { EXPECT_EQ(lcd.softKeys[5], kPickAlg); });
    // In algebraic mode Enter picks: "RATE" goes in at the cursor, which then sits at 6 (two
    // characters before, plus four), and the stack stays empty.
    h.Press("btnDown btnEnter");
    EXPECT_EQ(h.app.CurrentScreen(), alg);
    EXPECT_EQ(alg->Line().Text(), "2*RATE3");
    EXPECT_EQ(alg->Line().Cursor(), 6);
    EXPECT_EQ(Engine().stack.GetCount(), 0);
}

TEST_F(VarListTest, CancelClosesWithoutPicking) {
    h.Press("btnVar btnF5");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
    EXPECT_EQ(Engine().stack.GetCount(), 0);
}

TEST_F(VarListTest, AddsVariablesOfTheChosenKinds) {
    struct Row {
        const char* script;  // after ADD: name, type menu, value
        const char* name;
        atom::Kind kind;
        const char* printed;
    };
    // In the type menu, the first entry gives DOUBLE, one Down gives INT, Up from the first gives
    // STRING and five Downs give EXPRSS.
    const Row rows[] = {
        {"type:AB btnEnter btnEnter type:2.5 btnEnter", "AB", atom::DOUBLE, "2.5"},
        {"type:N1 btnEnter btnDown btnEnter type:42 btnEnter", "N1", atom::INT, "42"},
        {"type:S btnEnter btnUp btnEnter type:HI btnEnter", "S", atom::STRING, "\"HI\""},
        {"type:E btnEnter btnDown btnDown btnDown btnDown btnDown btnEnter type:A+B btnEnter", "E",
         atom::EXPRSS, "A+B"},
    };
    for (const Row& row : rows) {
        h.Press(std::string("btnVar btnF1 ") + row.script + " btnF5");
        const int index = Store().Find(row.name);
        ASSERT_GE(index, 0) << row.name;
        EXPECT_EQ(Store().At(index).GetKind(), row.kind) << row.name;
        EXPECT_EQ(Store().At(index).Print(6), row.printed) << row.name;
    }
    // Five entries: X plus the four added.
    EXPECT_EQ(Store().Count(), 5);
}

TEST_F(VarListTest, NameBoxRefusesADigitFirstAndTakesDigitsAfterALetter) {
    // The leading btn1 is refused with the object beep, and the name still becomes "A1".
    h.Queue("btnVar btnF1 btn1 type:A1");
    Look([&](const LcdReport& lcd) { EXPECT_TRUE(Shows(lcd, "Variable Name")); });
    // Enter accepts the name, Enter keeps the first type, and 7 is the value.
    h.Press("btnEnter btnEnter btn7 btnEnter btnF5");
    EXPECT_EQ(h.host.tones.front().frequency, TCalcObject::kBeepFrequency);
    const int index = Store().Find("A1");
    ASSERT_GE(index, 0);
    EXPECT_EQ(Store().At(index).ToDouble(), 7.0);
}

TEST_F(VarListTest, TakenAndInvalidNamesAreRefusedWithTheirMessages) {
    AddVariable("A", 1.0);
    struct Row {
        const char* name_keys;
        const char* message;
    };
    const Row rows[] = {
        {"type:X", "Variable already exists!"},
        {"type:A", "Variable already exists!"},
        {"btnPi", "Constant 'Pi' already exists!"},
        {"type:SIN", "Function 'SIN' already exists!"},
        {"type:ABCDEFGHIJKLMNOPQ", "Invalid variable name!"},
        {"type:A btnUnderscore type:B", "Invalid variable name!"},
    };
    for (const Row& row : rows) {
        // seen proves that the error box was actually shown and checked.
        bool seen = false;
        h.Queue(std::string("btnVar btnF1 ") + row.name_keys + " btnEnter");
        Look([&](const LcdReport& lcd) {
            seen = true;
            EXPECT_TRUE(Shows(lcd, "*** ERROR ***")) << row.message;
            EXPECT_TRUE(Shows(lcd, row.message)) << row.message;
        });
        // Enter dismisses the error box and F5 closes the list; the store still holds only X and
        // A.
        h.Press("btnEnter btnF5");
        EXPECT_TRUE(seen) << row.message;
        EXPECT_EQ(Store().Count(), 2) << row.message;
        EXPECT_EQ(h.app.CurrentScreen(), rpn) << row.message;
    }
}

TEST_F(VarListTest, ConstantNameIsRefusedEvenWhenTheNameBoxIsCancelled) {
    // The constant's name is refused even though F5 cancels the name box; Enter dismisses the
    // error, and a single error beep is heard.
    h.Press("btnVar btnF1 btnPi btnF5 btnEnter btnF5");
    EXPECT_EQ(ErrorBeeps(), 1);
    EXPECT_EQ(Store().Count(), 1);
}

TEST_F(VarListTest, CancellingAnyOfTheThreeBoxesLeavesTheStoreUnchanged) {
    // The scripts cancel, in turn, at the name box, at the type menu and at the value box; after
    // each one the store holds X alone.
    for (const char* script :
         {"type:A btnF5", "type:A btnEnter btnF5", "type:A btnEnter btnEnter btn5 btnF5"}) {
        h.Press(std::string("btnVar btnF1 ") + script + " btnF5");
        EXPECT_EQ(Store().Count(), 1) << script;
        EXPECT_EQ(h.app.CurrentScreen(), rpn) << script;
    }
}

TEST_F(VarListTest, EditingXAsksOnlyForARealValue) {
    // Stores 2.5 into entry 0 under kVariableX, so X has a value to edit.
    Store().Replace(0, atom(2.5), kVariableX);
    h.Queue("btnVar btnF3");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Shows(lcd, "Variable's Value"));
        EXPECT_FALSE(Shows(lcd, "Variable Name"));
        EXPECT_TRUE(Shows(lcd, "2.5")) << "the current value to edit";
    });
    // The edited X stays a DOUBLE and keeps its name.
    h.Press("btnClear type:7 btnEnter btnF5");
    EXPECT_EQ(Store().At(0).GetKind(), atom::DOUBLE);
    EXPECT_EQ(Store().At(0).ToDouble(), 7.0);
    EXPECT_EQ(Store().At(0).GetName(), "X");

    // A value that is no real number is refused and X keeps its value.
    h.Queue("btnVar btnF3 btnClear type:ABC btnEnter");
    Look([&](const LcdReport& lcd) { EXPECT_TRUE(Shows(lcd, "X must be a real number!")); });
    h.Press("btnEnter btnF5");
    EXPECT_EQ(Store().At(0).ToDouble(), 7.0);
}

TEST_F(VarListTest, RenamingToItsOwnNameIsAllowedAndToAnothersIsRefused) {
    AddVariable("A", 1.0);
    AddVariable("B", 2.0);
    // B keeps its name, becomes an integer.
    h.Press(
        "btnVar btnDown btnDown btnF3 btnEnter btnDown btnEnter btnClear type:5 btnEnter btnF5");
    ASSERT_EQ(Store().Find("B"), 2);
    EXPECT_EQ(Store().At(2).GetKind(), atom::INT);
    EXPECT_EQ(Store().At(2).Print(6), "5");
    // B renamed to A: refused.
    h.Press("btnVar btnDown btnDown btnF3 btnClear type:A btnEnter btnEnter btnF5");
    EXPECT_EQ(ErrorBeeps(), 1);
    EXPECT_EQ(Store().Find("B"), 2);
    // B renamed to C with the type preselected: the current value is offered.
    h.Queue("btnVar btnDown btnDown btnF3 btnClear type:C btnEnter btnEnter");
    Look([&](const LcdReport& lcd) { EXPECT_TRUE(Shows(lcd, "5")); });
    h.Press("btnEnter btnF5");
    EXPECT_EQ(Store().Find("B"), -1);
    ASSERT_EQ(Store().Find("C"), 2);
    EXPECT_EQ(Store().At(2).GetKind(), atom::INT);
}

// The value offered for editing holds every digit: OK without a change keeps the value, and
// an edited text starts from the exact digits.
TEST_F(VarListTest, EditingKeepsEveryDigitOfTheValue) {
    AddVariable("A", 1.0 / 3);
    AddVariable("B", 2.0 / 3);
    h.Queue("btnVar btnDown btnF3 btnEnter btnEnter");
    // 1/3 is offered as 0.3333333333333333, and OK with no change stores back the same double in
    // decimal format.
    Look([&](const LcdReport& lcd) { EXPECT_TRUE(Shows(lcd, "0.3333333333333333")); });
    h.Press("btnEnter btnF5");
    EXPECT_EQ(Store().At(1).ToDouble(), 1.0 / 3);
    EXPECT_EQ(Store().At(1).GetFormat(), atom::FORMAT_DEC);
    // A digit typed after the offered text: 0.66666666666666663 reads as 2/3.
    h.Press("btnVar btnDown btnDown btnF3 btnEnter btnEnter btn3 btnEnter btnF5");
    EXPECT_EQ(Store().At(2).ToDouble(), 2.0 / 3);
}

TEST_F(VarListTest, DeletingAsksFirstAndXCannotBeDeleted) {
    AddVariable("A", 1.0);
    AddVariable("B", 2.0);
    // The cursor is on X, and F4 only shows the refusal; Enter dismisses it and the count stays 3.
    h.Queue("btnVar btnF4");
    Look([&](const LcdReport& lcd) { EXPECT_TRUE(Shows(lcd, "You cannot remove variable 'X'!")); });
    h.Press("btnEnter btnF5");
    EXPECT_EQ(Store().Count(), 3);

    h.Queue("btnVar btnDown btnDown btnF4");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Shows(lcd, "*** *** CONFIRMATION *** ***"));
        // The question wraps onto two lines.
        EXPECT_TRUE(Shows(lcd, "Do you want to delete"));
        EXPECT_TRUE(Shows(lcd, "'B'?"));
        EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"YES", "NO", "", "", "CANCL", ""}));
    });
    // NO closes the question and keeps B.
    h.Queue("btnF2");  // NO
    Look([&](const LcdReport&) { EXPECT_EQ(Store().Count(), 3); });
    h.Queue("btnF4 btnF1");  // YES
    Look([&](const LcdReport& lcd) {
        // After YES the cursor moves up to A at index 1, which is row Rows()-3, and B's old row is
        // blank.
        EXPECT_EQ(Vars()->Cursor().Index(), 1) << "the cursor moves up one";
        EXPECT_TRUE(lcd.RowInverted(Rows() - 3));
        EXPECT_EQ(lcd.Row(Rows() - 4), "");
    });
    h.Press("btnF5");
    EXPECT_EQ(Store().Count(), 2);
    EXPECT_EQ(Store().Find("B"), -1);
}

TEST_F(VarListTest, LongListsShowTheirMarksAndScroll) {
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (int i = 0; i < 10; ++i)
        AddVariable(names[i], i);
    // 11 variables, 7 rows under the title.
    const int list_rows = Rows() - 1;
    // The list must be longer than the rows it can show, or the scroll checks below would mean
    // nothing.
    ASSERT_LT(list_rows, 11);
    h.Queue("btnVar");
    Look([&](const LcdReport& lcd) {
        // rows[0] is the bottom row and Rows()-2 is the first list row, so only the bottom row
        // carries the mark at first.
        EXPECT_EQ(lcd.rows[0].back(), '\x12') << "more below";
        EXPECT_NE(lcd.rows[static_cast<std::size_t>(Rows() - 2)].back(), '\x13');
    });
    std::string downs;
    for (int i = 0; i < list_rows; ++i)
        downs += "btnDown ";
    h.Queue(downs);
    Look([&](const LcdReport& lcd) {
        // list_rows Downs from index 0 reach index 7, shown as first 1 plus row 6, which is the
        // bottom row, rows[0].
        EXPECT_EQ(Vars()->Cursor().first, 1);
        EXPECT_EQ(Vars()->Cursor().row, list_rows - 1);
        EXPECT_EQ(lcd.rows[static_cast<std::size_t>(Rows() - 2)].back(), '\x13') << "more above";
        EXPECT_TRUE(lcd.RowInverted(0));
    });
    // At the last entry Down moves nothing (and is still taken: no beep).
    h.Queue("btnDown btnDown btnDown btnDown btnDown");
    Look([&](const LcdReport&) {
        EXPECT_EQ(Vars()->Cursor().Index(), 10);
        EXPECT_TRUE(h.host.tones.empty());
    });
    h.Press("btnF5");
}

}  // namespace
