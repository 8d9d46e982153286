#pragma once
// Primality of small numbers by a bitmap of the odd numbers up to 65537: bit ((n >> 1) & 7)
// of byte (n >> 4) is set exactly when the odd number n is prime. The bitmap is sieved
// from the definition of a prime when the program is compiled.

#include <array>
#include <cstdint>

inline constexpr int64_t kPrimeTableLimit = 65537;  // 0x10001, the largest number looked up
inline constexpr std::size_t kPrimeTableBytes = (kPrimeTableLimit >> 4) + 1;  // 4097

// The bitmap itself.
const std::array<uint8_t, kPrimeTableBytes>& PrimeBitmap();

// 2 is prime; numbers below 2, even numbers and numbers above 65537 are not; any other
// number is looked up in the bitmap.
bool IsPrimeNumber(int64_t n);
