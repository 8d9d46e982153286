#include "units/unit_definitions.h"

#include <cstddef>
#include <vector>

#include "units/unit_symbols.h"

namespace {

// Defined unit, its SI expression, factor: one defined unit = factor x SI expression.
// The base units and the temperature scales have no row.
//
// Each factor is the unit's definition, exact wherever the definition is: the international
// yard and pound (1959: ft 0.3048 m, lb 0.45359237 kg, grain 1/7000 lb) and the units built
// from them (rod 16.5 ft, acre 43560 ft^2, UK nautical mile 6080 ft, lbf = lb x gn with
// gn = 9.80665 m/s^2, slug = lbf s^2/ft, hp = 550 ft lbf/s); the US gallon 231 in^3 and
// bushel 2150.42 in^3 with their parts (the dry gallon is 1/8 bushel, the dry barrel
// 7056 in^3, the oil barrel 42 gallons); the imperial gallon 4.54609 l (UK barrel 36
// gallons); the thermochemical calorie 4.184 J; the International Table Btu
// 1055.05585262 J; the electron volt and the faraday from the exact e and NA; the
// conventional mmHg 13.5951 g/cm^3 x gn x 1 mm; the knot 1852 m/h; the astronomical unit
// 149597870700 m, the light year c x 365.25 d and the parsec 648000/pi au; the foot-candle
// lm/ft^2 and the foot-lambert cd/(pi ft^2).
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
    {"rd",     "m",               5.0292},
    {"ch",     "m",               20.1168},
    {"fur",    "m",               201.168},
    {"km",     "m",               1000.0},
    {"mi",     "m",               1609.344},
    {"nmi",    "m",               1852.0},
    {"nmiUK",  "m",               1853.184},
    {"au",     "m",               149597870700.0},
    {"lyr",    "m",               9460730472580800.0},
    {"pc",     "m",               3.0856775814913673e+16},
    {"ct",     "kg",              0.0002},
    {"gr",     "kg",              6.479891e-05},
    {"g",      "kg",              0.001},
    {"dwt",    "kg",              0.00155517384},
    {"dr",     "kg",              0.0017718451953125},
    {"oz",     "kg",              0.028349523125},
    {"ozt",    "kg",              0.0311034768},
    {"lbt",    "kg",              0.3732417216},
    {"lb",     "kg",              0.45359237},
    {"st",     "kg",              6.35029318},
    {"slug",   "kg",              14.593902937206365},
    {"cwt",    "kg",              45.359237},
    {"cwtUK",  "kg",              50.80234544},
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
    {"ac",     "m^2",             4046.8564224},
    {"l",      "m^3",             0.001},
    {"gal",    "m^3",             0.003785411784},
    {"galD",   "m^3",             0.00440488377086},
    {"galUK",  "m^3",             0.00454609},
    {"ozfl",   "m^3",             2.95735295625e-05},
    {"ozflUK", "m^3",             2.84130625e-05},
    {"pt",     "m^3",             0.000473176473},
    {"ptD",    "m^3",             0.0005506104713575},
    {"ptUK",   "m^3",             0.00056826125},
    {"qt",     "m^3",             0.000946352946},
    {"qtD",    "m^3",             0.001101220942715},
    {"qtUK",   "m^3",             0.0011365225},
    {"fbm",    "m^3",             0.002359737216},
    {"bu",     "m^3",             0.03523907016688},
    {"buUK",   "m^3",             0.03636872},
    {"bo",     "m^3",             0.158987294928},
    {"bbl",    "m^3",             0.115627123584},
    {"bblUK",  "m^3",             0.16365924},
    {"pk",     "m^3",             0.00880976754172},
    {"pkUK",   "m^3",             0.00909218},
    {"N",      "kg*m/s^2",        1.0},
    {"kN",     "kg*m/s^2",        1000.0},
    {"dyn",    "kg*m/s^2",        1e-05},
    {"lbf",    "kg*m/s^2",        4.4482216152605},
    {"pdl",    "kg*m/s^2",        0.138254954376},
    {"J",      "kg*m^2/s^2",      1.0},
    {"kJ",     "kg*m^2/s^2",      1000.0},
    {"cal",    "kg*m^2/s^2",      4.184},
    {"kcal",   "kg*m^2/s^2",      4184.0},
    {"eV",     "kg*m^2/s^2",      1.602176634e-19},
    {"MeV",    "kg*m^2/s^2",      1.602176634e-13},
    {"GeV",    "kg*m^2/s^2",      1.602176634e-10},
    {"Btu",    "kg*m^2/s^2",      1055.05585262},
    {"erg",    "kg*m^2/s^2",      1e-07},
    {"W",      "kg*m^2/s^3",      1.0},
    {"kW",     "kg*m^2/s^3",      1000.0},
    {"hp",     "kg*m^2/s^3",      745.69987158227022},
    {"hpm",    "kg*m^2/s^3",      735.49875},
    {"kt",     "m/s",             0.51444444444444444},
    {"mph",    "m/s",             0.44704},
    {"c",      "m/s",             299792458.0},
    {"Pa",     "kg/m*s^2",        1.0},
    {"kPa",    "kg/m*s^2",        1000.0},
    {"bar",    "kg/m*s^2",        100000.0},
    {"mbar",   "kg/m*s^2",        100.0},
    {"atm",    "kg/m*s^2",        101325.0},
    {"psi",    "kg/m*s^2",        6894.757293168362},
    {"psf",    "kg/m*s^2",        47.880258980335846},
    {"mmHg",   "kg/m*s^2",        133.322387415},
    {"inHg",   "kg/m*s^2",        3386.388640341},
    {"torr",   "kg/m*s^2",        133.32236842105263},
    {"ga",     "m/s^2",           9.80665},
    {"sb",     "cd/m^2",          10000.0},
    {"flam",   "cd/m^2",          3.4262590996353905},
    {"ph",     "cd*sr/m^2",       10000.0},
    {"lx",     "cd*sr/m^2",       1.0},
    {"fc",     "cd*sr/m^2",       10.763910416709722},
    {"V",      "kg*m^2/A*s^3",    1.0},
    {"Wb",     "kg*m^2/A*s^2",    1.0},
    {"T",      "kg/A*s^2",        1.0},
    {"S",      "A^2*s^3/kg*m^2",  1.0},
    {"R",      "A*s/kg",          0.000258},
    {"P",      "kg/m*s",          0.1},
    {"C",      "A*s",             1.0},
    {"Fdy",    "A*s",             96485.3321233100184},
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
