#pragma once
// InputLine: the one-line editor of the working modes (one shared instance, owned by the
// application) and of the input boxes (one each). It keeps a text, a cursor (0-based,
// 0 .. length) and the first visible character; the accepted-input mask says which keys
// may insert.
//
// Scrolling: the first visible character follows the cursor, so the cursor cell is always
// on the LCD. When text is hidden to the left, the first column shows an arrow to the left
// (glyph 17); when text is hidden to the right, the last column shows an arrow to the
// right (glyph 16).

#include <string_view>

#include "lcd/lcd_display.h"
#include "skin/action_code.h"
#include "support/calc_string.h"

// Accepted-input mask bits.
inline constexpr int kInputDigits = 1;          // 0-9
inline constexpr int kInputDot = 2;             // .
inline constexpr int kInputSeparator = 4;       // , and space
inline constexpr int kInputSymbols = 8;         // , space _ #
inline constexpr int kInputBrackets = 16;       // () [] {} and single brackets
inline constexpr int kInputQuotes = 32;         // ""
inline constexpr int kInputExpression = 64;     // ''
inline constexpr int kInputOperators = 128;     // + - * / ^ and the function-text table
inline constexpr int kInputFunctions = 256;     // the function-text table
inline constexpr int kInputLetters = 512;       // A-Z (ALPHA), Pi, i
inline constexpr int kInputWorkingMode = 1023;  // every bit above
inline constexpr int kInputEverything = 65535;

// Glyphs of the scroll marks.
inline constexpr char kScrollLeftGlyph = 17;
inline constexpr char kScrollRightGlyph = 16;

class InputLine {
public:
    // Without a rectangle of its own the line lies on the LCD's bottom text row.
    explicit InputLine(LcdDisplay* display = nullptr) : display_(display) {}

    void SetDisplay(LcdDisplay* display) { display_ = display; }
    LcdDisplay* Display() const { return display_; }
    // Pixels; the line shows width / normal-font width columns.
    void SetRect(int x, int y, int width, int height);
    int X() const;
    int Y() const;
    int Width() const;
    int Columns() const;

    void SetMask(int mask) { mask_ = mask; }
    int Mask() const { return mask_; }

    // One action code: editing keys and keys that insert text (the mask permitting).
    // True when consumed.
    bool HandleKey(ActionCode code);

    // Inserts at the cursor; the cursor goes after the text, or between the two halves of
    // an empty pair the text ends with ("()", "[]", "{}", "\"\"", "''").
    void Insert(std::string_view text);
    // The whole text replaced; the cursor at its end.
    void SetText(const CalcString& text);
    const CalcString& Text() const { return text_; }
    int Length() const { return text_.Length(); }
    bool IsEmpty() const { return text_.IsEmpty(); }
    void Clear();

    int Cursor() const { return cursor_; }
    // Accepts 0 .. length.
    bool SetCursor(int cursor);
    // cursor + n when that stays within the text.
    bool MoveCursor(int n);
    // Only when the text is not empty.
    bool CursorHome();
    bool CursorEnd();
    // Backspace: the character before the cursor; false at position 0.
    bool DeleteBefore();
    // The character under the cursor; false at the end.
    bool DeleteAt();

    // The sign of the number at the cursor: its exponent's when the cursor stands after
    // its "E", else the mantissa's (a sign "-" before it is removed, or one is put in).
    // With no number at the cursor a "-" is inserted.
    void ChangeSign();

    // Index of the first character shown.
    int FirstVisible() const { return first_; }
    // The visible part at the line's place, marks at hidden ends, the cursor cell in
    // inverse video.
    void Draw();

private:
    void Scroll();

    LcdDisplay* display_ = nullptr;
    bool placed_ = false;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    int mask_ = kInputWorkingMode;
    CalcString text_;
    int cursor_ = 0;
    int first_ = 0;
};

// The key that inserts exactly this one character with every mask bit set (digits, the
// letters A-Z, symbols and operator signs), or 0 when no key does.
ActionCode InsertCodeForChar(char c);
