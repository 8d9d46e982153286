// The TVM screen driven by key presses: the form, editing and moving through the
// registers, SOLVE for each register with its messages, the BEGIN/END switch and the pick
// into each mode.

#include <cmath>
#include <string>

#include "apps/apps_fixture.h"
#include "apps/calc_tvm.h"
#include "modes/message_box.h"

namespace {

class TvmScreenTest : public AppsTest {
protected:
    // Every helper goes through this lookup of the TvmSolver slot, so it always reaches the screen
    // object the keys act on.
    TCalcTVM* Tvm() { return Screen<TCalcTVM>(ScreenSlot::TvmSolver); }
    // Writes all kTvmRegisterCount registers in index order, so a test starts from a known set
    // whatever earlier keys left behind.
    void SetRegisters(const TvmRegisters& values) {
        for (int k = 0; k < kTvmRegisterCount; ++k)
            Tvm()->SetRegister(k, values[static_cast<std::size_t>(k)]);
    }
    double Register(int k) const {
        // The const_cast is needed only because Tvm() is not const; the register is just read.
        return const_cast<TvmScreenTest*>(this)->Tvm()->Registers()[static_cast<std::size_t>(k)];
    }
    // Keys that move the selection from PN to register k.
    static std::string DownTo(int k) {
        std::string keys;
        // For k of 0 the string is empty, and each key name ends in a space so more keys can be
        // appended.
        for (int i = 0; i < k; ++i)
            keys += "btnDown ";
        return keys;
    }
};

TEST_F(TvmScreenTest, ShowsTheRegistersAsAForm) {
    SetRegisters({360, 12, 6.5, 200000, -1264.136046985927, 0});
    h.Queue("btnFinance");
    Look([&](const LcdReport& lcd) {
        // Rows count down from the title at top, one per register in index order, so PN is top-1,
        // I%YR top-3, PMT top-5 and MODE top-7 just below FV.
        const int top = Rows() - 1;
        const int columns = h.app.Display().ColumnCount();
        EXPECT_NE(lcd.Row(top).find("[TVM SOLVER]"), std::string::npos);
        const std::string pn = lcd.Row(top - 1);
        EXPECT_EQ(pn.substr(0, 5), "PN  :");
        EXPECT_EQ(static_cast<int>(pn.size()), columns) << "right-aligned";
        EXPECT_EQ(pn.substr(pn.size() - 6), "360.00");
        EXPECT_EQ(lcd.Row(top - 3).substr(0, 5), "I%YR:");
        const std::string pmt = lcd.Row(top - 5);
        // -1264.136046985927 is shown to two decimals, so the last eight characters read -1264.14.
        EXPECT_EQ(pmt.substr(pmt.size() - 8), "-1264.14");
        EXPECT_EQ(lcd.Row(top - 7).substr(0, 5), "MODE:");
        EXPECT_EQ(lcd.Row(top - 7).substr(lcd.Row(top - 7).size() - 3), "END");
        // On opening, the selection is PN, and the selected register's row is drawn inverted.
        EXPECT_TRUE(lcd.RowInverted(top - 1));
        EXPECT_EQ(SoftKeys(lcd),
                  (std::vector<std::string>{"EDIT", "SOLVE", "END", "", "CANCL", "\x10STCK"}));
    });
    h.Press("btnF5");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
}

TEST_F(TvmScreenTest, SelectionWrapsAndStaysBetweenOpenings) {
    h.Queue("btnFinance btnUp");
    Look([&](const LcdReport&) { EXPECT_EQ(Tvm()->Selected(), kTvmFutureValue); });
    h.Queue("btnDown");
    Look([&](const LcdReport&) { EXPECT_EQ(Tvm()->Selected(), kTvmPeriods); });
    // Two Downs from PN land on I%YR; F5 closes the screen, and the reopening below must find I%YR
    // still selected, at row Rows()-4, which is top-3.
    h.Press("btnDown btnDown btnF5");
    h.Queue("btnFinance");
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(Tvm()->Selected(), kTvmRate);
        EXPECT_TRUE(lcd.RowInverted(Rows() - 4));
    });
    h.Press("btnF5");
}

TEST_F(TvmScreenTest, EditingStartsWithTheKeyPressedAndMovesOn) {
    // A digit on PV opens the box with the digit typed; OK stores and moves to PMT.
    h.Queue("btnFinance " + DownTo(kTvmPresentValue) + "btn5");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Shows(lcd, "Value of PV  :"));
        EXPECT_EQ(SoftKeys(lcd), (std::vector<std::string>{"", "", "", "", "CANCL", "OK"}));
    });
    h.Queue("btn0 btnDot btn2 btn5 btnEnter");
    Look([&](const LcdReport&) {
        EXPECT_EQ(Register(kTvmPresentValue), 50.25);
        EXPECT_EQ(Tvm()->Selected(), kTvmPayment);
    });
    // The sign key starts a negative value; EDIT offers the value to change.
    h.Queue("btnNeg btn1 btn2 btnEnter btnUp btnF1");
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(Register(kTvmPayment), -12.0);
        EXPECT_TRUE(Shows(lcd, "-12")) << "EDIT shows the current value";
    });
    // CANCL keeps the register and the selection.
    h.Queue("btnF5");
    Look([&](const LcdReport&) {
        EXPECT_EQ(Register(kTvmPayment), -12.0);
        EXPECT_EQ(Tvm()->Selected(), kTvmPayment);
    });
    // Enter opens the box too; FV wraps to PN.
    h.Press("btnDown btnEnter btn7 btnEnter btnF5");
    EXPECT_EQ(Register(kTvmFutureValue), 7.0);
    EXPECT_EQ(Tvm()->Selected(), kTvmPeriods);
}

TEST_F(TvmScreenTest, SolvesEachRegisterOfTheMortgageInTurn) {
    const TvmRegisters mortgage{360, 12, 6.5, 200000, -1264.136046985927464, 0};
    // For each register, a wrong value of 1.0 is stored in place of the right one and the
    // selection is put back on PN, so DownTo(which) reaches that register before F2 solves it.
    for (int which : {kTvmPayment, kTvmRate, kTvmPeriods, kTvmPresentValue, kTvmFutureValue}) {
        SetRegisters(mortgage);
        Tvm()->SetRegister(which, 1.0);
        Tvm()->Select(kTvmPeriods);
        h.Press("btnFinance " + DownTo(which) + "btnF2 btnF5");
        const double expected = mortgage[static_cast<std::size_t>(which)];
        // For FV the expected value is 0, so the relative bound is 0 and the floor of 1e-7
        // applies.
        EXPECT_NEAR(Register(which), expected, std::fmax(1e-9 * std::fabs(expected), 1e-7))
            << TCalcTVM::kNames[which];
        // A successful solve sounds no tone.
        EXPECT_TRUE(h.host.tones.empty()) << TCalcTVM::kNames[which];
    }
}

TEST_F(TvmScreenTest, BeginSwitchChangesTheSolutionAndIsShown) {
    SetRegisters({20, 1, 6, 0, -10000, 0});
    // F3 switches to BEGIN; the label of soft key 2 and the MODE row at Rows()-8 both show it.
    h.Queue("btnFinance btnF3");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Tvm()->PaymentsAtBeginning());
        EXPECT_EQ(lcd.softKeys[2], "BEGIN");
        EXPECT_NE(lcd.Row(Rows() - 8).find("BEGIN"), std::string::npos);
    });
    // The screen is still open from the Queue above, so these keys start from PN.
    h.Press(DownTo(kTvmPresentValue) + "btnF2 btnF5");
    EXPECT_NEAR(Register(kTvmPresentValue), 121581.1649167917, 1e-6);
    // F3 switches back to END; the solved PV drops by a factor of 1.06, since 121581.1649 / 1.06 =
    // 114699.2122.
    h.Press("btnFinance btnF3 btnF2 btnF5");
    EXPECT_FALSE(Tvm()->PaymentsAtBeginning());
    EXPECT_NEAR(Register(kTvmPresentValue), 114699.2122, 1e-4);
}

TEST_F(TvmScreenTest, FailedSolvesSayWhyAndChangeNothing) {
    struct Row {
        TvmRegisters registers;
        int which;
        const char* message;
    };
    const Row rows[] = {
        {{0, 12, 12, 100000, -1000, 0}, kTvmPeriods, "No solution for PN!"},
        {{12, 12, 0, 1000, -10, 1000}, kTvmRate, "No solution for I%YR!"},
        {{0, 12, 5, 1000, 0, 0}, kTvmPayment, "No solution for PMT!"},
        {{0, 12, 5, -1000, 100, 0}, kTvmPeriods, "PMT should be less than zero!"},
        {{12, 12, 0, -1000, 100, 0}, kTvmRate, "PMT should be less than zero!"},
    };
    for (const Row& row : rows) {
        SetRegisters(row.registers);
        Tvm()->Select(row.which);
        // Clearing the tones makes front() the beep of this row alone.
        h.host.tones.clear();
        h.Queue("btnFinance btnF2");
        Look([&](const LcdReport& lcd) {
            EXPECT_TRUE(Shows(lcd, "*** ERROR ***")) << row.message;
            EXPECT_TRUE(Shows(lcd, row.message)) << row.message;
        });
        // Enter dismisses the error box and F5 closes the screen.
        h.Press("btnEnter btnF5");
        EXPECT_EQ(Tvm()->Registers(), row.registers) << row.message;
        ASSERT_FALSE(h.host.tones.empty());
        EXPECT_EQ(h.host.tones.front().frequency, kErrorBeepFrequency);
    }
}

TEST_F(TvmScreenTest, SolveOnPerYearBeepsAndAZeroPerYearSolvesNothing) {
    SetRegisters({360, 12, 6, 100000, 0, 0});
    Tvm()->Select(kTvmPerYear);
    // SOLVE with P/Y selected sounds exactly one tone, the unused-key beep.
    h.Press("btnFinance btnF2 btnF5");
    ASSERT_EQ(h.host.tones.size(), 1u);
    EXPECT_EQ(h.host.tones.front().frequency, kUnusedKeyFrequency);
    SetRegisters({360, 0, 6, 100000, 0, 0});
    Tvm()->Select(kTvmPayment);
    h.Press("btnFinance btnF2 btnF5");
    EXPECT_EQ(Register(kTvmPayment), 0.0);
    // The count is still 1: a zero P/Y leaves PMT at 0 and adds no tone of any kind.
    EXPECT_EQ(h.host.tones.size(), 1u);
}

TEST_F(TvmScreenTest, PickPushesTheRegisterFromRpnAndInsertsItsValueFromAlg) {
    SetRegisters({360, 12, 6, 100000, -599.550525262, 0});
    Tvm()->Select(kTvmPayment);
    // From rpn, F6 pushes the selected PMT as a single DEC-format stack entry.
    h.Press("btnFinance btnF6");
    ASSERT_EQ(Engine().stack.GetCount(), 1);
    EXPECT_EQ(Engine().stack.At(0).ToDouble(), -599.550525262);
    EXPECT_EQ(Engine().stack.At(0).GetFormat(), atom::FORMAT_DEC);

    // After these keys the working line is "2*", and the pick label changes to EXPR.
    h.Queue("code:184 btn2 btnMul btnFinance");
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(lcd.softKeys[5],
                  "\x10"
                  "EXPR");
    });
    h.Press("btnF6");
    // F6 appends the value's digits as text after "2*" and leaves the stack at its one entry.
    EXPECT_EQ(alg->Line().Text(), "2*-599.550525262");
    EXPECT_EQ(Engine().stack.GetCount(), 1);
}

}  // namespace
