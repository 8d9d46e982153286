// The vector functions and unit conversion.
#include <string>

#include "engine/function_table.h"
#include "function_cases.h"
#include "lists/constants_library.h"
#include "units/unit_expr.h"

namespace {

// Codes are resolved by name, as in the statistics tests.
constexpr int kCross = FunctionCodeOf("Cross"), kDot = FunctionCodeOf("Dot"),
              kR2V2 = FunctionCodeOf("R2V2"), kR2V3 = FunctionCodeOf("R2V3"),
              kLength = FunctionCodeOf("Length"), kConv = FunctionCodeOf("Conv");
// This value is passed both as the format of a pushed atom and as the optional last field of a
// row, which sets the expected print form.
constexpr uint8_t kE = atom::FORMAT_EXP;

TEST(VectorFunctions, Results) {
    // A 2-vector is crossed as if its third component were 0: [1 2 0] x [3 4 0] = [0 0 1*4-2*3] =
    // [0 0 -2]. Mismatched sizes do not refuse. Cross gives [] and Dot gives 0. Dot multiplies
    // without conjugating, so i*i = -1, and (1+i)*1 + 1*1 = (2,1i). A Length whose sum of squares
    // is not real, -4 + 1 = -3 here, prints as 0. The exponent-form 3e10 prints in plain form
    // inside the vector.
    ExpectResults({
        {"Cross of unit vectors", {V("[1 0 0]"), V("[0 1 0]")}, kCross, atom::VECTOR, "[0. 0. 1]"},
        {"Cross of 3-vectors", {V("[1 2 3]"), V("[4 5 6]")}, kCross, atom::VECTOR, "[-3 6 -3]"},
        {"Cross of 2-vectors", {V("[1 2]"), V("[3 4]")}, kCross, atom::VECTOR, "[0. 0. -2]"},
        {"Cross of different sizes is empty",
         {V("[1 2]"), V("[1 2 3]")},
         kCross,
         atom::VECTOR,
         "[]"},
        {"Dot", {V("[1 2 3]"), V("[4 5 6]")}, kDot, atom::DOUBLE, "32"},
        {"Dot does not conjugate", {V("[(0;1i)]"), V("[(0;1i)]")}, kDot, atom::DOUBLE, "-1"},
        {"Dot of a complex result", {V("[(1;1i) 1]"), V("[1 1]")}, kDot, atom::COMPLEX, "(2,1i)"},
        {"Dot of different sizes is 0", {V("[1 2]"), V("[1 2 3]")}, kDot, atom::DOUBLE, "0."},
        {"R2V2", {I(1), D(2.5)}, kR2V2, atom::VECTOR, "[1 2.5]"},
        {"R2V3", {I(1), D(-2.0), atom(3e10, kE)}, kR2V3, atom::VECTOR, "[1 -2 30000000000]"},
        {"Length of a vector", {V("[3 4]")}, kLength, atom::DOUBLE, "5"},
        {"Length whose square root is not real", {V("[(0;2i) 1]")}, kLength, atom::DOUBLE, "0."},
        {"Length of a string counts characters", {V("\"abc\"")}, kLength, atom::DOUBLE, "3"},
        {"Length of the empty string",
         {atom::MakeText(atom::STRING, "")},
         kLength,
         atom::DOUBLE,
         "0."},
    });
}

// Cross and Dot refuse non-vector operands with code 11. R2V2, R2V3 and Length refuse with code 5
// when an argument is not a real number, such as a complex, a symbol or a bool, or, for Length,
// not a vector or string.
TEST(VectorFunctions, Refusals) {
    ExpectRefusals({
        {"Cross with a number", {I(1), V("[1 2]")}, kCross, 11, "(Cross): Invalid argument(s)!"},
        {"Dot with a string", {V("[1]"), V("\"a\"")}, kDot, 11, "(Dot): Invalid argument(s)!"},
        {"R2V2 of a complex", {I(1), V("(1;1i)")}, kR2V2, 5, "(R2V2): NULL result!"},
        {"R2V3 of a symbol", {V("x"), I(1), I(2)}, kR2V3, 5, "(R2V3): NULL result!"},
        {"R2V3 of a bool", {I(0), atom(true), I(2)}, kR2V3, 5, "(R2V3): NULL result!"},
        {"Length of a number", {I(5)}, kLength, 5, "(Length): NULL result!"},
        {"Length of a symbol", {V("x")}, kLength, 5, "(Length): NULL result!"},
    });
}

TEST(Conv, ExpressesTheFirstMeasureInTheSecondsUnit) {
    // Only the unit of the second measure matters, not its magnitude: 1_atm against 2_kPa gives
    // 101.325_kPa, not half of that. Plain temperatures convert with their offsets: 25 * 9/5 + 32
    // = 77 F, and -40 F is -40 C, which is 233.15 K. Inside a compound unit a degree converts as a
    // difference with no offset: 9 J per F is 9 * 9/5 = 16.2 J per C.
    ExpectResults({
        {"in to cm", {V("1_in"), V("1_cm")}, kConv, atom::MEASURE, "2.54_cm"},
        {"mi to km", {V("1_mi"), V("1_km")}, kConv, atom::MEASURE, "1.609344_km"},
        {"kW*h to J", {V("1_kW*h"), V("1_J")}, kConv, atom::MEASURE, "3.6E6_J", kE},
        {"atm to kPa", {V("1_atm"), V("2_kPa")}, kConv, atom::MEASURE, "101.325_kPa"},
        {"mmHg to atm", {V("760_mmHg"), V("1_atm")}, kConv, atom::MEASURE, "1_atm"},
        {"Pa and kg/m*s^2 share a dimension",
         {V("5_kg/m*s^2"), V("1_Pa")},
         kConv,
         atom::MEASURE,
         "5_Pa"},
        {"km/h to m/s", {V("36_km/h"), V("1_m/s")}, kConv, atom::MEASURE, "10_m/s"},
        {"Celsius to Fahrenheit",
         {V("25_\xB0"
            "C"),
          V("1_\xB0"
            "F")},
         kConv,
         atom::MEASURE,
         "77_\xB0"
         "F"},
        {"Fahrenheit to kelvin",
         {V("-40_\xB0"
            "F"),
          V("1_\xB0"
            "K")},
         kConv,
         atom::MEASURE,
         "233.15_\xB0"
         "K"},
        {"temperatures in compound units convert as differences",
         {V("9_J/\xB0"
            "F"),
          V("1_J/\xB0"
            "C")},
         kConv,
         atom::MEASURE,
         "16.2_J/\xB0"
         "C"},
    });
    // Every mismatch gives code 8. This includes a plain number or a symbol on either side, and N
    // against J, whose dimensions differ.
    ExpectRefusals({
        {"different dimensions", {V("1_m"), V("1_s")}, kConv, 8, "(Conv): Inconsistent arguments!"},
        {"N and J differ", {V("1_N"), V("1_J")}, kConv, 8, "(Conv): Inconsistent arguments!"},
        {"a number", {I(1), V("1_m")}, kConv, 8, "(Conv): Inconsistent arguments!"},
        {"a symbol", {V("1_m"), V("x")}, kConv, 8, "(Conv): Inconsistent arguments!"},
    });
}

TEST(Conv, ThroughTheInterpreter) {
    Engine e;
    // The degree sign continues a measure token.
    EXPECT_EQ(e.Eval("Conv(25_\xB0"
                     "C;1_\xB0"
                     "F)"),
              "77_\xB0"
              "F");
    // The result shows the constant StdT is 0 degrees Celsius.
    EXPECT_EQ(e.Eval("Conv(StdT;1_\xB0"
                     "C)"),
              "0._\xB0"
              "C");
    // The sum of two compatible measures is evaluated before Conv: 2 ft + 1 in = 24 + 1 = 25 in.
    EXPECT_EQ(e.Eval("Conv(2_ft+1_in;1_in)"), "25_in");
    // A refused line evaluates to empty text, and the reason is then read from the stack's error
    // text.
    EXPECT_EQ(e.Eval("Conv(1_m;1_s)"), "");
    EXPECT_EQ(e.stack.GetErrorText(), "(Conv): Inconsistent arguments!");
}

// A unit symbol the table does not know would be dropped silently from a constant, leaving
// it with a wrong dimension: every constant's unit text must read back whole.
TEST(Conv, EveryConstantUnitParsesCompletely) {
    // Only MEASURE rows carry a unit text, so every other kind is skipped.
    for (const ConstantRow& row : ConstantsTable()) {
        if (row.kind != atom::MEASURE) continue;
        // The constant's name is attached to any failure inside this iteration.
        SCOPED_TRACE(row.name);
        // Parsing and printing back must reproduce the source text character for character, so no
        // unit symbol in it is lost.
        EXPECT_EQ(unitexpr::Parse(row.unit).ToText(), row.unit);
    }
    // Boltzmann's constant times a temperature is an energy.
    Engine e;
    // 1.380649E-23 J/K * 300 K = 4.141947E-21 J, and dividing by 1.602176634E-19 J/eV gives
    // 0.025852 eV. The kelvin must cancel for Conv to accept the line.
    EXPECT_EQ(e.Eval("Conv(k*300_\xB0"
                     "K;1_eV)"),
              "0.025852_eV");
}

}  // namespace
