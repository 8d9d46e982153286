/*
 * Checks VirtualKeyOf, which maps a Qt key plus whether it came from the keypad to the code a skin
 * names, or to 0 when there is none.
 */
#include "shell/qt/key_table.h"

#include <gtest/gtest.h>

#include <Qt>

namespace {

TEST(KeyTable, QtKeysBecomeTheSkinsVirtualKeys) {
    struct Row {
        int key;
        bool keypad;
        int code;
    };
    // Plus and Asterisk give the same code from either source, while digits, Minus, Slash and
    // Period differ by source. Keypad Comma shares keypad Period's code, and Shift, Control,
    // ParenLeft, F25 and unknown keys give 0.
    const Row rows[] = {
        {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},
        {Qt::Key_0, true, 96},
        {Qt::Key_7, true, 103},
        {Qt::Key_A, false, 65},
        {Qt::Key_Z, false, 90},
        {Qt::Key_F1, false, 112},
        {Qt::Key_F6, false, 117},
        {Qt::Key_AsciiCircum, false, 94},
        {Qt::Key_Plus, true, 107},
        {Qt::Key_Plus, false, 107},
        {Qt::Key_Asterisk, true, 106},
        {Qt::Key_Asterisk, false, 106},
        {Qt::Key_Minus, true, 109},
        {Qt::Key_Minus, false, 189},
        {Qt::Key_Slash, true, 111},
        {Qt::Key_Slash, false, 191},
        {Qt::Key_Period, true, 110},
        {Qt::Key_Period, false, 190},
        {Qt::Key_Comma, true, 110},
        {Qt::Key_Comma, false, 188},
        {Qt::Key_Return, false, 13},
        {Qt::Key_Enter, true, 13},
        {Qt::Key_Backspace, false, 8},
        {Qt::Key_Escape, false, 27},
        {Qt::Key_Delete, false, 46},
        {Qt::Key_Insert, false, 45},
        {Qt::Key_Home, false, 36},
        {Qt::Key_End, false, 35},
        {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40},
        {Qt::Key_PageUp, false, 33},
        {Qt::Key_PageDown, false, 34},
        {Qt::Key_Space, false, 32},
        {Qt::Key_Pause, false, 19},
        // Keys no skin can name are dropped.
        {Qt::Key_ParenLeft, false, 0},
        {Qt::Key_Shift, false, 0},
        {Qt::Key_Control, false, 0},
        {Qt::Key_unknown, false, 0},
        {Qt::Key_F25, false, 0},
    };
    for (const Row& row : rows) {
        // The failure message shows the key in hex and marks keypad rows.
        EXPECT_EQ(VirtualKeyOf(row.key, row.keypad), row.code)
            << "Qt key 0x" << std::hex << row.key << (row.keypad ? " (pad)" : "");
    }
}

}  // namespace
