// Lines typed on the algebraic input line, with the result shown at the display precision:
// measures and their units, numbers as they print, constants and primality. Each row names
// the fault it catches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// Each row is one line typed at the input, the text it must show, and a note printed if it does
// not.
struct LineRow {
    const char* line;
    const char* shown;  // the result at the precision, or "error N at P [context]"
    const char* fault;
    // This is used both to round the stack and to print the result. Rows that give only three
    // fields use 6.
    int precision = 6;
};

// The line evaluated as the terminal calculator does: the stack and the printing share one
// precision.
std::string Shown(const char* line, int precision) {
    Engine e;
    // The stack's precision is set to match the printing, so rounding inside the evaluation and in
    // the shown text agree.
    e.stack.SetPrecision(precision);
    if (e.interpreter.Parse(line) && e.interpreter.Calculate(false))
        return e.interpreter.GetResult().Print(precision).str();
    // Error positions count from 1: in "5_foo" the f is the third character, so the error is at 3.
    // An error at the end of "1+5_" is at 5, one past the last character.
    return "error " + std::to_string(e.interpreter.GetErrorCode()) + " at " +
           std::to_string(e.interpreter.GetErrorPosition()) + " [" +
           e.interpreter.GetErrorContext().str() + "]";
}

void ExpectLines(const std::vector<LineRow>& rows) {
    // Each row runs on a fresh engine through Shown. A failure reports the line, its precision and
    // the row's note.
    for (const LineRow& row : rows) {
        EXPECT_EQ(Shown(row.line, row.precision), row.shown)
            << row.line << " at precision " << row.precision << ": " << row.fault;
    }
}

TEST(PrimeLines, EveryIntAndEveryWholeDoubleIsJudgedExactly) {
    // INTs, typed hex INTs and whole DOUBLEs beyond 32 bits are all accepted. 3215031751 passes
    // the strong test to bases 2, 3, 5 and 7, so a correct False needs more than those four bases.
    // #h80000000 is negative and so is not prime.
    ExpectLines({
        {"IsPrime(2147483647)", "True", "2^31-1 typed (a DOUBLE) was past the table"},
        {"IsPrime(#h7FFFFFFF)", "True", "the largest INT was past the table"},
        {"IsPrime(65539)", "True", "the first prime past the table was refused"},
        {"IsPrime(2147483629)", "True", "a prime near the top of the INT range"},
        {"IsPrime(4294967291)", "True", "the largest 32-bit prime"},
        {"IsPrime(4294967311)", "True", "a whole DOUBLE past 32 bits"},
        {"IsPrime(2147483649)", "False", "2^31+1 = 3 * 715827883"},
        {"IsPrime(4294049777)", "False", "65521 * 65537, a product of two large primes"},
        {"IsPrime(3215031751)", "False", "a strong pseudoprime to the bases 2, 3, 5 and 7"},
        {"IsPrime(#h80000000)", "False", "the most negative INT"},
    });
}

TEST(UnitLines, AMeasureEndsWhereItsUnitEnds) {
    // A measure token ends where its unit ends. A following * or / with a number or another
    // measure is ordinary arithmetic: 6_m / 2_s = 3_m/s, and 2_m * 3_s / 4_kg = 6/4 = 1.5_m*s/kg.
    // A power stays in the unit, so 9.81_m*s^-2 prints as m/s^2.
    ExpectLines({
        {"2_m*3_s", "6_m*s", "2_m*3 was read as one measure, leaving 1_s on top"},
        {"3_m*4", "12_m", "3_m*4 was one measure of unit m (the 4 dropped): 3_m"},
        {"5_km/h*2", "10_km/h", "the factor 2 was read into the unit: 5_km/h"},
        {"10_km/(2_h)", "5_km/h", "the / was read into the unit, leaving 2_h on top"},
        {"6_m/2_s", "3_m/s", "6_m/2 was one measure, leaving 1_s on top"},
        {"1_km/h/2", "0.5_km/h", "the divisor 2 was read into the unit"},
        {"2_m^2*3", "6_m^2", "the power stays in the unit, the factor after it does not"},
        {"9.81_m*s^-2", "9.81_m/s^2", "the power's minus ended the unit: (-): NULL result!"},
        {"5_1/s*2", "10_1/s", "the 1 of 1/s belongs to the unit"},
        {"1.5E3_m*2", "3E3_m", "a measure in exponent form ends at its unit too"},
        {"2_m*3_s/4_kg", "1.5_m*s/kg", "three measures in one line showed 1_kg"},
    });
}

// Unknown symbols on the input line are errors at the symbol; stored texts keep reading
// them leniently (the measure readers are tested with the values).
TEST(UnitLines, AnUnknownUnitIsAnErrorAtItsPosition) {
    // An unknown unit symbol gives error 17, at the symbol's 1-based position, with the symbol as
    // context. A missing unit gives empty context. Symbols match exactly, so Km is not km.
    ExpectLines({
        {"5_foo", "error 17 at 3 [foo]", "foo was dropped, leaving the plain number 5"},
        {"3_kg*foo/s", "error 17 at 6 [foo]", "foo was dropped: 3_kg/s"},
        {"1+2_m/qux", "error 17 at 7 [qux]", "qux was dropped and the + was blamed"},
        {"x*5_Km", "error 17 at 5 [Km]", "Km (no unit: symbols match exactly) blamed the *"},
        {"1+5_", "error 17 at 5 []", "a measure without unit blamed the +"},
        {"Conv(1_m;1_furlong)", "error 17 at 12 [furlong]",
         "Conv was blamed: Inconsistent arguments"},
    });
}

TEST(UnitLines, FactorsAreTheirDefinitions) {
    // At precision 10 each factor shows its defining value, such as 1 lb = 0.45359237 kg and 1 cal
    // = 4.184 J.
    ExpectLines({
        {"Conv(1_lb;1_kg)", "0.45359237_kg", "the pound was 0.45359231 kg", 10},
        {"Conv(1_gal;1_l)", "3.785411784_l", "the US gallon was 3.784984752 l", 10},
        {"Conv(1_qt;1_l)", "0.946352946_l", "the quart shared the gallon's error", 10},
        {"Conv(1_galUK;1_l)", "4.54609_l", "the imperial gallon was 4.5456 l", 10},
        {"Conv(1_cal;1_J)", "4.184_J", "the calorie was 4.19002 J", 10},
        {"Conv(1_eV;1_J)", "1.602176634E-19_J", "the electron volt was 1.60206E-19 J", 10},
        {"Conv(1_Btu;1_J)", "1055.05585262_J", "the Btu was 1055.87 J", 10},
        {"Conv(1_oz;1_g)", "28.349523125_g", "the ounce was 28.3495 g", 10},
        {"Conv(1_hp;1_W)", "745.6998715823_W", "the horsepower was the electric 746 W", 10},
        {"Conv(1_mmHg;1_Pa)", "133.322387415_Pa", "the mmHg was the torr", 10},
        {"Conv(1_au;1_m)", "1.495978707E11_m", "the astronomical unit was 1.4959855E11 m", 10},
        {"Conv(1_Fdy;1_C)", "96485.33212331_C", "the faraday was 96487 C", 10},
    });
}

TEST(UnitLines, KelvinAndDegreesWithoutADegreeSign) {
    // K and the deg spellings are read as degree units and print with the degree sign. 212 F =
    // (212 - 32) * 5/9 = 100 C. In k*1_K the kelvin cancels, leaving joules.
    ExpectLines({
        {"300_K", "300_\xB0K", "K was dropped, leaving the plain number 300"},
        {"300_degK", "300_\xB0K", "degK was dropped"},
        {"Conv(25_degC;1_degF)",
         "77_\xB0"
         "F",
         "degC and degF were dropped"},
        {"Conv(212_degF;1_degC)",
         "100_\xB0"
         "C",
         "degF to Celsius"},
        {"Conv(0_degC;1_K)", "273.15_\xB0K", "Celsius to kelvin typed as K"},
        {"k*1_K", "1.380649E-23_J", "K was dropped: the kelvin did not cancel", 10},
    });
}

TEST(NumberLines, PrintFromTheDecimalTheNumberStandsFor) {
    // At precision 15, 1E23 prints from the decimal it stands for rather than its binary
    // neighbour. 2/3 still rounds in the fifteenth place, and 0.1 + 0.2 rounds to 0.3.
    ExpectLines({
        {"1E23", "1E23", "the binary value showed: 9.999999999999998E22", 15},
        {"1E-20", "1E-20", "the binary value showed: 9.999999999999998E-21", 15},
        {"1E23*1", "1E23", "a function result in exponent form had the same fault", 15},
        {"1234.1", "1234.1", "plain form showed 1234.099999999999909", 15},
        {"123456.7", "123456.7", "plain form showed 123456.69999999999709", 15},
        {"2/3", "0.666666666666667", "the last place still rounds", 15},
        {"0.1+0.2", "0.3", "the sum rounds at the precision", 15},
    });
}

TEST(NumberLines, ATypedNumberOutsideThePrecisionShowsInExponentForm) {
    // At precision 6, 12345678 needs 8 digits and shows as 1.234568E7. 0.000001 also shows in
    // exponent form, while 1e-5 shows plain at precision 5. 1e3 fits the range and prints plain.
    ExpectLines({
        {"1e-20", "1E-20", "a typed 1e-20 showed 0"},
        {"0.00000001", "1E-8", "a typed 0.00000001 showed 0"},
        {"12345678", "1.234568E7", "a typed number beyond the precision stayed plain"},
        {"1e-5", "0.00001", "a number the precision shows stays plain", 5},
        {"0.000001", "1E-6", "typed, it showed 0.000001 while 0.001*0.001 showed 1E-6"},
        {"2E6", "2E6", "typed, it showed 2000000 while 2000*1000 showed 2E6"},
        {"1e3", "1000", "typed exponent form inside the range stays plain"},
        {"0.00000001_m", "1E-8_m", "a typed measure showed 0_m"},
    });
}

// The same on an RPN line: 0.00000001 showed 0 and 12345678 stayed plain.
TEST(NumberLines, RpnWordsOutsideThePrecisionShowInExponentForm) {
    Engine e;
    // Words on an RPN line are separated by spaces, and each one is pushed as a value.
    ASSERT_TRUE(e.stack.ProcessLine("0.00000001 12345678 0.5 1e-20", false));
    // The stack reads deepest first, so the values appear in the order they were typed.
    EXPECT_EQ(e.StackText(), "1E-8 1.234568E7 0.5 1E-20");
}

TEST(NumberLines, AMeasureWhoseUnitCancelsIsAPlainNumber) {
    // A measure whose units cancel is used as a plain number: 1 m / 1 ft = 3.28084, plus 1 gives
    // 4.28084, and Sin(1) = 0.841471. 2E3 / 4 keeps the exponent form as 5E2.
    ExpectLines({
        {"(1_m)/(1_ft)+1", "4.28084", "the unitless measure could not be added to a number"},
        {"Sin((1_m)/(1_m))", "0.841471", "Sin refused the unitless measure"},
        {"Sqrt((2_m)*(8_m)/(1_m^2))", "4", "Sqrt refused the unitless measure"},
        {"2_m/4_m", "0.5", "the same unit cancels too"},
        {"(2E3_m)/(4_m)", "5E2", "the plain number must keep the measure's exponent form"},
    });
}

TEST(ConstantLines, TodaysValuesThatAgreeWithEachOther) {
    // Derived constants must agree with their sources at 10 or 12 digits, so each ratio shows 1.
    // In eV/q the J/C remains, because the unit is not simplified.
    ExpectLines({
        {"h", "6.62607015E-34_J*s", "Planck's constant was the 1986 6.6260755E-34", 10},
        {"NA", "6.02214076E23_1/mol", "Avogadro's number was 6.0221367E23", 10},
        {"k", "1.380649E-23_J/\xB0K", "Boltzmann's constant was 1.380658E-23", 10},
        {"q", "1.602176634E-19_C", "the elementary charge was 1.60217733E-19", 10},
        {"eV", "1.602176634E-19_J", "the electron volt was 1.602176E-19", 10},
        {"me", "9.1093837139E-31_kg", "the electron mass was 9.1093897E-31", 10},
        {"mpme", "1836.152673426", "the mass ratio was 1836.152701", 10},
        // Constants defined from others agree with them to the last digit shown.
        {"NA*k/R", "1", "R out of step with NA and k", 12},
        {"q*NA/F", "1", "F out of step with NA and e", 12},
        {"q/me/qme", "1", "q/me out of step with q and me", 10},
        {"mp/me/mpme", "1", "mp/me out of step with mp and me", 10},
        {"R*StdT/StdP/Vm", "1", "Vm out of step with R, StdT and StdP", 12},
        {"eV/q", "1_J/C", "the electron volt out of step with e", 12},
    });
}

}  // namespace
