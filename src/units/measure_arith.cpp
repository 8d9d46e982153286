/*
 * Implements arithmetic on measures. Sums and differences share Combine, which rescales b into a's
 * unit through the SI factors. Products and quotients either merge unit terms or, when the units
 * differ but share a dimension, fold the conversion ratio into the value. Every operation writes
 * out only after all its checks pass, and the result takes the exponent-form flag when either
 * operand has it.
 */
#include "units/measure_arith.h"

#include "units/unit_conversion.h"

namespace {

bool EitherExponent(const measure& a, const measure& b) {
    return a.ExponentForm() || b.ExponentForm();
}

// a + sign * b in a's unit.
bool Combine(const measure& a, const measure& b, double sign, measure& out) {
    // Differing dimensions, such as metres and seconds, return false before out is touched.
    if (!a.Unit().SameDimension(b.Unit())) return false;
    double value = 0.0;
    // Equal units skip SiFactor and the rounding of a factor ratio; otherwise 1_m + 1_ft takes
    // F(ft)/F(m) = 0.3048 and gives 1.3048_m.
    if (a.Unit() == b.Unit()) {
        value = a.Value() + sign * b.Value();
    } else {
        // Through SI base units: a + b * F(b) / F(a).
        value = a.Value() + sign * b.Value() * (SiFactor(b.Unit()) / SiFactor(a.Unit()));
    }
    out = measure(value, a.Unit(), EitherExponent(a, b));
    return true;
}

}  // namespace

bool MeasureSum(const measure& a, const measure& b, measure& out) {
    return Combine(a, b, 1.0, out);
}

bool MeasureDifference(const measure& a, const measure& b, measure& out) {
    return Combine(a, b, -1.0, out);
}

bool MeasureProduct(const measure& a, const measure& b, measure& out) {
    unitexpr unit = a.Unit();
    // Same dimension but different units: the result stays in a's unit squared, so Scale(2)
    // doubles each of a's powers and fails when one would pass the power limit.
    if (a.Unit().SameDimension(b.Unit()) && !(a.Unit() == b.Unit())) {
        // Through SI base units, back in a's unit squared: a * b * F(b) / F(a).
        if (!unit.Scale(2)) return false;
        out = measure(a.Value() * b.Value() * (SiFactor(b.Unit()) / SiFactor(a.Unit())),
                      std::move(unit), EitherExponent(a, b));
        return true;
    }
    // Otherwise b's terms are added into a's; a failed Merge leaves out unchanged.
    if (!unit.Merge(b.Unit(), +1)) return false;
    out = measure(a.Value() * b.Value(), std::move(unit), EitherExponent(a, b));
    return true;
}

bool MeasureQuotient(const measure& a, const measure& b, measure& out) {
    // A zero divisor has no result, and it is checked before any unit work.
    if (b.Value() == 0.0) return false;
    if (a.Unit().SameDimension(b.Unit()) && !(a.Unit() == b.Unit())) {
        // Both values are taken to SI base units, so the ratio has no unit: 1_m / 1_ft is 1 /
        // 0.3048 = 3.2808...
        out = measure(a.Value() * SiFactor(a.Unit()) / (b.Value() * SiFactor(b.Unit())), unitexpr(),
                      EitherExponent(a, b));
        return true;
    }
    unitexpr unit = a.Unit();
    if (!unit.Merge(b.Unit(), -1)) return false;
    out = measure(a.Value() / b.Value(), std::move(unit), EitherExponent(a, b));
    return true;
}

bool MeasureTimesReal(const measure& m, double x, measure& out) {
    out = measure(m.Value() * x, m.Unit(), m.ExponentForm());
    return true;
}

bool MeasureDividedByReal(const measure& m, double x, measure& out) {
    if (x == 0.0) return false;
    out = measure(m.Value() / x, m.Unit(), m.ExponentForm());
    return true;
}

bool RealDividedByMeasure(double x, const measure& m, measure& out) {
    if (m.Value() == 0.0) return false;
    unitexpr unit = m.Unit();
    // Scale(-1) negates every power, so 2 divided by 4_s is 0.5 per second.
    if (!unit.Scale(-1)) return false;
    out = measure(x / m.Value(), std::move(unit), m.ExponentForm());
    return true;
}
