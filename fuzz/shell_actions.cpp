// Random action codes through the whole application on the scripted host (each input byte
// is one code, as a button, key, soft key or menu item would give it): no crash, no hang,
// and whatever screen the presses leave open, a few CANCL presses lead back to a working
// mode with nothing open over it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_calculator.h"
#include "modes/screen_codes.h"

namespace {

// Longer runs of presses reach no screen that these do not, and each press is a paint.
constexpr std::size_t kMaxPresses = 256;
// CANCL presses a screen may need before the working mode is back (a menu over a box over
// an application screen takes three).
constexpr int kMaxEscapes = 16;

bool InWorkingMode(const CalcApplication& app) {
    const TCalcObject* current = app.CurrentScreen();
    return current && !current->HasChild() && !current->IsModal() &&
           (current == app.Screen(ScreenSlot::Rpn) || current == app.Screen(ScreenSlot::Alg));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxPresses) return 0;
    FuzzCalculator& calculator = FuzzCalculator::Next();
    ScriptedHost& host = calculator.host;
    CalcApplication& app = calculator.app;
    for (std::size_t i = 0; i < size; ++i) {
        const ActionCode code = data[i];
        host.QueueCall([&app, code] {
            ActionCode c = code;
            app.HandleAction(c);
        });
    }

    // When the presses have run out (with any modal loops still running), escape.
    int escapes = 0;
    host.SetIdleHandler([&] {
        if (app.IsQuitting() || InWorkingMode(app)) return;
        if (++escapes > kMaxEscapes) std::abort();  // a screen without a way back
        host.QueueCall([&app] {
            ActionCode cancel = kCodeCancel;
            app.HandleAction(cancel);
        });
    });
    host.Run();
    host.SetIdleHandler(nullptr);
    if (!app.IsQuitting() && !InWorkingMode(app)) std::abort();
    return 0;
}
