#pragma once
// Whole-factor scaling of the window image. The image is drawn factor times larger in
// device pixels, each image pixel a factor x factor block, so the LCD stays crisp; Qt's
// logical pixels are deviceRatio device pixels each.

#include "shell/host.h"

struct WindowScale {
    int factor = 1;
    double deviceRatio = 1.0;

    // Logical pixels of image pixels (a window size), rounded up.
    int LogicalLength(int image_pixels) const;
    // The image pixel under a logical position.
    int ImageCoordinate(double logical) const;
    // A rectangle of the image in logical pixels, grown to whole pixels.
    HostRect LogicalRect(const HostRect& image) const;
};

// The factor: the one asked for (1 to 3), else the screen's device ratio rounded down,
// kept within 1 to 3.
int ChooseScaleFactor(int requested, double screen_ratio);
