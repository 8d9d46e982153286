// The autostart entry, read back the way a desktop reads it, for hostile skin names and
// program paths: whatever they hold, the entry runs exactly the program with the skin.
#include "shell/qt/autostart_entry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The Exec value's arguments by the desktop-entry rules: the string value's escapes, then
// the quoting, then "%%"; false for anything a desktop would refuse or expand (a field code).
bool ExecArguments(const std::string& entry, std::vector<std::string>& args) {
    std::istringstream lines(entry);
    std::string line;
    std::string value;
    bool found = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Exec=", 0) == 0) {
            // A second Exec line makes the entry invalid, as does none at all.
            if (found) return false;
            found = true;
            value = line.substr(5);
        }
    }
    if (!found) return false;
    std::string unescaped;
    // First pass: undo the string-value escapes \s, \n, \t, \r and \\. Any other escape, or a
    // backslash at the very end, is refused.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        if (++i >= value.size()) return false;
        const char c = value[i];
        unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        if (c != 's' && c != 'n' && c != 't' && c != 'r' && c != '\\') return false;
    }
    args.clear();
    std::size_t i = 0;
    while (i < unescaped.size()) {
        if (unescaped[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (unescaped[i] == '"') {
            for (++i;; ++i) {
                if (i >= unescaped.size()) return false;
                const char c = unescaped[i];
                if (c == '"') break;
                if (c == '\\') {
                    if (++i >= unescaped.size()) return false;
                    const char e = unescaped[i];
                    if (e != '"' && e != '`' && e != '$' && e != '\\') return false;
                    arg += e;
                } else if (c == '`' || c == '$') {
                    return false;  // must be escaped inside quotes
                } else {
                    arg += c;
                }
            }
            ++i;
        } else {
            for (; i < unescaped.size() && unescaped[i] != ' '; ++i) {
                const char c = unescaped[i];
                if (std::string("\"'\\><~|&;$*?#()`\t\n").find(c) != std::string::npos)
                    return false;  // reserved outside quotes
                arg += c;
            }
        }
        // Third pass: "%%" becomes "%", and any other percent sign is a field code, so skin "100%"
        // must appear as "100%%".
        std::string literal;
        for (std::size_t k = 0; k < arg.size(); ++k) {
            if (arg[k] != '%') {
                literal += arg[k];
            } else if (k + 1 < arg.size() && arg[k + 1] == '%') {
                literal += '%';
                ++k;
            } else {
                return false;  // a field code the desktop would expand
            }
        }
        args.push_back(literal);
    }
    return true;
}

// Every program and skin pair must parse back to exactly program, --skinname, skin and --tray. The
// skins hold quotes, shell substitutions, backslashes, percent codes, reserved characters,
// non-ASCII text and edge spaces.
TEST(AutostartEntry, EveryNameComesBackAsOneArgument) {
    const std::string programs[] = {"/usr/bin/orvelcalc", "/home/a b/my $HOME/orvel\\calc",
                                    "/opt/100%/`id`/\"q\"/orvelcalc"};
    const std::string skins[] = {
        "Default",     "Blue Steel", "x\" --evil \"y", "$(rm -rf ~)",      "`reboot`",
        "back\\slash", "\\\\\\",     "100%",           "%f %u %%",         "a;b&c|d>e<f",
        "'single'",    "tab\there",  "~user",          "#comment",         "*?",
        "trailing\\",  "ünïcødé",    "--tray",         " lead and trail ",
    };
    for (const std::string& program : programs) {
        for (const std::string& skin : skins) {
            std::string text;
            if (skin.find('\t') != std::string::npos) {
                // Control characters cannot be written in an entry at all.
                EXPECT_FALSE(AutostartEntryText(program, skin, text));
                continue;
            }
            ASSERT_TRUE(AutostartEntryText(program, skin, text)) << skin;
            std::vector<std::string> args;
            ASSERT_TRUE(ExecArguments(text, args)) << text;
            EXPECT_EQ(args, (std::vector<std::string>{program, "--skinname", skin, "--tray"}))
                << text;
        }
    }
}

TEST(AutostartEntry, TheEntryIsAnApplicationStartingHidden) {
    std::string text;
    ASSERT_TRUE(AutostartEntryText("/usr/bin/orvelcalc", "Default", text));
    EXPECT_EQ(text,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Orvel Calculator\n"
              "Comment=Scientific calculator\n"
              "Exec=\"/usr/bin/orvelcalc\" --skinname \"Default\" --tray\n"
              "Icon=orvel-calculator\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
    // QuoteExecArgument wraps its argument in double quotes, backslash-escapes ", $, ` and \, and
    // doubles %. In the Exec line these backslashes must be doubled again, since ExecArguments
    // undoes the string escapes before the quoting.
    EXPECT_EQ(QuoteExecArgument("a\"b$c`d\\e%f"), "\"a\\\"b\\$c\\`d\\\\e%%f\"");
    // A newline in the program path also makes AutostartEntryText return false.
    EXPECT_FALSE(AutostartEntryText("/usr/bin/orvel\ncalc", "Default", text));
}

}  // namespace
