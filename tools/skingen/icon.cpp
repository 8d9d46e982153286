/*
 * Paints the program icon by drawing a calculator at kOversample times the requested size on a
 * canvas filled with the colour kOutside, then averaging each block of samples down to one ARGB
 * pixel whose alpha is the share of samples that are not kOutside. PaintLarge places every shape
 * as a fraction of the canvas side, so the picture scales with any size. WriteIconFile parses
 * layout.txt in the data directory, paints, encodes the pixels as PNG and writes the file, turning
 * a write failure into a message that names the path.
 */
#include "skingen/icon.h"

#include <algorithm>

#include "skingen/painter.h"
#include "skingen/png_writer.h"
#include "support/file_io.h"

namespace {

// Drawn this many times larger and averaged down, for smooth edges.
constexpr int kOversample = 4;
// Marks the pixels outside the body (averaged into transparency).
constexpr Colour kOutside = 0xFF00FF;

Box Scaled(int unit, double left, double top, double width, double height) {
    return {static_cast<int>(left * unit), static_cast<int>(top * unit),
            static_cast<int>(width * unit), static_cast<int>(height * unit)};
}

// Shapes are drawn body first, then LCD, then keys, so each later shape covers the earlier ones;
// whatever still holds kOutside turns transparent when PaintIcon averages.
Image PaintLarge(const Layout& layout, int side) {
    Image image(side, side, kOutside);
    // The body in its own proportions, a little narrower than the square.
    const Box body = Scaled(side, 0.19, 0.02, 0.62, 0.96);
    FillRounded(image, body, side / 10, layout.ColourOf("body", 2));
    // The gradient box is inset by side/64, so the outline colour (body index 2) filled just
    // before stays visible as a rim around it.
    FillRoundedVertical(image, body.Inset(side / 64, side / 64), side / 11,
                        Lighter(layout.ColourOf("body", 0), 40), layout.ColourOf("body", 1));
    // The LCD and two rows of digits, right-aligned as results are.
    const Colour paper = layout.ColourOf("lcd-colours", 0);
    const Colour ink = layout.ColourOf("lcd-colours", 1);
    const Box lcd = Scaled(side, 0.26, 0.09, 0.48, 0.25);
    // The frame is the LCD box inset by a negative amount and is drawn before the LCD, so the LCD
    // covers its middle.
    FillRounded(image, lcd.Inset(-side / 80, -side / 80), side / 40,
                Darker(layout.ColourOf("body", 1), 80));
    FillRounded(image, lcd, side / 60, paper);
    // Two bars stand for the two text rows; with weight 140 of 256, Mix gives the upper bar about
    // 55% ink and 45% paper.
    FillRounded(image, Scaled(side, 0.44, 0.14, 0.26, 0.045), 0, Mix(paper, ink, 140));
    FillRounded(image, Scaled(side, 0.33, 0.23, 0.37, 0.06), 0, ink);
    // The keypad: three columns of digits, a column of operators, Enter across the bottom.
    const Colour digit = layout.styles.at("digit").cap;
    const Colour operation = layout.styles.at("operator").cap;
    const Colour enter = layout.styles.at("enter").cap;
    // Three rows of four keys with column 3 as operators; e.g. at side 256, column 2 starts at
    // (0.26 + 0.25) * 256 = 130.56, cut to 130.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Box key = Scaled(side, 0.26 + column * 0.125, 0.40 + row * 0.135, 0.1, 0.1);
            FillRounded(image, key, side / 50, column == 3 ? operation : digit);
        }
    }
    // Enter ends at 0.26 + 0.475 = 0.735, the right edge of column 3 (0.26 + 3 * 0.125 + 0.1).
    FillRounded(image, Scaled(side, 0.26, 0.805, 0.475, 0.1), side / 50, enter);
    return image;
}

}  // namespace

std::vector<uint32_t> PaintIcon(const Layout& layout, int size) {
    // Clamping keeps the oversampled canvas between 64 and 2048 pixels square.
    size = std::clamp(size, 16, 512);
    const Image large = PaintLarge(layout, size * kOversample);
    std::vector<uint32_t> pixels(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int dy = 0; dy < kOversample; ++dy) {
                for (int dx = 0; dx < kOversample; ++dx) {
                    // Output pixel (x, y) reads the kOversample by kOversample block whose
                    // top-left sample is (x * kOversample, y * kOversample).
                    const Colour c = large.Pixel(x * kOversample + dx, y * kOversample + dy);
                    if (c == kOutside) continue;
                    r += (c >> 16) & 0xFF;
                    g += (c >> 8) & 0xFF;
                    b += c & 0xFF;
                    ++covered;
                }
            }
            // The pixel keeps the zero the vector was created with.
            if (covered == 0) continue;  // transparent black
            // Alpha counts the covered samples while colours are averaged over those samples only,
            // so edges fade without darkening; e.g. 12 of 16 covered gives alpha 12 * 255 / 16 =
            // 191.
            const uint32_t alpha =
                static_cast<uint32_t>(covered * 255 / (kOversample * kOversample));
            // Pixels are packed 0xAARRGGBB, row by row from the top.
            pixels[static_cast<std::size_t>(y) * size + x] =
                (alpha << 24) | (static_cast<uint32_t>(r / covered) << 16) |
                (static_cast<uint32_t>(g / covered) << 8) | static_cast<uint32_t>(b / covered);
        }
    }
    return pixels;
}

bool WriteIconFile(const std::string& data_dir, int size, const std::string& png_path,
                   std::string& error) {
    Layout layout;
    // Parse errors already name the file and line, so they are passed on unchanged.
    if (!ParseLayoutFile(data_dir + "/layout.txt", layout, error)) return false;
    const std::vector<uint8_t> png = EncodePng(PaintIcon(layout, size), size, size);
    const FileError written = WriteFileSafely(png_path.c_str(), png);
    if (written != FileError::None) {
        error = png_path + ": " + FileErrorText(written);
        return false;
    }
    return true;
}
