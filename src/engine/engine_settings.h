#pragma once
// The settings the engine computes and reads names with, as one record: whoever owns the
// engine (the application, the terminal calculator) changes them through CalcEngine, and
// every part of the engine reads them from the calculation stack, which carries them to
// each function and to a nested evaluation as a whole.

#include <cstdint>

// The unit of angles; the numbers are those stored in files.
enum class AngleMode : int32_t {
    Radians = 1,
    Degrees = 2,
};

// The application's decimal precision until the user chooses another.
inline constexpr int kApplicationPrecision = 5;

struct EngineSettings {
    AngleMode angleMode = AngleMode::Radians;
    // Decimal places shown; a function result outside 10^-precision .. 10^precision also
    // takes exponent form.
    int precision = kApplicationPrecision;
    // Function names match case-sensitively when set; constant and variable names always do.
    bool exactCase = false;
    // Characters that start no other token start or continue a symbol when set.
    bool freeSymbols = false;

    bool operator==(const EngineSettings&) const = default;
};
