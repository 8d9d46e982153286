/*
 * Gives gtest PrintTo overloads: a unit term prints as (code, power), a unit expression in double
 * quotes, and a measure at 17 digits, marked when in exponent form.
 */
#pragma once
// Readable test failure output for unit expressions and measures.

#include <ostream>

#include "units/measure.h"
#include "units/unit_expr.h"

inline void PrintTo(const UnitTerm& term, std::ostream* out) {
    *out << "(" << term.code << ", " << term.power << ")";
}

inline void PrintTo(const unitexpr& unit, std::ostream* out) {
    *out << '"' << unit.ToText() << '"';
}

inline void PrintTo(const measure& m, std::ostream* out) {
    *out << m.ToText(17) << (m.ExponentForm() ? " (exponent form)" : "");
}
