#include "units/temperature_scales.h"

namespace {

// Kelvin = Celsius + 273.15; Fahrenheit = 32 + 9 * Celsius / 5.
// clang-format off
constexpr TemperatureScale kTemperatureScales[] = {
    {701, 273.15, 1.0, 1.0},  // kelvin
    {702,   0.0,  1.0, 1.0},  // Celsius
    {703,  32.0,  5.0, 9.0},  // Fahrenheit
};
// clang-format on

}  // namespace

std::span<const TemperatureScale> TemperatureScales() {
    return kTemperatureScales;
}

const TemperatureScale* FindTemperatureScale(int32_t code) {
    for (const TemperatureScale& row : kTemperatureScales) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

double ConvertTemperature(double value, const TemperatureScale& from, const TemperatureScale& to) {
    if (from.code == to.code) return value;
    // Through Celsius: the common Celsius <-> Fahrenheit and Celsius <-> kelvin cases then
    // take one step each and come out exact (25 Celsius is 77 Fahrenheit and 298.15 kelvin).
    const double celsius = from.num * (value - from.zero) / from.den;
    return to.zero + to.den * celsius / to.num;
}
