// orvelcalc-keys: runs CalcApplication on the scripted host, presses a script of keys and
// prints what the LCD shows.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "keys_options.h"
#include "lcd/bmp_file.h"
#include "report_text.h"
#include "shell/calc_application.h"
#include "shell/key_script.h"
#include "shell/lcd_report.h"
#include "shell/scripted_host.h"
#include "shell/standard_screens.h"

namespace {

// The default skin: Skins/Default under the current folder, else under the source tree.
std::string DefaultSkin() {
    const std::filesystem::path here = "Skins/Default";
    if (std::filesystem::exists(here / "Skin.csk")) return here.string();
    return std::string(ORVEL_SOURCE_DIR) + "/Skins/Default";
}

}  // namespace

int main(int argc, char** argv) {
    KeysOptions options;
    std::string error;
    if (!ParseKeysOptions(argc, argv, options, error)) {
        std::cerr << "orvelcalc-keys: " << error << "\n" << KeysUsage();
        return 2;
    }
    if (options.help) {
        std::cout << KeysUsage();
        return 0;
    }
    if (options.words.empty()) {
        std::string word;
        while (std::cin >> word)
            options.words.push_back(word);
    }

    ScriptedHost host;
    CalcApplication app(host);
    host.Attach(&app);
    const std::string skin = options.skin.empty() ? DefaultSkin() : options.skin;
    const SkinLoadResult loaded = app.LoadSkin(CalcString(skin));
    if (!loaded.Ok()) {
        for (const SkinMessage& m : loaded.messages)
            std::cerr << m.text << "\n";
        return loaded.exitCode;
    }
    app.Display().SetTextRecording(true);
    InstallAllScreens(app);
    app.Start(0, 0);
    // Past the about screen before the first press.
    host.QueueAdvance(kAboutMilliseconds);
    for (const std::string& word : options.words) {
        if (!QueueScriptWord(word, app, host, error)) {
            std::cerr << "orvelcalc-keys: " << error << "\n";
            return 2;
        }
    }

    // What the LCD shows when the script has run out (a box still open stays in view).
    bool captured = false;
    LcdReport report;
    Image picture;
    host.SetIdleHandler([&] {
        if (captured) return;
        captured = true;
        report = ReadLcd(app.Display());
        picture = app.WindowImage();
    });
    host.Run();
    if (!captured) {
        report = ReadLcd(app.Display());
        picture = app.WindowImage();
    }

    std::string text = report.Format();
    if (!host.tones.empty()) {
        text += "tones:";
        for (const ScriptedHost::ToneRecord& t : host.tones) {
            text +=
                " " + std::to_string(t.frequency) + "Hz/" + std::to_string(t.milliseconds) + "ms";
        }
        text += "\n";
    }
    std::cout << ReportToUtf8(text);

    if (!options.image.empty()) {
        CalcString write_error;
        if (!WriteBmpFile(CalcString(options.image), picture, BmpFormat::Rgb24, write_error)) {
            std::cerr << "orvelcalc-keys: " << write_error << "\n";
            return 1;
        }
    }
    return 0;
}
