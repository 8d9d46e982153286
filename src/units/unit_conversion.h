#pragma once
// Conversion between units of the same dimension.
//
// A value v in unit U is v * F(U) in SI base units, where F(U) is the product of f^p over
// U's terms: f is the unit's factor from the definition table, 1 for the base units, and
// for the temperature scales the size of their degree in kelvin (1 for kelvin and Celsius,
// 5/9 for Fahrenheit), so that temperatures inside compound units (J/K) convert as
// temperature differences. A conversion between two temperature scales alone (each the
// whole unit, power 1) applies the scales' offsets instead: 25 Celsius is 77 Fahrenheit.

#include "units/measure.h"
#include "units/unit_expr.h"

// F(U), the size of one unit in SI base units.
double SiFactor(const unitexpr& unit);

// True when the unit is one temperature scale to the power 1 and nothing else.
bool IsPureTemperature(const unitexpr& unit);

// The value v given in unit from, expressed in unit to. False, with out = value, when the
// dimensions differ.
bool ConvertValue(double value, const unitexpr& from, const unitexpr& to, double& out);

// The measure expressed in the target unit (its exponent-form flag kept). False, with out a
// copy of m, when the dimensions differ.
bool ConvertMeasure(const measure& m, const unitexpr& target, measure& out);
