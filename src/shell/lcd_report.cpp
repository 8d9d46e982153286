/*
 * Reads back, from the LCD's recorded texts, what the screen shows and formats it as text. ReadLcd
 * copies the status fields and soft-key labels, lays the status slots onto one line at their
 * columns, and writes normal-font records on valid rows into a space-filled grid. A parallel grid
 * marks inverse characters, and every other record is kept whole. Row, RowInverted, OtherTexts and
 * Format only read that built state.
 */
#include "shell/lcd_report.h"

#include <algorithm>

namespace {

// Removes only spaces, not tabs or other characters.
std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

LcdReport ReadLcd(const LcdDisplay& lcd) {
    LcdReport report;
    for (int f = 0; f < kStatusFieldCount; ++f) {
        report.status[static_cast<std::size_t>(f)] =
            lcd.StatusText(static_cast<StatusField>(f)).str();
    }
    for (const StatusSlot& slot : lcd.StatusSlots()) {
        // Slots with a negative first column have no place on the status line and are skipped.
        if (slot.first_column < 0) continue;
        const std::size_t at = static_cast<std::size_t>(slot.first_column);
        const std::string text = slot.text.Sub(1, slot.characters).str();
        // The line grows with spaces, so gaps between slots stay blank, and a later slot
        // overwrites an earlier one where they overlap. A slot at column 4 with text "RAD" on an
        // empty line gives "    RAD".
        if (report.statusLine.size() < at + text.size())
            report.statusLine.resize(at + text.size(), ' ');
        report.statusLine.replace(at, text.size(), text);
    }
    report.statusLine = TrimRight(report.statusLine);
    for (int k = 1; k <= LcdDisplay::kSoftKeys; ++k) {
        report.softKeys[static_cast<std::size_t>(k - 1)] = lcd.SoftKeyLabel(k).str();
    }
    // Negative counts are clamped to zero so that the grids get a valid size.
    const int rows = std::max(lcd.RowCount(), 0);
    const int columns = std::max(lcd.ColumnCount(), 0);
    report.rows.assign(static_cast<std::size_t>(rows), std::string(columns, ' '));
    report.inverse.assign(static_cast<std::size_t>(rows), std::string(columns, ' '));
    for (const LcdTextRecord& record : lcd.TextRecords()) {
        // A record counts as off the grid when it is not in the normal font, its row is outside
        // the grid, or its column is negative. A column past the right edge still counts as on it
        // and is clipped below.
        const bool on_grid = record.font == LcdFontId::Normal && record.row >= 0 &&
                             record.row < rows && record.column >= 0;
        if (!on_grid) {
            report.others.push_back(record);
            continue;
        }
        std::string& line = report.rows[static_cast<std::size_t>(record.row)];
        std::string& marks = report.inverse[static_cast<std::size_t>(record.row)];
        for (int i = 0; i < record.text.Length(); ++i) {
            const int column = record.column + i;
            if (column >= columns) break;
            line[static_cast<std::size_t>(column)] = record.text.At(i + 1);
            // Each column's mark is rewritten, so a later record over the same cells sets or
            // clears its inverse mark.
            marks[static_cast<std::size_t>(column)] = record.inverted ? '^' : ' ';
        }
    }
    return report;
}

std::string LcdReport::Row(int r) const {
    // A row outside the grid gives "" rather than failing.
    if (r < 0 || r >= static_cast<int>(rows.size())) return std::string();
    return TrimRight(rows[static_cast<std::size_t>(r)]);
}

bool LcdReport::RowInverted(int r) const {
    if (r < 0 || r >= static_cast<int>(inverse.size())) return false;
    return inverse[static_cast<std::size_t>(r)].find('^') != std::string::npos;
}

std::vector<std::string> LcdReport::OtherTexts() const {
    std::vector<std::string> texts;
    for (const LcdTextRecord& record : others)
        texts.push_back(record.text.str());
    return texts;
}

std::string LcdReport::Format() const {
    std::string out = "status: |" + statusLine + "|\n";
    // Rows go from the highest index down because row 0 is the bottom. Numbers under 10 get a
    // leading space, so " 3 |" and "10 |" both take four characters.
    for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r) {
        const std::string& line = rows[static_cast<std::size_t>(r)];
        out += (r < 10 ? " " : "") + std::to_string(r) + " |" + line + "|\n";
        const std::string marks = TrimRight(inverse[static_cast<std::size_t>(r)]);
        // The four spaces line the marks up under the row's text after its "NN |" label.
        if (!marks.empty()) out += "    " + marks + "  (inverse)\n";
    }
    for (const LcdTextRecord& record : others) {
        // Any font other than Small is labelled "text"; these are normal-font records left off the
        // grid.
        out += record.font == LcdFontId::Small ? "small" : "text";
        out += " at " + std::to_string(record.x) + "," + std::to_string(record.y) + ": " +
               record.text.str() + (record.inverted ? "  (inverse)" : "") + "\n";
    }
    out += "keys:";
    for (const std::string& key : softKeys)
        out += " [" + key + "]";
    out += "\n";
    return out;
}
