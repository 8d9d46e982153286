/*
 * Recognises "name = expression" lines and carries them out: SplitAssignment finds the name and
 * the "=", and RunAssignment checks a new name, blanks the name out of the line, evaluates the
 * rest with the engine's interpreter and stores the named result. A refusal comes back as Refused
 * with its message; a parse or calculation failure comes back as Failed, with its details left in
 * the interpreter.
 */
#include "engine/assignment.h"

#include "engine/variable_name.h"
#include "lists/variable_store.h"
#include "support/char_class.h"

namespace {

constexpr const char* kMissingExpressionMessage = "Missing expression!";

AssignmentOutcome Refuse(const CalcString& name, const CalcString& message) {
    AssignmentOutcome outcome;
    outcome.status = AssignmentStatus::Refused;
    outcome.name = name;
    outcome.message = message;
    return outcome;
}

}  // namespace

bool SplitAssignment(const CalcString& line, CalcString& name, int& equals_position) {
    const int equals = line.Find("=");
    // A line starting with "=", or whose first "=" begins "==" as in "a == b", has no assignment
    // form.
    if (equals == 0 || line.At(equals + 1) == '=') return false;
    const CalcString left = line.Sub(1, equals - 1).Trimmed();
    if (left.IsEmpty()) return false;
    // Positions are 1-based; a name starting with a digit such as "2x" passes here and is refused
    // later by CheckNameRule.
    for (int i = 1; i <= left.Length(); ++i) {
        if (!IsLetter(left.At(i)) && !IsDigit(left.At(i))) return false;
    }
    name = left;
    equals_position = equals;
    return true;
}

AssignmentOutcome RunAssignment(CalcEngine& engine, const CalcString& line, bool pop) {
    CalcString name;
    int equals = 0;
    if (!SplitAssignment(line, name, equals)) return AssignmentOutcome{};

    const bool is_x = name == kVariableX;
    const int index = engine.variables.Find(name);
    // Only a new name is checked; an existing variable is overwritten whatever its name.
    if (index < 0) {
        NameClash clash = FindTakenName(name, engine.variables, engine.constants, -1);
        if (clash == NameClash::None) clash = CheckNameRule(name);
        if (clash != NameClash::None) return Refuse(name, NameClashMessage(clash, name));
    }

    // The expression keeps its place in the line, so error positions point into the line.
    CalcString expression = line;
    // Worked example: "a = 2+" becomes "    2+", so an error at the "+" reports position 6 of the
    // original line.
    for (int i = 1; i <= equals; ++i)
        expression.SetAt(i, ' ');
    if (expression.Trimmed().IsEmpty()) return Refuse(name, kMissingExpressionMessage);

    AssignmentOutcome outcome;
    outcome.name = name;
    if (!engine.interpreter.Parse(expression) || !engine.interpreter.Calculate(pop)) {
        outcome.status = AssignmentStatus::Failed;
        return outcome;
    }
    atom value = engine.interpreter.GetResult();
    if (value.GetKind() == atom::UNKNOWN) return Refuse(name, "NULL result!");
    if (is_x) {
        if (!value.IsReal()) return Refuse(name, kXMustBeRealMessage);
        // An INT becomes a DOUBLE in decimal format; a DOUBLE keeps its own format.
        const uint8_t format = value.IsDouble() ? value.GetFormat() : uint8_t{atom::FORMAT_DEC};
        value = atom(value.ToDouble(), format);
    }
    value.SetName(name);
    if (index >= 0) {
        engine.variables.Replace(index, value, name.c_str());
    } else {
        engine.variables.Add(value, name.c_str());
        outcome.created = true;
    }
    outcome.status = AssignmentStatus::Stored;
    outcome.value = value;
    return outcome;
}
