/*
 * Resets the variable list to the single entry X = 0.
 */
#include "lists/variable_store.h"

void ResetVariableStore(ValueList& variables) {
    variables.Clear();
    variables.Add(atom(0.0, atom::FORMAT_DEC), kVariableX);
}
