#include "lists/constants_library.h"

#include "units/measure.h"

namespace {

constexpr uint8_t kDec = atom::FORMAT_DEC;
constexpr uint8_t kExp = atom::FORMAT_EXP;

// The CODATA 2022 recommended values. Since 2019 c, h, e, k and NA are exact by definition,
// and so are the values made from them alone: R = NA k, F = NA e, the electron volt and the
// molar volume R * 273.15 K / 101.325 kPa. g and Vm carry the units that match their values:
// an acceleration and litres per mole. Kelvin is written with the table's degree sign.
constexpr ConstantRow kConstants[] = {
    {"Pi", "Value of PI", atom::DOUBLE, 3.141592653589793, 0, "", kDec},
    {"e", "Natural log base", atom::DOUBLE, 2.718281828459045, 0, "", kDec},
    {"i", "Complex (0,1i)", atom::COMPLEX, 0, 1, "", kDec},
    {"Eu", "Euler's constant", atom::DOUBLE, 0.577215664901532, 0, "", kDec},
    {"g", "Accel of gravity", atom::MEASURE, 9.80665, 0, "m/s^2", kDec},
    {"G", "Gravitational const.", atom::MEASURE, 6.67430e-11, 0, "m^3/kg*s^2", kExp},
    {"h", "Planck's constant", atom::MEASURE, 6.62607015e-34, 0, "J*s", kExp},
    {"NA", "Avogadro's Number", atom::MEASURE, 6.02214076e+23, 0, "1/mol", kExp},
    {"k", "Boltzmann", atom::MEASURE, 1.380649e-23, 0,
     "J/\xB0"
     "K",
     kExp},
    {"Vm", "Molar Volume", atom::MEASURE, 22.41396954501413773501, 0, "l/mol", kDec},
    {"R", "Universal gas", atom::MEASURE, 8.31446261815324, 0,
     "J/mol*\xB0"
     "K",
     kDec},
    {"StdT", "Std. temperature", atom::MEASURE, 273.15, 0,
     "\xB0"
     "K",
     kDec},
    {"StdP", "Std. pressure", atom::MEASURE, 101.325, 0, "kPa", kDec},
    {"c", "Speed of light", atom::MEASURE, 299792458, 0, "m/s", kDec},
    {"F", "Faraday constant", atom::MEASURE, 96485.3321233100184, 0, "C/mol", kDec},
    {"a0", "Bohr Radius", atom::MEASURE, 5.29177210544e-11, 0, "m", kExp},
    {"q", "Elementary charge", atom::MEASURE, 1.602176634e-19, 0, "C", kExp},
    {"me", "Electron rest mass", atom::MEASURE, 9.1093837139e-31, 0, "kg", kExp},
    {"qme", "q/me ratio", atom::MEASURE, 175882000838, 0, "C/kg", kDec},
    {"mp", "Proton rest mass", atom::MEASURE, 1.67262192595e-27, 0, "kg", kExp},
    {"mpme", "mp/me ratio", atom::DOUBLE, 1836.152673426, 0, "", kDec},
    {"eV", "Electron Volt", atom::MEASURE, 1.602176634e-19, 0, "J", kExp},
    {"e0", "Permittivity of vacuum", atom::MEASURE, 8.8541878188e-12, 0, "F/m", kExp},
    {"m0", "Permeability of vacuum", atom::MEASURE, 1.25663706127e-06, 0, "H/m", kExp},
};

static_assert(sizeof(kConstants) / sizeof(kConstants[0]) == 24, "24 constants");

}  // namespace

std::span<const ConstantRow> ConstantsTable() {
    return std::span<const ConstantRow>(kConstants);
}

atom ConstantCell(const ConstantRow& row) {
    atom cell;
    switch (row.kind) {
        case atom::COMPLEX:
            cell = atom(Complex(row.value, row.imaginary), row.format);
            break;
        case atom::MEASURE:
            cell = atom(measure(row.value, row.unit), row.format);
            break;
        default:
            cell = atom(row.value, row.format);
            break;
    }
    cell.SetName(row.name);
    return cell;
}

void FillConstantsLibrary(ValueList& list) {
    for (const ConstantRow& row : ConstantsTable())
        list.Add(ConstantCell(row), row.name, row.description);
}
