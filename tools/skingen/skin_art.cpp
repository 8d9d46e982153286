#include "skingen/skin_art.h"

#include <algorithm>

#include "skingen/painter.h"

namespace {

// Pixels between a shift label's bottom row and the top of its key, and between a key and
// its ALPHA letter.
constexpr int kLegendGap = 2;
constexpr int kLetterGap = 2;
constexpr int kCapRadius = 3;
constexpr int kBrandSpacing = 2;
// Glass around the LCD's own rectangle.
constexpr int kGlassMargin = 3;

Box ButtonBox(const LayoutButton& b) {
    return {b.left, b.top, b.width, b.height};
}

const LabelFont& FontOf(const SkinFonts& fonts, const std::string& name) {
    if (name == "large") return fonts.large;
    if (name == "tiny") return fonts.tiny;
    return fonts.cap;
}

// The face of a key cap: inside the one-pixel outline, above the two-pixel front skirt.
Box FaceOf(const Box& key) {
    return {key.left + 1, key.top + 1, key.width - 2, key.height - 4};
}

void PaintBody(Image& image, const Layout& layout) {
    const int width = image.Width();
    const int height = image.Height();
    const int r = layout.Int("corner");
    const Colour top = layout.ColourOf("body", 0);
    const Colour bottom = layout.ColourOf("body", 1);
    const Box body{0, 0, width, height};
    FillRounded(image, body, r, layout.ColourOf("body", 2));
    // A lit rim along the top, a shaded one along the sides and bottom, the moulded face.
    FillRounded(image, body.Inset(1, 1), r - 1, Lighter(top, 70));
    FillRounded(image, {1, 2, width - 2, height - 3}, r - 1, Darker(bottom, 50));
    FillRoundedVertical(image, {2, 2, width - 4, height - 4}, r - 2, top, bottom);

    const Box plate{layout.Int("plate", 0), layout.Int("plate", 1), layout.Int("plate", 2),
                    layout.Int("plate", 3)};
    const Colour plate_colour = layout.ColourOf("plate", 4);
    // The plate sits a little lower than the body: shaded above, lit below.
    FillRounded(image, plate, 12, Lighter(bottom, 26));
    FillRounded(image, {plate.left, plate.top, plate.width, plate.height - 1}, 12,
                Darker(plate_colour, 60));
    FillRounded(image, {plate.left, plate.top + 1, plate.width, plate.height - 2}, 12,
                plate_colour);
}

void PaintBezel(Image& image, const Layout& layout) {
    const Box lcd{layout.Int("lcd", 0), layout.Int("lcd", 1), layout.Int("lcd", 2),
                  layout.Int("lcd", 3)};
    const int t = layout.Int("bezel", 0);
    const Colour bezel = layout.ColourOf("bezel", 1);
    const Colour rim = layout.ColourOf("bezel", 2);
    const Box frame{lcd.left - t, lcd.top - t, lcd.width + 2 * t, lcd.height + 2 * t};
    // Raised frame: a lit upper rim, a dark lower edge, a gently shaded face.
    FillRounded(image, {frame.left, frame.top + 1, frame.width, frame.height}, 8,
                Darker(layout.ColourOf("body", 1), 90));
    FillRounded(image, frame, 8, rim);
    FillRoundedVertical(image, {frame.left, frame.top + 1, frame.width, frame.height - 1}, 8,
                        Lighter(bezel, 14), Darker(bezel, 40));
    // The glass sits in a dark recess whose lower edge catches a little light; it reaches
    // a few pixels beyond the LCD so that text never touches the frame, and its upper and
    // left edges lie in the frame's shadow.
    const Colour glass = layout.ColourOf("lcd-colours", 0);
    const Box pane = lcd.Inset(-kGlassMargin, -kGlassMargin);
    const Box recess = pane.Inset(-2, -2);
    FillRounded(image, recess, 3, Lighter(bezel, 30));
    FillRounded(image, {recess.left, recess.top, recess.width, recess.height - 1}, 3,
                Darker(bezel, 150));
    FillRounded(image, pane, 1, Darker(glass, 40));
    image.FillRect(pane.left + 1, pane.top + 1, pane.width - 1, pane.height - 1, glass);
}

void DrawSpaced(Image& image, const LabelFont& font, int x, int y, const std::string& text,
                Colour colour) {
    for (char c : text) {
        const std::string one(1, c);
        font.Draw(image, x, y, one, colour);
        x += font.Measure(one) + 1 + kBrandSpacing;
    }
}

void PaintBrand(Image& image, const Layout& layout, const SkinFonts& fonts) {
    const Colour brand = layout.ColourOf("brand", 3);
    const int x = layout.Int("brand", 0);
    const int y = layout.Int("brand", 1);
    // A one-pixel shadow under the name makes it look stamped into the body.
    DrawSpaced(image, fonts.large, x, y + 1, layout.Text("brand", 2),
               Darker(layout.ColourOf("body", 0), 90));
    DrawSpaced(image, fonts.large, x, y, layout.Text("brand", 2), brand);
    fonts.tiny.Draw(image, layout.Int("model", 0), layout.Int("model", 1), layout.Text("model", 2),
                    layout.ColourOf("model", 3));
}

void PaintKeyCap(Image& image, const Box& key, Colour cap) {
    // Shadow on the plate below the key, outline, front skirt, face, lit top edge.
    ShadeRounded(image, {key.left, key.top + 2, key.width, key.height}, kCapRadius, 100);
    FillRounded(image, key, kCapRadius, Darker(cap, 150));
    FillRounded(image, key.Inset(1, 1), kCapRadius - 1, Darker(cap, 70));
    const Box face = FaceOf(key);
    FillRoundedVertical(image, face, kCapRadius - 1, Lighter(cap, 28), Darker(cap, 10));
    image.FillRect(face.left + 2, face.top, face.width - 4, 1, Lighter(cap, 110));
}

void PaintKeyLabel(Image& image, const Box& key, const std::string& label, const LabelFont& font,
                   Colour colour) {
    if (label.empty()) return;
    const Box face = FaceOf(key);
    int top = 0, bottom = 0;
    font.InkRows(label, top, bottom);
    const int x = face.left + (face.width - font.Measure(label) + 1) / 2;
    const int y = face.top + (face.height - (bottom - top) + 1) / 2 - top;
    font.Draw(image, x, y, label, colour);
}

// Where the shift labels over a key start: Mode 1 at the left edge and Mode 2 at the right
// when both are there, a single one centred.
void ShiftLabelPlaces(const LayoutButton& b, const SkinFonts& fonts, int& x1, int& x2) {
    const int w1 = fonts.tiny.Measure(b.mode1_label);
    const int w2 = fonts.tiny.Measure(b.mode2_label);
    if (!b.mode1_label.empty() && !b.mode2_label.empty()) {
        x1 = b.left;
        x2 = b.left + b.width - w2;
    } else {
        x1 = b.left + (b.width - w1) / 2;
        x2 = b.left + (b.width - w2) / 2;
    }
}

void PaintLegends(Image& image, const Layout& layout, const LayoutButton& b,
                  const SkinFonts& fonts) {
    const int y = b.top - kLegendGap - fonts.tiny.Height();
    int x1 = 0, x2 = 0;
    ShiftLabelPlaces(b, fonts, x1, x2);
    fonts.tiny.Draw(image, x1, y, b.mode1_label, layout.ColourOf("shift-colours", 0));
    fonts.tiny.Draw(image, x2, y, b.mode2_label, layout.ColourOf("shift-colours", 1));
    if (b.chr >= 'A' && b.chr <= 'Z') {
        fonts.tiny.Draw(image, b.left + b.width + kLetterGap,
                        b.top + b.height - 1 - fonts.tiny.Height(), std::string(1, b.chr),
                        layout.ColourOf("shift-colours", 2));
    }
}

bool Overlaps(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace

bool CheckLegends(const Layout& layout, const SkinFonts& fonts, std::string& error) {
    std::vector<Box> keys;
    for (const LayoutButton& b : layout.buttons)
        keys.push_back(ButtonBox(b));
    for (const LayoutButton& b : layout.buttons) {
        const auto fail = [&](const std::string& why) {
            error = "layout line " + std::to_string(b.line) + ": " + why;
            return false;
        };
        const LabelFont& font = FontOf(fonts, layout.styles.at(b.style).font);
        std::vector<std::string> keys_of_text;
        std::string missing;
        for (const auto& [text, f] : {std::pair{b.label, &font},
                                      {b.mode1_label, &fonts.tiny},
                                      {b.mode2_label, &fonts.tiny}}) {
            if (!f->Split(text, keys_of_text, missing)) {
                return fail("no glyph '" + missing + "' for the label '" + text + "'");
            }
        }
        if (font.Measure(b.label) > FaceOf(ButtonBox(b)).width - 2) {
            return fail("the label '" + b.label + "' is wider than its key");
        }
        // Shift labels and the ALPHA letter must stay clear of every key.
        int x1 = 0, x2 = 0;
        ShiftLabelPlaces(b, fonts, x1, x2);
        const int y = b.top - kLegendGap - fonts.tiny.Height();
        std::vector<Box> legends;
        if (!b.mode1_label.empty()) {
            legends.push_back({x1, y, fonts.tiny.Measure(b.mode1_label), fonts.tiny.Height()});
        }
        if (!b.mode2_label.empty()) {
            legends.push_back({x2, y, fonts.tiny.Measure(b.mode2_label), fonts.tiny.Height()});
        }
        if (legends.size() == 2 && legends[0].Right() + 2 > legends[1].left) {
            return fail("the Mode 1 and Mode 2 labels run into each other");
        }
        if (b.chr >= 'A' && b.chr <= 'Z') {
            legends.push_back({b.left + b.width + kLetterGap,
                               b.top + b.height - 1 - fonts.tiny.Height(),
                               fonts.tiny.Measure(std::string(1, b.chr)), fonts.tiny.Height()});
        }
        for (const Box& legend : legends) {
            for (const Box& key : keys) {
                if (Overlaps(legend, key.Inset(-1, -1))) {
                    return fail("a label beside the key touches a key");
                }
            }
        }
    }
    return true;
}

Image PaintBackground(const Layout& layout, const SkinFonts& fonts) {
    Image image(layout.Int("window", 0), layout.Int("window", 1), layout.ColourOf("transparent"));
    PaintBody(image, layout);
    PaintBezel(image, layout);
    PaintBrand(image, layout, fonts);
    for (const LayoutButton& b : layout.buttons) {
        const KeyStyle& style = layout.styles.at(b.style);
        PaintKeyCap(image, ButtonBox(b), style.cap);
        PaintKeyLabel(image, ButtonBox(b), b.label, FontOf(fonts, style.font), style.label);
    }
    for (const LayoutButton& b : layout.buttons)
        PaintLegends(image, layout, b, fonts);
    return image;
}
