/*
 * Links application screens to the mode they replaced: the caller's name chooses the pick target
 * and the pick key's label, and DeliverPick then pushes the value onto the engine's stack or
 * inserts the text into the shared input line.
 */
#include "apps/pick.h"

#include <cmath>

#include "apps/app_codes.h"
#include "modes/input_line.h"
#include "modes/screen_context.h"
#include "numtext/number_format.h"

namespace {

constexpr int kPickPrecision = 12;
// Plain decimal text keeps 12 decimals; outside this range the exponent form is used.
constexpr double kPlainMin = 1e-6;
constexpr double kPlainMax = 1e15;

}  // namespace

// Only these exact names match; any other caller delivers nothing.
PickTarget PickTargetOf(const CalcString& caller) {
    if (caller == "CALCRPN") return PickTarget::Stack;
    if (caller == "CALCALG") return PickTarget::InputLine;
    return PickTarget::None;
}

CalcString PickLabelFor(const CalcString& caller, const CalcString& fallback, bool with_glyph) {
    const char* word = nullptr;
    if (caller.Find("RPN") > 0) {
        word = "STCK";
    } else if (caller.Find("ALG") > 0) {
        word = "EXPR";
    }
    if (!word) return fallback;
    return with_glyph ? CalcString(kPickGlyph) + word : CalcString(word);
}

void DeliverPick(ScreenContext& application, PickTarget target, const atom& value,
                 const CalcString& text) {
    switch (target) {
        case PickTarget::Stack:
            application.Engine().stack.Push(value);
            break;
        case PickTarget::InputLine:
            application.SharedInputLine().Insert(text.view());
            break;
        case PickTarget::None:
            break;
    }
}

CalcString PickedNumberText(double value) {
    const double size = std::fabs(value);
    // Zero always takes the plain form; e.g. 5e-7 and 2e15 take the exponent form, while 0.5 and
    // 123 stay plain.
    if (value != 0.0 && (size < kPlainMin || size >= kPlainMax))
        return numtext::FormatExponent(value, kPickPrecision);
    return numtext::FormatNumber(value, kPickPrecision);
}
