// The input line: editing keys, what each key inserts under the accepted-input mask, the
// cursor inside inserted brackets, the sign key, and scrolling with marks at hidden ends.

#include <gtest/gtest.h>

#include <sstream>

#include "modes/function_text_table.h"
#include "modes/input_line.h"
#include "shell/app_harness.h"
#include "skin/button_action_table.h"

namespace {

// Keys by name; "|" in the expectations marks the cursor.
ActionCode Code(const std::string& word) {
    if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')
        return kAlphaLetterA + (word[0] - 'A');
    return ButtonActionCode(word);
}

std::string WithCursor(const InputLine& line) {
    std::string text = line.Text().str();
    text.insert(static_cast<std::size_t>(line.Cursor()), "|");
    return text;
}

struct KeyCase {
    const char* keys;
    int mask;
    const char* shown;  // text with "|" at the cursor
};

TEST(InputLine, KeysInsertAndEditUnderTheMask) {
    const KeyCase cases[] = {
        {"btn1 btnDot btn5 btnSeparator btn2", kInputWorkingMode, "1.5,2|"},
        {"btn1 btn2 btnLeft btnLeft btnRndBracket", kInputWorkingMode, "(|)12"},
        {"btn1 btn2 btnLeft btnRndBracket", kInputWorkingMode, "1(|)2"},
        {"btnSin btn3 btn0", kInputWorkingMode, "SIN(30|)"},
        {"btnSqrBracket btnKlamry btnQuotas btnExpression", kInputWorkingMode, "[{\"'|'\"}]"},
        {"btn1perX btn4", kInputWorkingMode, "1/(4|)"},
        {"btn2 btnFactorial btnAdd btnPercentCH", kInputWorkingMode, "2!+%CH|"},
        {"btnPi btnMul btnComplexI S", kInputWorkingMode, "Pi*iS|"},
        {"btn7 btnUnderscore btnHash btnSpace", kInputWorkingMode, "7_# |"},
        {"btn1 btn2 btn3 btnHome btnDel btnEnd btnBackSpace", kInputWorkingMode, "2|"},
        {"btn1 btn2 btnHome btnBackSpace", kInputWorkingMode, "|12"},
        {"btn1 btn2 btnClear btn3", kInputWorkingMode, "3|"},
        // Mask 1: digits only.
        {"btn1 A btnDot btnAdd btnSin btnRndBracket btn2", kInputDigits, "12|"},
        // Mask 3: digits and the point (a number field).
        {"btn1 btnDot btn5 btnSeparator", kInputDigits | kInputDot, "1.5|"},
        // Mask 512: letters, Pi and i (a variable name).
        {"A btn1 btnPi B", kInputLetters, "APiB|"},
        // Functions without operators still insert the function texts.
        {"btnCos btnAdd", kInputFunctions, "COS(+|)"},
    };
    for (const KeyCase& c : cases) {
        InputLine line;
        line.SetMask(c.mask);
        std::istringstream words(c.keys);
        std::string word;
        while (words >> word)
            line.HandleKey(Code(word));
        EXPECT_EQ(WithCursor(line), c.shown) << c.keys;
    }
}

TEST(InputLine, WhichEditingKeysTheLineTakes) {
    InputLine line;
    // An empty line leaves the keys a working mode gives its own meaning (Backspace drops,
    // Clear clears the stack or history, the arrows browse).
    for (const char* word : {"btnBackSpace", "btnClear", "btnCancel", "btnDel", "btnLeft",
                             "btnRight", "btnHome", "btnEnd", "btnEnter", "btnUp"}) {
        EXPECT_FALSE(line.HandleKey(Code(word))) << word;
    }
    line.SetText("12");
    line.SetCursor(0);
    EXPECT_TRUE(line.HandleKey(Code("btnBackSpace"))) << "at position 0 still the line's key";
    EXPECT_EQ(line.Text(), "12");
    EXPECT_FALSE(line.HandleKey(Code("btnLeft"))) << "nothing to the left";
    line.CursorEnd();
    EXPECT_FALSE(line.HandleKey(Code("btnRight")));
    EXPECT_FALSE(line.HandleKey(Code("btnEnter")));
    EXPECT_TRUE(line.HandleKey(Code("btnCancel")));
    EXPECT_TRUE(line.IsEmpty());
}

struct SignCase {
    const char* before;  // "|" marks the cursor
    const char* after;
};

TEST(InputLine, SignKeyChangesTheSignOfTheNumberAtTheCursor) {
    const SignCase cases[] = {
        {"1.5E3|", "1.5E-3|"}, {"1.5E-3|", "1.5E3|"},  {"1.5|E3", "-1.5|E3"}, {"-1.5|E3", "1.5|E3"},
        {"1.5E|", "1.5E-|"},   {"1.5E+3|", "1.5E-3|"}, {"42|", "-42|"},       {"-42|", "42|"},
        {"4|2", "-4|2"},       {"2*35|", "2*-35|"},    {"2*-35|", "2*35|"},   {"5-3|", "5--3|"},
        {"(-7|)", "(7|)"},     {"1,2|", "1,-2|"},      {"SIN(|)", "SIN(-|)"}, {"|", "-|"},
        {"R2C|", "R2C-|"},     {"#hFF|", "#hFF-|"},    {"12 3|", "12 -3|"},   {".5|", "-.5|"},
        {"1|+2", "-1|+2"},
    };
    for (const SignCase& c : cases) {
        std::string text = c.before;
        const std::size_t cursor = text.find('|');
        text.erase(cursor, 1);
        InputLine line;
        line.SetText(CalcString(text));
        line.SetCursor(static_cast<int>(cursor));
        EXPECT_TRUE(line.HandleKey(kSignChangeCode));
        EXPECT_EQ(WithCursor(line), c.after) << c.before;
    }
}

TEST(InputLine, EveryFunctionTextKeyInsertsItsTextWithTheCursorInsideItsBrackets) {
    for (const FunctionTextRow& row : kFunctionTextTable) {
        if (row.code == kSignChangeCode) continue;
        InputLine line;
        line.SetMask(kInputEverything);
        ASSERT_TRUE(line.HandleKey(row.code)) << row.text;
        const std::string expected(*FunctionTextOf(row.code));
        EXPECT_EQ(line.Text().str(), expected);
        const bool call = expected.size() > 2 && expected.substr(expected.size() - 2) == "()";
        EXPECT_EQ(line.Cursor(), static_cast<int>(expected.size()) - (call ? 1 : 0)) << expected;
    }
    // The first row of a code wins: btnFactorial inserts "!", not "FACT()".
    EXPECT_EQ(*FunctionTextOf(ActionCodeOf("btnFactorial")), "!");
}

TEST(InputLine, InsertCodeForCharFindsTheKeyOfEachCharacter) {
    for (char c : std::string("0123456789ABCXYZ.,_#+-*/^!%<> ")) {
        const ActionCode code = InsertCodeForChar(c);
        ASSERT_NE(code, 0) << c;
        InputLine line;
        line.SetMask(kInputEverything);
        line.HandleKey(code);
        EXPECT_EQ(line.Text(), CalcString(c)) << c;
    }
    EXPECT_EQ(InsertCodeForChar('a'), 0);
    EXPECT_EQ(InsertCodeForChar('$'), 0);
}

// Scrolling on the default skin's LCD: the line keeps the cursor in view.
class InputLineScrollTest : public ::testing::Test {
protected:
    void Draw() {
        lcd().Clear();
        line.Draw();
    }
    LcdDisplay& lcd() { return h.app.Display(); }
    // The row as drawn (calculator bytes) and the inverted cursor column.
    std::string Shown() { return ReadLcd(lcd()).Row(0); }

    AppHarness h;
    InputLine line{&h.app.Display()};
};

TEST_F(InputLineScrollTest, FirstVisibleFollowsTheCursorWithMarksAtHiddenEnds) {
    const int columns = line.Columns();
    ASSERT_GT(columns, 10);
    std::string text;
    for (int i = 0; i < columns * 2; ++i)
        text += static_cast<char>('A' + i % 26);
    line.SetText(CalcString(text));

    // Cursor at the end: the left mark, the last characters, and the cursor cell after them.
    Draw();
    std::string shown = Shown();
    EXPECT_EQ(shown[0], kScrollLeftGlyph);
    EXPECT_EQ(shown.substr(1), text.substr(text.size() - (columns - 2)));
    EXPECT_EQ(line.FirstVisible(), static_cast<int>(text.size()) - (columns - 2));

    // Home: the start, and the right mark in the last column.
    line.CursorHome();
    Draw();
    shown = Shown();
    EXPECT_EQ(line.FirstVisible(), 0);
    EXPECT_EQ(shown.substr(0, columns - 1), text.substr(0, columns - 1));
    EXPECT_EQ(shown[static_cast<std::size_t>(columns - 1)], kScrollRightGlyph);

    // Right across the right edge: the cursor never sits under a mark.
    for (int i = 0; i < columns; ++i) {
        line.MoveCursor(1);
        Draw();
        const int cell = (line.FirstVisible() > 0 ? 1 : 0) + line.Cursor() - line.FirstVisible();
        EXPECT_GE(cell, line.FirstVisible() > 0 ? 1 : 0) << i;
        EXPECT_LT(cell, columns - 1) << i;
    }

    // Deleting back to a short text shows it whole again.
    line.CursorEnd();
    while (line.Length() > 5)
        line.DeleteBefore();
    Draw();
    EXPECT_EQ(line.FirstVisible(), 0);
    EXPECT_EQ(Shown(), text.substr(0, 5));
}

TEST_F(InputLineScrollTest, CursorCellIsInverted) {
    line.SetText("123");
    line.SetCursor(1);
    Draw();
    const Image& image = lcd().Device();
    const LcdFont& font = lcd().Font(LcdFontId::Normal);
    const int y = lcd().TextAreaRect().top + 1;
    // Column 1 (the "2") shows ink where column 0's background is: its cell is inverted.
    int inverted = 0;
    int plain = 0;
    for (int x = 0; x < font.CellWidth(); ++x) {
        inverted += image.Pixel(font.CellWidth() + x, y) == lcd().InkColour();
        plain += image.Pixel(x, y) == lcd().InkColour();
    }
    EXPECT_GT(inverted, plain);
}

}  // namespace
