// One full LCD frame: clear (status row and soft keys included), eight text rows, one
// inverted row, copy into the window image. Uses the default skin's display and fonts when
// Skins/Default exists, else a display of the same kind with synthetic fonts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "lcd/image.h"
#include "lcd/lcd_display.h"

namespace {

// Strips only space characters from both ends, so tabs stay; "  a b  " gives "a b", and an empty
// line or a line of spaces gives "".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The [Display] keys of a skin description (just enough reading for the benchmark).
std::map<std::string, std::string> DisplaySection(const std::string& path) {
    // Collects key=value pairs from the [Display] section only; a missing or unreadable file
    // yields an empty map, which MakeDisplay treats as no skin.
    std::map<std::string, std::string> keys;
    std::ifstream in(path);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // Dropping a trailing carriage return lets files with CRLF line ends match "[Display]" and
        // give values without a stray character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        // Any bracketed line starts a section, so the next header ends [Display]; lines without
        // '=' are skipped.
        if (!line.empty() && line[0] == '[') {
            inside = line == "[Display]";
        } else if (inside && line.find('=') != std::string::npos) {
            const auto eq = line.find('=');
            // Splits at the first '=' only, so a value may contain more of them; emplace keeps the
            // first of two equal keys.
            keys.emplace(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
        }
    }
    return keys;
}

// Reads "r,g,b" as three integers: "194,205,178" gives 194, 205 and 178. Fewer than two commas,
// including an empty text, returns fallback; atoi turns non-numeric parts into 0, and text after a
// third comma is ignored.
Colour ParseColour(const std::string& text, Colour fallback) {
    int parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const auto comma = text.find(',', at);
        if (i < 2 && comma == std::string::npos) return fallback;
        parts[i] = std::atoi(text.substr(at, comma - at).c_str());
        // On the last part comma is npos, so substr took the rest of the text; at is not read
        // after that.
        at = comma + 1;
    }
    return MakeColour(parts[0], parts[1], parts[2]);
}

// Builds a 16 by 16 grid of cells, one per character code 0 to 255, with code % 16 as column and
// code / 16 as row; code 17 with 8 x 12 cells starts at (8, 12).
Image SyntheticFont(int cell_width, int cell_height) {
    Image font(16 * cell_width, 16 * cell_height, kWhite);
    for (int code = 0; code < 256; ++code) {
        const int x0 = (code % 16) * cell_width;
        const int y0 = (code / 16) * cell_height;
        for (int k = 0; k < cell_width * cell_height; ++k) {
            // A fixed pattern rather than glyphs, so every cell has some ink: for code 0, pixel 0
            // gives 0 % 5 = 0 and turns black, while pixel 1 gives 13 % 5 = 3 and stays white.
            if ((code * 7 + k * 13) % 5 < 2)
                font.SetPixel(x0 + k % cell_width, y0 + k / cell_width, kBlack);
        }
    }
    return font;
}

// The display as the application has it after loading its skin.
bool MakeDisplay(LcdDisplay& lcd, std::string& source) {
    // ORVEL_SOURCE_DIR must be defined when compiling; the skin is looked up under it, not under
    // the working directory.
    const std::string skin = std::string(ORVEL_SOURCE_DIR) + "/Skins/Default/";
    const auto keys = DisplaySection(skin + "Skin.csk");
    std::vector<CalcString> messages;
    // Both font keys are required; without them, or when Create fails, control falls through to
    // the synthetic fonts below.
    if (!keys.empty() && keys.count("NormalFont") && keys.count("SmallFont")) {
        const auto number = [&](const char* key, int fallback) {
            const auto it = keys.find(key);
            // A missing key gives the fallback; a present but non-numeric value gives 0 through
            // atoi.
            return it == keys.end() ? fallback : std::atoi(it->second.c_str());
        };
        lcd.SetFontPaths((skin + keys.at("NormalFont")).c_str(),
                         (skin + keys.at("SmallFont")).c_str());
        // A missing BackColor passes "" to ParseColour, which then returns the fallback grey 200,
        // 200, 200.
        lcd.SetBackgroundColour(ParseColour(keys.count("BackColor") ? keys.at("BackColor") : "",
                                            MakeColour(200, 200, 200)));
        lcd.SetInkColour(ParseColour(keys.count("FontColor") ? keys.at("FontColor") : "", kBlack));
        lcd.SetRect(number("Left", 10), number("Top", 10), number("Width", 100),
                    number("Height", 100));
        lcd.SetUpRowSize(number("UpRowSize", 10));
        lcd.SetDownRowSize(number("DownRowSize", 10));
        // Set before Create so the label is right on success; the fallback path below overwrites
        // it.
        source = "Skins/Default";
        if (lcd.Create(messages)) return true;
    }
    // The default skin's geometry with fonts of 8 x 12 and 6 x 8 pixels.
    lcd.SetRect(23, 44, 264, 128);
    lcd.SetUpRowSize(11);
    lcd.SetDownRowSize(11);
    lcd.SetBackgroundColour(MakeColour(194, 205, 178));
    lcd.SetInkColour(MakeColour(30, 38, 34));
    source = "synthetic fonts";
    return lcd.CreateWithFontImages(SyntheticFont(8, 12), SyntheticFont(6, 8), messages);
}

void BM_LcdFrame(benchmark::State& state) {
    LcdDisplay lcd;
    std::string source;
    if (!MakeDisplay(lcd, source)) {
        state.SkipWithError("the LCD could not be created");
        return;
    }
    // The label shows in the report which of the two displays was timed.
    state.SetLabel(source);
    lcd.CreateStatusSlots();
    lcd.SetStatusText(StatusField::WorkingMode, "RPN");
    lcd.SetStatusText(StatusField::AngleUnit, "Rad");
    lcd.SetStatusText(StatusField::Mode1, "\x0E\x0F");
    // The last literal is split so that "C" is not read as one more hex digit of the escape before
    // it.
    const char* keys[6] = {"SWAP",
                           "DROP",
                           "EDIT",
                           "ECHO",
                           "COPY",
                           "\xB0"
                           "C"};
    for (int i = 0; i < 6; ++i)
        lcd.SetSoftKeyLabel(i + 1, keys[i]);
    const CalcString rows[8] = {"1:            3.14159",
                                "2:     1.2345678E-12",
                                "3: {1.5; -2.25}",
                                "4: '2*X+SIN(Y)'",
                                "5:         45"
                                "\xB0",
                                "6: [1, 2, 3]",
                                "7: \"text value\"",
                                "8:         #hFF00"};
    // Allocated once, so the loop times the copy into the image and not its allocation.
    Image window(320, 560, kWhite);
    for (auto _ : state) {
        lcd.Clear();
        for (int r = 0; r < 8; ++r)
            lcd.TextAtCell(0, r, rows[r]);
        lcd.InvertRow(2);
        lcd.CopyToWindowImage(window);
        // Handing the pixel pointer to DoNotOptimize keeps the copy from being treated as unused.
        benchmark::DoNotOptimize(window.Pixels().data());
    }
}
BENCHMARK(BM_LcdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
