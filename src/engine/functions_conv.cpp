// "Conv": the first measure expressed in the unit of the second. Temperatures given in one
// scale alone convert with the scales' offsets (25 Celsius is 77 Fahrenheit); inside compound
// units they convert as differences.
#include "engine/function_library.h"
#include "units/unit_conversion.h"

atom ComputeConvert(FunctionCall& call) {
    const measure* value = call.Arg(0).GetMeasure();
    const measure* target = call.Arg(1).GetMeasure();
    if (!value || !target) return atom();
    measure converted;
    // Different dimensions: no result, which the row reports as inconsistent arguments.
    if (!ConvertMeasure(*value, target->Unit(), converted)) return atom();
    return atom(std::move(converted), atom::FORMAT_DEC);
}
