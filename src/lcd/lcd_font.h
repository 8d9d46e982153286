#pragma once
// LcdFont: a fixed-cell bitmap font of 16 x 16 character cells. The cell of code c
// (0..255) is column c % 16, row c / 16 of the picture (row 0 at the top). Black pixels,
// and pixels of the font's current ink colour, are ink; everything else is background.
// The font keeps two pictures in the LCD's colours: the normal one (ink glyph on
// background) and its exact complement (background glyph on ink), so drawing a glyph is a
// plain copy of one cell.

#include "lcd/image.h"
#include "support/calc_string.h"

class LcdFont {
public:
    static constexpr int kCellsPerSide = 16;

    // Loads the font picture from a BMP file. On failure returns false with the message a
    // user sees in error ("Error lodaing bitmap file [path]!", "Bitmap file [path] has
    // incorrect dimensions!", or their "inverted" forms) and leaves the font as it was.
    bool Load(const CalcString& path, CalcString& error);
    // The same from a picture already in memory (tools and tests); path is only used in
    // messages and kept as the font's path.
    bool LoadFromImage(const Image& picture, const CalcString& path, CalcString& error);

    // Sets the current pair of colours without touching the pictures. Called before loading,
    // so that file pixels already in the ink colour count as ink.
    void SetColours(Colour ink, Colour background);
    // Paints both pictures in the new pair (glyph pixels ink in the normal picture,
    // background in the inverted one) and makes it the current pair. May be called again at
    // any time: the glyph shapes are kept apart from their colours.
    void Recolour(Colour ink, Colour background);

    bool IsLoaded() const { return loaded_; }
    int CellWidth() const { return cell_width_; }
    int CellHeight() const { return cell_height_; }
    Colour Ink() const { return ink_; }
    Colour Background() const { return background_; }
    const CalcString& Path() const { return path_; }
    const Image& NormalImage() const { return normal_; }
    const Image& InvertedImage() const { return inverted_; }

    // Copies the cell of code to (x, y) of target, from the inverted picture when inverted
    // is set, clipped to target. False (nothing drawn) when the font is not loaded or code
    // lies outside 0..255.
    bool DrawGlyph(Image& target, int x, int y, int code, bool inverted) const;

private:
    // Checks and installs both pictures; the glyph shapes are taken at the next Recolour.
    bool Install(const Image& normal, const Image& inverted, const CalcString& path,
                 CalcString& error);

    int cell_width_ = 0;
    int cell_height_ = 0;
    Colour ink_ = kBlack;
    Colour background_ = kWhite;
    bool loaded_ = false;
    bool shapes_taken_ = false;
    Image normal_;
    Image inverted_;
    // Glyph shape: 1 where the picture is ink (kept as an Image of 0/1 values).
    Image shape_;
    CalcString path_ = "?";
};
