#pragma once
// The application as the screen tests drive it: CalcApplication on the scripted host with
// the default skin, its LCD recording the texts of each frame. Scripts are the words of
// orvelcalc-keys (btn1, btnEnter, key:97, type:SIN, code:184, ...).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/calc_application.h"
#include "shell/key_script.h"
#include "shell/lcd_report.h"
#include "shell/scripted_host.h"

class AppHarness {
public:
    AppHarness() {
        host.Attach(&app);
        const SkinLoadResult loaded = app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default");
        EXPECT_TRUE(loaded.Ok());
        app.Display().SetTextRecording(true);
    }

    // Starts the application and lets the about screen pass.
    void Start() {
        app.Start(0, 0);
        host.QueueAdvance(kAboutMilliseconds);
        host.Run();
    }

    // Queues the words of script (a failing word fails the test).
    void Queue(std::string_view script) {
        std::istringstream words{std::string(script)};
        std::string word;
        while (words >> word) {
            std::string error;
            EXPECT_TRUE(QueueScriptWord(word, app, host, error)) << error;
        }
    }

    // Runs script and returns what the LCD showed when the script ran out (a box still
    // open is in view; it is then closed as the program ending would close it).
    LcdReport Press(std::string_view script) {
        Queue(script);
        bool captured = false;
        LcdReport report;
        host.SetIdleHandler([&] {
            if (captured) return;
            captured = true;
            report = ReadLcd(app.Display());
        });
        host.Run();
        host.SetIdleHandler(nullptr);
        return captured ? report : ReadLcd(app.Display());
    }

    LcdReport Lcd() const { return ReadLcd(const_cast<CalcApplication&>(app).Display()); }

    // The centre of the first button whose normal action is code.
    const SkinButton& ButtonFor(ActionCode code) const {
        const SkinButton* button = app.Buttons().ByAction(code);
        EXPECT_NE(button, nullptr);
        return button ? *button : app.Buttons().At(0);
    }
    static int CentreX(const SkinButton& b) { return b.left + b.width / 2; }
    static int CentreY(const SkinButton& b) { return b.top + b.height / 2; }

    ScriptedHost host;
    CalcApplication app{host};
};
