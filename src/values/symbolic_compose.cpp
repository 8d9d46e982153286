#include "values/symbolic_compose.h"

#include <array>
#include <cmath>

#include "numtext/number_format.h"

namespace {

enum class Role { None, Number, Symbol, Expression };

Role RoleOf(const atom& a) {
    switch (a.GetKind()) {
        case atom::INT:
        case atom::DOUBLE:
            return Role::Number;
        case atom::SYMBOL:
            return a.GetString() ? Role::Symbol : Role::None;
        case atom::EXPRSS:
            return a.GetString() ? Role::Expression : Role::None;
        default:
            return Role::None;
    }
}

// Below this size the ten decimals of the plain form keep fewer than seven digits of a
// number (1E-12 would even be written as 0), so such numbers are written in exponent form.
constexpr double kSmallestPlainOperand = 1e-4;

CalcString OperandText(const atom& a) {
    if (RoleOf(a) != Role::Number) return CalcString(a.GetString());
    const double x = a.ToDouble();
    if (x != 0.0 && std::fabs(x) < kSmallestPlainOperand) return numtext::FormatExponent(x, -1);
    return numtext::FormatNumber(x, -1);
}

// The pairs that compose; an expression operand goes in parentheses.
struct CompositionRow {
    Role left;
    Role right;
};

constexpr std::array<CompositionRow, 8> kCompositions = {{
    {Role::Expression, Role::Number},
    {Role::Expression, Role::Expression},
    {Role::Expression, Role::Symbol},
    {Role::Symbol, Role::Number},
    {Role::Symbol, Role::Symbol},
    {Role::Symbol, Role::Expression},
    {Role::Number, Role::Symbol},
    {Role::Number, Role::Expression},
}};

CalcString Wrapped(const atom& a, Role role) {
    CalcString text = OperandText(a);
    return role == Role::Expression ? "(" + text + ")" : text;
}

// The right operand. A negative number there is bracketed as well: the parser reads a minus
// that follows another operator as a binary one, so "x+-3" could never be evaluated again,
// while "x+(-3)" can.
CalcString WrappedRight(const atom& a, Role role) {
    CalcString text = Wrapped(a, role);
    const bool negativeNumber = role == Role::Number && text.At(1) == '-';
    return negativeNumber ? "(" + text + ")" : text;
}

}  // namespace

atom ComposeBinary(const atom& left, const atom& right, const char* op) {
    const Role l = RoleOf(left);
    const Role r = RoleOf(right);
    for (const CompositionRow& row : kCompositions) {
        if (row.left != l || row.right != r) continue;
        const CalcString text = Wrapped(left, l) + (op ? op : "") + WrappedRight(right, r);
        if (text.Length() > kMaxComposedOperation) return atom();
        return atom::MakeText(atom::EXPRSS, text.view());
    }
    return atom();
}

atom ComposeFunction(const atom& argument, const char* name) {
    const Role role = RoleOf(argument);
    if (role != Role::Symbol && role != Role::Expression) return atom();
    const CalcString text = CalcString(name ? name : "") + "(" + argument.GetString() + ")";
    if (text.Length() > kMaxComposedFunction) return atom();
    return atom::MakeText(atom::EXPRSS, text.view());
}
