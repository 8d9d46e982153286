#include "units/unit_conversion.h"

#include "units/temperature_scales.h"
#include "units/unit_definitions.h"

namespace {

// f^p for a whole p by repeated squaring (exact for the small powers units carry).
double IntPower(double f, int32_t p) {
    double result = 1.0;
    double base = f;
    for (uint32_t n = static_cast<uint32_t>(p); n != 0; n >>= 1) {
        if (n & 1U) result *= base;
        base *= base;
    }
    return result;
}

// The size of one unit of this code in SI base units.
double CodeFactor(int32_t code) {
    if (const UnitDefinition* definition = FindUnitDefinition(code)) return definition->factor;
    if (const TemperatureScale* scale = FindTemperatureScale(code)) return scale->num / scale->den;
    return 1.0;  // a base unit
}

}  // namespace

double SiFactor(const unitexpr& unit) {
    double factor = 1.0;
    for (const UnitTerm& term : unit.Terms()) {
        const double f = CodeFactor(term.code);
        // Dividing by f rather than multiplying by 1/f keeps km/h and the like exact.
        if (term.power > 0) {
            factor *= IntPower(f, term.power);
        } else {
            factor /= IntPower(f, -term.power);
        }
    }
    return factor;
}

bool IsPureTemperature(const unitexpr& unit) {
    return unit.Terms().size() == 1 && unit.Terms()[0].power == 1 &&
           FindTemperatureScale(unit.Terms()[0].code) != nullptr;
}

bool ConvertValue(double value, const unitexpr& from, const unitexpr& to, double& out) {
    out = value;
    if (!from.SameDimension(to)) return false;
    if (IsPureTemperature(from) && IsPureTemperature(to)) {
        out = ConvertTemperature(value, *FindTemperatureScale(from.Terms()[0].code),
                                 *FindTemperatureScale(to.Terms()[0].code));
        return true;
    }
    if (from == to) return true;
    out = value * SiFactor(from) / SiFactor(to);
    return true;
}

bool ConvertMeasure(const measure& m, const unitexpr& target, measure& out) {
    double value = 0.0;
    if (!ConvertValue(m.Value(), m.Unit(), target, value)) {
        out = m;
        return false;
    }
    out = measure(value, target, m.ExponentForm());
    return true;
}
