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
        EXPECT_EQ(list.Find(names[i]), i);
    }
    EXPECT_EQ(list.Find("Pi"), 0);
    EXPECT_EQ(list.Find("pi"), -1);
    EXPECT_EQ(list.Find("g"), 4);
    EXPECT_EQ(list.Find("G"), 5);
    EXPECT_EQ(list.At(24).GetKind(), atom::UNKNOWN);
    EXPECT_EQ(list.At(-1).GetKind(), atom::UNKNOWN);
    EXPECT_STREQ(list.Description(0), "Value of PI");
    EXPECT_STREQ(list.Description(20), "mp/me ration");
    EXPECT_STREQ(list.Description(23), "Permeability of vacuum");
}

struct ConstantCase {
    const char* name;
    atom::Kind kind;
    uint8_t format;
    double value;
    const char* unit;
    const char* text;  // printed at precision 6
};

TEST(ConstantsLibrary, ValuesUnitsAndFormats) {
    ValueList list;
    FillConstantsLibrary(list);
    const ConstantCase cases[] = {
        {"Pi", atom::DOUBLE, 1, 3.141592653589793, "", "3.141593"},
        {"Eu", atom::DOUBLE, 1, 0.577215664901532, "", "0.577216"},
        {"g", atom::MEASURE, 1, 9.80665, "m/s^2", "9.80665_m/s^2"},
        {"G", atom::MEASURE, 5, 6.67259e-11, "m^3/kg*s^2", nullptr},
        {"h", atom::MEASURE, 5, 6.6260755e-34, "J*s", nullptr},
        {"Vm", atom::MEASURE, 1, 22.4141, "l/mol", "22.4141_l/mol"},
        {"R", atom::MEASURE, 1, 8.31451,
         "J/mol*\xB0"
         "K",
         nullptr},
        {"k", atom::MEASURE, 5, 1.380658e-23,
         "J/\xB0"
         "K",
         nullptr},
        {"StdT", atom::MEASURE, 1, 273.15,
         "\xB0"
         "K",
         "273.15_\xB0"
         "K"},
        {"c", atom::MEASURE, 1, 299792458, "m/s", "299792458_m/s"},
        {"qme", atom::MEASURE, 1, 175881962000, "C/kg", nullptr},
        {"mpme", atom::DOUBLE, 1, 1836.152701, "", "1836.152701"},
        {"m0", atom::MEASURE, 5, 1.25663706144e-06, "H/m", nullptr},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const atom& cell = list.FindCell(c.name);
        EXPECT_EQ(cell.GetKind(), c.kind);
        EXPECT_EQ(cell.GetFormat(), c.format);
        if (c.kind == atom::MEASURE) {
            EXPECT_EQ(cell.GetMeasure()->Value(), c.value);
            EXPECT_EQ(cell.GetMeasure()->Unit().ToText(), c.unit);
        } else {
            EXPECT_EQ(cell.ToDouble(), c.value);
        }
        if (c.text) {
            EXPECT_EQ(cell.Print(6), c.text);
        }
    }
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
    ResetVariableStore(variables);
    ASSERT_EQ(variables.Count(), 1);
    EXPECT_EQ(variables.At(0).GetName(), "X");
    EXPECT_EQ(variables.At(0).GetKind(), atom::DOUBLE);
    EXPECT_EQ(variables.At(0).GetFormat(), atom::FORMAT_DEC);
    EXPECT_EQ(variables.At(0).ToDouble(), 0.0);
    EXPECT_EQ(variables.Find("x"), -1);
}

}  // namespace
