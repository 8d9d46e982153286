#include "numtext/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using numtext::FormatExponent;
using numtext::FormatNumber;

struct FormatRow {
    double value;
    int precision;
    std::string text;
};

TEST(FormatNumber, RoundsTheShortestDecimalThenTrimsZerosAndPoint) {
    const FormatRow rows[] = {
        {0.0, 6, "0."},  // zero keeps its point
        {-0.0, 6, "0."},
        {0.0, 0, "0."},
        {5.0, 6, "5"},
        {0.5, 6, "0.5"},
        {2.5, 6, "2.5"},
        {3.0, 6, "3"},
        {0.1 + 0.2, 6, "0.3"},
        {-2.25, 6, "-2.25"},
        {1e-9, 6, "0"},  // 0.000000 loses its zeros and its point
        {-1e-9, 6, "-0"},
        {2.0 / 3.0, 6, "0.666667"},  // rounded as printf rounds
        {2.0 / 3.0, 2, "0.67"},
        {0.125, 2, "0.12"},  // an exact tie rounds half to even, as printf does
        {0.375, 2, "0.38"},
        {1234567.891, 2, "1234567.89"},
        {100.0, 0, "100"},  // no point: the integer's zeros stay
        {2.5, 0, "2"},
        {100.0, 3, "100"},
        {1e20, 2, "100000000000000000000"},
        {-1e20, 2, "-100000000000000000000"},
        {1.0 / 3.0, -1, "0.3333333333"},  // a negative precision means 10
        {1.0 / 3.0, -7, "0.3333333333"},
        {0.1, 20, "0.1"},  // no digits of the binary fraction
        {1234.1, 15, "1234.1"},
        {123456.7, 15, "123456.7"},
        {1e23, 2, "100000000000000000000000"},
        {2.0 / 3.0 * 1000, 15, "666.6666666666666"},
        {0.1 + 0.2, 17, "0.30000000000000004"},  // the sum is not 0.3, and says so
        {9.9999999999999, 12, "10"},             // the carry runs through every digit
        {0.5, 0, "0"},
        {0.6, 0, "1"},
        {1.5, 0, "2"},
        {0.0049, 2, "0"},
        {-0.0051, 2, "-0.01"},
        {0.00123, 4, "0.0012"},
        {1e-300, 6, "0"},
        {5e-324, 400, "0." + std::string(323, '0') + "5"},
        {std::numeric_limits<double>::infinity(), 6, "inf"},
        {-std::numeric_limits<double>::infinity(), 6, "-inf"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FormatNumber(row.value, row.precision).str(), row.text)
            << row.value << " at " << row.precision;
    }
}

TEST(FormatExponent, NormalisesByTensThenPrintsTheMantissa) {
    const FormatRow rows[] = {
        {1234567.0, 6, "1.234567E6"},
        {0.00025, 6, "2.5E-4"},
        {0.0, 6, "0."},  // no exponent part for zero
        {-1500.0, 6, "-1.5E3"},
        {9.9999999, 6, "10E0"},  // the mantissa rounds up past 10
        {1.0, 6, "1E0"},
        {10.0, 6, "1E1"},
        {0.1, 6, "1E-1"},
        {-0.5, 3, "-5E-1"},
        {6.02214076e23, 4, "6.0221E23"},
        {1e-300, 6, "1E-300"},  // exact decimal exponent, no drift from repeated x10
        {1e-12, 5, "1E-12"},
        {1e23, 15, "1E23"},  // not 9.999999999999998E22 from the binary value
        {1e-20, 15, "1E-20"},
        {1e22, 16, "1E22"},
        {0.1 + 0.2, 16, "3.0000000000000004E-1"},
        {123456789012345678.0, 15, "1.234567890123457E17"},
        {2.0 / 3.0, 15, "6.666666666666666E-1"},
        {std::numeric_limits<double>::max(), 16, "1.7976931348623157E308"},
        {99.9999999, 6, "10E1"},  // the rounded-up mantissa again, one decade higher
        {3e-7, 4, "3E-7"},
        {1e-5, 6, "1E-5"},
        {0.001, 6, "1E-3"},
        {123.456, -1, "1.23456E2"},  // -1 goes through to the plain printer (10 places)
        {123.456, -2, "1.23456E2"},  // below -1 means 6
        {2.0 / 3.0, -5, "6.666667E-1"},
        {std::numeric_limits<double>::infinity(), 6, "inf"},  // must not loop forever
        {-std::numeric_limits<double>::infinity(), 6, "-inf"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FormatExponent(row.value, row.precision).str(), row.text)
            << row.value << " at " << row.precision;
    }
    EXPECT_EQ(FormatExponent(std::nan(""), 6), "nan");
}

TEST(FormatExponent, DenormalsAndExtremesTerminate) {
    // The shortest decimal of the smallest denormal is 5E-324.
    EXPECT_EQ(FormatExponent(std::numeric_limits<double>::denorm_min(), 2), "5E-324");
    EXPECT_EQ(FormatExponent(std::numeric_limits<double>::max(), 3), "1.798E308");
}

TEST(FormatComplex, PrintsPairsOrTheRealPartAlone) {
    EXPECT_EQ(numtext::FormatComplex(1, 2, 6, false), "(1,2i)");
    EXPECT_EQ(numtext::FormatComplex(1.5, -0.5, 6, false), "(1.5,-0.5i)");
    EXPECT_EQ(numtext::FormatComplex(2.5, 0, 6, false), "2.5");
    EXPECT_EQ(numtext::FormatComplex(2.5, -0.0, 6, true), "2.5E0");
    EXPECT_EQ(numtext::FormatComplex(1500, 0.002, 6, true), "(1.5E3,2E-3i)");
    EXPECT_EQ(numtext::FormatComplex(1.0 / 3, 1, -1, false), "(0.333333,1i)");  // default 6
}

TEST(BasedDigits, PrintPositiveValuesAndZeroForTheRest) {
    struct Row {
        int32_t n;
        const char* binary;
        const char* octal;
        const char* hex;
    };
    const Row rows[] = {
        {0, "0", "0", "0"},
        {1, "1", "1", "1"},
        {5, "101", "5", "5"},
        {8, "1000", "10", "8"},
        {255, "11111111", "377", "FF"},
        {2147483647, "1111111111111111111111111111111", "17777777777", "7FFFFFFF"},
        {-1, "0", "0", "FFFFFFFF"},
        {-5, "0", "0", "FFFFFFFB"},
        {INT32_MIN, "0", "0", "80000000"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(numtext::BinaryDigits(row.n), row.binary) << row.n;
        EXPECT_EQ(numtext::OctalDigits(row.n), row.octal) << row.n;
        EXPECT_EQ(numtext::HexDigits(row.n), row.hex) << row.n;
    }
}

}  // namespace
