// The application commands reached through menus: configuration (precision, working mode,
// angle), the applications, function items landing in the working mode, the catalogue
// with its remembered selection, the units menus and RND.

#include <gtest/gtest.h>

#include <string>

#include "engine/function_table.h"
#include "modes/function_text_table.h"
#include "modes/menu_fixture.h"
#include "modes/menu_runner.h"
#include "units/unit_categories.h"

namespace {

using MenuCommandsTest = MenuFixture;

TEST_F(MenuCommandsTest, ConfigurationLeadsToPrecisionWorkingModeAndAngle) {
    // 2.DECIMAL PRECISION: the precision box; CANCL leaves the precision as it was.
    h.Queue("btnMode btnDown btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.title, "Decimal Precision"); });
    h.Press("btnBackSpace btn9 btnCancel");
    EXPECT_EQ(h.app.Precision(), kApplicationPrecision);
    h.Press("btnMode btnDown btnEnter btnBackSpace btn8 btnEnter");
    EXPECT_EQ(h.app.Precision(), 8);

    // 1.WORKING MODE opens on RPN while RPN is current, on ALGEBRAIC otherwise.
    h.Queue("btnMode btnEnter");
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "*** WORKING MODES ***");
        EXPECT_EQ(view.selected, "RPN");
    });
    h.Press("btnUp btnEnter");
    EXPECT_EQ(h.app.CurrentScreen(), alg);
    EXPECT_EQ(h.Lcd().status[0], "ALG");
    h.Queue("btnMode btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.selected, "ALGEBRAIC"); });
    h.Press("btnDown btnEnter");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);

    // 3.ANGLE MEASURE opens on DEGREE while the stack works in degrees.
    h.Queue("btnMode btnUp btnEnter");
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "*** ANGLE MEASURE ***");
        EXPECT_EQ(view.selected, "RADIAN");
    });
    h.Press("btnDown btnEnter");
    EXPECT_EQ(h.app.Engine().stack.GetAngleMode(), AngleMode::Degrees);
    EXPECT_EQ(h.Lcd().status[1], "Deg");
    h.Queue("btnMode btnUp btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.selected, "DEGREE"); });
    h.Press("btnUp btnEnter");
    EXPECT_EQ(h.app.Engine().stack.GetAngleMode(), AngleMode::Radians);
    ExpectBackInMode(rpn, "after configuring");
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(MenuCommandsTest, ApplicationsMenuRunsTheInstalledScreenAndBeepsForAMissingOne) {
    auto screen = std::make_unique<ProbeApplication>(&h.app);
    ProbeApplication* variables = screen.get();
    h.app.InstallScreen(ScreenSlot::VariablesList, std::move(screen));
    const int shows = rpn->shows;
    bool seen = false;
    h.Queue("btnApps btnDown btnEnter");
    h.host.QueueCall([&] {
        seen = true;
        EXPECT_EQ(h.app.CurrentScreen(), variables);
        EXPECT_EQ(variables->CallerContext(), "CALCPROBE");
        EXPECT_EQ(h.Lcd().Row(0), "VARIABLES");
    });
    h.Press("btnF6");
    EXPECT_TRUE(seen);
    EXPECT_EQ(rpn->shows, shows + 1) << "the mode is shown again";
    ExpectBackInMode(rpn, "after the variables list");
    EXPECT_TRUE(h.host.tones.empty());

    // No constants library installed: the item only beeps.
    h.Press("btnApps btnEnter");
    ExpectBackInMode(rpn, "after the missing library");
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
    // The shifted keys of the same commands, and the converter item, beep alike.
    h.Press("btnConstants btnFinance btnApps btnUp btnUp btnEnter");
    EXPECT_EQ(h.host.tones.size(), 4u);
    ExpectBackInMode(rpn, "after the missing screens");
}

TEST_F(MenuCommandsTest, FunctionItemsLandInTheWorkingModeAsTheirKeysWould) {
    // Algebraic: SIN() from the trigonometric menu goes on the line, cursor inside.
    h.Press("code:184 btnTrigMenu btnUp btnUp btnEnter");
    EXPECT_EQ(alg->Line().Text(), "SIN()");
    EXPECT_EQ(alg->Line().Cursor(), 4);
    EXPECT_EQ(alg->reached.back(), ActionCodeOf("btnSin"));
    // RPN: the same item reaches the RPN screen as the sine key's code.
    h.Press("code:185 btnTrigMenu btnUp btnUp btnEnter");
    EXPECT_EQ(rpn->reached.back(), ActionCodeOf("btnSin"));
    // An item whose code the mode does not take beeps, like its key would.
    h.host.tones.clear();
    h.Press("btnClear btnComplexMenu btnDown btnDown btnDown btnDown btnDown btnEnter");  // NORM()
    EXPECT_EQ(rpn->reached.back(), ActionCodeOf("btnNorm"));
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
}

TEST_F(MenuCommandsTest, CatalogueListsTheFunctionTextTableAndReopensOnTheLastItem) {
    EXPECT_EQ(CatalogTitle(), "CATALOG (95 COMMANDS)");
    std::vector<std::string> labels;
    h.Queue("btnCat");
    WithMenu([&](TCalcMenu* menu) {
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->ItemCount(), kFunctionTextCount);
        for (int i = 0; i < menu->ItemCount(); ++i) {
            EXPECT_EQ(menu->Item(i).code, kFunctionTextTable[i].code) << i;
            labels.push_back(menu->Item(i).label.str());
        }
    });
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "CATALOG (95 COMMANDS)");
        EXPECT_EQ(view.selected, "!");
    });
    // Ten down, then cancelled: the catalogue still remembers where it was.
    h.Press(
        "btnDown btnDown btnDown btnDown btnDown btnDown btnDown btnDown btnDown btnDown "
        "btnCancel");
    ASSERT_EQ(labels.size(), 95u);
    EXPECT_EQ(labels[26], "AND") << "word operators are listed without their spaces";
    EXPECT_EQ(labels[18], "ABS()");
    h.Queue("btnCat");
    WithMenu([&](TCalcMenu* menu) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Selected(), 10);
        EXPECT_LE(menu->FirstVisible(), 10);
        EXPECT_GT(menu->FirstVisible() + menu->VisibleRows(), 10);
    });
    Look([&](const MenuView& view) { EXPECT_EQ(view.selected, labels[10]); });
    // Chosen in the algebraic mode: the item's text goes on the line.
    h.Press("btnCancel code:184 btnCat btnAlpha btnPi btnDown btnDown btnDown btnEnter");  // SIN()
    EXPECT_EQ(alg->Line().Text(), "SIN()");
    h.Queue("btnCat");
    Look([&](const MenuView& view) { EXPECT_EQ(view.selected, "SIN()"); });
    h.Press("btnCancel");
    ExpectBackInMode(alg, "after the catalogue");
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(MenuCommandsTest, UnitsMenusPutTheSymbolOnTheLineWithOneUnderscore) {
    const auto categories = UnitCategories();
    ASSERT_GE(categories.size(), 3u);
    const auto length = ConverterUnitsOf(categories[0].id);
    const auto time = ConverterUnitsOf(categories[2].id);
    ASSERT_GE(length.size(), 2u);
    ASSERT_FALSE(time.empty());

    h.Queue("btn5 btnUnitsMenu");
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "*** MEASURE CATEGORIES ***");
        ASSERT_GE(view.items.size(), 3u);
        EXPECT_EQ(view.items[0], "1." + CalcString(categories[0].name).Upper().str());
        EXPECT_EQ(view.items[0], "1.LENGTH");
        EXPECT_EQ(view.items[2], "3." + CalcString(categories[2].name).Upper().str());
    });
    h.Queue("btnEnter");
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "*** LENGTH ***");
        ASSERT_GE(view.items.size(), 2u);
        EXPECT_EQ(view.items[0], "BACK TO CATEGORIES...");
        EXPECT_EQ(view.items[1], "METER [m]");
    });
    h.Press("btnDown btnDown btnEnter");
    const std::string second = length[1].unit;
    EXPECT_EQ(rpn->Line().Text().str(), "5_" + second);
    ExpectBackInMode(rpn, "after a unit");

    // A second unit: no second underscore.
    h.Press("btnDiv btnUnitsMenu btnDown btnDown btnEnter btnDown btnEnter");
    EXPECT_EQ(rpn->Line().Text().str(), "5_" + second + "/" + time[0].unit);

    // BACK TO CATEGORIES goes back; CANCL at either level ends without a change.
    h.Queue("btnUnitsMenu btnEnter btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.title, "*** MEASURE CATEGORIES ***"); });
    h.Queue("btnDown btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.title, "*** MASS ***"); });
    h.Press("btnCancel");
    h.Press("btnUnitsMenu btnCancel");
    EXPECT_EQ(rpn->Line().Text().str(), "5_" + second + "/" + time[0].unit);
    ExpectBackInMode(rpn, "after cancelling the units menus");
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(MenuCommandsTest, EveryCategoryListsItsUnitsCutAtTheMenusEdge) {
    const auto categories = UnitCategories();
    const int cell = h.app.Display().Font(LcdFontId::Small).CellWidth();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const auto units = ConverterUnitsOf(categories[c].id);
        const std::string name = CalcString(categories[c].name).Upper().str();
        std::string script = "btnUnitsMenu ";
        for (std::size_t k = 0; k < c; ++k)
            script += "btnDown ";
        h.Queue(script + "btnEnter");
        WithMenu([&, units, name](TCalcMenu* menu) {
            ASSERT_NE(menu, nullptr) << name;
            EXPECT_EQ(menu->Title().str(), "*** " + name + " ***");
            ASSERT_EQ(menu->ItemCount(), static_cast<int>(units.size()) + 1) << name;
            for (std::size_t u = 0; u < units.size(); ++u) {
                const std::string label =
                    CalcString(units[u].name).Upper().str() + " [" + units[u].unit + "]";
                EXPECT_EQ(menu->Item(static_cast<int>(u) + 1).label, label.c_str());
            }
            // The rows shown are the labels' beginnings, none reaching the scroll bar.
            const MenuView view = ViewMenu(h.Lcd(), &menu->Title());
            const int room = menu->Width() - 6 - (menu->Bar().IsNeeded() ? 5 : 0);
            for (std::size_t r = 0; r < view.items.size(); ++r) {
                const std::string& shown = view.items[r];
                const std::string full =
                    menu->Item(menu->FirstVisible() + static_cast<int>(r)).label.str();
                EXPECT_EQ(full.compare(0, shown.size(), shown), 0) << shown;
                EXPECT_LE(static_cast<int>(shown.size()) * cell, room) << shown;
            }
        });
        h.Press("btnCancel");
        ExpectBackInMode(rpn, name);
    }
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(MenuCommandsTest, RoundRunsWithTheDisplayPrecisionInBothModes) {
    // Algebraic: the call is typed with the precision filled in, the cursor where x goes.
    h.Press("code:184 btnRealMenu btnUp btnUp btnUp btnEnter");
    EXPECT_EQ(alg->Line().Text(), "ROUND(;5)");
    EXPECT_EQ(alg->Line().Cursor(), 6);
    h.Press("btn3 btnDot btn1 btn4 btn1 btn5 btn9 btn2 btn6");
    EXPECT_EQ(alg->Line().Text(), "ROUND(3.1415926;5)");
    Interpreter& interpreter = h.app.Engine().interpreter;
    ASSERT_TRUE(interpreter.Parse(alg->Line().Text()));
    ASSERT_TRUE(interpreter.Calculate(true));
    EXPECT_DOUBLE_EQ(interpreter.GetResult().ToDouble(), 3.14159);

    // RPN: level 1 is rounded; a number being typed is entered first.
    AStack& stack = h.app.Engine().stack;
    stack.Clear();
    stack.Push(atom(2.718281828));
    h.Press("code:185 btnClear btn4 btnRealMenu btnUp btnUp btnUp btnEnter");
    EXPECT_EQ(rpn->entered, std::vector<CalcString>{"4"}) << "the typed text is entered";
    ASSERT_EQ(stack.GetCount(), 1);
    EXPECT_DOUBLE_EQ(stack.Peek(0).ToDouble(), 2.71828);
    // On an empty stack the error box shows and the stack stays empty.
    stack.Clear();
    h.Press("btnRealMenu btnUp btnUp btnUp btnEnter btnEnter");
    EXPECT_TRUE(stack.IsEmpty());
    ASSERT_FALSE(h.host.tones.empty());
    EXPECT_EQ(h.host.tones.back().frequency, 200) << "the error box's beep";
    ExpectBackInMode(rpn, "after RND");
}

TEST_F(MenuCommandsTest, RoundBeepsWithoutAWorkingMode) {
    // Neither mode current (the RPN screen is replaced by nothing): RND is not taken.
    h.app.InstallScreen(ScreenSlot::Rpn, nullptr);
    h.Press("code:241");
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
}

}  // namespace
