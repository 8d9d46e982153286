// The one-argument complex functions by name.
#include <array>

#include "numeric/complex_functions.h"
#include "support/calc_string.h"

namespace {

// ComplexFunctions exposes the table in this order. No two names differ only in case, so lookup
// order never changes which row is found.
constexpr std::array<ComplexFunction, 28> kFunctions{{
    {"Exp", Exp},     {"Ln", Ln},       {"Log10", Log10}, {"Sqrt", Sqrt},   {"Sin", Sin},
    {"Cos", Cos},     {"Tan", Tan},     {"Ctg", Ctg},     {"Sec", Sec},     {"Csc", Csc},
    {"SinH", SinH},   {"CosH", CosH},   {"TanH", TanH},   {"CtgH", CtgH},   {"SecH", SecH},
    {"CscH", CscH},   {"ASin", ASin},   {"ACos", ACos},   {"ATan", ATan},   {"ACtg", ACtg},
    {"ASec", ASec},   {"ACsc", ACsc},   {"ASinH", ASinH}, {"ACosH", ACosH}, {"ATanH", ATanH},
    {"ACtgH", ACtgH}, {"ASecH", ASecH}, {"ACscH", ACscH},
}};

// Sizes are compared first; then each character pair is compared after CalcUpperChar.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (CalcUpperChar(a[i]) != CalcUpperChar(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const ComplexFunction> ComplexFunctions() {
    return kFunctions;
}

// Scans the table linearly and returns nullptr for an unknown name. A returned pointer refers to
// the namespace-scope table, so it stays valid for the whole program.
const ComplexFunction* FindComplexFunction(std::string_view name) {
    for (const ComplexFunction& row : kFunctions) {
        if (SameNameIgnoringCase(row.name, name)) return &row;
    }
    return nullptr;
}
