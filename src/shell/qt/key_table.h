#pragma once
// Qt key events to the Windows virtual-key codes that skins name keys by. One table; the
// core folds the main keyboard's digits, minus, full stop and slash onto the numeric-pad
// codes, so a skin's Key value serves both keyboards.

// The virtual-key code of a Qt key (Qt::Key value); keypad: the event came from the
// numeric pad. 0 for a key that has none (the event is then ignored).
int VirtualKeyOf(int qt_key, bool keypad);
