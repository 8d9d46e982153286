#pragma once
// The calculator the application fuzz targets drive: CalcApplication on the scripted host
// with the default skin and every screen, past the about screen. Loading the skin is the
// slow part, so one calculator serves input after input; Reset gives each input fresh
// screens, an empty stack, the starting variables and settings, and empty host logs. A
// calculator that a script ended (btnClose) is made again.
#include <cstdlib>
#include <memory>

#include "lists/variable_store.h"
#include "shell/calc_application.h"
#include "shell/scripted_host.h"
#include "shell/standard_screens.h"

class FuzzCalculator {
public:
    FuzzCalculator() {
        host.Attach(&app);
        if (!app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok()) std::abort();
        InstallAllScreens(app);
        app.Start(0, 0);
        host.QueueAdvance(kAboutMilliseconds);
        host.Run();
    }

    // The calculator for the next input: the one kept, reset, unless the last input ended
    // the program.
    static FuzzCalculator& Next() {
        static std::unique_ptr<FuzzCalculator> calculator;
        if (!calculator || calculator->app.IsQuitting()) {
            calculator.reset();
            calculator = std::make_unique<FuzzCalculator>();
        }
        calculator->Reset();
        return *calculator;
    }

    void Reset() {
        host.ClearQueue();
        host.SetIdleHandler(nullptr);
        host.clipboard.clear();
        host.tones.clear();
        host.errors.clear();
        host.documents.clear();
        host.startsWithSystem = false;
        InstallAllScreens(app);
        app.Engine().stack.Clear();
        ResetVariableStore(app.Engine().variables);
        app.SharedInputLine().Clear();
        app.SetPrecision(kApplicationPrecision);
        app.SetAngleUnit(AngleMode::Radians);
        app.SelectWorkingMode(ScreenSlot::Rpn);
    }

    ScriptedHost host;
    CalcApplication app{host};
};
