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

namespace {

// Every number below this has a prime factor in the bitmap when it is composite.
constexpr int64_t kTrialDivisionLimit = kPrimeTableLimit * kPrimeTableLimit;

bool HasTableFactor(int64_t n) {
    for (int64_t p = 3; p * p <= n; p += 2) {
        if (TestBit(kPrimeBitmap, p) && n % p == 0) return true;
    }
    return false;
}

// a * b mod m for a, b < m < 2^63, by doubling, so that nothing overflows 64 bits.
uint64_t MulMod(uint64_t a, uint64_t b, uint64_t m) {
    uint64_t result = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1U) {
            result += a;
            if (result >= m) result -= m;
        }
        a += a;
        if (a >= m) a -= m;
    }
    return result;
}

uint64_t PowMod(uint64_t base, uint64_t exponent, uint64_t m) {
    uint64_t result = 1;
    for (base %= m; exponent != 0; exponent >>= 1) {
        if (exponent & 1U) result = MulMod(result, base, m);
        base = MulMod(base, base, m);
    }
    return result;
}

// Miller-Rabin for an odd n above the trial-division range. These seven bases leave no
// 64-bit composite undetected (Jim Sinclair's set), so the answer is exact.
bool PassesMillerRabin(uint64_t n) {
    constexpr uint64_t kBases[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
    uint64_t d = n - 1;
    int twos = 0;
    for (; (d & 1U) == 0; d >>= 1)
        ++twos;
    for (uint64_t base : kBases) {
        const uint64_t a = base % n;
        if (a == 0) continue;
        uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool witness = true;
        for (int r = 1; r < twos && witness; ++r) {
            x = MulMod(x, x, n);
            witness = x != n - 1;
        }
        if (witness) return false;
    }
    return true;
}

}  // namespace

bool IsPrimeNumber(int64_t n) {
    if (n == 2) return true;
    if (n < 2 || n % 2 == 0) return false;
    if (n <= kPrimeTableLimit) return TestBit(kPrimeBitmap, n);
    if (n < kTrialDivisionLimit) return !HasTableFactor(n);
    return PassesMillerRabin(static_cast<uint64_t>(n));
}
