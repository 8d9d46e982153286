/*
 * Loads a 16 x 16 cell font picture, checks it, and keeps it as two pictures whose cells are
 * copied straight onto the LCD image. Load and LoadFromImage both end in Install, which sets the
 * cell size and clears the glyph shape. Recolour then takes the shape once from the normal picture
 * and repaints both pictures from it. Until that first Recolour after a load, the inverted picture
 * is the same as the normal one rather than its complement. SetColours only records the pair whose
 * ink Recolour will treat as glyph pixels when it takes the shape.
 */
#include "lcd/lcd_font.h"

#include "lcd/bmp_file.h"

bool LcdFont::Load(const CalcString& path, CalcString& error) {
    Image normal;
    CalcString detail;
    if (!ReadBmpFile(path, normal, detail)) {
        error = "Error lodaing bitmap file [" + path + "]!";
        return false;
    }
    // Checked here as well as in Install, so a picture of the wrong size is reported before the
    // file is read a second time.
    if (normal.Width() % kCellsPerSide != 0 || normal.Height() % kCellsPerSide != 0) {
        error = "Bitmap file [" + path + "] has incorrect dimensions!";
        return false;
    }
    // The inverted picture is read from the file a second time; the file may have changed
    // in between, so it gets the same checks.
    Image inverted;
    if (!ReadBmpFile(path, inverted, detail)) {
        error = "Error lodaing inverted bitmap file [" + path + "]!";
        return false;
    }
    return Install(normal, inverted, path, error);
}

bool LcdFont::LoadFromImage(const Image& picture, const CalcString& path, CalcString& error) {
    if (picture.IsEmpty()) {
        error = "Error lodaing bitmap file [" + path + "]!";
        return false;
    }
    // The same picture serves as both, so the two stay identical until Recolour repaints the
    // inverted one.
    return Install(picture, picture, path, error);
}

bool LcdFont::Install(const Image& normal, const Image& inverted, const CalcString& path,
                      CalcString& error) {
    if (normal.Width() % kCellsPerSide != 0 || normal.Height() % kCellsPerSide != 0) {
        error = "Bitmap file [" + path + "] has incorrect dimensions!";
        return false;
    }
    if (inverted.Width() != normal.Width() || inverted.Height() != normal.Height()) {
        error = "Inverted bitmap file [" + path + "] has incorrect dimensions!";
        return false;
    }
    // Nothing is assigned until both checks pass, so a failed load leaves the previous font, path
    // and cell size intact.
    normal_ = normal;
    inverted_ = inverted;
    shape_ = Image();
    shapes_taken_ = false;
    // Example: a 128 x 256 picture gives cells 8 pixels wide and 16 high.
    cell_width_ = normal.Width() / kCellsPerSide;
    cell_height_ = normal.Height() / kCellsPerSide;
    path_ = path;
    loaded_ = true;
    error.Clear();
    return true;
}

void LcdFont::SetColours(Colour ink, Colour background) {
    // Only the low 24 bits are kept, so 0xFF112233 is stored as 0x112233.
    ink_ = ink & 0xFFFFFF;
    background_ = background & 0xFFFFFF;
}

void LcdFont::Recolour(Colour ink, Colour background) {
    ink &= 0xFFFFFF;
    background &= 0xFFFFFF;
    if (loaded_) {
        if (!shapes_taken_) {
            // Glyph pixels of the file: black, or already in the current ink colour. Both
            // pictures are painted from this one shape, so the inverted picture is always
            // the exact complement of the normal one.
            shape_.Create(normal_.Width(), normal_.Height());
            for (int y = 0; y < normal_.Height(); ++y) {
                const Colour* src = normal_.Row(y);
                Colour* dst = shape_.Row(y);
                for (int x = 0; x < normal_.Width(); ++x) {
                    // ink_ here is still the previous pair's ink, because the new pair is stored
                    // only after the repaint.
                    dst[x] = (src[x] == kBlack || src[x] == ink_) ? 1 : 0;
                }
            }
            shapes_taken_ = true;
        }
        for (int y = 0; y < shape_.Height(); ++y) {
            const Colour* glyph = shape_.Row(y);
            Colour* n = normal_.Row(y);
            Colour* i = inverted_.Row(y);
            for (int x = 0; x < shape_.Width(); ++x) {
                n[x] = glyph[x] ? ink : background;
                i[x] = glyph[x] ? background : ink;
            }
        }
    }
    ink_ = ink;
    background_ = background;
}

bool LcdFont::DrawGlyph(Image& target, int x, int y, int code, bool inverted) const {
    if (!loaded_ || code < 0 || code > 255) return false;
    // Example: with 8 x 16 cells, code 65 is column 1, row 4, so the source cell starts at (8,
    // 64).
    const int column = code % kCellsPerSide;
    const int row = code / kCellsPerSide;
    target.CopyFrom(inverted ? inverted_ : normal_, column * cell_width_, row * cell_height_,
                    cell_width_, cell_height_, x, y);
    return true;
}
