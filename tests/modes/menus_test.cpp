// TCalcMenu and the menu table, driven by key presses through the application over a
// probe working mode: every menu opens with its title and items, every item can be
// highlighted and chosen, escape gives the mode back; highlight movement, scrolling,
// selection by a key's character, and the scroll bar.

#include <gtest/gtest.h>

#include <string>

#include "modes/calc_dialog.h"
#include "modes/dialog_components.h"
#include "modes/menu_fixture.h"
#include "modes/menu_table.h"
#include "modes/screen_codes.h"

namespace {

std::string Code(ActionCode code) {
    return "code:" + std::to_string(code) + " ";
}

std::string Repeat(const std::string& word, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
        script += word + " ";
    return script;
}

std::vector<std::string> Labels(const MenuRow& row) {
    std::vector<std::string> labels;
    for (const MenuItemRow& item : row.items)
        labels.emplace_back(item.label);
    return labels;
}

using MenusTest = MenuFixture;

TEST_F(MenusTest, EveryMenuOfTheTableOpensShowsEachItemAndEscapeGivesTheModeBack) {
    for (const MenuRow& row : kMenuTable) {
        for (ActionCode opener : {row.opener, row.alsoOpener}) {
            if (opener == 0) continue;
            const std::string where = std::string(row.title) + " by " + std::to_string(opener);
            const std::vector<std::string> labels = Labels(row);
            const int count = static_cast<int>(labels.size());
            // Opened from RPN in radians: only the working-modes menu starts elsewhere.
            const int start = row.preselect == MenuPreselect::WhenRpn ? row.preselectItem : 0;
            int seen = 0;
            h.Queue(Code(opener));
            WithMenu([&](TCalcMenu* menu) {
                ASSERT_NE(menu, nullptr) << where;
                EXPECT_EQ(menu->Parent(), rpn) << where;
                EXPECT_EQ(menu->ItemCount(), count) << where;
            });
            Look([&](const MenuView& view) {
                EXPECT_EQ(view.title, row.title) << where;
                EXPECT_EQ(view.softKeys, kMenuSoftKeys) << where;
                ASSERT_FALSE(view.items.empty()) << where;
                EXPECT_EQ(view.selected, labels[static_cast<std::size_t>(start)]) << where;
            });
            // Down through the whole list and round to where it started: each item is
            // highlighted on the LCD in its turn, and the labels shown are the table's.
            for (int step = 1; step <= count; ++step) {
                h.Queue("btnDown");
                const std::string expected =
                    labels[static_cast<std::size_t>((start + step) % count)];
                Look([&, expected](const MenuView& view) {
                    ++seen;
                    EXPECT_EQ(view.selected, expected) << where;
                    for (const std::string& shown : view.items) {
                        EXPECT_NE(std::find(labels.begin(), labels.end(), shown), labels.end())
                            << where << ": " << shown;
                    }
                });
            }
            h.Press("btnCancel");
            EXPECT_EQ(seen, count) << where;
            ExpectBackInMode(rpn, where);
            EXPECT_TRUE(h.host.tones.empty()) << where;
            EXPECT_EQ(rpn->reached, std::vector<ActionCode>{opener})
                << where << ": the mode saw a menu key";
            rpn->reached.clear();
        }
    }
}

TEST_F(MenusTest, EveryItemIsHandledAsAPressOfItsCode) {
    for (const MenuRow& row : kMenuTable) {
        const int count = static_cast<int>(row.items.size());
        // Opened from RPN in radians: only the working-modes menu starts elsewhere.
        const int start = row.preselect == MenuPreselect::WhenRpn ? row.preselectItem : 0;
        for (int i = 0; i < count; ++i) {
            const MenuItemRow& item = row.items[static_cast<std::size_t>(i)];
            const std::string where = std::string(row.title) + " / " + std::string(item.label);
            rpn->reached.clear();
            std::vector<ActionCode> reached;
            h.Queue(Code(row.opener) + Repeat("btnDown", (i - start + count) % count) + "btnEnter");
            h.host.QueueCall([&] { reached = rpn->reached; });
            // Whatever the item opened (a menu, a box, an error) is closed again.
            h.Press("btnCancel code:185 btnClear");
            // The opening code reached the mode too: it left it to the menu command.
            EXPECT_EQ(reached, (std::vector<ActionCode>{row.opener, item.code})) << where;
            EXPECT_FALSE(h.app.IsQuitting()) << where;
            EXPECT_EQ(h.app.CurrentScreen(), rpn) << where;
        }
    }
}

TEST_F(MenusTest, UpAndDownWrapAndKeepTheHighlightInView) {
    const MenuRow& trig = *MenuForCode(ActionCodeOf("btnTrigMenu"));
    const int count = static_cast<int>(trig.items.size());
    int visible = 0;
    h.Queue("btnTrigMenu");
    WithMenu([&](TCalcMenu* menu) {
        ASSERT_NE(menu, nullptr);
        visible = menu->VisibleRows();
        EXPECT_LT(visible, count) << "the trigonometric menu needs scrolling";
        EXPECT_EQ(menu->FirstVisible(), 0);
    });
    // Up on the first item: the last, shown as the bottom row.
    h.Queue("btnUp");
    WithMenu([&](TCalcMenu* menu) {
        EXPECT_EQ(menu->Selected(), count - 1);
        EXPECT_EQ(menu->FirstVisible(), count - visible);
    });
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.selected, "TAN()");
        ASSERT_FALSE(view.items.empty());
        EXPECT_EQ(view.items.back(), "TAN()");
    });
    // Down on the last item: the first, scrolled back to the top.
    h.Queue("btnDown");
    WithMenu([&](TCalcMenu* menu) {
        EXPECT_EQ(menu->Selected(), 0);
        EXPECT_EQ(menu->FirstVisible(), 0);
    });
    // Down step by step: the list scrolls only when the highlight would leave it.
    for (int step = 1; step < count; ++step) {
        h.Queue("btnDown");
        WithMenu([&, step](TCalcMenu* menu) {
            EXPECT_EQ(menu->Selected(), step);
            EXPECT_EQ(menu->FirstVisible(), std::max(0, step - visible + 1)) << step;
        });
        Look([&, step](const MenuView& view) {
            EXPECT_EQ(view.selected, std::string(trig.items[static_cast<std::size_t>(step)].label));
            EXPECT_EQ(static_cast<int>(view.items.size()), visible);
        });
    }
    h.Press("btnCancel");
    ExpectBackInMode(rpn, "after scrolling");
}

TEST_F(MenusTest, ScrollBarShowsExactlyWhenItemsAreHiddenAndTheWindowFitsTheTextArea) {
    const LcdDisplay& lcd = h.app.Display();
    const int text_top = lcd.UpRowSize();
    const int text_bottom = lcd.Height() - lcd.DownRowSize();
    for (bool titled : {true, false}) {
        for (int count = 1; count <= 40; ++count) {
            TCalcMenu menu(&h.app, nullptr);
            if (!titled) menu.SetTitle("");
            for (int i = 0; i < count; ++i)
                menu.AddItem(CalcString::FromInteger(i), i + 1);
            menu.SetSelection(count - 1);
            menu.Draw();
            const std::string where = std::to_string(count) + (titled ? " titled" : " untitled");
            EXPECT_GE(menu.VisibleRows(), 1) << where;
            EXPECT_LE(menu.VisibleRows(), count) << where;
            EXPECT_EQ(menu.Bar().IsNeeded(), menu.VisibleRows() < count) << where;
            EXPECT_GE(menu.Y(), text_top) << where;
            EXPECT_LE(menu.Y() + menu.Height(), text_bottom) << where;
            EXPECT_EQ(menu.Width(), lcd.Width() - 20) << where;
            // The last row lies inside the frame, and the selection is in view.
            EXPECT_LE(menu.ListTop() + menu.VisibleRows() * menu.RowHeight(),
                      menu.Y() + menu.Height() + 1)
                << where;
            EXPECT_GE(menu.Selected(), menu.FirstVisible()) << where;
            EXPECT_LT(menu.Selected(), menu.FirstVisible() + menu.VisibleRows()) << where;
        }
    }
}

TEST_F(MenusTest, AButtonsCharacterHighlightsTheFirstMatchingItemWithoutChoosingIt) {
    // The 3 key in the math menu highlights "3.UNITS..."; Enter then opens the units menus.
    h.Queue("btnMathMenu btn3");
    Look([&](const MenuView& view) {
        EXPECT_EQ(view.title, "*** MATH MENU ***");
        EXPECT_EQ(view.selected, "3.UNITS...");
    });
    // A key whose character starts no item is not taken (the short beep); the menu stays.
    h.Queue("btnAdd");
    Look([&](const MenuView& view) { EXPECT_EQ(view.selected, "3.UNITS..."); });
    h.Queue("btnEnter");
    Look([&](const MenuView& view) { EXPECT_EQ(view.title, "*** MEASURE CATEGORIES ***"); });
    h.Press("btnCancel");
    ExpectBackInMode(rpn, "after the units menus");
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
    EXPECT_EQ(rpn->reached,
              (std::vector<ActionCode>{ActionCodeOf("btnMathMenu"), ActionCodeOf("btnUnitsMenu")}));

    // A letter typed with ALPHA: the catalogue scrolls so that the match is the top row.
    h.Queue("btnCat btnAlpha btnPi");  // the Pi key's character is S
    WithMenu([&](TCalcMenu* menu) {
        ASSERT_NE(menu, nullptr);
        const int sec = menu->Selected();
        EXPECT_EQ(menu->Item(sec).label, "SEC()");
        EXPECT_EQ(menu->FirstVisible(), sec);
    });
    // Near the end of the list the last page is shown instead.
    h.Queue("btnAlpha btnClear");  // X
    WithMenu([&](TCalcMenu* menu) {
        EXPECT_EQ(menu->Item(menu->Selected()).label, "XOR");
        EXPECT_EQ(menu->FirstVisible(), menu->ItemCount() - menu->VisibleRows());
    });
    h.Press("btnCancel");
    ExpectBackInMode(rpn, "after the catalogue");
}

TEST_F(MenusTest, ChosenMenuOpensAfterTheFirstHasClosedNeverOnTopOfIt) {
    // "MATH..." of the complex menu, then back and forth between the math and real menus
    // through their first items: each time exactly one menu is open over the mode.
    h.Queue("btnComplexMenu btnEnter");
    for (int i = 0; i < 40; ++i) {
        WithMenu([&, i](TCalcMenu* menu) {
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(rpn->Child(), menu) << i;
            EXPECT_EQ(menu->Child(), nullptr) << i;
            EXPECT_EQ(menu->Title(), i % 2 == 0 ? "*** MATH MENU ***" : "*** REAL MENU ***");
        });
        h.Queue("btnEnter");
    }
    h.Press("btnCancel");
    ExpectBackInMode(rpn, "after 40 menus");
    EXPECT_TRUE(h.host.tones.empty());
}

TEST_F(MenusTest, MenusWaitWhileTheModeBrowsesOrAnotherScreenRuns) {
    h.app.SetMenusAllowed(false);
    const LcdReport lcd =
        h.Press("btnMathMenu btnCat btnUnitsMenu btnApps btnMode code:204 code:241");
    EXPECT_FALSE(ViewMenu(lcd).open);
    EXPECT_EQ(h.host.tones.size(), 7u);
    // Mode switches and the precision box still work.
    h.Press("code:184");
    EXPECT_EQ(h.app.CurrentScreen(), alg);
    h.Press("code:185 code:183 btnCancel");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
    h.app.SetMenusAllowed(true);

    // While the precision box runs, no menu opens over it.
    h.host.tones.clear();
    h.Queue("code:183 btnMathMenu");
    WithMenu([&](TCalcMenu* menu) { EXPECT_EQ(menu, nullptr); });
    h.Press("btnCancel");
    EXPECT_EQ(h.host.tones, std::vector<Tone>{kUnusedTone});
    ExpectBackInMode(rpn, "after the box");
}

TEST_F(MenusTest, EmptyMenuChoosesNothing) {
    int result = -1;
    h.host.QueueCall([&] {
        TCalcMenu menu(&h.app, rpn);
        h.Queue("btnDown btnUp btn1 btnEnter");
        result = menu.RunModal();
    });
    h.Press("");
    EXPECT_EQ(result, 0);
    ExpectBackInMode(rpn, "after the empty menu");
}

TEST_F(MenusTest, CloseEndsTheProgramEvenWithAMenuOpen) {
    h.Press("btnMathMenu btnDown btnClose");
    EXPECT_TRUE(h.app.IsQuitting());
    EXPECT_EQ(h.app.CurrentScreen(), nullptr);
    EXPECT_EQ(rpn->reached, std::vector<ActionCode>{ActionCodeOf("btnMathMenu")})
        << "the highlighted item was not chosen";
}

TEST_F(MenusTest, ChoiceBoxSelectOpensItsChoicesAsAMenu) {
    int selected = -1;
    h.host.QueueCall([&] {
        TCalcDialog dialog(&h.app, rpn, "UNITS");
        auto* choice =
            dialog.Add<TCalcComboBox>("unit", std::vector<CalcString>{"m", "km", "mi"}, 1);
        choice->SetRect(2, 14, 100, 13);
        h.Queue("btnF2");
        Look([&](const MenuView& view) {
            EXPECT_EQ(view.title, "Make a choice...");
            EXPECT_EQ(view.items, (std::vector<std::string>{"m", "km", "mi"}));
            EXPECT_EQ(view.selected, "km");
        });
        // Cancel keeps the choice; a chosen item replaces it.
        h.Queue("btnDown btnF5");
        h.host.QueueCall([&] { EXPECT_EQ(choice->Selected(), 1); });
        h.Queue("btnF2 btnDown btnEnter");
        Look([&](const MenuView& view) { EXPECT_EQ(view.title, "UNITS") << "the dialog again"; });
        h.Queue("btnF6");
        dialog.RunModal();
        selected = choice->Selected();
    });
    h.Press("");
    EXPECT_EQ(selected, 2);
    ExpectBackInMode(rpn, "after the dialog");
}

}  // namespace
