#pragma once
// Physical dimension of a unit: the powers of the eight base dimensions, in the fixed
// order length, mass, time, electric current, temperature, amount of substance, luminous
// intensity, solid angle.

#include <array>
#include <cstdint>

inline constexpr int kDimensionCount = 8;

using DimVector = std::array<int32_t, kDimensionCount>;

// Codes of the base units, one per base dimension, in the order of DimVector.
inline constexpr std::array<int32_t, kDimensionCount> kBaseUnitCodes = {109, 209, 301, 601,
                                                                        701, 801, 901, 951};

// Largest magnitude a unit power may reach. Units are built from text and by arithmetic
// (repeated squaring doubles every power); the limit keeps powers and dimension sums far
// from integer overflow while leaving every physical unit untouched.
inline constexpr int32_t kMaxUnitPower = 9999;
