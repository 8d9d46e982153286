/*
 * Builds the default skin in memory from the data folder. It parses layout.txt, checks the layout,
 * loads the fonts and checks the legends, then encodes the description and three bitmaps into a
 * map from file name to bytes. WriteSkinFiles writes that map out one file at a time. CheckLayout
 * compares each button with every later one, so its work grows with the square of the button
 * count.
 */
#include "skingen/generator.h"

#include "lcd/bmp_file.h"
#include "skin/button_action_table.h"
#include "skingen/skin_art.h"
#include "skingen/skin_file.h"
#include "skingen/skin_fonts.h"
#include "support/file_io.h"

const char* DefaultDataDir() {
    return SKINGEN_DATA_DIR;
}

const char* DefaultSkinDir() {
    return SKINGEN_DEFAULT_SKIN_DIR;
}

bool CheckLayout(const Layout& layout, std::string& error) {
    const auto& buttons = layout.buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const LayoutButton& a = buttons[i];
        const auto fail = [&](const std::string& why) {
            error = "layout line " + std::to_string(a.line) + ": " + why;
            return false;
        };
        // Empty action names are skipped here; the normal action in actions[0] is checked
        // separately on the next line.
        for (const std::string& name : a.actions) {
            if (!name.empty() && FindButtonAction(name) == nullptr) {
                return fail("'" + name + "' is not a button action");
            }
        }
        if (a.actions[0].empty()) return fail("the button has no normal action");
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const LayoutButton& b = buttons[j];
            // Both edges count in hit tests, so touching rectangles share pixels.
            if (a.left <= b.left + b.width && b.left <= a.left + a.width &&
                a.top <= b.top + b.height && b.top <= a.top + a.height) {
                return fail("the button overlaps the one on line " + std::to_string(b.line));
            }
            // Key 0 means no keyboard key, so any number of buttons may have it.
            if (a.key != 0 && a.key == b.key) {
                return fail("the key is also given to the button on line " +
                            std::to_string(b.line));
            }
        }
    }
    return true;
}

bool BuildSkinFiles(const std::string& data_dir, std::map<std::string, std::vector<uint8_t>>& files,
                    std::string& error) {
    Layout layout;
    SkinFonts fonts;
    if (!ParseLayoutFile(data_dir + "/layout.txt", layout, error) || !CheckLayout(layout, error) ||
        !LoadSkinFonts(layout, data_dir, fonts, error) || !CheckLegends(layout, fonts, error)) {
        return false;
    }
    // The map is cleared only after every check has passed, so a failed build leaves the caller's
    // map untouched.
    files.clear();
    const std::string description = SkinDescription(layout);
    files["Skin.csk"] = std::vector<uint8_t>(description.begin(), description.end());
    files[layout.Text("files", 0)] = EncodeBmp(PaintBackground(layout, fonts), BmpFormat::Rgb24);
    files[layout.Text("files", 1)] = EncodeBmp(LcdFontImage(fonts.normal), BmpFormat::Mono1);
    files[layout.Text("files", 2)] = EncodeBmp(LcdFontImage(fonts.small), BmpFormat::Mono1);
    return true;
}

bool WriteSkinFiles(const std::string& data_dir, const std::string& out_dir, std::string& error) {
    std::map<std::string, std::vector<uint8_t>> files;
    if (!BuildSkinFiles(data_dir, files, error)) return false;
    for (const auto& [name, bytes] : files) {
        const std::string path = out_dir + "/" + name;
        // Stops at the first file that cannot be written; files written before it stay where they
        // are.
        if (WriteFileSafely(path.c_str(), bytes) != FileError::None) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
