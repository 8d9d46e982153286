#pragma once
// The user variables: a value list that always holds the real variable X.

#include "lists/value_list.h"

// Name of the variable that always exists.
inline constexpr const char* kVariableX = "X";

// Clears the list and adds X = 0 (a DOUBLE in decimal format).
void ResetVariableStore(ValueList& variables);
