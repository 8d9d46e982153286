#pragma once
// Assignment on an algebraic line: "name = expression" evaluates the expression and stores
// the result in the variable, creating it when it is new. The algebraic mode and the
// terminal calculator hand every line here first and take their usual road when the line
// is no assignment.
//
// The form: the first "=" of the line that is not part of "==", with only a word of
// letters and digits before it (blanks around allowed). So "a == b", "(x) = 1" and
// "\"a=b\"" are no assignments, while "2x = 1" is one with an invalid name.
//
// The name follows the variable-name rule (engine/variable_name.h): an existing variable
// takes the new value; a new name must be free of functions and constants. X keeps only
// real values (an INT is stored as a DOUBLE).

#include "engine/calc_engine.h"
#include "support/calc_string.h"
#include "values/atom.h"

enum class AssignmentStatus {
    NotAssignment,  // the line is no assignment: evaluate it as usual
    Stored,         // the value is in the variable
    Refused,        // the name or the value may not be stored; message says why
    Failed,         // the expression failed: the interpreter's error code, position and
                    // message describe it, with positions counted in the whole line
};

struct AssignmentOutcome {
    AssignmentStatus status = AssignmentStatus::NotAssignment;
    CalcString name;
    // Stored: the value as stored (named).
    atom value;
    // Stored: whether the variable was new.
    bool created = false;
    // Refused: the message for the "*** ERROR ***" box.
    CalcString message;
};

// The name before the assignment's "=" and the "="'s 1-based position; false when the
// line has no assignment form.
bool SplitAssignment(const CalcString& line, CalcString& name, int& equals_position);

// Recognises, checks, evaluates (Parse, then Calculate(pop)) and stores.
AssignmentOutcome RunAssignment(CalcEngine& engine, const CalcString& line, bool pop);

// Message of a refused value for X.
inline constexpr const char* kXMustBeRealMessage = "X must be a real number!";
