#pragma once
// Action codes that no skin button names: the soft keys of the framed windows and dialogs,
// and the menu items that switch modes and settings. Codes with a button name are written
// as ActionCodeOf("btnEnter") where they are used.

#include "skin/action_code.h"
#include "skin/button_action_table.h"

// Soft keys of framed windows and dialogs.
inline constexpr ActionCode kCodeOk = 213;
inline constexpr ActionCode kCodeCancel = ActionCodeOf("btnCancel");  // 214
inline constexpr ActionCode kCodeYes = 215;
inline constexpr ActionCode kCodeNo = 216;
// CHECK of a check box and SELECT of a choice box (shares its code with btnEval).
inline constexpr ActionCode kCodeSelect = 217;

// Application commands reached from menu items.
inline constexpr ActionCode kCodeAngleRadians = 181;
inline constexpr ActionCode kCodeAngleDegrees = 182;
inline constexpr ActionCode kCodeDecimalPrecision = 183;
inline constexpr ActionCode kCodeAlgebraicMode = 184;
inline constexpr ActionCode kCodeRpnMode = 185;
inline constexpr ActionCode kCodeUnitConverter = 195;
inline constexpr ActionCode kCodeVectorMenu = 203;
inline constexpr ActionCode kCodeBitsMenu = 204;
inline constexpr ActionCode kCodeLogicMenu = 205;
inline constexpr ActionCode kCodeDerivIntegMenu = 208;
inline constexpr ActionCode kCodeConfigurationMenu = 210;
inline constexpr ActionCode kCodeWorkingModesMenu = 211;
inline constexpr ActionCode kCodeAngleMenu = 212;
// RND of the real menu: rounds to the display precision (no button gives it).
inline constexpr ActionCode kCodeRound = 241;
// The functions no key carries, reached from the catalogue (the function-text table) and
// run like an operation key in RPN (the operation table).
inline constexpr ActionCode kCodeCeil = 242;
inline constexpr ActionCode kCodeComb = 243;
inline constexpr ActionCode kCodeFloor = 244;
inline constexpr ActionCode kCodeGcd = 245;
inline constexpr ActionCode kCodeLcm = 246;
inline constexpr ActionCode kCodeLog2 = 247;
inline constexpr ActionCode kCodePerm = 248;
inline constexpr ActionCode kCodeRoundCall = 249;

// The six soft-key buttons under the LCD, F1 .. F6.
inline constexpr ActionCode kCodeF1 = ActionCodeOf("btnF1");
inline constexpr ActionCode kCodeF6 = ActionCodeOf("btnF6");
constexpr bool IsSoftKeyCode(ActionCode code) {
    return code >= kCodeF1 && code <= kCodeF6;
}
