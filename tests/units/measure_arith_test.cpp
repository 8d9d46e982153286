// Arithmetic on measures: sums and differences in the first operand's unit, products and
// quotients with merged units, scaling by reals, and the cases without a result.
#include "units/measure_arith.h"

#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using BinaryOp = std::function<bool(const measure&, const measure&, measure&)>;

// One table case holds a trace name, the operation, both operands, whether the operation should
// succeed, and the expected value and unit text when it does.
struct ArithRow {
    const char* name;
    BinaryOp op;
    measure a;
    measure b;
    bool ok;
    double value;
    const char* unit;
};

TEST(MeasureArith, MeasureWithMeasure) {
    const BinaryOp sum = MeasureSum;
    const BinaryOp difference = MeasureDifference;
    const BinaryOp product = MeasureProduct;
    const BinaryOp quotient = MeasureQuotient;
    // Sums and differences convert the second operand into the first's unit. For example, 1 m + 1
    // ft = 1 + 0.3048 = 1.3048 m, and the reverse is 1 + 1/0.3048 ft. Mismatched dimensions, such
    // as m + s or N - J, fail. Products and quotients also convert the second operand first, so 1
    // m * 1 ft is 0.3048 m^2. When the dimensions cancel, the unit is empty and the value is
    // scaled, so 1 kW*h / 1 J = 1000 * 3600 = 3.6e6.
    const ArithRow rows[] = {
        {"2 m * 3 s", product, {2, "m"}, {3, "s"}, true, 6, "m*s"},
        {"6 m / 2 s", quotient, {6, "m"}, {2, "s"}, true, 3, "m/s"},
        {"1 m + 1 ft", sum, {1, "m"}, {1, "ft"}, true, 1.3048, "m"},
        {"1 ft + 1 m", sum, {1, "ft"}, {1, "m"}, true, 1 + 1 / 0.3048, "ft"},
        {"1 km - 1 m", difference, {1, "km"}, {1, "m"}, true, 0.999, "km"},
        {"2 m + 3 m", sum, {2, "m"}, {3, "m"}, true, 5, "m"},
        {"1 N + 1 kg*m/s^2", sum, {1, "N"}, {1, "kg*m/s^2"}, true, 2, "N"},
        {"kg*m + m*kg", sum, {1, "kg*m"}, {2, "m*kg"}, true, 3, "kg*m"},
        {"1 m + 1 s", sum, {1, "m"}, {1, "s"}, false, 0, ""},
        {"1 N - 1 J", difference, {1, "N"}, {1, "J"}, false, 0, ""},
        {"1 m * 1 ft", product, {1, "m"}, {1, "ft"}, true, 0.3048, "m^2"},
        {"1 m / 1 ft", quotient, {1, "m"}, {1, "ft"}, true, 1 / 0.3048, ""},
        {"2 m * 3 m", product, {2, "m"}, {3, "m"}, true, 6, "m^2"},
        {"6 m / 2 m", quotient, {6, "m"}, {2, "m"}, true, 3, ""},
        {"2 km/h * 3 h", product, {2, "km/h"}, {3, "h"}, true, 6, "km"},
        {"1 N*m * 1 J", product, {1, "N*m"}, {2, "J"}, true, 2, "N^2*m^2"},
        {"1 J / 1 N*m", quotient, {3, "J"}, {1, "N*m"}, true, 3, ""},
        {"1 kW*h / 1 J", quotient, {1, "kW*h"}, {1, "J"}, true, 3.6e6, ""},
        {"4 m / 0 s", quotient, {4, "m"}, {0, "s"}, false, 0, ""},
        {"4 m / 0 ft", quotient, {4, "m"}, {0, "ft"}, false, 0, ""},
        {"0 m / 4 s", quotient, {0, "m"}, {4, "s"}, true, 0, "m/s"},
        {"m^9999 * m", product, {1, "m^9999"}, {1, "m"}, false, 0, ""},
        {"m^5000 * ft^5000", product, {1, "m^5000"}, {1, "ft^5000"}, false, 0, ""},
        {"1/m^9999 / m", quotient, {1, "1/m^9999"}, {1, "m"}, false, 0, ""},
        {"pure numbers", product, {2, ""}, {3, ""}, true, 6, ""},
    };
    // The failing rows cover division by a zero value in any unit and unit exponents that grow too
    // large, as in m^9999 * m and m^5000 * ft^5000.
    for (const ArithRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The output starts as an unrelated measure, so a failing operation can be shown to leave
        // it untouched.
        const measure untouched(-7, "cd");
        measure out = untouched;
        ASSERT_EQ(row.op(row.a, row.b, out), row.ok);
        if (!row.ok) {
            EXPECT_EQ(out, untouched);
            continue;
        }
        // The tolerance grows with the magnitude: for 3.6e6 it allows about 3.6e-6, and for 0 it
        // allows 1e-12.
        EXPECT_NEAR(out.Value(), row.value, 1e-12 * (std::fabs(row.value) + 1));
        EXPECT_EQ(out.Unit().ToText(), row.unit);
    }
}

// Temperatures are added as differences, not as absolute readings. A 9-degree Fahrenheit step
// equals 5 Celsius degrees, so 20 + 5 = 25. Likewise 300 K minus a 10-degree Celsius step is 290.
TEST(MeasureArith, TemperaturesAddAsDifferences) {
    measure out;
    ASSERT_TRUE(MeasureSum(measure(20,
                                   "\xB0"
                                   "C"),
                           measure(9,
                                   "\xB0"
                                   "F"),
                           out));
    EXPECT_DOUBLE_EQ(out.Value(), 25);
    ASSERT_TRUE(MeasureDifference(measure(300, "\xB0K"),
                                  measure(10,
                                          "\xB0"
                                          "C"),
                                  out));
    EXPECT_DOUBLE_EQ(out.Value(), 290);
}

TEST(MeasureArith, MeasureWithReal) {
    measure out;
    // ToText(6) joins the value and the unit with an underscore, and a unitless result shows the
    // bare number.
    ASSERT_TRUE(MeasureTimesReal(measure(3, "m/s"), 2, out));
    EXPECT_EQ(out.ToText(6), "6_m/s");
    ASSERT_TRUE(MeasureTimesReal(measure(3, "m"), -1, out));  // negation
    EXPECT_EQ(out.ToText(6), "-3_m");
    ASSERT_TRUE(MeasureDividedByReal(measure(3, "kg"), 4, out));
    EXPECT_EQ(out.ToText(6), "0.75_kg");
    // RealDividedByMeasure inverts the unit: 2 / 4 s = 0.5 1/s, and 1 / 0.5 m/s^2 = 2 s^2/m.
    ASSERT_TRUE(RealDividedByMeasure(2, measure(4, "s"), out));
    EXPECT_EQ(out.ToText(6), "0.5_1/s");
    ASSERT_TRUE(RealDividedByMeasure(1, measure(0.5, "m/s^2"), out));
    EXPECT_EQ(out.ToText(6), "2_s^2/m");
    ASSERT_TRUE(RealDividedByMeasure(1, measure(4, ""), out));
    EXPECT_EQ(out.ToText(6), "0.25");

    const measure untouched(-7, "cd");
    out = untouched;
    // Dividing by a zero real or by a zero measure fails, and neither call changes the output.
    EXPECT_FALSE(MeasureDividedByReal(measure(3, "kg"), 0, out));
    EXPECT_FALSE(RealDividedByMeasure(2, measure(0, "s"), out));
    EXPECT_EQ(out, untouched);
}

TEST(MeasureArith, ExponentFormCarriesOver) {
    const measure plain(2, "m");
    // The third constructor argument sets the exponent form.
    const measure exponent(1500, unitexpr::Parse("m"), true);
    measure out;
    // The flag carries over from the first operand of a sum and from the second operand of a
    // product. A result built only from plain operands stays plain.
    ASSERT_TRUE(MeasureSum(exponent, plain, out));
    EXPECT_TRUE(out.ExponentForm());
    ASSERT_TRUE(MeasureProduct(plain, exponent, out));
    EXPECT_TRUE(out.ExponentForm());
    ASSERT_TRUE(MeasureQuotient(plain, plain, out));
    EXPECT_FALSE(out.ExponentForm());
    ASSERT_TRUE(MeasureTimesReal(exponent, 2, out));
    EXPECT_TRUE(out.ExponentForm());
    ASSERT_TRUE(RealDividedByMeasure(2, plain, out));
    EXPECT_FALSE(out.ExponentForm());
}

}  // namespace
