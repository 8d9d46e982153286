#pragma once
// Keyboard key names used in the layout, and the Windows virtual-key codes the skin file
// stores for them.

#include <string>

// The code of a key name (Num7, Enter, F1, A, ...) or of a decimal code written as such;
// false for an unknown name. "-" or an empty text is no key (code 0).
bool KeyCodeOfName(const std::string& name, int& code);
