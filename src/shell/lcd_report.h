#pragma once
// What the LCD shows, read back from the text record of the last frame: the status
// fields, the normal-font text grid (rows counted from the bottom, as the screens address
// them), the texts drawn elsewhere (small font, or off the grid) and the soft-key labels.
// The texts keep the calculator's bytes (special glyphs included).

#include <array>
#include <string>
#include <vector>

#include "lcd/lcd_display.h"

struct LcdReport {
    // Field 1..6 at index 0..5, and the status row as the fields stand on it (small-font
    // columns, trailing spaces removed).
    std::array<std::string, kStatusFieldCount> status;  // in StatusField order
    std::string statusLine;
    // rows[r] is text row r (0 = just above the soft keys), as wide as the LCD's columns,
    // spaces where nothing is drawn; inverse[r] holds '^' under characters in inverse video.
    std::vector<std::string> rows;
    std::vector<std::string> inverse;
    // Texts in the small font or at pixel positions, in drawing order.
    std::vector<LcdTextRecord> others;
    std::array<std::string, LcdDisplay::kSoftKeys> softKeys;

    // Row r without trailing spaces ("" outside the rows).
    std::string Row(int r) const;
    // Whether any character of row r is in inverse video.
    bool RowInverted(int r) const;
    // The texts of others, in order.
    std::vector<std::string> OtherTexts() const;
    // The report as lines: status, the rows top to bottom, the other texts, the soft keys.
    std::string Format() const;
};

// Needs the LCD's text recording to be on while the frame was drawn.
LcdReport ReadLcd(const LcdDisplay& lcd);
