// Random sequences of action codes through CalcApplication with every screen: no crash, no
// hang, and never a screen left without a way back. Each input byte chooses one
// code (a button action, an ALPHA letter, a menu-item code) or, for a few values, a
// keyboard shortcut or a clipboard text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_calculator.h"
#include "skin/button_action_table.h"

namespace {

// Every code a key or a menu item can give, except those that end the program or hide it.
std::vector<ActionCode> Codes() {
    std::vector<ActionCode> codes;
    for (int i = 0; i < kButtonActionCount; ++i) {
        const ActionCode code = kButtonActionTable[i].code;
        if (code != ActionCodeOf("btnClose") && code != ActionCodeOf("btnMinimize"))
            codes.push_back(code);
    }
    for (ActionCode code = kAlphaLetterA; code <= kAlphaLetterZ; ++code)
        codes.push_back(code);
    for (ActionCode code :
         {39,  45,  64,  66,  85,  86,  87,  88,  89,  90,  91,  92,  144, 145, 146,
          147, 148, 149, 150, 151, 152, 153, 159, 160, 164, 165, 166, 167, 168, 170,
          174, 175, 181, 182, 183, 184, 185, 213, 215, 216, 227, 228, 229})
        codes.push_back(code);
    return codes;
}

// The degree sign as UTF-8 needs its own literal, since "\xB0C" would read as one escape.
const char* const kClipboards[] = {
    "12.5",
    "\"text\"",
    "1 2 +",
    "SIN",
    "(1,2)",
    "[1 2 3]",
    ("20_\xC2\xB0"
     "C\nmore"),
    "\xFF\xFE",
    "",
};

bool IsWorkingMode(const CalcApplication& app, const TCalcObject* screen) {
    return screen == app.Screen(ScreenSlot::Rpn) || screen == app.Screen(ScreenSlot::Alg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<ActionCode> codes = Codes();
    if (size > 400) return 0;
    FuzzCalculator& calculator = FuzzCalculator::Next();
    ScriptedHost& host = calculator.host;
    CalcApplication& app = calculator.app;

    for (std::size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b >= 250) {
            host.QueueKey('Z', kKeyControl);
        } else if (b >= 240) {
            const std::size_t n = sizeof kClipboards / sizeof kClipboards[0];
            const char* text = kClipboards[(b - 240) % n];
            host.QueueCall([&host, text] { host.clipboard = text; });
        } else {
            const ActionCode code = codes[b % codes.size()];
            host.QueueCall([&app, code] {
                ActionCode c = code;
                app.HandleAction(c);
            });
        }
    }
    // When the script runs dry, a box or an application screen still open must close with
    // CANCL (Enter would open the next box on some screens, the TVM register editor).
    int tries = 0;
    host.SetIdleHandler([&] {
        TCalcObject* current = app.CurrentScreen();
        if (!current || (IsWorkingMode(app, current) && !current->HasChild())) return;
        if (++tries > 12) std::abort();
        host.QueueCall([&app] {
            ActionCode c = ActionCodeOf("btnCancel");
            app.HandleAction(c);
        });
    });
    host.Run();
    host.SetIdleHandler(nullptr);
    if (app.IsQuitting() || !IsWorkingMode(app, app.CurrentScreen())) std::abort();
    if (app.CurrentScreen()->HasChild()) std::abort();
    return 0;
}
