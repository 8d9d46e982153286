/*
 * Reads a skin folder through one Loader per call: first the description file, then the background
 * bitmap, the window outline, the LCD settings and the buttons. A fatal error at any step stops
 * the run. Errors become message boxes and an exit code in the result, while mended values and
 * skipped features become notes. Everything is loaded into fresh objects and handed over only when
 * every step succeeded, so a failed load leaves the caller's skin and LCD untouched.
 */
#include "skin/skin_loader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lcd/bmp_file.h"
#include "skin/button_action_table.h"
#include "skin/ini_file.h"
#include "skin/pressed_look.h"
#include "skin/skin_path.h"
#include "skin/skin_values.h"

namespace {

// The final message of each skin error: text = prefix, then the path when the error names
// one, then suffix.
struct SkinErrorRow {
    int code;
    const char* prefix;
    const char* suffix;  // nullptr: the message names no path
};

// Each code has at most one row; a Fail with a code not listed here sets the exit code and adds no
// box.
constexpr SkinErrorRow kSkinErrors[] = {
    {kSkinIniFileError, "Error reading INI file [", "]!"},
    {kSkinNoBackgroundError, "Error reading Background!", nullptr},
    {kSkinBackgroundBitmapError, "Error loading background bitmap [", "]!"},
    {kSkinLcdError, "Error creating LCD Display", nullptr},
    {kSkinNoButtonsError, "No button sections!", nullptr},
};

// Glow buttons keep a light map each; together they may cover this many backgrounds.
constexpr int64_t kLightMapBudgetBackgrounds = 4;

// One LCD setting read as an integer: key and default.
struct LcdIntKey {
    const char* key;
    int def;
};

class Loader {
public:
    Loader(const CalcString& folder, SkinLoadResult& result) : folder_(folder), result_(result) {}

    bool Run(Skin& skin, LcdDisplay& lcd);

private:
    // Always returns false, so callers can write return Fail(...). Its box is appended after any
    // boxes already pushed, which keeps the order the header lists.
    bool Fail(int code, const CalcString& path = CalcString()) {
        for (const SkinErrorRow& row : kSkinErrors) {
            if (row.code != code) continue;
            CalcString text = row.prefix;
            if (row.suffix) text += path + row.suffix;
            result_.messages.push_back({kSkinErrorCaption, text});
        }
        result_.exitCode = code;
        return false;
    }
    void Note(const CalcString& text) { result_.notes.push_back(text); }
    // path of a file named in the skin; false (with a message box) when the name would
    // leave the skin folder.
    bool FilePath(const CalcString& name, CalcString& path) {
        // The refusal box is pushed here, before the error box of whatever step then fails.
        if (SkinFilePath(folder_, name, path)) return true;
        result_.messages.push_back(
            {kSkinErrorCaption, "File name [" + name + "] leads outside the skin folder!"});
        return false;
    }

    bool LoadBackground(Skin& skin);
    void BuildRegion(Skin& skin);
    bool SetUpLcd(const Skin& skin, LcdDisplay& lcd);
    Colour ReadColour(const char* key, const char* def);
    bool LoadButtons(Skin& skin);
    SkinButton ReadButton(const CalcString& section, int number, const Skin& skin);

    CalcString folder_;
    SkinLoadResult& result_;
    IniFile ini_;
    // Pixels of light map still allowed; it is set from the background size and spent by glow
    // buttons.
    int64_t light_map_budget_ = 0;
};

// The order matters: LoadBackground sets the light-map budget and the skin size, which SetUpLcd
// and ReadButton read for their rectangle checks.
bool Loader::Run(Skin& skin, LcdDisplay& lcd) {
    const CalcString ini_path = folder_ + "/" + kSkinFileName;
    if (!ini_.Load(ini_path)) {
        Note(ini_path + ": " + ini_.Error());
        return Fail(kSkinIniFileError, ini_path);
    }
    skin.folder = folder_;
    if (!LoadBackground(skin)) return false;
    BuildRegion(skin);
    if (!SetUpLcd(skin, lcd)) return false;
    return LoadButtons(skin);
}

bool Loader::LoadBackground(Skin& skin) {
    if (!ini_.HasKey("Main", "Background")) return Fail(kSkinNoBackgroundError);
    CalcString path;
    if (!FilePath(ini_.Value("Main", "Background", ""), path)) {
        return Fail(kSkinBackgroundBitmapError, path);
    }
    CalcString error;
    // An unreadable file and a picture with no pixels are treated alike; the note gives the
    // reader's error or says the picture is empty.
    if (!ReadBmpFile(path, skin.background, error) || skin.background.IsEmpty()) {
        Note(path + ": " + (error.IsEmpty() ? CalcString("empty picture") : error));
        result_.messages.push_back({"Error", "Cannot load bitmap from file " + path});
        return Fail(kSkinBackgroundBitmapError, path);
    }
    // Example: a 300 x 500 background allows 4 * 150000 = 600000 light-map pixels in all.
    light_map_budget_ = kLightMapBudgetBackgrounds * skin.Width() * skin.Height();
    return true;
}

void Loader::BuildRegion(Skin& skin) {
    // On failure the region falls back to one rectangle covering the whole background, so the
    // window still shows.
    if (BuildWindowRegion(skin.background, skin.region)) return;
    // A picture this noisy cannot be a real outline: keep the whole rectangle.
    skin.region = {{0, 0, skin.Width(), skin.Height()}};
    Note("The background's outline needs more than " +
         CalcString::FromInteger(static_cast<long long>(kMaxRegionRects)) +
         " rectangles; the window stays rectangular");
}

Colour Loader::ReadColour(const char* key, const char* def) {
    // The default text is parsed first, so a setting with too few numbers falls back to the
    // default colour. A setting like "300,0,0" is clamped instead and noted as read as 255,0,0.
    Colour fallback = 0;
    ParseSkinColour(def, 0, fallback);
    const CalcString text = ini_.Value("Display", key, def);
    Colour colour = fallback;
    if (!ParseSkinColour(text, fallback, colour)) {
        Note(CalcString("Display ") + key + " = " + text + ": not three numbers 0-255, read as " +
             CalcString::FromInteger(RedOf(colour)) + "," +
             CalcString::FromInteger(GreenOf(colour)) + "," +
             CalcString::FromInteger(BlueOf(colour)));
    }
    return colour;
}

bool Loader::SetUpLcd(const Skin& skin, LcdDisplay& lcd) {
    // An unsafe font name leaves the path "?", which the LCD refuses without a message of
    // its own, so the boxes read: the refusal, then "Error creating LCD Display".
    CalcString normal = "?";
    CalcString small = "?";
    CalcString path;
    // Both lookups share path; a refused name leaves its font at "?".
    if (FilePath(ini_.Value("Display", "NormalFont", ""), path)) normal = path;
    if (FilePath(ini_.Value("Display", "SmallFont", ""), path)) small = path;
    lcd.SetFontPaths(normal, small);
    lcd.SetBackgroundColour(ReadColour("BackColor", "200,200,200"));
    lcd.SetInkColour(ReadColour("FontColor", "0,0,0"));

    static constexpr LcdIntKey kRect[] = {
        {"Left", 10}, {"Top", 10}, {"Width", 100}, {"Height", 100}};
    int rect[4];
    for (int i = 0; i < 4; ++i)
        rect[i] = ini_.IntValue("Display", kRect[i].key, kRect[i].def);
    lcd.SetRect(rect[0], rect[1], rect[2], rect[3]);
    // Only a rectangle with positive size is checked; the 64-bit sums keep left + width from
    // overflowing.
    if (rect[2] > 0 && rect[3] > 0 &&
        (rect[0] < 0 || rect[1] < 0 || int64_t{rect[0]} + rect[2] > skin.Width() ||
         int64_t{rect[1]} + rect[3] > skin.Height())) {
        Note("The LCD rectangle does not lie inside the background; it is cut at the edges");
    }

    // Row sizes outside 0 .. Height are cut to it so that no row computation runs wild.
    static constexpr LcdIntKey kRows[] = {{"UpRowSize", 10}, {"DownRowSize", 10}};
    int rows[2];
    for (int i = 0; i < 2; ++i) {
        const int v = ini_.IntValue("Display", kRows[i].key, kRows[i].def);
        // The upper bound is kept at least 0, so clamp's range stays valid even for a negative
        // height. Example: Height 50 and UpRowSize 80 give 50, with a note.
        rows[i] = std::clamp(v, 0, std::max(rect[3], 0));
        if (rows[i] != v) {
            Note(CalcString("Display ") + kRows[i].key + " = " + CalcString::FromInteger(v) +
                 " does not fit the LCD height; " + CalcString::FromInteger(rows[i]) + " is used");
        }
    }
    lcd.SetUpRowSize(rows[0]);
    lcd.SetDownRowSize(rows[1]);

    std::vector<CalcString> messages;
    // The LCD's own messages go first, then the generic LCD error box.
    if (!lcd.Create(messages)) {
        for (const CalcString& m : messages)
            result_.messages.push_back({kSkinErrorCaption, m});
        return Fail(kSkinLcdError);
    }
    // The status fields start empty; their owners (the working modes, the settings, the
    // shift state) fill them.
    lcd.CreateStatusSlots();
    return true;
}

SkinButton Loader::ReadButton(const CalcString& section, int number, const Skin& skin) {
    const CalcString where = "Button " + CalcString::FromInteger(number) + ": ";
    SkinButton b;
    b.Name = ini_.Value(section, "Name", "");
    b.left = ini_.IntValue(section, "Left", 0);
    b.top = ini_.IntValue(section, "Top", 0);
    b.width = ini_.IntValue(section, "Width", 0);
    b.height = ini_.IntValue(section, "Height", 0);
    static const char* const kActionKeys[] = {"Action1", "Action2", "Action3"};
    for (int i = 0; i < 3; ++i) {
        const CalcString name = ini_.Value(section, kActionKeys[i], "");
        // ButtonActionCode yields 0 for an unknown name; an empty name also gives 0 but needs no
        // note.
        b.action[i] = ButtonActionCode(name.view());
        if (b.action[i] == 0 && !name.IsEmpty()) {
            Note(where + kActionKeys[i] + " = " + name + " is not an action name");
        }
    }
    const CalcString key = ini_.Value(section, "Key", "0");
    if (!ParseSkinKey(key, b.key)) Note(where + "Key = " + key + " is not a key code; no key");
    const CalcString chr = ini_.Value(section, "Char", "");
    b.chr = chr.IsEmpty() ? '?' : static_cast<unsigned char>(chr.At(1));
    b.kind = ini_.IntValue(section, "Kind", 0);

    // Rectangles stay as written: hit tests and drawing are safe for any values, and a
    // button placed off the picture is still a keyboard key.
    const bool inside = b.left >= 0 && b.top >= 0 && b.width >= 0 && b.height >= 0 &&
                        int64_t{b.left} + b.width <= skin.Width() &&
                        int64_t{b.top} + b.height <= skin.Height();
    // The 64-bit sums above keep left + width from overflowing for large skin values.
    if (!inside) Note(where + "the rectangle does not lie inside the background");
    // A glow needs a rectangle inside the background and enough budget, and only a computed map
    // spends budget. Example: with 600000 left, a 40 x 20 button takes 800.
    if (b.kind == kButtonGlow) {
        const int64_t area = int64_t{b.width} * b.height;
        if (!inside) {
            Note(where + "no glow for a rectangle outside the background");
        } else if (area > light_map_budget_) {
            Note(where + "too many glowing buttons; this one gets no glow");
        } else {
            b.lightMap = ComputeLightMap(b.width, b.height);
            light_map_budget_ -= area;
        }
    }
    return b;
}

bool Loader::LoadButtons(Skin& skin) {
    // Sections are probed as Button 1, Button 2, ... and the first missing number ends the list,
    // so buttons after a gap are never read.
    for (int n = 1;; ++n) {
        const CalcString section = "Button " + CalcString::FromInteger(n);
        if (!ini_.HasSection(section)) break;
        // This is checked after HasSection, so the note appears only when a section beyond the
        // limit really exists.
        if (n > kMaxSkinButtons) {
            Note("Only the first " + CalcString::FromInteger(kMaxSkinButtons) +
                 " buttons are used");
            break;
        }
        skin.buttons.Add(ReadButton(section, n, skin));
    }
    if (skin.buttons.Count() == 0) return Fail(kSkinNoButtonsError);
    return true;
}

}  // namespace

SkinLoadResult LoadSkin(const CalcString& folder, Skin& skin, LcdDisplay& lcd) {
    SkinLoadResult result;
    Skin loaded;
    LcdDisplay display;
    // The fresh display copies the caller's text-recording setting, so the replacement behaves
    // like the LCD it replaces.
    display.SetTextRecording(lcd.IsTextRecording());
    Loader loader(folder, result);
    if (loader.Run(loaded, display)) {
        skin = std::move(loaded);
        lcd = std::move(display);
    }
    return result;
}
