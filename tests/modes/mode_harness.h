#pragma once
// The calculator as a user meets it: CalcApplication on the scripted host with the default
// skin and every screen (RPN current), past the about screen. Scripts are the words of
// orvelcalc-keys.

#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "modes/calc_alg.h"
#include "modes/calc_rpn.h"
#include "shell/app_harness.h"
#include "shell/standard_screens.h"

class ModeHarness : public AppHarness {
public:
    ModeHarness() {
        InstallAllScreens(app);
        Start();
    }

    TCalcRPN& Rpn() { return *static_cast<TCalcRPN*>(app.Screen(ScreenSlot::Rpn)); }
    TCalcAlg& Alg() { return *static_cast<TCalcAlg*>(app.Screen(ScreenSlot::Alg)); }
    AStack& Stack() { return app.Engine().stack; }
    InputLine& Line() { return app.SharedInputLine(); }

    // The stack as the LCD prints it, level 1 first.
    std::vector<std::string> StackTexts() {
        std::vector<std::string> texts;
        for (int depth = 0; depth < Stack().GetCount(); ++depth)
            texts.push_back(Stack().At(depth).Print(Stack().GetPrecision()).str());
        return texts;
    }
    std::vector<std::string> HistoryTexts() {
        std::vector<std::string> texts;
        for (const CalcString& item : Alg().History())
            texts.push_back(item.str());
        return texts;
    }
    // Whether the LCD shows text: as one drawn text (a box line, a title) or within a row.
    static bool ShowsText(const LcdReport& lcd, const std::string& text) {
        for (const LcdTextRecord& r : lcd.others) {
            if (r.text.str() == text) return true;
        }
        for (const std::string& row : lcd.rows) {
            if (row.find(text) != std::string::npos) return true;
        }
        return false;
    }
    static bool ShowsTitle(const LcdReport& lcd, const std::string& title) {
        for (const LcdTextRecord& r : lcd.others) {
            if (r.font == LcdFontId::Small && r.text.str() == title) return true;
        }
        return false;
    }
};
