#pragma once
// The default skin's layout, read from a text file (data/layout.txt) so that the keypad is
// data: one row per button with its place, printed labels, actions, keyboard key, ALPHA
// letter, pressed look and colour family, plus a few settings (window size, LCD place and
// colours) and the colour families and key grids the rows refer to.
//
// Lines (blank lines and lines starting with ';' are ignored):
//   set NAME VALUE...                     a setting (see kLayoutSettings in layout.cpp)
//   style NAME CAP LABEL FONT             a colour family: cap and label colours r,g,b and
//                                         the label font (large, cap or tiny)
//   block NAME LEFT TOP PITCHX PITCHY W H a grid of keys
//   PLACE | LABEL | MODE1 | MODE2 | ACTION1 | ACTION2 | ACTION3 | KEY | CHAR | KIND | STYLE
//     PLACE is "BLOCK ROW COLUMN [SPAN]" or "at LEFT TOP WIDTH HEIGHT"; labels may name
//     special glyphs in braces ({sqrt}x); KEY is a key name (Num7, Enter, F1, A, ...) or a
//     virtual-key code; CHAR is the ALPHA character; KIND is 0 shift, 1 sunken, 2 glow.

#include <map>
#include <string>
#include <vector>

#include "lcd/image.h"

struct KeyStyle {
    std::string name;
    Colour cap = 0;
    Colour label = 0;
    std::string font;
};

struct KeyBlock {
    std::string name;
    int left = 0;
    int top = 0;
    int pitch_x = 0;
    int pitch_y = 0;
    int width = 0;
    int height = 0;
};

struct LayoutButton {
    int line = 0;  // in the layout file, for messages
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string label;
    std::string mode1_label;
    std::string mode2_label;
    std::string actions[3];  // normal, after Mode 1, after Mode 2; empty = none
    std::string key_text;    // as written
    int key = 0;             // virtual-key code, 0 = no key
    char chr = 0;            // ALPHA character, 0 = none
    int kind = 0;
    std::string style;
};

struct Layout {
    std::map<std::string, std::vector<std::string>> settings;
    std::map<std::string, KeyStyle> styles;
    std::map<std::string, KeyBlock> blocks;
    std::vector<LayoutButton> buttons;

    // Typed settings; the parser has checked that every setting of kLayoutSettings is
    // present with the right number of well-formed values.
    int Int(const std::string& name, int index = 0) const;
    Colour ColourOf(const std::string& name, int index = 0) const;
    const std::string& Text(const std::string& name, int index = 0) const;
};

// Parses a layout. False with a message naming the line on any malformed or inconsistent
// line: unknown setting, style or block, bad number, unknown key name, a place outside the
// window.
bool ParseLayout(const std::string& text, const std::string& source_name, Layout& layout,
                 std::string& error);
bool ParseLayoutFile(const std::string& path, Layout& layout, std::string& error);

// "r,g,b" with each component 0..255.
bool ParseColourText(const std::string& text, Colour& colour);
