// The text forms of a measure: plain and exponent printing at a precision, and reading.
#include "units/measure.h"

#include <gtest/gtest.h>

#include "units/units_printers.h"

namespace {

TEST(MeasureText, PrintsValueUnderscoreUnit) {
    struct Row {
        measure m;
        int precision;
        const char* plain;
        const char* exponent;
    };
    const Row rows[] = {
        {{2.5, "m"}, 6, "2.5_m", "2.5E0_m"},
        {{1234567, "kg*m/s^2"}, 6, "1234567_kg*m/s^2", "1.234567E6_kg*m/s^2"},
        {{0.00025, "s"}, 6, "0.00025_s", "2.5E-4_s"},
        {{1.0 / 3, "m"}, -1, "0.333333_m", "3.333333E-1_m"},  // negative means 6
        {{1.0 / 3, "m"}, 2, "0.33_m", "3.33E-1_m"},
        {{-1500, "N"}, 6, "-1500_N", "-1.5E3_N"},
        {{0, "A"}, 6, "0._A", "0._A"},
        {{1e-9, "m"}, 6, "0_m", "1E-9_m"},
        {{2, "1/s"}, 6, "2_1/s", "2E0_1/s"},
        {{25,
          "\xB0"
          "C"},
         6,
         "25_\xB0"
         "C",
         "2.5E1_\xB0"
         "C"},
        {{299792458, "m/s"}, 6, "299792458_m/s", "2.997925E8_m/s"},
        // Without unit the number stands alone.
        {{3.25, ""}, 6, "3.25", "3.25E0"},
        {{3.25, "m/m"}, 6, "3.25", "3.25E0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.m.ToText(row.precision), row.plain);
        EXPECT_EQ(row.m.ToExponentText(row.precision), row.exponent);
    }
    // The exponent-form flag switches the plain form to exponent notation.
    EXPECT_EQ(measure(1500, unitexpr::Parse("m"), true).ToText(6), "1.5E3_m");
}

TEST(MeasureText, ReadsValueAndUnit) {
    struct Row {
        const char* text;
        double value;
        const char* unit;
        bool exponent;
    };
    const Row rows[] = {
        {"2.5_m", 2.5, "m", false},
        {"1.5e3_km/h", 1500, "km/h", true},
        {"1.5E-3_km/h", 0.0015, "km/h", true},
        {"-.5_s", -0.5, "s", false},
        {"5_km/h", 5, "km/h", false},
        {"_m", 1, "m", false},     // empty value part
        {"abc_m", 1, "m", false},  // a value part that is no number
        {"1.2.3_m", 1, "m", false},
        {"5_", 5, "", false},
        {"5_foo", 5, "", false},  // unknown unit symbols are skipped
        {"5_kg*foo", 5, "kg", false},
        {"2_m_s", 2, "", false},  // the unit part is all after the first "_"
        {"3_\xB0"
         "F",
         3,
         "\xB0"
         "F",
         false},
        // Without "_": a measure without unit.
        {"5", 5, "", false},
        {"-2.25", -2.25, "", false},
        {"1e3", 1000, "", true},
        {"xyz", 0, "", false},
        {"", 0, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const measure m = measure::FromText(row.text);
        EXPECT_DOUBLE_EQ(m.Value(), row.value);
        EXPECT_EQ(m.Unit().ToText(), row.unit);
        EXPECT_EQ(m.ExponentForm(), row.exponent);
    }
}

TEST(MeasureText, PrintedTextReadsBack) {
    const measure rows[] = {
        {2.5, "m"},
        {-0.125, "kg*m^2/A*s^3"},
        {42, "1/s"},
        {7, ""},
        {measure(1.5e-7, unitexpr::Parse("mol/l"), true)},
        {measure(6.0221367e+23, unitexpr::Parse("1/mol"), true)},
    };
    for (const measure& m : rows) {
        const CalcString text = m.ToText(15);
        const measure back = measure::FromText(text.view());
        EXPECT_EQ(back.Unit(), m.Unit()) << text;
        EXPECT_EQ(back.ExponentForm(), m.ExponentForm()) << text;
        // The exponent printer scales by repeated division, so its last digit may wander.
        if (m.ExponentForm()) {
            EXPECT_NEAR(back.Value() / m.Value(), 1.0, 1e-14) << text;
        } else {
            EXPECT_EQ(back.Value(), m.Value()) << text;
        }
    }
}

TEST(MeasureText, ConstructionFromValueAndUnitText) {
    const measure m(6.67259e-11, "m^3/kg*s^2");
    EXPECT_EQ(m.Value(), 6.67259e-11);
    EXPECT_EQ(m.Unit().ToText(), "m^3/kg*s^2");
    EXPECT_EQ(m.Unit().Dimension(), (DimVector{3, -1, -2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(m.ExponentForm());
    EXPECT_EQ(measure().ToText(6), "0.");
}

}  // namespace
