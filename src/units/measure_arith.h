#pragma once
// Arithmetic on measures. Each operation returns false when it has no result (out is then
// left as it was); the exponent-form flag of a result is set when an operand's flag is.

#include "units/measure.h"

// a + b and a - b: only for the same dimension, the result in a's unit. Identical units
// combine directly; otherwise both go through SI base units.
bool MeasureSum(const measure& a, const measure& b, measure& out);
bool MeasureDifference(const measure& a, const measure& b, measure& out);

// a * b and a / b. The units merge term by term (for the quotient b's powers negated),
// except when both have the same dimension but different units: then both go through SI
// base units and the product is in a's unit squared (1_m * 1_ft = 0.3048_m^2), the
// quotient a pure number (1_m / 1_ft = 3.2808...). The quotient has no result when b's
// value is 0; either has none when a unit power would leave +-kMaxUnitPower.
bool MeasureProduct(const measure& a, const measure& b, measure& out);
bool MeasureQuotient(const measure& a, const measure& b, measure& out);

// m * x (also x * m) and m / x: the value scaled, the unit kept; no result for x = 0.
bool MeasureTimesReal(const measure& m, double x, measure& out);
bool MeasureDividedByReal(const measure& m, double x, measure& out);
// x / m: the value x / m.Value() with every power of the unit negated; no result when the
// measure's value is 0.
bool RealDividedByMeasure(double x, const measure& m, measure& out);
