/*
 * Lays out and paints a scroll bar on an LCD display. SetRect, SetRange, SetPage and SetPosition
 * only store values. Thumb turns them into a pixel span along the track inside the outline. Draw
 * outlines the rectangle and inverts that span on the display, and does nothing when there is no
 * display or the page already covers the range.
 */
#include "modes/scroll_bar.h"

#include <algorithm>
#include <cmath>

void ScrollBar::SetRect(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void ScrollBar::SetRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

bool ScrollBar::IsNeeded() const {
    return page_ < maximum_ - minimum_;
}

bool ScrollBar::Thumb(int& start, int& length) const {
    if (!IsNeeded()) return false;
    const int side = orientation_ == kVertical ? height_ : width_;
    // Inside the outline: the pixels between its two edges.
    const int track = side - 2;
    if (track < 1) return false;
    const double range = maximum_ - minimum_;
    const double page = std::max(page_, 0.0);
    // The thumb's length is the page's share of the track, at least one pixel. A track of 20 with
    // range 20 and page 8 gives length 8.
    length = std::clamp(static_cast<int>(std::lround(track * page / range)), 1, track);
    const double offset = std::clamp(position_ - minimum_, 0.0, range);
    int begin = static_cast<int>(std::lround(track * offset / range));
    // Capping begin at track - length keeps the thumb off the far edge. With position 5 in that
    // example, begin is 5 and start is 6.
    begin = std::clamp(begin, 0, track - length);
    start = 1 + begin;
    return true;
}

bool ScrollBar::Draw() {
    if (!display_ || !IsNeeded()) return false;
    display_->RectOutline(x_, y_, x_ + width_ - 1, y_ + height_ - 1);
    int start = 0;
    int length = 0;
    // When the track has no room for a thumb, the outline alone still counts as drawn.
    if (!Thumb(start, length)) return true;
    if (orientation_ == kVertical) {
        display_->InvertArea(LcdRect{x_ + 1, y_ + start, x_ + width_ - 2, y_ + start + length - 1});
    } else {
        display_->InvertArea(
            LcdRect{x_ + start, y_ + 1, x_ + start + length - 1, y_ + height_ - 2});
    }
    return true;
}
