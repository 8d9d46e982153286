#pragma once
// Codes and glyphs the application screens share.

#include "skin/action_code.h"

// SOLVE on the TVM screen (the code of the solve menu's SOLVE item).
inline constexpr ActionCode kCodeSolve = 159;

// The screens' own soft keys. No skin button or menu produces these codes, so they reach a
// screen only from its soft keys.
inline constexpr ActionCode kCodeTvmTiming = 1001;
inline constexpr ActionCode kCodeConverterCategory = 1002;
inline constexpr ActionCode kCodeConverterValue = 1003;
inline constexpr ActionCode kCodeConverterUnit = 1004;

// Font glyphs of the screens.
inline constexpr char kTitleFillGlyph = 31;
inline constexpr char kPickGlyph = 16;
inline constexpr char kMoreBelowGlyph = 18;
inline constexpr char kMoreAboveGlyph = 19;
