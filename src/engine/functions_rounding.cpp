// Rounding of reals: "Floor", "Ceil" and "Round".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/function_library.h"
#include "engine/result_cells.h"
#include "engine/stack_errors.h"

namespace {

// A whole-valued result: an INT where it fits, the DOUBLE beyond (as "Ip" does).
atom WholeResult(double whole) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    if (whole >= kLow && whole <= kHigh) return atom(static_cast<int32_t>(whole), atom::FORMAT_DEC);
    return RealResult(whole);
}

// The finite value of a real argument; nothing for other kinds, NaN and the infinities.
std::optional<double> FiniteReal(const atom& x) {
    if (!x.IsReal() || !std::isfinite(x.ToDouble())) return std::nullopt;
    return x.ToDouble();
}

atom RoundWith(const atom& x, double (*round)(double)) {
    if (x.IsInt()) return atom(x.ToInt(), atom::FORMAT_DEC);
    const std::optional<double> v = FiniteReal(x);
    return v ? WholeResult(round(*v)) : atom();
}

// Beyond these many decimals either way no double changes any more (or every double
// rounds to 0), so larger counts act like them.
constexpr int kDecimalLimit = 400;

// x rounded half away from zero at the given number of decimals. The digits rounded are
// those of the shortest text that reads back as x, so that the number the user sees is
// the one rounded: 1.005 goes to 1.01 although its double lies just below 1.005.
double RoundDecimals(double x, int decimals) {
    char text[64];
    const auto printed =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific);
    const std::string_view all(text, static_cast<std::size_t>(printed.ptr - text));
    const std::size_t e = all.find('e');
    std::string digits(all.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int exponent = 0;
    std::string_view exponentText = all.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // The digit at index i stands for 10^(exponent - i); the kept ones reach 10^-decimals.
    const long keep = static_cast<long>(exponent) + decimals + 1;
    if (keep >= static_cast<long>(digits.size())) return x;
    if (keep < 0) return 0.0;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
        // Add one unit in the last kept place, carrying leftwards.
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    if (kept.empty()) return 0.0;
    // Read back correctly rounded; no point in the text, so no locale matters, and an
    // overflow reads as an infinity.
    const std::string result = kept + "e" + std::to_string(-decimals);
    const double magnitude = std::strtod(result.c_str(), nullptr);
    // A result of 0 is +0, so that it never prints as "-0".
    return magnitude == 0.0 ? 0.0 : std::copysign(magnitude, x);
}

// An INT rounded half away from zero to a multiple of 10^-decimals (decimals < 0); nothing
// when the result leaves 32 bits.
std::optional<int32_t> RoundInteger(int32_t x, int decimals) {
    if (decimals >= 0) return x;
    // 10^10 exceeds twice every INT, so from there on everything rounds to 0.
    if (decimals <= -10) return 0;
    int64_t unit = 1;
    for (int i = 0; i < -decimals; ++i)
        unit *= 10;
    const int64_t magnitude = x < 0 ? -int64_t{x} : int64_t{x};
    const int64_t rounded = (magnitude + unit / 2) / unit * unit;
    const int64_t signedResult = x < 0 ? -rounded : rounded;
    if (signedResult < std::numeric_limits<int32_t>::min() ||
        signedResult > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(signedResult);
}

}  // namespace

atom ComputeFloor(FunctionCall& call) {
    return RoundWith(call.Arg(0), [](double v) { return std::floor(v); });
}

atom ComputeCeil(FunctionCall& call) {
    return RoundWith(call.Arg(0), [](double v) { return std::ceil(v); });
}

atom ComputeRound(FunctionCall& call) {
    const atom& x = call.Arg(0);
    const std::optional<double> count = FiniteReal(call.Arg(1));
    if (!count || std::trunc(*count) != *count) return atom();
    const int decimals =
        static_cast<int>(std::clamp(*count, -1.0 * kDecimalLimit, 1.0 * kDecimalLimit));
    if (x.IsInt()) {
        const std::optional<int32_t> rounded = RoundInteger(x.ToInt(), decimals);
        return rounded ? atom(*rounded, atom::FORMAT_DEC) : call.Fail(kStackInvalidResult);
    }
    const std::optional<double> v = FiniteReal(x);
    if (!v) return atom();
    const double rounded = RoundDecimals(*v, decimals);
    return std::isfinite(rounded) ? RealResult(rounded) : call.Fail(kStackInvalidResult);
}
