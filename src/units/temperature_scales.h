#pragma once
// The three temperature scales. They share the temperature dimension but differ by an
// offset, so they have no row in the definition table; this table carries what converts
// between them: celsius = (value - zero) * num / den.

#include <cstdint>
#include <span>

struct TemperatureScale {
    int32_t code;  // the scale's unit symbol code
    double zero;   // the scale's reading at 0 degrees Celsius
    double num;    // size of one scale degree in Celsius degrees, as num / den
    double den;
};

std::span<const TemperatureScale> TemperatureScales();

// The scale of a unit code; null when the code is not a temperature scale.
const TemperatureScale* FindTemperatureScale(int32_t code);

// A reading on one scale expressed on another.
double ConvertTemperature(double value, const TemperatureScale& from, const TemperatureScale& to);
