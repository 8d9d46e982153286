// Number conversions of arbitrary text never crash and agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/calc_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CalcString text(std::string(reinterpret_cast<const char*>(data), size));
    // The c_str() copy ends at the first zero byte, so the text and its part before any embedded
    // zero must get the same integer verdict.
    if (text.IsInteger() != CalcString(text.c_str()).IsInteger()) std::abort();
    const int32_t whole = text.ToInteger();
    // ToInteger must give 0 for every text that IsInteger rejects.
    if (!text.IsInteger() && whole != 0) std::abort();
    const double real = text.ToReal();
    const CalcString back = CalcString::FromReal(real);
    (void)back.Upper().Trimmed().Find("0", 2);
    (void)text.Sub(static_cast<int>(size % 7), static_cast<int>(size % 5));
    return 0;
}
