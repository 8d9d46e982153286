#pragma once
// Screens for the tests, standing in for the working modes and the application screens.
//
// ProbeScreen: a working mode that edits the shared input line, keeps the lines Enter
// takes and the codes it leaves, shows its name on the top text row and the line on row 0,
// and has the soft keys F5 "PASTE" and F6 "CLEAR".
// ProbeApplication: an application screen that ends with CANCL.

#include <memory>
#include <vector>

#include "lcd/lcd_display.h"
#include "modes/calc_object.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"
#include "shell/calc_application.h"
#include "skin/button_action_table.h"

class ProbeScreen : public TCalcObject {
public:
    ProbeScreen(ScreenContext* application, const CalcString& name, const CalcString& mode)
        : TCalcObject(application, nullptr), mode_(mode) {
        SetName(name);
    }

    void Show() override {
        ++shows;
        ClearSoftKeys();
        SetSoftKey(5, "PASTE", ActionCodeOf("btnPaste"));
        SetSoftKey(6, "CLEAR", ActionCodeOf("btnClear"));
        Display()->SetStatusText(StatusField::WorkingMode, mode_);
        Line().SetMask(kInputWorkingMode);
        Invalidate();
    }

    void Draw() override {
        Display()->TextAtCell(0, Display()->RowCount() - 1, Name());
        if (!Line().IsEmpty()) Line().Draw();
    }

    void HandleKey(ActionCode& code) override {
        ForwardToChild(code);
        if (code == 0 || HasChild()) return;
        MapSoftKey(code);
        if (code == 0) return;
        if (Line().HandleKey(code)) {
            code = 0;
        } else if (code == ActionCodeOf("btnEnter")) {
            entered.push_back(Line().Text());
            Line().Clear();
            code = 0;
        } else {
            left.push_back(code);
            return;
        }
        Invalidate();
    }

    InputLine& Line() { return Application()->SharedInputLine(); }

    std::vector<CalcString> entered;
    std::vector<ActionCode> left;
    int shows = 0;

private:
    CalcString mode_;
};

class ProbeApplication : public TCalcObject {
public:
    explicit ProbeApplication(ScreenContext* application) : TCalcObject(application, nullptr) {
        SetName("CalcVAR");
    }
    void Show() override {
        ClearSoftKeys();
        SetSoftKey(6, "BACK", ActionCodeOf("btnCancel"));
        Invalidate();
    }
    void Draw() override { Display()->TextAtCell(0, 0, "VARIABLES"); }
    void HandleKey(ActionCode& code) override {
        ForwardToChild(code);
        if (code == 0 || HasChild()) return;
        MapSoftKey(code);
        if (code == ActionCodeOf("btnCancel")) {
            Close();
            code = 0;
        }
    }
};

// Installs RPN and ALG probes and returns the RPN one.
inline ProbeScreen* InstallProbes(CalcApplication& app, ProbeScreen** alg = nullptr) {
    auto rpn = std::make_unique<ProbeScreen>(&app, "CalcProbe", "RPN");
    ProbeScreen* raw = rpn.get();
    app.InstallScreen(ScreenSlot::Rpn, std::move(rpn));
    auto a = std::make_unique<ProbeScreen>(&app, "CalcAlgProbe", "ALG");
    if (alg) *alg = a.get();
    app.InstallScreen(ScreenSlot::Alg, std::move(a));
    return raw;
}
