/*
 * Writes the skin description text from the layout. SkinDescription emits a [Main] and a [Display]
 * section from named layout settings, then one numbered section per layout button. It uses
 * SkinButtonName for the button names and SkinKeyText for the key values.
 */
#include "skingen/skin_file.h"

namespace {

// Writes red, green and blue in decimal, joined by commas; alpha is not written.
std::string ColourText(Colour c) {
    return std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
           std::to_string(BlueOf(c));
}

}  // namespace

std::string SkinKeyText(int key) {
    const std::string digits = std::to_string(key);
    // Only single digits are padded: 8 gives "08", while 112 stays "112".
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string SkinButtonName(const LayoutButton& button) {
    const std::string& a = button.actions[0];
    // rfind at position 0 is a prefix test: "btnEnter" gives "Enter", and an action without the
    // prefix is kept whole.
    return a.rfind("btn", 0) == 0 ? a.substr(3) : a;
}

std::string SkinDescription(const Layout& layout) {
    std::string out;
    const auto line = [&out](const std::string& key, const std::string& value) {
        out += key + "=" + value + "\n";
    };
    out += "; Orvel Calculator default skin.\n";
    out += "; Written by skingen from tools/skingen/data/layout.txt; edit that file instead.\n";
    out += "\n[Main]\n";
    line("Background", layout.Text("files", 0));
    out += "\n[Display]\n";
    line("NormalFont", layout.Text("files", 1));
    line("SmallFont", layout.Text("files", 2));
    line("BackColor", ColourText(layout.ColourOf("lcd-colours", 0)));
    line("FontColor", ColourText(layout.ColourOf("lcd-colours", 1)));
    line("Left", std::to_string(layout.Int("lcd", 0)));
    line("Top", std::to_string(layout.Int("lcd", 1)));
    line("Width", std::to_string(layout.Int("lcd", 2)));
    line("Height", std::to_string(layout.Int("lcd", 3)));
    line("UpRowSize", std::to_string(layout.Int("lcd-rows", 0)));
    line("DownRowSize", std::to_string(layout.Int("lcd-rows", 1)));

    int n = 0;
    for (const LayoutButton& b : layout.buttons) {
        // Sections are numbered from 1 in layout order.
        out += "\n[Button " + std::to_string(++n) + "]\n";
        line("Name", SkinButtonName(b));
        line("Left", std::to_string(b.left));
        line("Top", std::to_string(b.top));
        line("Width", std::to_string(b.width));
        line("Height", std::to_string(b.height));
        // Empty action slots, a zero key and a zero character are left out, while Kind is always
        // written.
        for (int i = 0; i < 3; ++i) {
            if (!b.actions[i].empty()) line("Action" + std::to_string(i + 1), b.actions[i]);
        }
        if (b.key != 0) line("Key", SkinKeyText(b.key));
        if (b.chr != 0) line("Char", std::string(1, b.chr));
        line("Kind", std::to_string(b.kind));
    }
    return out;
}
