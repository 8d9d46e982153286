#pragma once
// The application with probe working modes, for the menu tests: what an open menu shows
// (read back from the LCD's text record), the menu object itself, and a working mode that
// records every code that reaches it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/calc_menu.h"
#include "shell/app_harness.h"
#include "shell/probe_screen.h"

// A working mode that keeps every code handed to it while no child is open.
class RecordingProbe : public ProbeScreen {
public:
    using ProbeScreen::ProbeScreen;
    void HandleKey(ActionCode& code) override {
        if (code != 0 && !HasChild()) reached.push_back(code);
        ProbeScreen::HandleKey(code);
    }
    std::vector<ActionCode> reached;
};

// An open menu as the LCD shows it: its small-font texts are the inverted title first,
// then the item rows top to bottom. Screens under the menu draw first, so the menu's texts
// start at the last inverted text that is its title (at the first inverted text when no
// title is given).
struct MenuView {
    bool open = false;
    std::string title;
    std::vector<std::string> items;
    std::string selected;  // the item row in inverse video
    std::array<std::string, 6> softKeys;
};

inline MenuView ViewMenu(const LcdReport& lcd, const CalcString* title = nullptr) {
    MenuView view;
    view.softKeys = lcd.softKeys;
    std::vector<const LcdTextRecord*> small;
    for (const LcdTextRecord& r : lcd.others) {
        if (r.font == LcdFontId::Small) small.push_back(&r);
    }
    std::size_t first = small.size();
    for (std::size_t i = 0; i < small.size(); ++i) {
        if (!small[i]->inverted) continue;
        if (!title) {
            first = i;
            break;
        }
        if (small[i]->text == *title) first = i;
    }
    if (first == small.size()) return view;
    view.open = true;
    view.title = small[first]->text.str();
    for (std::size_t i = first + 1; i < small.size(); ++i) {
        view.items.push_back(small[i]->text.str());
        if (small[i]->inverted) view.selected = small[i]->text.str();
    }
    return view;
}

inline const std::array<std::string, 6> kMenuSoftKeys{"", "", "", "", "CANCL", "OK"};
inline const std::array<std::string, 6> kModeSoftKeys{"", "", "", "", "PASTE", "CLEAR"};

class MenuFixture : public ::testing::Test {
protected:
    using Tone = ScriptedHost::ToneRecord;
    static constexpr Tone kUnusedTone{kUnusedKeyFrequency, kUnusedKeyMilliseconds};

    void SetUp() override {
        auto rpn_screen = std::make_unique<RecordingProbe>(&h.app, "CalcProbe", "RPN");
        rpn = rpn_screen.get();
        h.app.InstallScreen(ScreenSlot::Rpn, std::move(rpn_screen));
        auto alg_screen = std::make_unique<RecordingProbe>(&h.app, "CalcAlgProbe", "ALG");
        alg = alg_screen.get();
        h.app.InstallScreen(ScreenSlot::Alg, std::move(alg_screen));
        h.Start();
    }

    // At this point of the script: what the LCD shows.
    void Look(std::function<void(const MenuView&)> look) {
        h.host.QueueCall([this, look] {
            const TCalcMenu* menu = OpenMenu();
            look(ViewMenu(h.Lcd(), menu ? &menu->Title() : nullptr));
        });
    }
    // At this point of the script: the menu open over the current screen (null when none).
    void WithMenu(std::function<void(TCalcMenu*)> look) {
        h.host.QueueCall([this, look] { look(OpenMenu()); });
    }
    TCalcMenu* OpenMenu() const {
        TCalcObject* current = h.app.CurrentScreen();
        return current ? dynamic_cast<TCalcMenu*>(current->Innermost()) : nullptr;
    }
    // The mode is back, alone, with its soft keys.
    void ExpectBackInMode(RecordingProbe* mode, const std::string& where) {
        EXPECT_EQ(h.app.CurrentScreen(), mode) << where;
        EXPECT_EQ(mode->Child(), nullptr) << where;
        EXPECT_EQ(h.Lcd().softKeys, kModeSoftKeys) << where;
        EXPECT_EQ(mode->GetSoftKey(5).code, ActionCodeOf("btnPaste")) << where;
        EXPECT_EQ(mode->GetSoftKey(6).code, ActionCodeOf("btnClear")) << where;
        EXPECT_FALSE(h.app.IsQuitting()) << where;
    }

    AppHarness h;
    RecordingProbe* rpn = nullptr;
    RecordingProbe* alg = nullptr;
};
