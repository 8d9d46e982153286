#pragma once
// The application with the four application screens installed and two stand-ins for the
// working modes named as the real ones ("CalcRPN", "CalcALG"), so that the screens see
// the caller contexts they pick for. Keys go through the scripted host.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app_harness.h"
#include "shell/application_screens.h"
#include "shell/probe_screen.h"

class AppsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = std::make_unique<ProbeScreen>(&h.app, "CalcRPN", "RPN");
        rpn = r.get();
        h.app.InstallScreen(ScreenSlot::Rpn, std::move(r));
        auto a = std::make_unique<ProbeScreen>(&h.app, "CalcALG", "ALG");
        alg = a.get();
        h.app.InstallScreen(ScreenSlot::Alg, std::move(a));
        InstallApplicationScreens(h.app);
        h.Start();
    }

    template <class T>
    T* Screen(ScreenSlot slot) {
        return static_cast<T*>(h.app.Screen(slot));
    }
    CalcEngine& Engine() { return h.app.Engine(); }
    int Rows() { return h.app.Display().RowCount(); }

    // Queues a look at the LCD as it is at that point of the script.
    void Look(std::function<void(const LcdReport&)> check) {
        h.host.QueueCall([this, check] { check(h.Lcd()); });
    }

    static std::vector<std::string> SoftKeys(const LcdReport& report) {
        return {report.softKeys.begin(), report.softKeys.end()};
    }
    // Whether the text stands on a row of the grid or among the other texts.
    static bool Shows(const LcdReport& report, const std::string& text) {
        for (const std::string& row : report.rows) {
            if (row.find(text) != std::string::npos) return true;
        }
        const std::vector<std::string> others = report.OtherTexts();
        return std::any_of(others.begin(), others.end(), [&](const std::string& other) {
            return other.find(text) != std::string::npos;
        });
    }

    AppHarness h;
    ProbeScreen* rpn = nullptr;
    ProbeScreen* alg = nullptr;
};
