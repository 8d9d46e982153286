#pragma once
// Image: the core's own 32-bit pixel buffer. The LCD, the fonts, the skin background and
// the composed window image are all Images; a port only copies the finished pixels out.
// Every operation clips to the buffer, so no coordinate (however absurd) writes outside it.

#include <cstdint>
#include <vector>

// One pixel: 0x00RRGGBB. The top byte is always 0, so two Colours compare equal exactly
// when their red, green and blue components do.
using Colour = uint32_t;

constexpr Colour MakeColour(int red, int green, int blue) {
    return (static_cast<Colour>(red & 0xFF) << 16) | (static_cast<Colour>(green & 0xFF) << 8) |
           static_cast<Colour>(blue & 0xFF);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

class Image {
public:
    // Largest side and pixel count an Image accepts: far above any skin or LCD, small enough
    // that a hostile size can never ask for more than 64 MB.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 24;

    Image() = default;
    // Same as Create; an unacceptable size leaves an empty image.
    Image(int width, int height, Colour fill = kBlack);

    // True when 0 <= width, height <= kMaxSide and width * height <= kMaxPixels
    // (a zero side gives an empty image).
    static bool SizeAcceptable(int64_t width, int64_t height);
    // Makes a width x height image filled with one colour; false (image unchanged) when the
    // size is not acceptable.
    bool Create(int width, int height, Colour fill = kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel access; Pixel gives 0 outside the image and SetPixel ignores it.
    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);
    // Row y (0 at the top), width pixels; only for 0 <= y < Height().
    Colour* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Colour* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Colour>& Pixels() const { return pixels_; }

    void Fill(Colour c);
    // Fills width x height pixels from (x, y); a non-positive width or height fills nothing.
    void FillRect(int x, int y, int width, int height, Colour c);
    // One-pixel outline of the rectangle whose corners (x1, y1) and (x2, y2) are both drawn
    // (the corners may be given in any order).
    void DrawRectOutline(int x1, int y1, int x2, int y2, Colour c);
    // A one-pixel line from (x1, y1) towards (x2, y2). Like a pen moving to a point, the
    // end point itself is left out unless include_end is set.
    void DrawLine(int x1, int y1, int x2, int y2, Colour c, bool include_end = false);
    // Filled ellipse inside the box left <= x < right, top <= y < bottom (right and bottom
    // excluded, as a pen-and-brush ellipse of a bounding box is): a pixel is painted when its
    // centre lies within the ellipse. An empty box paints nothing.
    void FillEllipse(int left, int top, int right, int bottom, Colour c);

    // Copies width x height pixels from (src_x, src_y) of src to (dst_x, dst_y), clipped to
    // both images. src may be this image (overlapping areas copy as if through a buffer).
    void CopyFrom(const Image& src, int src_x, int src_y, int width, int height, int dst_x,
                  int dst_y);
    // The whole of src at (dst_x, dst_y).
    void Paste(const Image& src, int dst_x, int dst_y) {
        CopyFrom(src, 0, 0, src.Width(), src.Height(), dst_x, dst_y);
    }
    // A copy of the given part (clipped; empty when nothing of it lies inside).
    Image Crop(int x, int y, int width, int height) const;

    // Within the rectangle, pixels of colour a become b and pixels of colour b become a;
    // other colours stay (the LCD's inverse video).
    void SwapColours(int x, int y, int width, int height, Colour a, Colour b);
    // Within the rectangle, every colour is replaced by its complement (0xFFFFFF - c).
    void InvertRect(int x, int y, int width, int height);
    // Adds src's pixels, component by component, to this image at (dst_x, dst_y), each sum
    // capped at cap (0..255): the glow of a pressed button.
    void AddSaturated(const Image& src, int dst_x, int dst_y, int cap = 255);

    bool operator==(const Image& other) const = default;

private:
    // Clips the rectangle to the image; false when nothing remains.
    bool Clip(int& x, int& y, int& width, int& height) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};
