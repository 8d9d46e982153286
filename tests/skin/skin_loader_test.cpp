/*
 * Tests LoadSkin end to end on temporary folders built by MakeSkin. It covers the background and
 * its window region, the [Display] rectangle, colours and fonts, and button sections read from
 * [Button 1] upward until the first missing number. It also covers the notes left for mended or
 * doubtful values. A table of broken skins pins the exit code and exact message list of each
 * failure, with nothing loaded. Further tests cover [Display] defaults, clamped values and count
 * limits, and check that a failed load leaves an earlier skin and LCD as they were.
 */
#include "skin/skin_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/pressed_look.h"
#include "skin/skin_test_folder.h"

namespace {

// The expected region's first rectangle skips the corners painted in this colour, so these pixels
// are left out of the window region.
const Colour kKey = MakeColour(255, 0, 255);
const Colour kBody = MakeColour(40, 60, 80);

// 60 x 40 body with its four corners in the key colour.
Image BackgroundPicture() {
    Image img(60, 40, kBody);
    img.FillRect(0, 0, 3, 2, kKey);
    img.FillRect(57, 0, 3, 2, kKey);
    img.FillRect(0, 38, 3, 2, kKey);
    img.FillRect(57, 38, 3, 2, kKey);
    return img;
}

// Deliberate oddities: Top=abc reads as 0, btnsinh has the wrong case, Button 2 has no keys,
// Button 3 lies partly outside the 60 x 40 picture with an absurd Key, and the missing Button 4
// hides Button 5. SmallFont uses a backslash and still names fonts/small.bmp.
const char* const kGoodSkin =
    "; a small skin\n"
    "[Main]\n"
    "Background=bg.bmp\n"
    "[Display]\n"
    "NormalFont=normal.bmp\n"
    "SmallFont=fonts\\small.bmp\n"
    "BackColor=180,190,170\n"
    "FontColor=10,20,30\n"
    "Left=5\nTop=4\nWidth=48\nHeight=30\nUpRowSize=8\nDownRowSize=9\n"
    "[Button 1]\n"
    "Name=Sine\n"
    "Left = 12\nTop=abc\nWidth=10\nHeight=8\n"
    "Action1=btnSin\nAction2=btnASin\nAction3=btnsinh\n"
    "Key=107\nChar=S\nKind=2\n"
    "[Button 2]\n"
    "[Button 3]\n"
    "Left=-3\nTop=30\nWidth=20\nHeight=20\nKey=99999\nKind=2\nAction1=btnEnter\n"
    "[Button 5]\n"
    "Name=never read\n";

// A skin folder with a background, both fonts and the given description file.
void MakeSkin(const SkinTestFolder& dir, const std::string& csk) {
    dir.WriteImage("bg.bmp", BackgroundPicture());
    dir.WriteImage("normal.bmp", Image(96, 128, kWhite));  // 6 x 8 cells
    // The folder has to exist before the write, because SmallFont points into it.
    std::filesystem::create_directory((dir.Folder() + "/fonts").str());
    dir.WriteImage("fonts/small.bmp", Image(80, 96, kWhite));  // 5 x 6 cells
    dir.WriteText("Skin.csk", csk);
}

// Only the first match is replaced, and a missing pattern returns the text unchanged, so a row
// whose pattern is absent silently tests the good skin.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A BMP header claiming a picture of 100000 x 100000 at 24 bits, with no pixels.
std::string HostileBitmap() {
    // A 14-byte BMP file header plus a 40-byte info header, written little-endian: size and pixel
    // offset 54, width and height 100000, one plane, 24 bits; the file ends where the pixels
    // should begin.
    std::string b(54, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    b[26] = 1;
    b[28] = 24;
    return b;
}

// Substring match, so notes are checked by a fragment rather than by their whole text.
bool HasNote(const SkinLoadResult& r, const std::string& part) {
    for (const CalcString& n : r.notes) {
        if (n.str().find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(SkinLoader, LoadsAGoodSkin) {
    SkinTestFolder dir;
    MakeSkin(dir, kGoodSkin);
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult r = LoadSkin(dir.Folder(), skin, lcd);
    ASSERT_TRUE(r.Ok()) << (r.messages.empty() ? "" : r.messages.back().text.str());
    EXPECT_TRUE(r.messages.empty());

    // The skin takes its size from the background picture.
    EXPECT_EQ(skin.Width(), 60);
    EXPECT_EQ(skin.Height(), 40);
    EXPECT_EQ(skin.background, BackgroundPicture());
    std::vector<RegionRect> region;
    // Rebuilding the region from the same picture gives the value the loaded skin must match; its
    // first band runs x 3 to 57 over rows 0 to 2, between the corners.
    ASSERT_TRUE(BuildWindowRegion(skin.background, region));
    EXPECT_EQ(skin.region, region);
    EXPECT_EQ(region.front(), (RegionRect{3, 0, 57, 2}));

    ASSERT_TRUE(lcd.IsCreated());
    EXPECT_EQ(lcd.Left(), 5);
    EXPECT_EQ(lcd.Top(), 4);
    EXPECT_EQ(lcd.Width(), 48);
    EXPECT_EQ(lcd.Height(), 30);
    EXPECT_EQ(lcd.UpRowSize(), 8);
    EXPECT_EQ(lcd.DownRowSize(), 9);
    EXPECT_EQ(lcd.BackgroundColour(), MakeColour(180, 190, 170));
    EXPECT_EQ(lcd.InkColour(), MakeColour(10, 20, 30));
    EXPECT_EQ(lcd.Font(LcdFontId::Normal).CellWidth(), 6);
    EXPECT_EQ(lcd.Font(LcdFontId::Small).CellHeight(), 6);
    // The loader sets up the status fields but fills none: their owners do.
    ASSERT_EQ(lcd.StatusSlots().size(), static_cast<std::size_t>(kStatusFieldCount));
    for (const StatusSlot& slot : lcd.StatusSlots())
        EXPECT_EQ(slot.text, "");

    // Button 4 is missing, so Button 5 is never read.
    ASSERT_EQ(skin.buttons.Count(), 3);
    const SkinButton& sine = skin.buttons.At(0);
    EXPECT_EQ(sine.Name, "Sine");
    EXPECT_EQ(sine.left, 12);
    EXPECT_EQ(sine.top, 0);  // "abc" is not a number
    EXPECT_EQ(sine.width, 10);
    EXPECT_EQ(sine.height, 8);
    // Action names resolve through the action table; only the exact-case Action1 and Action2 names
    // match here.
    EXPECT_EQ(sine.action[0], 69);
    EXPECT_EQ(sine.action[1], 73);
    EXPECT_EQ(sine.action[2], 0);  // names are case-sensitive
    EXPECT_EQ(sine.action[3], 0);
    EXPECT_EQ(sine.key, 107);
    EXPECT_EQ(sine.chr, 'S');
    EXPECT_EQ(sine.kind, kButtonGlow);
    // A glow button gets a light map of its own width and height.
    EXPECT_EQ(sine.lightMap, ComputeLightMap(10, 8));

    const SkinButton& plain = skin.buttons.At(1);  // every key missing: the defaults
    EXPECT_EQ(plain.Name, "");
    EXPECT_EQ(plain.left, 0);
    EXPECT_EQ(plain.width, 0);
    EXPECT_EQ(plain.key, 48);  // Key defaults to "0", character code 48
    EXPECT_EQ(plain.chr, '?');
    EXPECT_EQ(plain.kind, kButtonShift);

    const SkinButton& odd = skin.buttons.At(2);  // outside the picture, absurd key
    EXPECT_EQ(odd.left, -3);
    // An out-of-range key code is stored as -1 and noted.
    EXPECT_EQ(odd.key, -1);
    EXPECT_TRUE(odd.lightMap.IsEmpty());
    // ByAction finds Button 3 through its Action1=btnEnter.
    EXPECT_EQ(skin.buttons.ByAction(54), &odd);

    EXPECT_TRUE(HasNote(r, "Action3 = btnsinh is not an action name"));
    EXPECT_TRUE(HasNote(r, "Button 3: Key = 99999 is not a key code"));
    EXPECT_TRUE(HasNote(r, "Button 3: the rectangle does not lie inside the background"));
    // Button 3 is a glow button outside the picture, so it gets no light map, only a note.
    EXPECT_TRUE(HasNote(r, "Button 3: no glow"));
}

// Each row builds a fresh folder and loads into a fresh Skin and LcdDisplay. It compares the exit
// code and the ordered caption and text of every message, and checks that no buttons and no LCD
// remain. Codes seen here: 5 for no description file, 4 for no Background, 1 for a background that
// is unreadable or outside the folder, 3 for the LCD or its fonts, 2 for no buttons.
TEST(SkinLoader, EachBrokenSkinGivesItsMessagesAndExitCode) {
    const std::string C = kSkinErrorCaption;
    struct Message {
        std::string caption;
        std::string text;  // "%" stands for the skin folder
    };
    struct Row {
        const char* what;
        std::string csk;   // empty: no Skin.csk at all
        std::string file;  // a file to overwrite with content (empty: none)
        std::string content;
        int code;
        std::vector<Message> messages;
    };
    const std::string good = kGoodSkin;
    const std::string bg_path = "%/bg.bmp";
    // The picture reader reports first under the caption Error, then the loader adds its own
    // message naming the same path.
    const std::vector<Message> bad_bg = {{"Error", "Cannot load bitmap from file " + bg_path},
                                         {C, "Error loading background bitmap [" + bg_path + "]!"}};
    const Row rows[] = {
        {"no description file", "", "", "", 5, {{C, "Error reading INI file [%/Skin.csk]!"}}},
        {"no Background key",
         Replace(good, "Background=bg.bmp", "Back=bg.bmp"),
         "",
         "",
         4,
         {{C, "Error reading Background!"}}},
        {"[Main] with a trailing comment is not Main",
         Replace(good, "[Main]", "[Main] ; main"),
         "",
         "",
         4,
         {{C, "Error reading Background!"}}},
        {"background file missing",
         Replace(good, "bg.bmp", "none.bmp"),
         "",
         "",
         1,
         {{"Error", "Cannot load bitmap from file %/none.bmp"},
          {C, "Error loading background bitmap [%/none.bmp]!"}}},
        {"empty Background value",
         Replace(good, "bg.bmp", ""),
         "",
         "",
         1,
         {{"Error", "Cannot load bitmap from file %/"},
          {C, "Error loading background bitmap [%/]!"}}},
        {"truncated background", good, "bg.bmp", HostileBitmap().substr(0, 30), 1, bad_bg},
        {"background claiming 100000 x 100000", good, "bg.bmp", HostileBitmap(), 1, bad_bg},
        {"background that is text", good, "bg.bmp", "[Main]\nnot a picture\n", 1, bad_bg},
        {"background outside the folder",
         Replace(good, "bg.bmp", "../bg.bmp"),
         "",
         "",
         1,
         {{C, "File name [../bg.bmp] leads outside the skin folder!"},
          {C, "Error loading background bitmap [%/../bg.bmp]!"}}},
        {"absolute background path",
         Replace(good, "bg.bmp", "/etc/passwd"),
         "",
         "",
         1,
         {{C, "File name [/etc/passwd] leads outside the skin folder!"},
          {C, "Error loading background bitmap [%//etc/passwd]!"}}},
        {"normal font of the wrong size",
         good,
         "normal.bmp",
         "",
         3,
         {{C, "Bitmap file [%/normal.bmp] has incorrect dimensions!"},
          {C, "Error loading normal fonts!"},
          {C, "Error creating LCD Display"}}},
        {"small font missing",
         Replace(good, "fonts\\small.bmp", "small.bmp"),
         "",
         "",
         3,
         {{C, "Error lodaing bitmap file [%/small.bmp]!"},
          {C, "Error loading small fonts!"},
          {C, "Error creating LCD Display"}}},
        {"[Display] hidden by a comment: defaults, no fonts",
         Replace(good, "[Display]", "[Display] ; lcd"),
         "",
         "",
         3,
         {{C, "Error lodaing bitmap file [%/]!"},
          {C, "Error loading normal fonts!"},
          {C, "Error creating LCD Display"}}},
        {"font outside the folder",
         Replace(good, "NormalFont=normal.bmp", "NormalFont=..\\n.bmp"),
         "",
         "",
         3,
         {{C, "File name [..\\n.bmp] leads outside the skin folder!"},
          {C, "Error creating LCD Display"}}},
        {"LCD of width 0",
         Replace(good, "Width=48", "Width=0"),
         "",
         "",
         3,
         {{C, "Error creating LCD Display"}}},
        {"LCD of negative height",
         Replace(good, "Height=30", "Height=-30"),
         "",
         "",
         3,
         {{C, "Error creating LCD Display"}}},
        {"LCD of 2000000000 x 2000000000",
         Replace(Replace(good, "Width=48", "Width=2000000000"), "Height=30", "Height=2000000000"),
         "",
         "",
         3,
         {{C, "Error creating LCD Display"}}},
        {"no button sections",
         good.substr(0, good.find("[Button 1]")),
         "",
         "",
         2,
         {{C, "No button sections!"}}},
        {"buttons numbered from 2",
         Replace(good, "[Button 1]", "[Button 0]"),
         "",
         "",
         2,
         {{C, "No button sections!"}}},
    };
    for (const Row& r : rows) {
        SkinTestFolder dir;
        MakeSkin(dir, r.csk);
        // MakeSkin always writes Skin.csk, so the row without a description file deletes it
        // afterwards.
        if (r.csk.empty()) dir.Remove("Skin.csk");
        // This row replaces the normal font with a real picture of other dimensions rather than
        // with text.
        if (r.file == "normal.bmp") {
            dir.WriteImage("normal.bmp", Image(100, 100, kWhite));
        } else if (!r.file.empty()) {
            dir.WriteText(r.file, r.content);
        }
        Skin skin;
        LcdDisplay lcd;
        const SkinLoadResult result = LoadSkin(dir.Folder(), skin, lcd);
        EXPECT_EQ(result.exitCode, r.code) << r.what;
        std::vector<std::string> got, want;
        for (const SkinMessage& m : result.messages)
            got.push_back(m.caption.str() + " | " + m.text.str());
        for (const Message& m : r.messages) {
            want.push_back(
                m.caption + " | " +
                Replace(Replace(m.text, "%", dir.Folder().str()), "%", dir.Folder().str()));
        }
        EXPECT_EQ(got, want) << r.what;
        // A failed load leaves the fresh objects empty.
        EXPECT_EQ(skin.buttons.Count(), 0) << r.what;
        EXPECT_FALSE(lcd.IsCreated()) << r.what;
    }
}

TEST(SkinLoader, MissingDisplayKeysTakeTheirDefaults) {
    const std::string good = kGoodSkin;
    const std::size_t from = good.find("BackColor=");
    const std::size_t to = good.find("[Button 1]");
    SkinTestFolder dir;
    // Drops every [Display] key after the two fonts, so the fonts still load and the rest falls
    // back to the defaults checked below.
    MakeSkin(dir, good.substr(0, from) + good.substr(to));
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult r = LoadSkin(dir.Folder(), skin, lcd);
    ASSERT_TRUE(r.Ok()) << (r.messages.empty() ? "" : r.messages.back().text.str());
    // The default rectangle reaches 10 + 100 = 110 on each axis, past both 60 and 40.
    EXPECT_EQ(lcd.Left(), 10);
    EXPECT_EQ(lcd.Top(), 10);
    EXPECT_EQ(lcd.Width(), 100);
    EXPECT_EQ(lcd.Height(), 100);
    EXPECT_EQ(lcd.UpRowSize(), 10);
    EXPECT_EQ(lcd.DownRowSize(), 10);
    EXPECT_EQ(lcd.BackgroundColour(), MakeColour(200, 200, 200));
    EXPECT_EQ(lcd.InkColour(), MakeColour(0, 0, 0));
    // The default rectangle is larger than this 60 x 40 picture: noted, cut when copied.
    EXPECT_TRUE(HasNote(r, "The LCD rectangle does not lie inside the background"));
}

TEST(SkinLoader, AFailedLoadKeepsThePreviousSkin) {
    SkinTestFolder good_dir;
    MakeSkin(good_dir, kGoodSkin);
    Skin skin;
    LcdDisplay lcd;
    ASSERT_TRUE(LoadSkin(good_dir.Folder(), skin, lcd).Ok());

    SkinTestFolder bad_dir;
    MakeSkin(bad_dir, Replace(kGoodSkin, "Width=48", "Width=0"));
    // With Width=0 the LCD fails and the load returns kSkinLcdError, code 3 in the table above;
    // every value checked after this still comes from the first skin.
    EXPECT_EQ(LoadSkin(bad_dir.Folder(), skin, lcd).exitCode, kSkinLcdError);
    EXPECT_EQ(skin.buttons.Count(), 3);
    EXPECT_EQ(skin.folder, good_dir.Folder());
    EXPECT_TRUE(lcd.IsCreated());
    EXPECT_EQ(lcd.Width(), 48);
}

TEST(SkinLoader, MendsAbsurdValuesAndBoundsCounts) {
    // Each edit is a value the loader mends rather than rejects: a colour with two parts, a
    // component above 255, a negative row size, and one larger than the LCD.
    std::string csk = Replace(kGoodSkin, "BackColor=180,190,170", "BackColor=180,190");
    csk = Replace(csk, "FontColor=10,20,30", "FontColor=999,20,30");
    csk = Replace(csk, "UpRowSize=8", "UpRowSize=-5");
    csk = Replace(csk, "DownRowSize=9", "DownRowSize=99999");
    csk = csk.substr(0, csk.find("[Button 1]"));
    // Five sections past kMaxSkinButtons, each a glow button covering the whole 60 x 40 picture;
    // the note text below puts that limit at 1000.
    for (int n = 1; n <= kMaxSkinButtons + 5; ++n) {
        csk += "[Button " + std::to_string(n) + "]\nLeft=0\nTop=0\nWidth=60\nHeight=40\nKind=2\n";
    }
    SkinTestFolder dir;
    MakeSkin(dir, csk);
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult r = LoadSkin(dir.Folder(), skin, lcd);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(lcd.BackgroundColour(), MakeColour(200, 200, 200));  // fewer than three: default
    // 999 is clamped to 255 while the other two parts stay.
    EXPECT_EQ(lcd.InkColour(), MakeColour(255, 20, 30));
    EXPECT_EQ(lcd.UpRowSize(), 0);
    // The oversized DownRowSize comes back as 30, the Height this skin gives its LCD, and the
    // negative UpRowSize comes back as 0.
    EXPECT_EQ(lcd.DownRowSize(), 30);
    EXPECT_EQ(skin.buttons.Count(), kMaxSkinButtons);
    // Whole-window glow buttons: light maps for four backgrounds' worth, then none.
    int glowing = 0;
    for (int i = 0; i < skin.buttons.Count(); ++i)
        glowing += !skin.buttons.At(i).lightMap.IsEmpty();
    // Each map here is 60 x 40, the background's own size; buttons past the fourth keep an empty
    // map, and the load still succeeds with a note.
    EXPECT_EQ(glowing, 4);
    EXPECT_TRUE(HasNote(r, "Display BackColor = 180,190"));
    EXPECT_TRUE(HasNote(r, "Display FontColor = 999,20,30"));
    EXPECT_TRUE(HasNote(r, "Display UpRowSize = -5"));
    EXPECT_TRUE(HasNote(r, "Display DownRowSize = 99999"));
    EXPECT_TRUE(HasNote(r, "Only the first 1000 buttons are used"));
    EXPECT_TRUE(HasNote(r, "too many glowing buttons"));
}
