// The default skin: what skingen writes loads through the program's own skin loader, its
// keypad reaches every action a user needs, keyboard keys find the right buttons, and the
// committed files are exactly what the generator makes from its data.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lcd/bmp_file.h"
#include "lcd/lcd_display.h"
#include "skin/button_action_table.h"
#include "skin/key_translation.h"
#include "skin/shift_state.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"
#include "skin/window_region.h"
#include "skingen/generator.h"
#include "skingen/glyph_sheet.h"
#include "skingen/layout.h"
#include "skingen/preview.h"
#include "skingen/skin_file.h"
#include "skingen/skin_fonts.h"

namespace {

// ORVEL_SOURCE_DIR must be defined when the test is built, so the committed skin is found inside
// the source tree.
const std::string kSkinDir = std::string(ORVEL_SOURCE_DIR) + "/Skins/Default";

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // A missing or unreadable file gives an empty vector, which then fails any byte comparison.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The committed skin, loaded once for all tests that only read it.
class DefaultSkin : public ::testing::Test {
protected:
    // Loads the committed skin and parses the generator's layout once for the whole suite. A
    // failed load is kept in result_ and layout_ok_ rather than stopping here, so each test can
    // report it on its own.
    static void SetUpTestSuite() {
        skin_ = new Skin;
        lcd_ = new LcdDisplay;
        result_ = new SkinLoadResult(LoadSkin(CalcString(kSkinDir), *skin_, *lcd_));
        layout_ = new Layout;
        std::string error;
        layout_ok_ =
            ParseLayoutFile(std::string(DefaultDataDir()) + "/layout.txt", *layout_, error);
    }
    // Frees the objects made in SetUpTestSuite; the pointers are not reset, so the suite must not
    // be set up again without a fresh setup.
    static void TearDownTestSuite() {
        delete skin_;
        delete lcd_;
        delete result_;
        delete layout_;
    }

    static const ButtonSet& Buttons() { return skin_->buttons; }

    // True if any button has the code in any of its three action slots, normal or shifted.
    static bool Reaches(ActionCode code) {
        for (int i = 0; i < Buttons().Count(); ++i) {
            const SkinButton& b = Buttons().At(i);
            if (std::find(b.action, b.action + 3, code) != b.action + 3) return true;
        }
        return false;
    }

    // Shared by every test in the suite and only read by them; no test may change the skin, or
    // later tests would see the change.
    static Skin* skin_;
    static LcdDisplay* lcd_;
    static SkinLoadResult* result_;
    static Layout* layout_;
    static bool layout_ok_;
};

Skin* DefaultSkin::skin_ = nullptr;
LcdDisplay* DefaultSkin::lcd_ = nullptr;
SkinLoadResult* DefaultSkin::result_ = nullptr;
Layout* DefaultSkin::layout_ = nullptr;
bool DefaultSkin::layout_ok_ = false;

// The skin must load with no messages and no loader notes, and it must have one button per layout
// row.
TEST_F(DefaultSkin, LoadsThroughTheSkinLoaderWithoutAnyMending) {
    ASSERT_TRUE(result_->Ok()) << result_->exitCode;
    EXPECT_TRUE(result_->messages.empty());
    for (const CalcString& note : result_->notes)
        ADD_FAILURE() << "loader note: " << note.str();
    ASSERT_TRUE(layout_ok_);
    EXPECT_EQ(Buttons().Count(), static_cast<int>(layout_->buttons.size()));

    // The LCD the screens are laid out for: eight text rows of 36 columns, six soft keys
    // wide enough for five-letter labels.
    ASSERT_TRUE(lcd_->IsCreated());
    // The checks that follow only run if the LCD was created, since its sizes are undefined
    // otherwise.
    EXPECT_EQ(lcd_->RowCount(), 8);
    EXPECT_EQ(lcd_->ColumnCount(), 36);
    const int small_width = lcd_->Font(LcdFontId::Small).CellWidth();
    // The LCD width is shared among six soft keys, 2 pixels are taken from each, and the rest is
    // divided by the small font's cell width, which must leave room for five characters.
    EXPECT_GE((lcd_->Width() / 6 - 2) / small_width, 5);
    EXPECT_EQ(lcd_->StatusSlots().size(), static_cast<std::size_t>(kStatusFieldCount));
}

// Builds the four skin files in memory twice and compares them, so any output that varies between
// runs fails. Each file must then match the committed copy byte for byte.
TEST_F(DefaultSkin, CommittedFilesAreWhatTheGeneratorMakes) {
    std::map<std::string, std::vector<uint8_t>> first, second;
    std::string error;
    ASSERT_TRUE(BuildSkinFiles(DefaultDataDir(), first, error)) << error;
    ASSERT_TRUE(BuildSkinFiles(DefaultDataDir(), second, error)) << error;
    EXPECT_EQ(first, second) << "the generator is not deterministic";
    ASSERT_EQ(first.size(), 4u);
    // A committed file that is missing reads as empty and is reported as stale.
    for (const auto& [name, bytes] : first) {
        EXPECT_TRUE(bytes == ReadBytes(kSkinDir + "/" + name))
            << name << " is stale: run skingen to write Skins/Default again";
    }
}

// Every non-empty action name in the layout must exist in the action table. The loader's codes are
// then compared button by button, which assumes the loader keeps buttons in layout order.
TEST_F(DefaultSkin, EveryLayoutActionNameIsInTheActionTable) {
    ASSERT_TRUE(layout_ok_);
    for (const LayoutButton& b : layout_->buttons) {
        for (const std::string& name : b.actions) {
            if (name.empty()) continue;
            const ButtonAction* row = FindButtonAction(name);
            EXPECT_NE(row, nullptr) << "line " << b.line << ": " << name;
        }
    }
    // And the loader found a code for every name the file gives.
    for (std::size_t i = 0; i < layout_->buttons.size(); ++i) {
        const LayoutButton& b = layout_->buttons[i];
        for (int a = 0; a < 3; ++a) {
            // An empty name must load as code 0, and any other name as that name's code.
            EXPECT_EQ(Buttons().At(static_cast<int>(i)).action[a],
                      b.actions[a].empty() ? 0 : ButtonActionCode(b.actions[a]))
                << "line " << b.line << " action " << a + 1;
        }
    }
}

// Button bounds are inclusive on every side, matching the hit test. So two buttons whose edges
// only touch count as overlapping, and every pixel of a button, right and bottom edges included,
// must lie on the body rather than on key colour.
TEST_F(DefaultSkin, NoTwoButtonsShareAPixelAndAllLieOnTheBody) {
    std::vector<RegionRect> region;
    ASSERT_TRUE(BuildWindowRegion(skin_->background, region));
    const Colour key = skin_->background.Pixel(0, 0);
    for (int i = 0; i < Buttons().Count(); ++i) {
        const SkinButton& a = Buttons().At(i);
        // Hit tests include the right and bottom edges.
        for (int j = i + 1; j < Buttons().Count(); ++j) {
            const SkinButton& b = Buttons().At(j);
            const bool overlap = a.left <= b.left + b.width && b.left <= a.left + a.width &&
                                 a.top <= b.top + b.height && b.top <= a.top + a.height;
            EXPECT_FALSE(overlap) << a.Name.str() << " and " << b.Name.str();
        }
        for (int y = a.top; y <= a.top + a.height; ++y) {
            for (int x = a.left; x <= a.left + a.width; ++x) {
                ASSERT_FALSE(IsRegionKeyColour(skin_->background.Pixel(x, y), key))
                    << a.Name.str() << " reaches outside the window at " << x << "," << y;
            }
        }
        // The pointer comparison checks that the hit test at a button's centre finds that very
        // button and not an equal copy.
        ASSERT_TRUE(Buttons().HitTest(a.left + a.width / 2, a.top + a.height / 2) == &a);
    }
}

// The top-left pixel defines the key colour, so that corner is cut by definition. The other three
// corners and (2,2) show the rounding, while the midpoints of the four edges must be body.
TEST_F(DefaultSkin, WindowIsShapedByTheColourKey) {
    const Image& bg = skin_->background;
    const Colour key = bg.Pixel(0, 0);
    // Rounded corners are cut away; the middle of every edge belongs to the body.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {bg.Width() - 1, 0},
                               {0, bg.Height() - 1},
                               {bg.Width() - 1, bg.Height() - 1},
                               {2, 2}}) {
        EXPECT_TRUE(IsRegionKeyColour(bg.Pixel(x, y), key)) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{bg.Width() / 2, 0},
                               {0, bg.Height() / 2},
                               {bg.Width() - 1, bg.Height() / 2},
                               {bg.Width() / 2, bg.Height() - 1}}) {
        EXPECT_FALSE(IsRegionKeyColour(bg.Pixel(x, y), key)) << x << "," << y;
    }
    std::vector<RegionRect> region;
    ASSERT_TRUE(BuildWindowRegion(bg, region));
    EXPECT_FALSE(region.empty());
}

// Everything a user needs without a menu, each somewhere on the keypad (in any shift).
TEST_F(DefaultSkin, EveryRequiredActionIsReachable) {
    // The names must be spelled exactly as the action table spells them; any one that no button
    // carries in any of its three slots fails.
    const char* const kRequired[] = {
        "btn0",         "btn1",       "btn2",          "btn3",          "btn4",
        "btn5",         "btn6",       "btn7",          "btn8",          "btn9",
        "btnDot",       "btnEex",     "btnNeg",        "btnAdd",        "btnSub",
        "btnMul",       "btnDiv",     "btnYpowX",      "btnEnter",      "btnBackSpace",
        "btnDel",       "btnClear",   "btnCancel",     "btnUp",         "btnDown",
        "btnLeft",      "btnRight",   "btnHome",       "btnEnd",        "btnF1",
        "btnF2",        "btnF3",      "btnF4",         "btnF5",         "btnF6",
        "btnMode1",     "btnMode2",   "btnAlpha",      "btnApps",       "btnMode",
        "btnVar",       "btnSto",     "btnCat",        "btnHist",       "btnMathMenu",
        "btnUnitsMenu", "btnConvert", "btnConstants",  "btnFinance",    "btnEval",
        "btnNum",       "btnSin",     "btnCos",        "btnTan",        "btnASin",
        "btnACos",      "btnATan",    "btnSinH",       "btnCosH",       "btnTahH",
        "btnLn",        "btnLog",     "btnExp",        "btnALog",       "btnSqrt",
        "btnXpow2",     "btn1perX",   "btnXRoot",      "btnRndBracket", "btnSqrBracket",
        "btnKlamry",    "btnQuotas",  "btnExpression", "btnHash",       "btnUnderscore",
        "btnSpace",     "btnPi",      "btnComplexI",   "btnSeparator",  "btnMinimize",
        "btnClose",     "btnUndo",    "btnAns",        "btnSet",
    };
    for (const char* name : kRequired) {
        EXPECT_TRUE(Reaches(ButtonActionCode(name))) << name;
    }
    // The shift keys work without a shift: they are each some button's normal action.
    for (const char* name : {"btnMode1", "btnMode2", "btnAlpha"}) {
        // Each shift key must carry its action as the normal action of the button found for it, so
        // it can be pressed without first pressing a shift.
        const SkinButton* b = Buttons().ByAction(ButtonActionCode(name));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->action[0], ButtonActionCode(name));
    }
}

// The keyboard path: a key press finds the first button with that key (after folding the
// main keyboard's digits, minus, full stop and slash onto the numeric pad) and evaluates it
// in the normal state.
TEST_F(DefaultSkin, KeyboardKeysPressTheRightButtons) {
    // Key codes are given as numbers or as characters, and the action is the one the button gives
    // when no shift is active.
    struct Row {
        int vk;
        const char* action;
    };
    const Row kRows[] = {
        {'0', "btn0"},       {'5', "btn5"},         {'9', "btn9"},     {96, "btn0"},
        {103, "btn7"},       {107, "btnAdd"},       {109, "btnSub"},   {189, "btnSub"},
        {106, "btnMul"},     {111, "btnDiv"},       {191, "btnDiv"},   {110, "btnDot"},
        {190, "btnDot"},     {188, "btnSeparator"}, {'^', "btnYpowX"}, {13, "btnEnter"},
        {8, "btnBackSpace"}, {27, "btnCancel"},     {46, "btnDel"},    {37, "btnLeft"},
        {38, "btnUp"},       {39, "btnRight"},      {40, "btnDown"},   {36, "btnHome"},
        {35, "btnEnd"},      {112, "btnF1"},        {113, "btnF2"},    {114, "btnF3"},
        {115, "btnF4"},      {116, "btnF5"},        {117, "btnF6"},    {32, "btnSpace"},
    };
    for (const Row& r : kRows) {
        const SkinButton* b = ButtonForKey(Buttons(), r.vk);
        ASSERT_NE(b, nullptr) << "key " << r.vk;
        // The state is reset for each row, so an earlier row's evaluation cannot leave a shift
        // active.
        ShiftState state = kShiftNone;
        EXPECT_EQ(EvaluateButton(*b, state), ButtonActionCode(r.action)) << "key " << r.vk;
    }
}

// Key codes 0 and 48 may repeat; any other code given to two buttons is reported.
TEST_F(DefaultSkin, KeyCodesAreUnique) {
    std::set<int> seen;
    for (int i = 0; i < Buttons().Count(); ++i) {
        const int key = Buttons().At(i).key;
        // 0 (empty) and 48 (the loader's default "0") are pressed by no key.
        if (key == 0 || key == '0') continue;
        // insert returns false in .second when the key is already in the set.
        EXPECT_TRUE(seen.insert(key).second) << "key " << key << " twice";
    }
}

// ALPHA followed by a key types the letter printed beside it; a keyboard letter key, where
// the skin gives one, presses that same button (the space bar's button keeps its letter but
// answers the space key), and the digit buttons carry their digits (menus select items by
// a button's character).
TEST_F(DefaultSkin, AlphaLettersAndDigitsTypeTheirCharacters) {
    // For each letter, the first button carrying that character is the one ALPHA types with. A
    // keyboard key for the letter, where there is one, must find that same button.
    int letter_keys = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const SkinButton* b = nullptr;
        for (int i = 0; i < Buttons().Count() && !b; ++i) {
            if (Buttons().At(i).chr == c) b = &Buttons().At(i);
        }
        ASSERT_NE(b, nullptr) << c;
        const SkinButton* by_key = ButtonForKey(Buttons(), c);
        if (by_key) {
            EXPECT_EQ(by_key, b) << c;
            ++letter_keys;
        }
        // Evaluating under ALPHA must give the letter's code and then clear the shift state.
        ShiftState state = kShiftAlpha;
        EXPECT_EQ(EvaluateButton(*b, state), AlphaCharCode(static_cast<unsigned char>(c)));
        EXPECT_EQ(state, kShiftNone);
    }
    for (char d = '0'; d <= '9'; ++d) {
        const SkinButton* b = Buttons().ByAction(ButtonActionCode(std::string("btn") + d));
        ASSERT_NE(b, nullptr) << d;
        EXPECT_EQ(b->chr, d);
    }
    // Exactly 26 buttons carry an upper-case letter. Keyboard keys may be missing for at most one
    // letter, such as the one on the space bar's button.
    int letters = 0;
    for (int i = 0; i < Buttons().Count(); ++i) {
        letters += Buttons().At(i).chr >= 'A' && Buttons().At(i).chr <= 'Z';
    }
    EXPECT_EQ(letters, 26) << "each letter on exactly one key";
    EXPECT_GE(letter_keys, 25);
}

TEST_F(DefaultSkin, ShiftsGiveTheSecondAndThirdActions) {
    const SkinButton* sin = Buttons().ByAction(ButtonActionCode("btnSin"));
    ASSERT_NE(sin, nullptr);
    // MODE1 gives the second action and MODE2 the third, and the evaluation clears the state.
    ShiftState state = kShiftMode1;
    EXPECT_EQ(EvaluateButton(*sin, state), ButtonActionCode("btnASin"));
    state = kShiftMode2;
    EXPECT_EQ(EvaluateButton(*sin, state), ButtonActionCode("btnSinH"));
    EXPECT_EQ(state, kShiftNone);
}

TEST_F(DefaultSkin, FontBitmapsHoldSixteenBySixteenCellsWithEveryGlyph) {
    struct Row {
        const char* file;
        int cell_width;
        int cell_height;
    };
    // Each font bitmap is a 16 by 16 grid of cells. The normal font's cells are 7x13 and the small
    // font's are 6x9.
    for (const Row& r : {Row{"font_normal.bmp", 7, 13}, Row{"font_small.bmp", 6, 9}}) {
        Image picture;
        CalcString error;
        ASSERT_TRUE(ReadBmpFile(CalcString(kSkinDir + "/" + r.file), picture, error)) << r.file;
        EXPECT_EQ(picture.Width(), 16 * r.cell_width) << r.file;
        EXPECT_EQ(picture.Height(), 16 * r.cell_height) << r.file;
        for (int code : RequiredLcdCodes()) {
            bool ink = false;
            // A code's cell is in column code % 16 and row code / 16. For code 65 in the normal
            // font that gives x0 = 1*7 = 7 and y0 = 4*13 = 52.
            const int x0 = (code % 16) * r.cell_width;
            const int y0 = (code / 16) * r.cell_height;
            for (int y = 0; y < r.cell_height; ++y) {
                for (int x = 0; x < r.cell_width; ++x)
                    ink |= picture.Pixel(x0 + x, y0 + y) == kBlack;
            }
            // Any black pixel counts as ink. The space cell must have none, and every other
            // required code must have some.
            EXPECT_EQ(ink, code != ' ') << r.file << " code " << code;
        }
    }
    // The loaded LCD must report the same cell sizes as the bitmaps it read.
    EXPECT_EQ(lcd_->Font(LcdFontId::Normal).CellWidth(), 7);
    EXPECT_EQ(lcd_->Font(LcdFontId::Small).CellHeight(), 9);
}

// The preview shows the background with the named button drawn pressed and the LCD drawn on top.
// So only the Enter button's area and the LCD's area may differ from the background, and the Add
// button's area must not.
TEST_F(DefaultSkin, PreviewShowsAPressedButtonAndAnLcdFrame) {
    Image preview;
    std::string error;
    ASSERT_TRUE(ComposePreview(kSkinDir, "btnEnter", preview, error)) << error;
    const Image& bg = skin_->background;
    ASSERT_EQ(preview.Width(), bg.Width());
    ASSERT_EQ(preview.Height(), bg.Height());
    const auto differs = [&](int left, int top, int width, int height) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (preview.Pixel(x, y) != bg.Pixel(x, y)) return true;
            }
        }
        return false;
    };
    const SkinButton* enter = Buttons().ByAction(ButtonActionCode("btnEnter"));
    const SkinButton* add = Buttons().ByAction(ButtonActionCode("btnAdd"));
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(differs(enter->left, enter->top, enter->width, enter->height));
    EXPECT_FALSE(differs(add->left, add->top, add->width, add->height));
    EXPECT_TRUE(differs(lcd_->Left(), lcd_->Top(), lcd_->Width(), lcd_->Height()));

    // A preview fails for an unknown action name and for a missing skin folder. Only the last
    // call's error text is checked, and it must contain "exit code 5".
    EXPECT_FALSE(ComposePreview(kSkinDir, "btnNoSuchThing", preview, error));
    EXPECT_FALSE(ComposePreview(kSkinDir + "/missing", "btnEnter", preview, error));
    EXPECT_NE(error.find("exit code 5"), std::string::npos) << error;
}

// Single-digit key codes must be written with two digits: a single character stands for
// its own code, so "8" would be 56 rather than Backspace.
TEST(SkinFile, KeyValuesReadBackAsTheirCodes) {
    for (int key : {8, 9, 13, 27, 35, 46, 94, 96, 105, 112, 188}) {
        // The value starts at -2, so a key that is never written fails.
        int read = -2;
        ParseSkinKey(CalcString(SkinKeyText(key)), read);
        EXPECT_EQ(read, key) << SkinKeyText(key);
    }
}

TEST(GlyphSheet, ReadsCellAndProportionalSheets) {
    GlyphSheet sheet;
    std::string error;
    // "cell 3 2" sets 3x2 cells. ": 65 A" starts the glyph for code 65, and its rows follow, with
    // '#' as ink and '.' as blank.
    ASSERT_TRUE(sheet.Parse("; comment\ncell 3 2\n: 65 A\n#.#\n.#.\n: 66\n...\n###\n", "t", error))
        << error;
    // Glyphs are found by code, and At takes x then y: in row 0 "#.#" (0,0) is ink and (1,0) is
    // blank, while in row 1 ".#." (1,1) is ink.
    const Glyph* a = sheet.FindCode('A');
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->At(0, 0));
    EXPECT_FALSE(a->At(1, 0));
    EXPECT_TRUE(a->At(1, 1));
    EXPECT_EQ(sheet.FindCode('C'), nullptr);

    // The same sheet object is parsed again as a proportional sheet. "height 2" fixes only the
    // height, named glyphs take their width from their rows, and they are found by name.
    ASSERT_TRUE(sheet.Parse("height 2\n: wide\n#..#\n####\n: i\n#\n#\n", "t", error)) << error;
    EXPECT_EQ(sheet.Find("wide")->width, 4);
    EXPECT_EQ(sheet.Find("i")->width, 1);
}

TEST(GlyphSheet, RefusesMalformedSheetsNamingTheLine) {
    struct Row {
        const char* text;
        const char* message;
    };
    // Each message is the source name, then the line number, then the text, and the line is the
    // one where the problem shows. For example, a missing second row is reported on the line of
    // the glyph's header.
    const Row kRows[] = {
        {": 65\n#.#\n", "t:1: glyph before the sheet's size"},
        {"cell 3 2\n: 65\n#.#\n", "t:2: glyph '65' has 1 rows, expected 2"},
        {"cell 3 2\n: 65\n#.#\n#.\n", "t:4: row is 2 wide, cell is 3"},
        {"cell 3 1\n: 65\n#.#\n#.#\n", "t:4: too many rows"},
        {"cell 3 1\n: 300\n#.#\n", "t:2: a cell sheet's key is a code 0..255"},
        {"cell 3 1\n: 65\n#.#\n: 65\n#.#\n", "t:4: glyph '65' repeated"},
        {"height 2\n: x\n#.#\n#.\n", "t:4: rows of one glyph differ in width"},
        {"cell 3 1\n#.#\n", "t:2: glyph row outside a glyph"},
        {"cell 3 1\nwhat\n", "t:2: cannot read this line"},
        {"; nothing\n", "t:1: no 'cell' or 'height' line"},
    };
    for (const Row& r : kRows) {
        GlyphSheet sheet;
        std::string error;
        EXPECT_FALSE(sheet.Parse(r.text, "t", error)) << r.text;
        EXPECT_EQ(error, r.message) << r.text;
    }
}

// A layout with the settings the generator needs and one style and block, to which the
// cases add rows.
std::string MiniLayout(const std::string& rows) {
    // Keeps only the real layout's lines that start with "set ", then adds style 's' and block 'b'
    // before the case's rows. The block's numbers are, in order, left 20, top 300, column step 40,
    // row step 30, width 30 and height 20, as the next test traces.
    std::string text;
    std::string original;
    ReadTextFile(std::string(DefaultDataDir()) + "/layout.txt", original);
    std::istringstream in(original);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("set ", 0) == 0) text += line + "\n";
    }
    return text + "style s 1,2,3 4,5,6 cap\nblock b 20 300 40 30 30 20\n" + rows;
}

// Button rows are a position, then three labels, three actions, a key, a character, a kind and a
// style, joined by '|', with '-' meaning empty.
TEST(Layout, ReadsPlacesKeysAndCharacters) {
    Layout layout;
    std::string error;
    ASSERT_TRUE(ParseLayout(
        MiniLayout("b 1 2 2 | SIN | ASIN | - | btnSin | btnASin | - | Back | q | 2 | s\n"
                   "at 5 6 7 8 | - | - | - | btnF1 | - | - | F1 | - | 0 | s\n"),
        "t", layout, error))
        << error;
    ASSERT_EQ(layout.buttons.size(), 2u);
    const LayoutButton& b = layout.buttons[0];
    // "b 1 2 2" puts the button at column 2 and row 1 of block b with a span of 2. Left is 20 +
    // 2*40, top is 300 + 30, width is one block width plus a 40-pixel step, and height is the
    // block's 20.
    EXPECT_EQ(b.left, 20 + 2 * 40);
    EXPECT_EQ(b.top, 300 + 30);
    EXPECT_EQ(b.width, 30 + 40);
    EXPECT_EQ(b.height, 20);
    EXPECT_EQ(b.label, "SIN");
    EXPECT_EQ(b.mode2_label, "");
    EXPECT_EQ(b.actions[2], "");
    // The key name "Back" reads as 8 and "F1" as 112, and CHAR "q" becomes 'q'.
    EXPECT_EQ(b.key, 8);
    EXPECT_EQ(b.chr, 'q');
    EXPECT_EQ(b.kind, 2);
    const LayoutButton& f1 = layout.buttons[1];
    // An "at" row gives the bounds outright: left 5, top 6, width 7 and height 8.
    EXPECT_EQ(f1.left, 5);
    EXPECT_EQ(f1.height, 8);
    EXPECT_EQ(f1.key, 112);
    EXPECT_EQ(f1.chr, 0);
}

TEST(Layout, RefusesMalformedRowsNamingTheLine) {
    struct Row {
        const char* rows;
        const char* message;
    };
    // Each row adds one fault to an otherwise valid mini layout; the error only needs to contain
    // the text. The "set corner" row fails because the copied set lines already give that setting.
    const Row kRows[] = {
        {"b 0 0 | A | - | - | btnSin | - | - | - | - | 1\n", "a button row has 11 fields"},
        {"b 0 0 | A | - | - | btnSin | - | - | Nope | - | 1 | s\n", "unknown key 'Nope'"},
        {"b 0 0 | A | - | - | btnSin | - | - | - | - | 3 | s\n", "KIND is 0, 1 or 2"},
        {"b 0 0 | A | - | - | btnSin | - | - | - | ab | 1 | s\n", "CHAR is one character"},
        {"b 0 0 | A | - | - | btnSin | - | - | - | - | 1 | nostyle\n", "unknown style 'nostyle'"},
        {"c 0 0 | A | - | - | btnSin | - | - | - | - | 1 | s\n", "unknown block 'c'"},
        {"b 0 60 | A | - | - | btnSin | - | - | - | - | 1 | s\n", "outside the window"},
        {"at 1 2 3 | A | - | - | btnSin | - | - | - | - | 1 | s\n", "expected: at LEFT TOP"},
        {"set corner 3\n", "setting given twice"},
        {"set colour 3\n", "unknown setting 'colour'"},
        {"style t 1,2 4,5,6 cap\n", "expected: style NAME CAP LABEL FONT"},
        {"style t 1,2,3 4,5,6 huge\n", "a style's font is large, cap or tiny"},
        {"frob\n", "cannot read this line"},
    };
    for (const Row& r : kRows) {
        Layout layout;
        std::string error;
        EXPECT_FALSE(ParseLayout(MiniLayout(r.rows), "t", layout, error)) << r.rows;
        EXPECT_NE(error.find(r.message), std::string::npos) << error;
    }
    // Without the copied set lines the parse stops on the first missing required setting,
    // 'window'.
    Layout layout;
    std::string error;
    EXPECT_FALSE(ParseLayout("style s 1,2,3 4,5,6 cap\n", "t", layout, error));
    EXPECT_NE(error.find("setting 'window' is missing"), std::string::npos) << error;
}

// These rows all parse, and CheckLayout then judges them as a whole: unknown or miscased action
// names, a button with no first action, overlapping bounds, and keys shared between buttons.
TEST(Layout, CheckFindsUnknownActionsOverlapsAndSharedKeys) {
    struct Row {
        const char* rows;
        const char* message;  // empty: the layout is sound
    };
    // Block b's button at row 0, column 0 covers x from 20 to 50 inclusive. So a button at x 49
    // overlaps it, and one at x 50 also overlaps because the two share the edge pixel.
    const Row kRows[] = {
        {"b 0 0 | A | - | - | btnSin | btnASin | btnSinH | A | A | 1 | s\n"
         "b 0 1 | B | - | - | btnCos | - | - | B | B | 1 | s\n",
         ""},
        {"b 0 0 | A | - | - | btnsin | - | - | - | - | 1 | s\n", "'btnsin' is not a button action"},
        {"b 0 0 | A | - | - | - | btnSin | - | - | - | 1 | s\n", "no normal action"},
        {"b 0 0 | A | - | - | btnSin | - | - | - | - | 1 | s\n"
         "at 49 300 5 5 | B | - | - | btnCos | - | - | - | - | 1 | s\n",
         "overlaps the one on line"},
        // Touching edges share a pixel: hit tests include the right edge.
        {"b 0 0 | A | - | - | btnSin | - | - | - | - | 1 | s\n"
         "at 50 300 5 5 | B | - | - | btnCos | - | - | - | - | 1 | s\n",
         "overlaps the one on line"},
        {"b 0 0 | A | - | - | btnSin | - | - | Enter | - | 1 | s\n"
         "b 0 1 | B | - | - | btnCos | - | - | Enter | - | 1 | s\n",
         "the key is also given to the button on line"},
    };
    for (const Row& r : kRows) {
        Layout layout;
        std::string error;
        ASSERT_TRUE(ParseLayout(MiniLayout(r.rows), "t", layout, error)) << error;
        const bool ok = CheckLayout(layout, error);
        // An empty message marks a row that must pass; otherwise the check must fail with that
        // text.
        if (std::string(r.message).empty()) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok) << r.rows;
            EXPECT_NE(error.find(r.message), std::string::npos) << error;
        }
    }
}

}  // namespace
