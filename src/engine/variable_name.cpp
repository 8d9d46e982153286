/*
 * Checks user variable names in two separate steps. CheckNameRule applies the
 * letter-then-letters-or-digits rule and refuses function names, and FindTakenName looks the name
 * up among the variables and constants. NameClashMessage turns the result of either step into the
 * text shown to the user.
 */
#include "engine/variable_name.h"

#include "engine/function_table.h"
#include "lists/variable_store.h"
#include "support/char_class.h"

bool IsVariableNameText(const CalcString& name) {
    const int n = name.Length();
    // CalcString positions are 1-based here: At(1) is the first character, and the loop below runs
    // up to n inclusive.
    if (n < 1 || n > kMaxVariableNameLength || !IsLetter(name.At(1))) return false;
    for (int i = 2; i <= n; ++i) {
        const char c = name.At(i);
        if (!IsLetter(c) && !IsDigit(c)) return false;
    }
    return true;
}

bool IsVariableX(const CalcString& name) {
    return name.Upper() == kVariableX;
}

NameClash FindTakenName(const CalcString& name, const ValueList& variables,
                        const ValueList& constants, int own_index) {
    const int found = variables.Find(name);
    // Renaming X is impossible, so its own index never excuses the capital comparison.
    const bool own = found >= 0 && found == own_index && !IsVariableX(name);
    // Example: renaming entry 3 to the name Find places at 3 is no clash, but "x" is a Variable
    // clash whatever own_index is, even -1 for a new entry.
    if ((found >= 0 && !own) || IsVariableX(name)) return NameClash::Variable;
    if (constants.Find(name) >= 0) return NameClash::Constant;
    return NameClash::None;
}

NameClash CheckNameRule(const CalcString& name) {
    if (!IsVariableNameText(name)) return NameClash::Invalid;
    if (FindFunctionRow(name.c_str(), false) >= 0) return NameClash::Function;
    return NameClash::None;
}

CalcString NameClashMessage(NameClash clash, const CalcString& name) {
    switch (clash) {
        case NameClash::Variable:
            return "Variable already exists!";
        case NameClash::Constant:
            return "Constant '" + name + "' already exists!";
        case NameClash::Function:
            return "Function '" + name + "' already exists!";
        case NameClash::Invalid:
            return "Invalid variable name!";
        case NameClash::None:
            break;
    }
    return CalcString();
}
