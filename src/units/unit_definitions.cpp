#include "units/unit_definitions.h"

#include <cstddef>
#include <vector>

#include "units/unit_symbols.h"

namespace {

// Defined unit, its SI expression, factor: one defined unit = factor x SI expression.
// The base units and the temperature scales have no row.
// clang-format off
constexpr UnitDefinition kUnitDefinitions[] = {
    {"ang",    "m",               1e-10},
    {"nm",     "m",               1e-09},
    {"mm",     "m",               0.001},
    {"cm",     "m",               0.01},
    {"in",     "m",               0.0254},
    {"dm",     "m",               0.1},
    {"ft",     "m",               0.3048},
    {"yd",     "m",               0.9144},
    {"fth",    "m",               1.8288},
    {"rd",     "m",               5.02921005842},
    {"ch",     "m",               20.1168},
    {"fur",    "m",               201.168},
    {"km",     "m",               1000.0},
    {"mi",     "m",               1609.344},
    {"nmi",    "m",               1852.0},
    {"nmiUK",  "m",               1853.994768},
    {"au",     "m",               149598550000.0},
    {"lyr",    "m",               9460536207068016.0},
    {"pc",     "m",               3.085677e+16},
    {"ct",     "kg",              0.0002},
    {"gr",     "kg",              6.48e-05},
    {"g",      "kg",              0.001},
    {"dwt",    "kg",              0.0015552},
    {"dr",     "kg",              0.0017718},
    {"oz",     "kg",              0.0283495},
    {"ozt",    "kg",              0.0311035},
    {"lbt",    "kg",              0.3732417},
    {"lb",     "kg",              0.45359231},
    {"st",     "kg",              6.3502932},
    {"slug",   "kg",              14.5939035919985},
    {"cwt",    "kg",              45.359237},
    {"cwtUK",  "kg",              50.8023454},
    {"t",      "kg",              1000.0},
    {"tonUS",  "kg",              907.18474},
    {"tonUK",  "kg",              1016.0469088},
    {"min",    "s",               60.0},
    {"h",      "s",               3600.0},
    {"d",      "s",               86400.0},
    {"week",   "s",               604800.0},
    {"Hz",     "1/s",             1.0},
    {"ha",     "m^2",             10000.0},
    {"a",      "m^2",             100.0},
    {"ac",     "m^2",             4046.856422},
    {"l",      "m^3",             0.001},
    {"gal",    "m^3",             0.003784984752},
    {"galD",   "m^3",             0.0044088},
    {"galUK",  "m^3",             0.0045456},
    {"ozfl",   "m^3",             2.9570193e-05},
    {"ozflUK", "m^3",             2.841e-05},
    {"pt",     "m^3",             0.000473123094},
    {"ptD",    "m^3",             0.0005511},
    {"ptUK",   "m^3",             0.0005682},
    {"qt",     "m^3",             0.000946246188},
    {"qtD",    "m^3",             0.0011022},
    {"qtUK",   "m^3",             0.0011364},
    {"fbm",    "m^3",             0.002359737216},
    {"bu",     "m^3",             0.0352704},
    {"buUK",   "m^3",             0.0363648},
    {"bo",     "m^3",             0.158969359584},
    {"bbl",    "m^3",             0.1156271},
    {"bblUK",  "m^3",             0.1636592},
    {"pk",     "m^3",             0.0088176},
    {"pkUK",   "m^3",             0.0090912},
    {"N",      "kg*m/s^2",        1.0},
    {"kN",     "kg*m/s^2",        1000.0},
    {"dyn",    "kg*m/s^2",        1e-05},
    {"lbf",    "kg*m/s^2",        4.44822161526},
    {"pdl",    "kg*m/s^2",        0.138254954376},
    {"J",      "kg*m^2/s^2",      1.0},
    {"kJ",     "kg*m^2/s^2",      1000.0},
    {"cal",    "kg*m^2/s^2",      4.19002},
    {"kcal",   "kg*m^2/s^2",      4190.02},
    {"eV",     "kg*m^2/s^2",      1.60206e-19},
    {"MeV",    "kg*m^2/s^2",      1.60206e-13},
    {"GeV",    "kg*m^2/s^2",      1.60206e-10},
    {"Btu",    "kg*m^2/s^2",      1055.87},
    {"erg",    "kg*m^2/s^2",      1e-07},
    {"W",      "kg*m^2/s^3",      1.0},
    {"kW",     "kg*m^2/s^3",      1000.0},
    {"hp",     "kg*m^2/s^3",      746.0},
    {"hpm",    "kg*m^2/s^3",      735.49875},
    {"kt",     "m/s",             0.514444},
    {"mph",    "m/s",             0.44704},
    {"c",      "m/s",             299792458.0},
    {"Pa",     "kg/m*s^2",        1.0},
    {"kPa",    "kg/m*s^2",        1000.0},
    {"bar",    "kg/m*s^2",        100000.0},
    {"mbar",   "kg/m*s^2",        100.0},
    {"atm",    "kg/m*s^2",        101325.0},
    {"psi",    "kg/m*s^2",        6894.757293168362},
    {"psf",    "kg/m*s^2",        47.880258980335846},
    {"mmHg",   "kg/m*s^2",        133.32236842105263},
    {"inHg",   "kg/m*s^2",        3386.3881579},
    {"torr",   "kg/m*s^2",        133.32236842105263},
    {"ga",     "m/s^2",           9.80665},
    {"sb",     "cd/m^2",          10000.0},
    {"flam",   "cd/m^2",          3.42625909964},
    {"ph",     "cd*sr/m^2",       10000.0},
    {"lx",     "cd*sr/m^2",       1.0},
    {"fc",     "cd*sr/m^2",       10.7639104167},
    {"V",      "kg*m^2/A*s^3",    1.0},
    {"Wb",     "kg*m^2/A*s^2",    1.0},
    {"T",      "kg/A*s^2",        1.0},
    {"S",      "A^2*s^3/kg*m^2",  1.0},
    {"R",      "A*s/kg",          0.000258},
    {"P",      "kg/m*s",          0.1},
    {"C",      "A*s",             1.0},
    {"Fdy",    "A*s",             96487.0},
    {"F",      "A^2*s^4/kg*m^2",  1.0},
    {"ohm",    "kg*m^2/A^2*s^3",  1.0},
    {"Gy",     "m^2/s^2",         1.0},
    {"H",      "kg*m^2/A^2*s^2",  1.0},
};
// clang-format on

}  // namespace

std::span<const UnitDefinition> UnitDefinitions() {
    return kUnitDefinitions;
}

const UnitDefinition* FindUnitDefinition(int32_t code) {
    // Built once from the two constant tables; read-only afterwards.
    static const std::vector<const UnitDefinition*> byCode = [] {
        std::vector<const UnitDefinition*> index;
        for (const UnitDefinition& row : kUnitDefinitions) {
            const UnitSymbol* symbol = FindUnitSymbol(row.symbol);
            if (!symbol) continue;
            if (static_cast<std::size_t>(symbol->code) >= index.size())
                index.resize(static_cast<std::size_t>(symbol->code) + 1, nullptr);
            if (!index[static_cast<std::size_t>(symbol->code)])
                index[static_cast<std::size_t>(symbol->code)] = &row;
        }
        return index;
    }();
    if (code < 0 || static_cast<std::size_t>(code) >= byCode.size()) return nullptr;
    return byCode[static_cast<std::size_t>(code)];
}
