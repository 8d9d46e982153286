#pragma once
// The rule for naming a user variable, shared by the variables screen and the assignment
// "name = expression" of the algebraic line and the terminal calculator.
//
// A name is a letter followed by letters or digits, at most kMaxVariableNameLength
// characters. It may not be taken by another variable, by a constant or by a function
// (functions match in any letter case, as the interpreter reads them). "X" is the variable
// that always exists; the comparison with it is made in capitals, so "x" is taken too.

#include "lists/value_list.h"
#include "support/calc_string.h"

inline constexpr int kMaxVariableNameLength = 16;

enum class NameClash {
    None,
    Invalid,   // breaks the letter/digit rule or is too long
    Variable,  // another variable, or X in any case
    Constant,
    Function,
};

// The letter/digit rule and the length limit.
bool IsVariableNameText(const CalcString& name);
// True for "X" and "x".
bool IsVariableX(const CalcString& name);

// A name taken by another variable (own_index: the entry being renamed, -1 for a new
// one), X in any case counting as taken, or else by a constant.
NameClash FindTakenName(const CalcString& name, const ValueList& variables,
                        const ValueList& constants, int own_index);
// The rule and the function names.
NameClash CheckNameRule(const CalcString& name);

// The message shown for a clash: "Variable already exists!", "Constant 'e' already
// exists!", "Function 'SIN' already exists!", "Invalid variable name!"; empty for None.
CalcString NameClashMessage(NameClash clash, const CalcString& name);
