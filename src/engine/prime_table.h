#pragma once
// Primality. Numbers up to 65537 are looked up in a bitmap of the odd numbers: bit
// ((n >> 1) & 7) of byte (n >> 4) is set exactly when the odd number n is prime; the bitmap
// is sieved from the definition of a prime when the program is compiled. Larger numbers
// are tested by trial division by the bitmap's primes while that is complete (below
// 65537^2, so the whole 32-bit range), and beyond that by a Miller-Rabin test whose fixed
// bases make it exact for every 64-bit number.

#include <array>
#include <cstdint>

inline constexpr int64_t kPrimeTableLimit = 65537;  // 0x10001, the largest number looked up
inline constexpr std::size_t kPrimeTableBytes = (kPrimeTableLimit >> 4) + 1;  // 4097

// The bitmap itself.
const std::array<uint8_t, kPrimeTableBytes>& PrimeBitmap();

// True exactly when n is prime; numbers below 2 are not.
bool IsPrimeNumber(int64_t n);
