#include "skingen/key_names.h"

namespace {

struct KeyName {
    const char* name;
    int code;
};

// Digits and the four operations use the numeric-pad codes: the core folds the main
// keyboard's digits, minus, full stop and slash onto them. Caret has no virtual key of its
// own on most layouts; its character code is what a port hands over for '^'.
const KeyName kKeyNames[] = {
    {"Back", 8},      {"Tab", 9},     {"Enter", 13}, {"Esc", 27},    {"Space", 32}, {"PageUp", 33},
    {"PageDown", 34}, {"End", 35},    {"Home", 36},  {"Left", 37},   {"Up", 38},    {"Right", 39},
    {"Down", 40},     {"Insert", 45}, {"Del", 46},   {"Num0", 96},   {"Num1", 97},  {"Num2", 98},
    {"Num3", 99},     {"Num4", 100},  {"Num5", 101}, {"Num6", 102},  {"Num7", 103}, {"Num8", 104},
    {"Num9", 105},    {"Mul", 106},   {"Add", 107},  {"Sub", 109},   {"Dot", 110},  {"Div", 111},
    {"F1", 112},      {"F2", 113},    {"F3", 114},   {"F4", 115},    {"F5", 116},   {"F6", 117},
    {"F7", 118},      {"F8", 119},    {"Caret", 94}, {"Comma", 188},
};

}  // namespace

bool KeyCodeOfName(const std::string& name, int& code) {
    if (name.empty() || name == "-") {
        code = 0;
        return true;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        code = name[0];
        return true;
    }
    for (const KeyName& k : kKeyNames) {
        if (name == k.name) {
            code = k.code;
            return true;
        }
    }
    if (name.size() <= 3 && name.find_first_not_of("0123456789") == std::string::npos) {
        code = std::stoi(name);
        return code >= 1 && code <= 254;
    }
    return false;
}
