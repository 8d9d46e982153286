#pragma once
// ScrollBar: an outline with an inverted thumb, shown only when the page is smaller than
// the range. The range is the extent of the content (maximum - minimum units), the page
// how many units are in view and the position the first unit in view: a list of 20 rows
// showing 8 from row 5 is range 0 .. 20, page 8, position 5.

#include "lcd/lcd_display.h"

class ScrollBar {
public:
    static constexpr int kVertical = 0;
    static constexpr int kHorizontal = 1;

    explicit ScrollBar(LcdDisplay* display = nullptr) : display_(display) {}

    void SetDisplay(LcdDisplay* display) { display_ = display; }
    void SetRect(int x, int y, int width, int height);
    void SetOrientation(int orientation) { orientation_ = orientation; }
    void SetRange(double minimum, double maximum);
    void SetPage(double page) { page_ = page; }
    void SetPosition(double position) { position_ = position; }

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    double Page() const { return page_; }
    double Position() const { return position_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // True when the page is smaller than the range (the bar is drawn).
    bool IsNeeded() const;
    // The thumb's first pixel and length along the bar (inside the outline, never touching
    // its far edge); false when the bar is not needed or has no room.
    bool Thumb(int& start, int& length) const;
    // Draws the bar when it is needed; returns whether it drew.
    bool Draw();

private:
    LcdDisplay* display_ = nullptr;
    double minimum_ = 0;
    double maximum_ = 0;
    double position_ = 0;
    double page_ = 0;
    int orientation_ = kVertical;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};
