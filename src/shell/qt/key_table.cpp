#include "shell/qt/key_table.h"

#include <Qt>

namespace {

// Keys first_key .. last_key become first_code onwards (first_keypad_code from the numeric
// pad). A row of one key has last_key 0.
struct KeyRow {
    int first_key;
    int last_key;
    int first_code;
    int first_keypad_code;
};

// Characters the main keyboard types with Shift ('*', '+', '^') get the code of the key a
// user means by them: the numeric pad's for the operations, the character's for the caret,
// which has no virtual key of its own on most layouts.
constexpr KeyRow kKeyRows[] = {
    {Qt::Key_0, Qt::Key_9, 48, 96},
    {Qt::Key_A, Qt::Key_Z, 65, 65},
    {Qt::Key_F1, Qt::Key_F24, 112, 112},
    {Qt::Key_Backspace, 0, 8, 8},
    {Qt::Key_Tab, 0, 9, 9},
    {Qt::Key_Backtab, 0, 9, 9},
    {Qt::Key_Clear, 0, 12, 12},
    {Qt::Key_Return, 0, 13, 13},
    {Qt::Key_Enter, 0, 13, 13},
    {Qt::Key_Pause, 0, 19, 19},
    {Qt::Key_Escape, 0, 27, 27},
    {Qt::Key_Space, 0, 32, 32},
    {Qt::Key_PageUp, 0, 33, 33},
    {Qt::Key_PageDown, 0, 34, 34},
    {Qt::Key_End, 0, 35, 35},
    {Qt::Key_Home, 0, 36, 36},
    {Qt::Key_Left, 0, 37, 37},
    {Qt::Key_Up, 0, 38, 38},
    {Qt::Key_Right, 0, 39, 39},
    {Qt::Key_Down, 0, 40, 40},
    {Qt::Key_Insert, 0, 45, 45},
    {Qt::Key_Delete, 0, 46, 46},
    {Qt::Key_AsciiCircum, 0, 94, 94},
    {Qt::Key_Asterisk, 0, 106, 106},
    {Qt::Key_Plus, 0, 107, 107},
    {Qt::Key_Minus, 0, 189, 109},
    {Qt::Key_Period, 0, 190, 110},
    {Qt::Key_Slash, 0, 191, 111},
    // The pad's decimal key types a comma on some layouts; it is still the decimal key.
    {Qt::Key_Comma, 0, 188, 110},
    {Qt::Key_Semicolon, 0, 186, 186},
    {Qt::Key_Equal, 0, 187, 187},
    {Qt::Key_QuoteLeft, 0, 192, 192},
    {Qt::Key_BracketLeft, 0, 219, 219},
    {Qt::Key_Backslash, 0, 220, 220},
    {Qt::Key_BracketRight, 0, 221, 221},
    {Qt::Key_Apostrophe, 0, 222, 222},
};

}  // namespace

int VirtualKeyOf(int qt_key, bool keypad) {
    for (const KeyRow& row : kKeyRows) {
        const int last = row.last_key == 0 ? row.first_key : row.last_key;
        if (qt_key < row.first_key || qt_key > last) continue;
        return (keypad ? row.first_keypad_code : row.first_code) + (qt_key - row.first_key);
    }
    return 0;
}
