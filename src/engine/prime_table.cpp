#include "engine/prime_table.h"

namespace {

using Bitmap = std::array<uint8_t, kPrimeTableBytes>;

constexpr bool TestBit(const Bitmap& bits, int64_t n) {
    return (bits[static_cast<std::size_t>(n >> 4)] >> ((n >> 1) & 7)) & 1;
}

constexpr void ClearBit(Bitmap& bits, int64_t n) {
    bits[static_cast<std::size_t>(n >> 4)] &= static_cast<uint8_t>(~(1u << ((n >> 1) & 7)));
}

// Sieve of Eratosthenes over the odd numbers: every odd number from 3 up starts as a
// candidate, and the odd multiples of each prime up to the square root are struck out.
constexpr Bitmap SievePrimes() {
    Bitmap bits{};
    for (std::size_t i = 0; i + 1 < bits.size(); ++i)
        bits[i] = 0xFF;
    bits[kPrimeTableBytes - 1] = 0x01;  // the last byte holds only 65537
    ClearBit(bits, 1);
    for (int64_t p = 3; p * p <= kPrimeTableLimit; p += 2) {
        if (!TestBit(bits, p)) continue;
        for (int64_t m = p * p; m <= kPrimeTableLimit; m += 2 * p)
            ClearBit(bits, m);
    }
    return bits;
}

constexpr Bitmap kPrimeBitmap = SievePrimes();

static_assert(TestBit(kPrimeBitmap, 3) && TestBit(kPrimeBitmap, 65537));
static_assert(!TestBit(kPrimeBitmap, 1) && !TestBit(kPrimeBitmap, 9) &&
              !TestBit(kPrimeBitmap, 65535));

}  // namespace

const std::array<uint8_t, kPrimeTableBytes>& PrimeBitmap() {
    return kPrimeBitmap;
}

bool IsPrimeNumber(int64_t n) {
    if (n == 2) return true;
    if (n < 2 || n % 2 == 0 || n > kPrimeTableLimit) return false;
    return TestBit(kPrimeBitmap, n);
}
