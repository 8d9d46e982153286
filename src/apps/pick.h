#pragma once
// Where an application screen's pick goes: the working mode it replaced decides. From RPN
// the picked value is pushed onto the stack; from the algebraic mode its text is inserted
// at the input line's cursor.

#include "support/calc_string.h"
#include "values/atom.h"

class ScreenContext;

enum class PickTarget { None, Stack, InputLine };

// The target for a caller context (the caller's screen name in capitals).
PickTarget PickTargetOf(const CalcString& caller);

// The pick key's label for a caller: "STCK" when the caller's name contains "RPN", "EXPR"
// when it contains "ALG", else fallback; with_glyph puts the glyph 16 in front.
CalcString PickLabelFor(const CalcString& caller, const CalcString& fallback, bool with_glyph);

// Pushes value, or inserts text at the shared input line's cursor, as the target says.
void DeliverPick(ScreenContext& application, PickTarget target, const atom& value,
                 const CalcString& text);

// The text a picked number is inserted as: 12 decimals, in exponent form when the plain
// form would lose it (tiny or huge values).
CalcString PickedNumberText(double value);
