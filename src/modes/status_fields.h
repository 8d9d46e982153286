#pragma once
// The status-row fields the screens write (the shift indicators are written by the keypad,
// skin/shift_state.h). Kept in one place so the field numbering has one home.

inline constexpr int kStatusFieldMode = 1;   // "RPN" or "ALG"
inline constexpr int kStatusFieldAngle = 2;  // "Rad" or "Deg"
