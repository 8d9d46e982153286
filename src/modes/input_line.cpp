// InputLine: editing keys, insertion and the key table.

#include "modes/input_line.h"

#include "modes/function_text_table.h"
#include "skin/button_action_table.h"

namespace {

// Keys that insert a fixed text when one of their mask bits is accepted. Digits and the
// ALPHA letters are ranges of codes (below); the function-text table comes after these.
struct InputKeyRow {
    ActionCode code;
    int mask;
    std::string_view text;
};

// Searched in order: the first row whose code matches and whose mask shares a bit with the line's
// mask wins. The comma and space rows pass under either the separator bit or the symbols bit. The
// one-character texts here also feed InsertCodeForChar.
constexpr InputKeyRow kInputKeyTable[] = {
    {ActionCodeOf("btnPi"), kInputLetters, "Pi"},
    {ActionCodeOf("btnComplexI"), kInputLetters, "i"},
    {ActionCodeOf("btnDot"), kInputDot, "."},
    {ActionCodeOf("btnSeparator"), kInputSeparator | kInputSymbols, ","},
    {ActionCodeOf("btnSpace"), kInputSeparator | kInputSymbols, " "},
    {ActionCodeOf("btnUnderscore"), kInputSymbols, "_"},
    {ActionCodeOf("btnHash"), kInputSymbols, "#"},
    {ActionCodeOf("btnAdd"), kInputOperators, "+"},
    {ActionCodeOf("btnSub"), kInputOperators, "-"},
    {ActionCodeOf("btnMul"), kInputOperators, "*"},
    {ActionCodeOf("btnDiv"), kInputOperators, "/"},
    {ActionCodeOf("btnYpowX"), kInputOperators, "^"},
    // The assignment sign of the algebraic line ("RATE = 6.5/12"); no command, so not in
    // the catalogue.
    {ActionCodeOf("btnSet"), kInputOperators, "="},
    {ActionCodeOf("btnRndBracket"), kInputBrackets, "()"},
    {ActionCodeOf("btnSqrBracket"), kInputBrackets, "[]"},
    {ActionCodeOf("btnKlamry"), kInputBrackets, "{}"},
    {ActionCodeOf("btnRoLBrace"), kInputBrackets, "("},
    {ActionCodeOf("btnRoRBrace"), kInputBrackets, ")"},
    {ActionCodeOf("btnSqLBrace"), kInputBrackets, "["},
    {ActionCodeOf("btnSqRBrace"), kInputBrackets, "]"},
    {ActionCodeOf("btnQuotas"), kInputQuotes, "\"\""},
    {ActionCodeOf("btnExpression"), kInputExpression, "''"},
};

constexpr ActionCode kDigit0 = ActionCodeOf("btn0");
constexpr ActionCode kDigit9 = ActionCodeOf("btn9");
// Either bit opens the whole function-text table, and HandleKey uses the same pair to allow the
// sign key.
constexpr int kFunctionTextMask = kInputOperators | kInputFunctions;

// The text a key inserts under mask, or false.
bool InsertedText(ActionCode code, int mask, std::string_view& text, char& single) {
    if (code >= kDigit0 && code <= kDigit9) {
        if (!(mask & kInputDigits)) return false;
        single = static_cast<char>('0' + (code - kDigit0));
        text = std::string_view(&single, 1);
        return true;
    }
    if (code >= kAlphaLetterA && code <= kAlphaLetterZ) {
        if (!(mask & kInputLetters)) return false;
        single = static_cast<char>('A' + (code - kAlphaLetterA));
        text = std::string_view(&single, 1);
        return true;
    }
    for (const InputKeyRow& row : kInputKeyTable) {
        if (row.code == code && (mask & row.mask)) {
            text = row.text;
            return true;
        }
    }
    // A key-table code whose own mask bit is missing still gets here, so it can insert through the
    // function-text table when the line accepts operators or functions.
    if (!(mask & kFunctionTextMask)) return false;
    const std::optional<std::string_view> function_text = FunctionTextOf(code);
    if (!function_text) return false;
    text = *function_text;
    return true;
}

// True only when the last two characters are one of the listed pairs; "1/()" matches, so its
// cursor lands inside the brackets. Texts shorter than two characters never match.
bool EndsWithEmptyPair(std::string_view text) {
    static constexpr std::string_view kPairs[] = {"()", "[]", "{}", "\"\"", "''"};
    for (std::string_view pair : kPairs) {
        if (text.size() >= 2 && text.substr(text.size() - 2) == pair) return true;
    }
    return false;
}

}  // namespace

// The reverse of InsertedText for single characters: digits and upper-case letters by range, then
// the first one-character row of each table. The sign key's rows are skipped because that key
// changes a sign instead of inserting. '+' is found in the key table before the function-text
// table is reached.
ActionCode InsertCodeForChar(char c) {
    if (c >= '0' && c <= '9') return kDigit0 + (c - '0');
    if (c >= 'A' && c <= 'Z') return kAlphaLetterA + (c - 'A');
    for (const InputKeyRow& row : kInputKeyTable) {
        if (row.text.size() == 1 && row.text[0] == c) return row.code;
    }
    for (const FunctionTextRow& row : kFunctionTextTable) {
        if (row.code != kSignChangeCode && row.text.size() == 1 && row.text[0] == c) {
            return row.code;
        }
    }
    return 0;
}

void InputLine::SetRect(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    // Once placed, X, Y and Width use this rectangle instead of the display defaults. Scroll runs
    // because the column count may have changed.
    placed_ = true;
    Scroll();
}

int InputLine::X() const {
    return placed_ ? x_ : 0;
}

int InputLine::Y() const {
    if (placed_ || !display_) return y_;
    // With no rectangle set, the line sits at the top of the display's text-area rectangle.
    return display_->TextAreaRect().top;
}

int InputLine::Width() const {
    if (placed_ || !display_) return width_;
    return display_->Width();
}

// Pixel width divided by the normal-font cell width, for example 120 / 6 = 20 columns. With no
// display or a zero cell width the result is 0, and Scroll then keeps the first visible character
// at 0.
int InputLine::Columns() const {
    if (!display_) return 0;
    const int cw = display_->Font(LcdFontId::Normal).CellWidth();
    return cw > 0 ? Width() / cw : 0;
}

// Returning false leaves the code to the caller; for example, Left at position 0 or Home on an
// empty line passes on to the screen.
bool InputLine::HandleKey(ActionCode code) {
    switch (code) {
        case ActionCodeOf("btnLeft"):
            return MoveCursor(-1);
        case ActionCodeOf("btnRight"):
            return MoveCursor(1);
        case ActionCodeOf("btnHome"):
            return CursorHome();
        case ActionCodeOf("btnEnd"):
            return CursorEnd();
        case ActionCodeOf("btnBackSpace"):
            // At position 0 nothing happens, but the key still belongs to the line.
            if (IsEmpty()) return false;
            DeleteBefore();
            return true;
        case ActionCodeOf("btnDel"):
            if (IsEmpty()) return false;
            DeleteAt();
            return true;
        case ActionCodeOf("btnClear"):
        case ActionCodeOf("btnCancel"):
            // On an empty line the code falls through to the insertion rules (and is
            // normally left for the screen).
            if (!IsEmpty()) {
                Clear();
                return true;
            }
            break;
        default:
            break;
    }
    // Checked after the switch, so Clear or Cancel on an empty line can still reach it.
    if (code == kSignChangeCode) {
        if (!(mask_ & kFunctionTextMask)) return false;
        ChangeSign();
        return true;
    }
    std::string_view text;
    char single = 0;
    if (!InsertedText(code, mask_, text, single)) return false;
    Insert(text);
    return true;
}

void InputLine::Insert(std::string_view text) {
    // CalcString positions are 1-based and the cursor is 0-based, hence cursor_ + 1. Example:
    // "SIN" with the cursor at 3, inserting "()", gives "SIN()" with the cursor at 5 and then 4,
    // between the brackets.
    text_.Insert(cursor_ + 1, CalcString(text));
    cursor_ += static_cast<int>(text.size());
    if (EndsWithEmptyPair(text)) --cursor_;
    Scroll();
}

void InputLine::SetText(const CalcString& text) {
    text_ = text;
    cursor_ = text_.Length();
    Scroll();
}

void InputLine::Clear() {
    text_.Clear();
    cursor_ = 0;
    // Set directly rather than through Scroll: an empty line shows from its first character.
    first_ = 0;
}

bool InputLine::SetCursor(int cursor) {
    // The cursor may equal Length(), which is the cell just after the last character.
    if (cursor < 0 || cursor > Length()) return false;
    cursor_ = cursor;
    Scroll();
    return true;
}

bool InputLine::MoveCursor(int n) {
    return SetCursor(cursor_ + n);
}

bool InputLine::CursorHome() {
    if (IsEmpty()) return false;
    return SetCursor(0);
}

bool InputLine::CursorEnd() {
    if (IsEmpty()) return false;
    return SetCursor(Length());
}

bool InputLine::DeleteBefore() {
    if (cursor_ < 1 || IsEmpty()) return false;
    // In 1-based terms this removes 0-based character cursor_ - 1. Example: "AB" with the cursor
    // at 2 becomes "A" with the cursor at 1.
    text_.Delete(cursor_, 1);
    --cursor_;
    Scroll();
    return true;
}

bool InputLine::DeleteAt() {
    if (cursor_ >= Length()) return false;
    // The character under the 0-based cursor is at 1-based position cursor_ + 1, and the cursor
    // stays where it is.
    text_.Delete(cursor_ + 1, 1);
    Scroll();
    return true;
}
