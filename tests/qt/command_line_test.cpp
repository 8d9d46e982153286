/*
 * Checks ParseCommandLine against tables of argument lists: the accepted lists with the fields
 * they set, and the refused lists, each of which must fill in an error message.
 */
#include "shell/qt/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandLine, OptionsInBothForms) {
    struct Row {
        std::vector<std::string> args;
        std::string skin;
        bool tray;
        bool toggle;
        int scale;
    };
    // Long and short names take their value either as the next argument or after '='. An empty '='
    // value keeps the default skin, and the argument after -sn is taken as its value even when it
    // looks like an option.
    const Row rows[] = {
        {{}, "Default", false, false, 0},
        {{"--skinname", "Blue Steel"}, "Blue Steel", false, false, 0},
        {{"--skinname=Blue"}, "Blue", false, false, 0},
        {{"-sn", "Blue"}, "Blue", false, false, 0},
        {{"-sn=Blue"}, "Blue", false, false, 0},
        {{"--skinname="}, "Default", false, false, 0},
        {{"--tray", "--scale", "2"}, "Default", true, false, 2},
        {{"--toggle", "--scale=3", "-sn", "--tray"}, "--tray", false, true, 3},
    };
    for (const Row& row : rows) {
        CommandLine options;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(row.args, options, error)) << error;
        EXPECT_EQ(options.skinName, row.skin);
        EXPECT_EQ(options.tray, row.tray);
        EXPECT_EQ(options.toggle, row.toggle);
        EXPECT_EQ(options.scale, row.scale);
    }
    CommandLine help;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--version", "-h"}, help, error));
    EXPECT_TRUE(help.help);
    EXPECT_TRUE(help.version);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Refused: missing values, skin names with a slash, '..' or a newline, the scales 4, 0 and
    // 1.5, unknown options, bare words and a doubled dash on the short name.
    const std::vector<std::vector<std::string>> rows = {
        {"--skinname"},
        {"-sn"},
        {"--skinname", "../x"},
        {"--skinname=a/b"},
        {"--skinname", ".."},
        {"--skinname", "a\nb"},
        {"--scale", "4"},
        {"--scale", "0"},
        {"--scale=1.5"},
        {"--scale"},
        {"--bogus"},
        {"file.txt"},
        {"--trayx"},
        {"--sn", "Blue"},
    };
    for (const auto& args : rows) {
        CommandLine options;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
