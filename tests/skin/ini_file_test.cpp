#include "skin/ini_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "skin/skin_test_folder.h"

namespace {

const char* const kText =
    "top=ignored before any section\r\n"
    "[Main]\r\n"
    "  Background =  back.bmp  \r\n"
    "Background=second.bmp\r\n"
    "\tTabbed = t\r\n"
    "; comment = becomes a key\n"
    "; plain comment\n"
    "no equals sign here\n"
    "Empty=\n"
    "=nameless\n"
    "Eq=a=b\n"
    "[Display] ; a trailing comment hides the section\r"
    "Left=1\r"
    "  [Button 1]  \n"
    "Left = 12\n"
    "Top=abc\n"
    "Width=-3\n"
    "Height=?\n"
    "Big=99999999999\n"
    "Neg=-\n"
    "Plus=+5\n"
    "Spaced=1 2\n"
    "[Main]\n"
    "Background=from a repeated section\n"
    "Extra=only here\n";

}  // namespace

TEST(IniFile, ReadsSectionsAndKeysByTheFileRules) {
    IniFile ini;
    ini.Parse(kText);
    ASSERT_TRUE(ini.IsOpen());
    struct Row {
        const char* section;
        const char* key;
        const char* value;  // nullptr: missing (the default "<none>" comes back)
    };
    const Row rows[] = {
        {"Main", "Background", "back.bmp"},  // trimmed, and the first of two wins
        {"Main", "\tTabbed", "t"},           // tabs are not trimmed
        {"Main", "Tabbed", nullptr},
        {"Main", "; comment", "becomes a key"},
        {"Main", "Empty", ""},
        {"Main", "", "nameless"},
        {"Main", "Eq", "a=b"},  // the first "=" splits
        {"Main", "top", nullptr},
        {"Main", "Extra", nullptr},  // lookups stop at the first section of a name
        {"Main", "background", nullptr},
        {"Display", "Left", nullptr},
        {"Button 1", "Left", "12"},
        {"Button 1", "Top", "abc"},
        {"Button 2", "Left", nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ini.Value(r.section, r.key, "<none>"), r.value ? r.value : "<none>")
            << r.section << "/" << r.key;
        EXPECT_EQ(ini.HasKey(r.section, r.key), r.value != nullptr) << r.section << "/" << r.key;
    }
    EXPECT_TRUE(ini.HasSection("Main"));
    EXPECT_TRUE(ini.HasSection("Button 1"));
    EXPECT_FALSE(ini.HasSection("Display"));
    EXPECT_FALSE(ini.HasSection("main"));
    // The tree: one node per section line, keys below with their values as payload.
    EXPECT_EQ(ini.Tree().Count(), 4);
    const pnode* main = ini.Tree().First();
    EXPECT_EQ(main->Name(), "[Main]");
    EXPECT_EQ(main->FirstChild()->Name(), "Background");
    EXPECT_EQ(main->FirstChild()->PayloadSize(), 9);  // "back.bmp" and its NUL
    EXPECT_EQ(main->Next()->Name(), "[Display] ; a trailing comment hides the section");
}

TEST(IniFile, IntValuesAcceptOnlyOptionalMinusAndDigits) {
    IniFile ini;
    ini.Parse(kText);
    struct Row {
        const char* key;
        int value;
    };
    const Row rows[] = {
        {"Left", 12}, {"Top", 77},  {"Width", -3},  {"Height", 77},      {"Missing", 77},
        {"Neg", 77},  {"Plus", 77}, {"Spaced", 77}, {"Big", 2147483647},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ini.IntValue("Button 1", r.key, 77), r.value) << r.key;
}

TEST(IniFile, BoundsLinesAndFiles) {
    // A line longer than the limit is cut; its tail never becomes a line of its own.
    const std::string text = "[S]\nK=" + std::string(3000, 'v') + "=z\nNext=1\n";
    IniFile ini;
    ini.Parse(text);
    EXPECT_EQ(ini.Value("S", "K", "").Length(), IniFile::kMaxLineLength - 2);
    EXPECT_EQ(ini.Value("S", "Next", ""), "1");
    // A NUL ends the text of its line.
    ini.Parse(std::string("[S]\nA=1\0junk=2\nB=2\n", 20));
    EXPECT_EQ(ini.Value("S", "A", ""), "1");
    EXPECT_FALSE(ini.HasKey("S", "junk"));
    EXPECT_EQ(ini.Value("S", "B", ""), "2");

    SkinTestFolder dir;
    IniFile missing(dir.Path("none.csk"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Error().IsEmpty());
    EXPECT_FALSE(missing.HasSection("S"));

    dir.WriteText("big.csk", "[S]\n" + std::string(IniFile::kMaxFileBytes, ';'));
    IniFile big(dir.Path("big.csk"));
    EXPECT_FALSE(big.IsOpen());
    EXPECT_EQ(big.Error(), "the file is larger than 1 MB");
    // Exactly at the limit is still read.
    dir.WriteText("limit.csk", "[S]\n" + std::string(IniFile::kMaxFileBytes - 4, ';'));
    IniFile limit(dir.Path("limit.csk"));
    EXPECT_TRUE(limit.IsOpen());
    EXPECT_TRUE(limit.HasSection("S"));

    dir.WriteText("ok.csk", "[S]\r\nA = 5\r\n");
    IniFile ok(dir.Path("ok.csk"));
    EXPECT_TRUE(ok.IsOpen());
    EXPECT_EQ(ok.IntValue("S", "A", 0), 5);
    EXPECT_EQ(ok.Path(), dir.Path("ok.csk"));
}
