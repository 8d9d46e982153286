/*
 * Holds a 24-bit picture as one vector of rows, with pixel (x, y) at index y * width + x. Every
 * stored colour is masked to 0x00RRGGBB. Rectangle operations pass their arguments through Clip,
 * which works in 64 bits and shrinks the rectangle to its part inside the image. Lines and
 * ellipses restrict their own loops to the visible range, and CopyFrom clips against both the
 * source and the destination, so no drawing call writes outside the buffer.
 */
#include "lcd/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// t * delta / n rounded (halves upwards), for 0 <= t <= n < 2^32 and |delta| <= n: the
// minor-axis offset of step t of a line. The product is formed unsigned, where it cannot
// overflow for any pair of int32 end points.
int64_t RoundShare(int64_t t, int64_t delta, int64_t n) {
    // Example: t = 1, delta = 3, n = 2 gives p = 3, q = 1, r = 1; 2r equals n, so the half rounds
    // up to 2. With delta = -3 the same half gives -1, again rounding towards positive.
    const uint64_t p = static_cast<uint64_t>(t) * static_cast<uint64_t>(delta < 0 ? -delta : delta);
    const uint64_t un = static_cast<uint64_t>(n);
    const int64_t q = static_cast<int64_t>(p / un);
    const uint64_t r = p % un;
    if (delta >= 0) return q + (2 * r >= un ? 1 : 0);
    return -q - (2 * r > un ? 1 : 0);
}

}  // namespace

Image::Image(int width, int height, Colour fill) {
    Create(width, height, fill);
}

bool Image::SizeAcceptable(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
    // A zero width or height is accepted and gives an empty image.
    return width * height <= kMaxPixels;
}

bool Image::Create(int width, int height, Colour fill) {
    // On refusal the image keeps its previous size and pixels.
    if (!SizeAcceptable(width, height)) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   fill & 0xFFFFFF);
    return true;
}

Colour Image::Pixel(int x, int y) const {
    // Reads outside the image give black (0), and writes outside it are ignored.
    if (!Contains(x, y)) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::SetPixel(int x, int y, Colour c) {
    if (!Contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c & 0xFFFFFF;
}

void Image::Fill(Colour c) {
    std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFF);
}

bool Image::Clip(int& x, int& y, int& width, int& height) const {
    if (width <= 0 || height <= 0) return false;
    // 64-bit ends so that a huge width added to a large x cannot overflow.
    const int64_t x0 = std::max<int64_t>(x, 0);
    const int64_t y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t{x} + width, width_);
    const int64_t y1 = std::min<int64_t>(int64_t{y} + height, height_);
    // Example: x = -5 and width 10 on an 8-pixel-wide image give x0 = 0 and x1 = 5, so x becomes 0
    // and width becomes 5. A rectangle entirely outside the image returns false.
    if (x0 >= x1 || y0 >= y1) return false;
    x = static_cast<int>(x0);
    y = static_cast<int>(y0);
    width = static_cast<int>(x1 - x0);
    height = static_cast<int>(y1 - y0);
    return true;
}

void Image::FillRect(int x, int y, int width, int height, Colour c) {
    if (!Clip(x, y, width, height)) return;
    c &= 0xFFFFFF;
    for (int row = y; row < y + height; ++row)
        std::fill_n(Row(row) + x, width, c);
}

void Image::DrawRectOutline(int x1, int y1, int x2, int y2, Colour c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The sides are cut to one pixel beyond the image, so any coordinates give small spans.
    const int hx1 = std::max(x1, -1);
    const int hx2 = std::min(x2, width_);
    const int vy1 = std::max(y1, -1);
    const int vy2 = std::min(y2, height_);
    // The horizontal sides stay at rows y1 and y2, and the vertical sides at columns x1 and x2,
    // even when these lie off the image; FillRect drops whatever falls outside.
    if (hx1 <= hx2) {
        FillRect(hx1, y1, hx2 - hx1 + 1, 1, c);
        FillRect(hx1, y2, hx2 - hx1 + 1, 1, c);
    }
    if (vy1 <= vy2) {
        FillRect(x1, vy1, 1, vy2 - vy1 + 1, c);
        FillRect(x2, vy1, 1, vy2 - vy1 + 1, c);
    }
}

void Image::DrawLine(int x1, int y1, int x2, int y2, Colour c, bool include_end) {
    if (IsEmpty()) return;
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) {
        if (include_end) SetPixel(x1, y1, c);
        return;
    }
    // With include_end false, pixel n, the end point (x2, y2), is left out.
    const int64_t last = include_end ? n : n - 1;
    // Pixel t (0..last) lies at start + t steps along the major axis and the rounded share of
    // the minor axis. Only the t whose major coordinate falls inside the image are visited,
    // so even a line between far-away points costs at most one image side.
    const bool major_x = std::llabs(dx) >= std::llabs(dy);
    const int64_t major_start = major_x ? x1 : y1;
    const int64_t major_step = (major_x ? dx : dy) > 0 ? 1 : -1;
    const int64_t major_size = major_x ? width_ : height_;
    int64_t t_lo = 0;
    int64_t t_hi = last;
    if (major_step > 0) {
        // Example: a rightward line from x1 = -10 on an image 100 wide starts at t = 10, the first
        // step with x >= 0, and ends by t = 99 + 10 = 109.
        t_lo = std::max(t_lo, -major_start);
        t_hi = std::min(t_hi, major_size - 1 - major_start);
    } else {
        t_lo = std::max(t_lo, major_start - (major_size - 1));
        t_hi = std::min(t_hi, major_start);
    }
    const int64_t minor_start = major_x ? y1 : x1;
    const int64_t minor_delta = major_x ? dy : dx;
    c &= 0xFFFFFF;
    for (int64_t t = t_lo; t <= t_hi; ++t) {
        const int64_t major = major_start + t * major_step;
        const int64_t minor = minor_start + RoundShare(t, minor_delta, n);
        const int64_t px = major_x ? major : minor;
        const int64_t py = major_x ? minor : major;
        // The minor coordinate was not limited in advance, so each pixel is still tested against
        // the image.
        if (px >= 0 && py >= 0 && px < width_ && py < height_) {
            pixels_[static_cast<std::size_t>(py) * width_ + static_cast<std::size_t>(px)] = c;
        }
    }
}

void Image::FillEllipse(int left, int top, int right, int bottom, Colour c) {
    // The box is half-open: right and bottom are one past the last column and row, so rows top to
    // bottom - 1 are the candidates.
    if (right <= left || bottom <= top || IsEmpty()) return;
    const double cx = (static_cast<double>(left) + right) / 2.0;
    const double cy = (static_cast<double>(top) + bottom) / 2.0;
    const double rx = (static_cast<double>(right) - left) / 2.0;
    const double ry = (static_cast<double>(bottom) - top) / 2.0;
    const int y_from = std::max(top, 0);
    const int y_to = std::min(bottom, height_);
    for (int y = y_from; y < y_to; ++y) {
        // Each row is sampled at its pixel centre y + 0.5; a negative rest means this row misses
        // the ellipse.
        const double v = (y + 0.5 - cy) / ry;
        const double rest = 1.0 - v * v;
        if (rest < 0.0) continue;
        const double half = rx * std::sqrt(rest);
        // Pixels whose centre x + 0.5 lies within [cx - half, cx + half].
        const double lo = std::ceil(cx - half - 0.5);
        const double hi = std::floor(cx + half - 0.5);
        const double from = std::max({lo, static_cast<double>(left), 0.0});
        // The span is also kept inside the box and the image, so FillRect always gets a width of
        // at least 1.
        const double to = std::min({hi, static_cast<double>(right) - 1, width_ - 1.0});
        if (from > to) continue;
        FillRect(static_cast<int>(from), y, static_cast<int>(to - from) + 1, 1, c);
    }
}

void Image::CopyFrom(const Image& src, int src_x, int src_y, int width, int height, int dst_x,
                     int dst_y) {
    if (width <= 0 || height <= 0) return;
    // Clip against the source first, moving the destination with it, then the destination.
    int64_t sx = src_x, sy = src_y, dx = dst_x, dy = dst_y, w = width, h = height;
    // Moving the source start inside the source moves the destination by the same amount, which
    // keeps each source pixel paired with its destination; the destination clipping below mirrors
    // this.
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min<int64_t>(w, src.width_ - sx);
    h = std::min<int64_t>(h, src.height_ - sy);
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    w = std::min<int64_t>(w, width_ - dx);
    h = std::min<int64_t>(h, height_ - dy);
    if (w <= 0 || h <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(Colour);
    // Within one image, when the target rows lie below the source rows, rows are copied bottom
    // first so that no source row is overwritten before it is read; memmove covers overlap inside
    // a row.
    const bool upwards = (&src == this) && dy > sy;
    for (int64_t i = 0; i < h; ++i) {
        const int64_t r = upwards ? h - 1 - i : i;
        std::memmove(Row(static_cast<int>(dy + r)) + dx, src.Row(static_cast<int>(sy + r)) + sx,
                     bytes);
    }
}

Image Image::Crop(int x, int y, int width, int height) const {
    Image out;
    if (!Clip(x, y, width, height)) return out;
    // After Clip the size is positive and no larger than this image, so Create succeeds.
    out.Create(width, height);
    out.CopyFrom(*this, x, y, width, height, 0, 0);
    return out;
}

void Image::SwapColours(int x, int y, int width, int height, Colour a, Colour b) {
    if (!Clip(x, y, width, height)) return;
    a &= 0xFFFFFF;
    b &= 0xFFFFFF;
    for (int row = y; row < y + height; ++row) {
        Colour* p = Row(row) + x;
        for (int i = 0; i < width; ++i) {
            // a and b are exchanged in a single pass; when a equals b, no pixel changes.
            if (p[i] == a) {
                p[i] = b;
            } else if (p[i] == b) {
                p[i] = a;
            }
        }
    }
}

void Image::InvertRect(int x, int y, int width, int height) {
    if (!Clip(x, y, width, height)) return;
    for (int row = y; row < y + height; ++row) {
        Colour* p = Row(row) + x;
        for (int i = 0; i < width; ++i)
            p[i] ^= 0xFFFFFF;
    }
}

void Image::AddSaturated(const Image& src, int dst_x, int dst_y, int cap) {
    // cap bounds each channel sum: with cap 200, a red of 150 plus 100 gives 200. A cap outside
    // 0..255 is clamped first.
    cap = std::clamp(cap, 0, 255);
    int x = dst_x, y = dst_y, w = src.width_, h = src.height_;
    if (!Clip(x, y, w, h)) return;
    for (int row = 0; row < h; ++row) {
        Colour* d = Row(y + row) + x;
        // The source pixel is the clipped destination position minus (dst_x, dst_y), so only the
        // part of src that lands inside this image is read.
        const Colour* s = src.Row(y + row - dst_y) + (x - dst_x);
        for (int i = 0; i < w; ++i) {
            const int r = std::min(RedOf(d[i]) + RedOf(s[i]), cap);
            const int g = std::min(GreenOf(d[i]) + GreenOf(s[i]), cap);
            const int b = std::min(BlueOf(d[i]) + BlueOf(s[i]), cap);
            d[i] = MakeColour(r, g, b);
        }
    }
}
