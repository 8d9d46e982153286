// Conversion between units: the table factors across categories, checked against known
// physical values, and the temperature scales.
#include "units/unit_conversion.h"

#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <cmath>

namespace {

struct ConvertRow {
    double value;
    const char* from;
    const char* to;
    double expected;
};

// Relative agreement to about 12 significant digits, well inside what the display shows.
void ExpectClose(double actual, double expected) {
    // A relative bound with a tiny absolute floor, so an expected 0 still gets a positive bound;
    // for 2.54 the bound is about 2.54e-12.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12 + 1e-300);
}

// Each row converts, and to its expected value.
template <std::size_t N>
void ExpectConversions(const ConvertRow (&rows)[N]) {
    // An ASSERT failure returns only from this helper, which skips the remaining rows of the table
    // while the calling test goes on.
    for (const ConvertRow& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " -> " + row.to);
        double out = 0;
        ASSERT_TRUE(
            ConvertValue(row.value, unitexpr::Parse(row.from), unitexpr::Parse(row.to), out));
        ExpectClose(out, row.expected);
    }
}

TEST(UnitConversion, AcrossCategories) {
    // The rows include dimensionless cases: empty to empty, and Hz*s, whose dimensions cancel,
    // converted to the empty unit.
    const ConvertRow rows[] = {
        {1, "in", "cm", 2.54},
        {1, "mi", "km", 1.609344},
        {1, "kW*h", "J", 3600000},
        {1, "atm", "kPa", 101.325},
        {760, "torr", "atm", 1},
        {1, "mmHg", "Pa", 133.322387415},  // the conventional mmHg is not the torr
        {1, "inHg", "mmHg", 25.4},
        {1, "ft", "in", 12},
        {3, "ft", "yd", 1},
        {100, "km/h", "m/s", 100.0 / 3.6},
        {1, "kt", "m/s", 1852.0 / 3600},
        {1, "c", "km/h", 299792458 * 3.6},
        {1, "h", "s", 3600},
        {2, "week", "d", 14},
        {1, "t", "kg", 1000},
        {1, "tonUS", "lb", 2000},
        {1, "tonUK", "lb", 2240},
        {1, "gal", "l", 3.785411784},
        {1, "galUK", "l", 4.54609},
        {1, "gal", "qt", 4},
        {1, "bo", "gal", 42},
        {1, "bu", "pk", 4},
        {1, "lb", "oz", 16},
        {1, "lbt", "ozt", 12},
        {1, "l", "m^3", 0.001},
        {1, "m^3", "l", 1000},
        {1, "m^2", "in^2", 1 / (0.0254 * 0.0254)},
        {1, "ha", "a", 100},
        {1, "kg*m/s^2", "N", 1},
        {1, "kN", "dyn", 1e8},
        {1, "J", "erg", 1e7},
        {1, "kcal", "cal", 1000},
        {1, "GeV", "MeV", 1000},
        {1, "hp", "W", 745.69987158227022},
        {1, "kW*min", "hp*s", 60000.0 / 745.69987158227022},
        {1, "J/min", "W", 1.0 / 60},
        {1, "bar", "mbar", 1000},
        {1, "psi", "Pa", 6894.757293168362},
        {1, "ga", "m/s^2", 9.80665},
        {1, "ph", "lx", 10000},
        {1, "lx", "cd*sr/m^2", 1},
        {1, "kg*m^2/A*s^3", "V", 1},
        {1, "V*A", "W", 1},
        {1, "Fdy", "C", 96485.3321233100184},
        {1, "ohm", "V/A", 1},
        {2, "Hz", "1/s", 2},
        {1, "R", "A*s/kg", 0.000258},
        {1, "P", "Pa*s", 0.1},
        {1, "m", "m", 1},
        {1, "", "", 1},
        {3, "Hz*s", "", 3},
    };
    ExpectConversions(rows);
}

// Each row converts one of its from unit. Rows carry their own tolerance, 1e-14 where the
// reference is itself a rounded derived value.
TEST(UnitConversion, AgreesWithKnownPhysicalValues) {
    // Independent reference values; the definitions are exact, so the conversions are too.
    const struct {
        const char* from;
        const char* to;
        double expected;
        double tolerance;
    } rows[] = {
        {"mi", "m", 1609.344, 1e-15},
        {"nmi", "m", 1852, 1e-15},
        {"lb", "kg", 0.45359237, 1e-15},
        {"oz", "g", 28.349523125, 1e-15},
        {"lbf", "N", 4.4482216152605, 1e-15},
        {"Btu", "J", 1055.05585262, 1e-15},
        {"eV", "J", 1.602176634e-19, 1e-15},
        {"atm", "psi", 14.695948775513449, 1e-14},
        {"mph", "km/h", 1.609344, 1e-15},
        {"lyr", "m", 9.4607304725808e15, 1e-15},
        {"au", "km", 1.495978707e8, 1e-15},
        {"ac", "m^2", 4046.8564224, 1e-15},
        {"hpm", "W", 735.49875, 1e-15},
        {"ga", "m/s^2", 9.80665, 1e-15},
        {"kcal", "Btu", 3.9656668313909194, 1e-14},
        {"gal", "in^3", 231, 1e-14},
        {"galUK", "ozflUK", 160, 1e-14},
        {"pc", "lyr", 3.2615637771674333, 1e-14},
    };
    for (const auto& row : rows) {
        double out = 0;
        ASSERT_TRUE(ConvertValue(1.0, unitexpr::Parse(row.from), unitexpr::Parse(row.to), out));
        // Comparing the ratio keeps the check relative across magnitudes from 1e-19 (eV) to about
        // 1e16 (lyr).
        EXPECT_NEAR(out / row.expected, 1.0, row.tolerance) << row.from << " -> " << row.to;
    }
}

TEST(UnitConversion, DifferentDimensionsLeaveTheValue) {
    double out = 0;
    EXPECT_FALSE(ConvertValue(5, unitexpr::Parse("m"), unitexpr::Parse("s"), out));
    // On failure the input value is written to out unchanged; out does not stay at its prior 0.
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(ConvertValue(5, unitexpr::Parse("N"), unitexpr::Parse("J"), out));
    // A default unitexpr is dimensionless, so it differs from a length.
    EXPECT_FALSE(ConvertValue(5, unitexpr::Parse("m"), unitexpr(), out));

    const measure m(2.5, "km");
    measure result(7, "s");
    EXPECT_FALSE(ConvertMeasure(m, unitexpr::Parse("kg"), result));
    // The result is overwritten with the source measure, unit and value, which replaces its
    // previous 7 s.
    EXPECT_EQ(result, m);
}

TEST(UnitConversion, MeasureTakesTheTargetUnitAndKeepsItsFlag) {
    measure result;
    ASSERT_TRUE(ConvertMeasure(measure(1, "in"), unitexpr::Parse("cm"), result));
    EXPECT_EQ(result.Unit().ToText(), "cm");
    EXPECT_DOUBLE_EQ(result.Value(), 2.54);
    EXPECT_EQ(result.ToText(6), "2.54_cm");

    ASSERT_TRUE(
        ConvertMeasure(measure(2, unitexpr::Parse("mi"), true), unitexpr::Parse("m"), result));
    // The exponent-form flag carries over from the source: 2 mi is 3218.688 m and prints as
    // 3.218688E3_m.
    EXPECT_TRUE(result.ExponentForm());
    EXPECT_EQ(result.ToText(6), "3.218688E3_m");
}

// Whole-scale temperatures need offsets as well as factors, so the rows cross the three scales
// both ways, including the -40 crossing of Celsius and Fahrenheit and absolute zero at -459.67 F.
TEST(UnitConversion, TemperatureScalesApplyTheirOffsets) {
    const char* const K = "\xB0K";
    const char* const C =
        "\xB0"
        "C";
    const char* const F =
        "\xB0"
        "F";
    const ConvertRow rows[] = {
        {25, C, F, 77},     {25, C, K, 298.15}, {77, F, C, 25},     {0, K, C, -273.15},
        {32, F, K, 273.15}, {-40, C, F, -40},   {-40, F, C, -40},   {212, F, C, 100},
        {298.15, K, F, 77}, {100, C, C, 100},   {0, K, F, -459.67}, {273.15, K, C, 0},
    };
    for (const ConvertRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " " << row.from << " -> " << row.to);
        double out = 0;
        ASSERT_TRUE(
            ConvertValue(row.value, unitexpr::Parse(row.from), unitexpr::Parse(row.to), out));
        // The +1 makes the bound absolute near zero; for 273.15 K to 0 C it is 1e-12.
        EXPECT_NEAR(out, row.expected, 1e-12 * (std::fabs(row.expected) + 1));
    }
    // The common cases come out exact.
    double out = 0;
    // The return values are ignored here because the rows above already showed these convert;
    // these lines demand bit-exact results.
    ConvertValue(25, unitexpr::Parse(C), unitexpr::Parse(F), out);
    EXPECT_EQ(out, 77);
    ConvertValue(25, unitexpr::Parse(C), unitexpr::Parse(K), out);
    EXPECT_EQ(out, 298.15);
    ConvertValue(77, unitexpr::Parse(F), unitexpr::Parse(C), out);
    EXPECT_EQ(out, 25);

    measure result;
    ASSERT_TRUE(ConvertMeasure(measure(25, C), unitexpr::Parse(F), result));
    EXPECT_EQ(result.ToText(6),
              "77_\xB0"
              "F");
}

// A temperature unit combined with others or raised to a power scales by degree size only: 9 F/s
// is 5 C/s, and 60 times that, 300, per minute.
TEST(UnitConversion, TemperaturesInsideCompoundUnitsConvertAsDifferences) {
    const ConvertRow rows[] = {
        {1,
         "J/\xB0"
         "C",
         "J/\xB0K", 1},  // a Celsius degree is a kelvin
        {1,
         "J/\xB0"
         "F",
         "J/\xB0K", 1.8},  // a Fahrenheit degree is 5/9 kelvin
        {9,
         "\xB0"
         "F/s",
         "\xB0"
         "C/s",
         5},  // a rate of change has no offset
        {9,
         "\xB0"
         "F/s",
         "\xB0"
         "C/min",
         300},
        {4,
         "\xB0"
         "C^2",
         "\xB0K^2", 4},
        {1, "kJ/kg*\xB0K",
         "J/g*\xB0"
         "C",
         1},
    };
    ExpectConversions(rows);
}

TEST(UnitConversion, SiFactorIsTheProductOfTheTermFactors) {
    // An empty unit has factor 1, the neutral element of the product.
    EXPECT_EQ(SiFactor(unitexpr()), 1.0);
    EXPECT_EQ(SiFactor(unitexpr::Parse("kg*m/s^2")), 1.0);
    EXPECT_EQ(SiFactor(unitexpr::Parse("km")), 1000.0);
    EXPECT_EQ(SiFactor(unitexpr::Parse("km/h")), 1000.0 / 3600.0);
    EXPECT_EQ(SiFactor(unitexpr::Parse("km^2")), 1e6);
    // The unknown symbol is dropped at parse time, which leaves an empty unit with factor 1.
    EXPECT_EQ(SiFactor(unitexpr::Parse("1/ms")), 1.0);  // "ms" is no symbol
    EXPECT_DOUBLE_EQ(SiFactor(unitexpr::Parse("kW*h")), 3.6e6);
    // Pure means one temperature scale at power 1 and nothing else; a square or an added factor is
    // not pure.
    EXPECT_TRUE(
        IsPureTemperature(unitexpr::Parse("\xB0"
                                          "F")));
    EXPECT_FALSE(
        IsPureTemperature(unitexpr::Parse("\xB0"
                                          "F^2")));
    EXPECT_FALSE(
        IsPureTemperature(unitexpr::Parse("\xB0"
                                          "F*m")));
    EXPECT_FALSE(IsPureTemperature(unitexpr::Parse("m")));
}

}  // namespace
