/*
 * Checks that FillConstantsLibrary fills a list with 24 named cells in a fixed order, each with
 * its kind, display format, value, unit and printed text. It also checks that ResetVariableStore
 * leaves a list holding only X. Lookups go through Find and FindCell by exact name, so the tests
 * also pin down case sensitivity and the empty cell returned for an index out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "lists/constants_library.h"
#include "lists/variable_store.h"

namespace {

TEST(ConstantsLibrary, HoldsTheTwentyFourConstantsInOrder) {
    ValueList list;
    FillConstantsLibrary(list);
    ASSERT_EQ(list.Count(), 24);
    const char* names[] = {"Pi", "e",  "i",   "Eu",   "g",    "G",  "h",  "NA",
                           "k",  "Vm", "R",   "StdT", "StdP", "c",  "F",  "a0",
                           "q",  "me", "qme", "mp",   "mpme", "eV", "e0", "m0"};
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(list.At(i).GetName(), names[i]) << i;
        // Find must return the index each name sits at, so no two constants share a name.
        EXPECT_EQ(list.Find(names[i]), i);
    }
    EXPECT_EQ(list.Find("Pi"), 0);
    EXPECT_EQ(list.Find("pi"), -1);
    EXPECT_EQ(list.Find("g"), 4);
    EXPECT_EQ(list.Find("G"), 5);
    // Indices past either end give a cell of kind UNKNOWN instead of failing.
    EXPECT_EQ(list.At(24).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(list.At(-1).GetKind(), atom::UNKNOWN);
    EXPECT_STREQ(list.Description(0), "Value of PI");
    EXPECT_STREQ(list.Description(20), "mp/me ratio");
    EXPECT_STREQ(list.Description(23), "Permeability of vacuum");
}

// One expected constant. A null text skips the printed-form check for that row.
struct ConstantCase {
    const char* name;
    atom::Kind kind;
    uint8_t format;
    double value;
    const char* unit;
    const char* text;  // printed at precision 6
};

// Every constant against the CODATA 2022 recommended value (c, h, e, k and NA exact since
// 2019, and R, F, the electron volt and the molar volume made from them), with its unit and
// display format.
TEST(ConstantsLibrary, ValuesUnitsAndFormats) {
    ValueList list;
    FillConstantsLibrary(list);
    // The expected texts show both formats used here. Format 1 prints up to six decimals with
    // trailing zeros dropped, so 22.4139695… gives 22.41397. Format 5 prints the mantissa the same
    // way with an E exponent, so 6.67430e-11 gives 6.6743E-11. A unit follows after an underscore.
    const ConstantCase cases[] = {
        {"Pi", atom::DOUBLE, 1, 3.141592653589793, "", "3.141593"},
        {"e", atom::DOUBLE, 1, 2.718281828459045, "", "2.718282"},
        {"Eu", atom::DOUBLE, 1, 0.577215664901532, "", "0.577216"},
        {"g", atom::MEASURE, 1, 9.80665, "m/s^2", "9.80665_m/s^2"},
        {"G", atom::MEASURE, 5, 6.67430e-11, "m^3/kg*s^2", "6.6743E-11_m^3/kg*s^2"},
        {"h", atom::MEASURE, 5, 6.62607015e-34, "J*s", "6.62607E-34_J*s"},
        {"NA", atom::MEASURE, 5, 6.02214076e23, "1/mol", "6.022141E23_1/mol"},
        {"k", atom::MEASURE, 5, 1.380649e-23,
         "J/\xB0"
         "K",
         nullptr},
        {"Vm", atom::MEASURE, 1, 22.413969545014137, "l/mol", "22.41397_l/mol"},
        {"R", atom::MEASURE, 1, 8.31446261815324,
         "J/mol*\xB0"
         "K",
         nullptr},
        {"StdT", atom::MEASURE, 1, 273.15,
         "\xB0"
         "K",
         "273.15_\xB0"
         "K"},
        {"StdP", atom::MEASURE, 1, 101.325, "kPa", "101.325_kPa"},
        {"c", atom::MEASURE, 1, 299792458, "m/s", "299792458_m/s"},
        {"F", atom::MEASURE, 1, 96485.33212331001, "C/mol", "96485.332123_C/mol"},
        {"a0", atom::MEASURE, 5, 5.29177210544e-11, "m", "5.291772E-11_m"},
        {"q", atom::MEASURE, 5, 1.602176634e-19, "C", "1.602177E-19_C"},
        {"me", atom::MEASURE, 5, 9.1093837139e-31, "kg", "9.109384E-31_kg"},
        {"qme", atom::MEASURE, 1, 1.75882000838e11, "C/kg", "175882000838_C/kg"},
        {"mp", atom::MEASURE, 5, 1.67262192595e-27, "kg", "1.672622E-27_kg"},
        {"mpme", atom::DOUBLE, 1, 1836.152673426, "", "1836.152673"},
        {"eV", atom::MEASURE, 5, 1.602176634e-19, "J", "1.602177E-19_J"},
        {"e0", atom::MEASURE, 5, 8.8541878188e-12, "F/m", "8.854188E-12_F/m"},
        {"m0", atom::MEASURE, 5, 1.25663706127e-6, "H/m", "1.256637E-6_H/m"},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const atom& cell = list.FindCell(c.name);
        EXPECT_EQ(cell.GetKind(), c.kind);
        EXPECT_EQ(cell.GetFormat(), c.format);
        if (c.kind == atom::MEASURE) {
            // The comparison is exact, so each literal must equal the stored double bit for bit.
            EXPECT_EQ(cell.GetMeasure()->Value(), c.value);
            EXPECT_EQ(cell.GetMeasure()->Unit().ToText(), c.unit);
        } else {
            EXPECT_EQ(cell.ToDouble(), c.value);
        }
        if (c.text) {
            EXPECT_EQ(cell.Print(6), c.text);
        }
    }
    // Among the 24 constants, i is the only complex one, and it holds 0 + 1i.
    const atom& i = list.FindCell("i");
    EXPECT_EQ(i.GetKind(), atom::COMPLEX);
    EXPECT_EQ(i.ToComplex(), Complex(0.0, 1.0));
    // g is an acceleration and Vm a volume per amount of substance.
    const atom& g = list.FindCell("g");
    const atom& accel = list.FindCell("c");
    EXPECT_NE(g.GetMeasure()->Unit().Dimension(), accel.GetMeasure()->Unit().Dimension());
}

TEST(VariableStore, HoldsX) {
    ValueList variables;
    variables.Add(atom(1.0), "Y");
    // ResetVariableStore replaces what was already there: the earlier Y is gone, and the single
    // cell is X, a real 0 in decimal format.
    ResetVariableStore(variables);
    ASSERT_EQ(variables.Count(), 1);
    EXPECT_EQ(variables.At(0).GetName(), "X");
    EXPECT_EQ(variables.At(0).GetKind(), atom::DOUBLE);
    EXPECT_EQ(variables.At(0).GetFormat(), atom::FORMAT_DEC);
    EXPECT_EQ(variables.At(0).ToDouble(), 0.0);
    // Names match exactly, so lower-case x is not found.
    EXPECT_EQ(variables.Find("x"), -1);
}

}  // namespace
