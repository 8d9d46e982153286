/*
 * Checks three readers of skin text, table by table: colour text becomes three clamped components,
 * key text becomes a character code or a decimal code, and file names are joined under a skin
 * folder, with names that leave it refused. Each row gives the input, the expected output and
 * whether the reader accepted it as written. Every case first puts a sentinel in the output, so a
 * reader that never writes its result fails the value check.
 */
#include "skin/skin_values.h"

#include <gtest/gtest.h>

#include "skin/skin_path.h"

// A rejected colour writes the default, while an out-of-range one writes its clamped value but
// still returns false; the output starts at 0x123456, so a result that is never written fails.
TEST(SkinValues, ColoursReadAsThreeNumbers) {
    const Colour def = MakeColour(1, 2, 3);
    struct Row {
        const char* text;
        Colour colour;
        bool clean;
    };
    const Row rows[] = {
        {"200,200,200", MakeColour(200, 200, 200), true},
        {"0,0,0", kBlack, true},
        {"10, 20,\t30", MakeColour(10, 20, 30), true},  // spaces before a number are skipped
        {"  +10,20,30 trailing", MakeColour(10, 20, 30), true},
        {"10 ,20,30", def, false},  // the comma must follow the number
        {"10,20", def, false},      // fewer than three numbers: the default
        {"", def, false},
        {"red", def, false},
        {"10;20;30", def, false},
        {"300,-5,255", MakeColour(255, 0, 255), false},  // clamped
        {"99999999999999,0,0", MakeColour(255, 0, 0), false},
    };
    for (const Row& r : rows) {
        Colour c = 0x123456;
        EXPECT_EQ(ParseSkinColour(r.text, def, c), r.clean) << r.text;
        EXPECT_EQ(c, r.colour) << r.text;
    }
}

// As the rows show, text that is not all digits yields its first character's code ("Esc" gives 69,
// "-5" gives 45, "1a" gives 49), as does a single digit ('7' is 55). Two or more digits are a
// decimal code from 0 to 255. Empty text gives 0 and counts as accepted. Anything above 255 gives
// -1 and false.
TEST(SkinValues, KeysReadAsCharactersOrVirtualKeyCodes) {
    struct Row {
        const char* text;
        int key;
        bool clean;
    };
    const Row rows[] = {
        {"", 0, true},      {"A", 65, true},
        {"a", 97, true},    {"0", 48, true},
        {"7", 55, true},    {"107", 107, true},
        {"13", 13, true},   {"255", 255, true},
        {"Esc", 69, true},  {"-5", 45, true},
        {"1a", 49, true},   {"\xB0", 0xB0, true},
        {"256", -1, false}, {"99999999999999999999", -1, false},
    };
    for (const Row& r : rows) {
        int key = 12345;
        EXPECT_EQ(ParseSkinKey(r.text, key), r.clean) << r.text;
        EXPECT_EQ(key, r.key) << r.text;
    }
}

// Backslashes become slashes before the join, and the joined path is written even for a refused
// name. Only a whole ".." component counts, so "..bmp" and "x../y" pass. Rooted names such as
// "/etc/passwd", "\\\\server\\share\\x.bmp" and "C:\\x.bmp" are refused.
TEST(SkinValues, FileNamesStayInsideTheSkinFolder) {
    struct Row {
        const char* name;
        bool safe;
        const char* path;
    };
    const Row rows[] = {
        {"back.bmp", true, "/s/back.bmp"},
        {"fonts\\small.bmp", true, "/s/fonts/small.bmp"},
        {"a/b/c.bmp", true, "/s/a/b/c.bmp"},
        {"..bmp", true, "/s/..bmp"},
        {"x../y", true, "/s/x../y"},
        {"", true, "/s/"},
        {"../back.bmp", false, "/s/../back.bmp"},
        {"a/../../b.bmp", false, "/s/a/../../b.bmp"},
        {"a\\..\\b.bmp", false, "/s/a/../b.bmp"},
        {"..", false, "/s/.."},
        {"/etc/passwd", false, "/s//etc/passwd"},
        {"\\\\server\\share\\x.bmp", false, "/s///server/share/x.bmp"},
        {"C:\\x.bmp", false, "/s/C:/x.bmp"},
    };
    for (const Row& r : rows) {
        CalcString path;
        EXPECT_EQ(SkinFilePath("/s", r.name, path), r.safe) << r.name;
        EXPECT_EQ(path, r.path) << r.name;
    }
}
