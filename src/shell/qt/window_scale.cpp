/*
 * Converts between image pixels and Qt logical pixels at a whole scale factor, and picks that
 * factor from a request or the screen's device ratio.
 */
#include "shell/qt/window_scale.h"

#include <algorithm>
#include <cmath>

#include "shell/qt/command_line.h"

int WindowScale::LogicalLength(int image_pixels) const {
    // Rounds up so the window covers the whole image; for example, factor 2 and ratio 1.5 turn 101
    // image pixels into 134.67 logical pixels, which becomes 135. The 1e-9 keeps an exact 200 from
    // rounding up to 201.
    return static_cast<int>(std::ceil(image_pixels * factor / deviceRatio - 1e-9));
}

int WindowScale::ImageCoordinate(double logical) const {
    return static_cast<int>(std::floor(logical * deviceRatio / factor + 1e-9));
}

HostRect WindowScale::LogicalRect(const HostRect& image) const {
    const double k = factor / deviceRatio;
    return {static_cast<int>(std::floor(image.left * k + 1e-9)),
            static_cast<int>(std::floor(image.top * k + 1e-9)),
            static_cast<int>(std::ceil(image.right * k - 1e-9)),
            static_cast<int>(std::ceil(image.bottom * k - 1e-9))};
}

int ChooseScaleFactor(int requested, double screen_ratio) {
    if (requested >= 1 && requested <= kMaxWindowScale) return requested;
    // A request outside 1 to kMaxWindowScale falls back to the screen ratio: 2.5 gives 2, and 0.75
    // floors to 0, which is clamped to 1.
    const int floor = static_cast<int>(std::floor(screen_ratio + 1e-9));
    return std::clamp(floor, 1, kMaxWindowScale);
}
