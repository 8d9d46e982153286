/*
 * Holds two constant tables for the unit converter: the categories in display order, and the
 * converter units grouped by category id. Both are handed out as spans over static storage, so the
 * returned views stay valid for the whole run. Display order is not id order: Mass (6) comes
 * second and Time (2) third. Lookups are linear scans. ConverterUnitsOf relies on each category's
 * rows being consecutive and returns the first run of matching rows.
 */
#include "units/unit_categories.h"

#include <algorithm>

namespace {

// Id, name, in the converter's order.
// clang-format off
constexpr UnitCategory kUnitCategories[] = {
    { 1, "Length"},
    { 6, "Mass"},
    { 2, "Time"},
    { 4, "Area"},
    { 5, "Volume"},
    { 3, "Speed"},
    { 7, "Acceleration"},
    { 8, "Force"},
    { 9, "Energy"},
    {10, "Power"},
    {11, "Pressure"},
    {12, "Temperature"},
    {13, "Electric current"},
    {14, "Amount of Substance"},
    {15, "Luminous"},
    {16, "Radiation"},
};
// clang-format on

// Category id, unit text, full name; the rows of one category are consecutive.
// clang-format off
constexpr ConverterUnit kConverterUnits[] = {
    { 1, "m",           "Meter"},
    { 1, "mm",          "Millimeter"},
    { 1, "cm",          "Centimeter"},
    { 1, "in",          "Inch"},
    { 1, "dm",          "Decimeter"},
    { 1, "ft",          "Foot"},
    { 1, "yd",          "Yard"},
    { 1, "fth",         "Fathom"},
    { 1, "rd",          "Rod"},
    { 1, "ch",          "Chain"},
    { 1, "fur",         "Furlong"},
    { 1, "km",          "Kilometer"},
    { 1, "mi",          "Land mile"},
    { 1, "nmi",         "Nautical mile"},
    { 1, "nmiUK",       "Nautical mile (UK)"},
    { 1, "au",          "Astronomical unit"},
    { 1, "lyr",         "Light Year"},
    { 1, "pc",          "Parsec"},
    { 6, "kg",          "Kilogram"},
    { 6, "g",           "Gram"},
    { 6, "t",           "Ton"},
    { 6, "gr",          "Grain"},
    { 6, "ct",          "Carat"},
    { 6, "dr",          "Dram"},
    { 6, "dwt",         "Penny Weight"},
    { 6, "oz",          "Ounce"},
    { 6, "ozt",         "Troy Ounce"},
    { 6, "lbt",         "Troy Pound"},
    { 6, "lb",          "Pound"},
    { 6, "st",          "Stone"},
    { 6, "slug",        "Slug"},
    { 6, "cwt",         "Hundredweight (US)"},
    { 6, "cwtUK",       "Hundredweight (UK)"},
    { 6, "tonUS",       "Ton US"},
    { 6, "tonUK",       "Ton UK"},
    { 2, "s",           "Second"},
    { 2, "min",         "Minute"},
    { 2, "h",           "Hour"},
    { 2, "d",           "Day"},
    { 2, "week",        "Week"},
    { 4, "m^2",         "Square meter"},
    { 4, "in^2",        "Square inch"},
    { 4, "ha",          "Hectar"},
    { 4, "a",           "Are"},
    { 4, "ac",          "Acre"},
    { 5, "l",           "Liter"},
    { 5, "m^3",         "Cubic meter"},
    { 5, "gal",         "Gallon"},
    { 5, "galD",        "Gallon Dry"},
    { 5, "galUK",       "Gallon UK"},
    { 5, "pk",          "Peck"},
    { 5, "pkUK",        "Peck UK"},
    { 5, "ozfl",        "Fluid Ounce"},
    { 5, "ozflUK",      "Fluid Ounce UK"},
    { 5, "qt",          "Quart"},
    { 5, "qtD",         "Quart Dry"},
    { 5, "qtUK",        "Quart UK"},
    { 5, "pt",          "Pint"},
    { 5, "ptD",         "Pint Dry"},
    { 5, "ptUK",        "Pint UK"},
    { 5, "fbm",         "Board foot"},
    { 5, "bu",          "Bushel"},
    { 5, "buUK",        "Bushel UK"},
    { 5, "bo",          "Barrel Oil"},
    { 5, "bbl",         "Barrel (Dry)"},
    { 5, "bblUK",       "Barrel UK"},
    { 3, "m/s",         "Meter per second"},
    { 3, "km/h",        "Kilometer per hour"},
    { 3, "mph",         "Land mile per hour"},
    { 3, "kt",          "Knot (Nautical mile/hour)"},
    { 3, "c",           "Speed of Light"},
    { 7, "m/s^2",       "m/s^2"},
    { 7, "ga",          "Standard freefall"},
    { 8, "N",           "Newton"},
    { 8, "kN",          "Kilonewton"},
    { 8, "dyn",         "Dyne (1E-5*N)"},
    { 8, "lbf",         "Pound force"},
    { 8, "pdl",         "Poundal"},
    { 9, "J",           "Joule (N/s)"},
    { 9, "kJ",          "Kilojoule"},
    { 9, "cal",         "Calorie(s)"},
    { 9, "kcal",        "Kilocalorie(s)"},
    { 9, "eV",          "Electron Volt"},
    { 9, "MeV",         "MegaElectron Volt"},
    { 9, "GeV",         "GigaElectron Volt"},
    { 9, "erg",         "Erg"},
    { 9, "Btu",         "British Thermal Unit(s)"},
    { 9, "W*h",         "Watt h."},
    { 9, "W*min",       "Watt min."},
    { 9, "W*s",         "Watt sec."},
    { 9, "kW*h",        "KiloWatt h."},
    { 9, "kW*min",      "KiloWatt min."},
    { 9, "kW*s",        "KiloWatt sec."},
    { 9, "hp*h",        "Horse power h."},
    { 9, "hp*min",      "Horse power min."},
    { 9, "hp*s",        "Horse power sec."},
    {10, "W",           "Watt"},
    {10, "kW",          "Kilowatt"},
    {10, "hp",          "Horse power"},
    {10, "hpm",         "Horse power (Metric)"},
    {10, "J/h",         "Joule per hour"},
    {10, "J/min",       "Joule per minute"},
    {10, "J/s",         "Joule per second"},
    {11, "bar",         "Bar"},
    {11, "mbar",        "Millibar"},
    {11, "Pa",          "Pascal (N/m^2)"},
    {11, "kPa",         "Kilopascal"},
    {11, "atm",         "Atmosphere"},
    {11, "torr",        "Torr"},
    {11, "psi",         "PSI (Pounds per sq.inch)"},
    {11, "psf",         "Pounds per sq.foot"},
    {11, "mmHg",        "Millimeters of Mercury"},
    {11, "inHg",        "Inches of Mercury"},
    {12, "\xB0" "K",    "Kelvin"},
    {12, "\xB0" "C",    "Celsius"},
    {12, "\xB0" "F",    "Fahrenheit"},
    {13, "A",           "Ampere"},
    {13, "V",           "Volt"},
    {13, "C",           "Coulomb"},
    {13, "ohm",         "Ohm"},
    {13, "F",           "Farad"},
    {13, "Fdy",         "Faraday"},
    {13, "H",           "Henry"},
    {13, "S",           "Siemens"},
    {13, "T",           "Tesla"},
    {13, "Wb",          "Weber"},
    {14, "mol",         "Mole"},
    {15, "cd",          "Candela"},
    {15, "lx",          "Lux"},
    {15, "ph",          "Phot"},
    {15, "fc",          "Foot-candle"},
    {15, "flam",        "Foot-lambert"},
    {16, "R",           "Roentgen"},
};
// clang-format on

}  // namespace

// The array converts to a span of its 16 rows without copying.
std::span<const UnitCategory> UnitCategories() {
    return kUnitCategories;
}

// The search is by id, not by position; ids are unique in the table, so the first match is the
// only one.
const char* CategoryName(int32_t id) {
    for (const UnitCategory& row : kUnitCategories) {
        if (row.id == id) return row.name;
    }
    // Returns a non-null placeholder, so the result can be printed without a null check.
    return "?";
}

// The rows follow the same category sequence as UnitCategories: 1, 6, 2, 4, 5, 3, then 7 through
// 16.
std::span<const ConverterUnit> ConverterUnits() {
    return kConverterUnits;
}

// Finds the first row of the category, then the first later row of any other category; the
// half-open range between them is that category's block. For example, category 2 (Time) starts at
// "s" and stops before "m^2", giving five rows.
std::span<const ConverterUnit> ConverterUnitsOf(int32_t category) {
    const std::span<const ConverterUnit> all = kConverterUnits;
    // For an unknown id, first is end(), the second search starts at end() as well, and the span
    // is empty.
    auto first = std::find_if(all.begin(), all.end(),
                              [&](const ConverterUnit& row) { return row.category == category; });
    // The search stops at the first row of another category, so only the first run of a category
    // is returned; the table keeps each category's rows together.
    auto last = std::find_if(first, all.end(),
                             [&](const ConverterUnit& row) { return row.category != category; });
    // The span points into the static table, so it stays valid after the call returns.
    return {first, last};
}
