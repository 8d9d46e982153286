/*
 * Builds the text of an autostart desktop entry for a program and skin. Both are refused when they
 * hold a control character. Each is then quoted as an Exec argument, and the whole Exec value is
 * escaped once more for the string-value layer. The order matters: escaping after quoting doubles
 * the backslashes that the quoting added, so skin a"b becomes "a\"b" and then "a\\"b" in the file.
 */
#include "shell/qt/autostart_entry.h"

namespace {

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

// A string value of a desktop entry: the backslash escapes itself (this rule applies
// before the Exec line's own quoting is read).
std::string EscapeStringValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        // Each backslash is doubled and every other character passes unchanged.
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string QuoteExecArgument(std::string_view argument) {
    std::string out = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        // A '%' is doubled rather than backslash-escaped, so "50%" becomes "50%%".
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

bool AutostartEntryText(std::string_view program, std::string_view skin, std::string& text) {
    if (HasControlCharacter(program) || HasControlCharacter(skin)) return false;
    const std::string exec =
        QuoteExecArgument(program) + " --skinname " + QuoteExecArgument(skin) + " --tray";
    text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Orvel Calculator\n"
        "Comment=Scientific calculator\n"
        "Exec=" +
        EscapeStringValue(exec) +
        "\n"
        "Icon=orvel-calculator\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    return true;
}
