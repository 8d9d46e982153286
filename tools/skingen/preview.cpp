/*
 * Builds a skin preview picture off screen. ComposePreview loads the skin and its LCD through the
 * skin loader, finds the button to show pressed, fills the LCD with a fixed sample frame and hands
 * all of it to the window composer. WritePreview saves the resulting picture as a 24-bit BMP.
 * DrawSampleFrame first sets the status fields and soft-key labels, then clears the display and
 * writes the stack rows, the selected row and the cursor.
 */
#include "skingen/preview.h"

#include "lcd/bmp_file.h"
#include "lcd/lcd_display.h"
#include "skin/button_action_table.h"
#include "skin/skin_loader.h"
#include "skin/window_image.h"

namespace {

// A stack in RPN's browse state: level 1 selected, a value too long for the display cut
// with the ellipsis glyph, the input line below.
struct SampleRow {
    int row;
    const char* label;
    const char* value;
};

// Listed from the top level down; each row number is the stack level minus one, so row 0 is level
// 1.
const SampleRow kSampleRows[] = {
    {7, "8:", ""},
    {6, "7:", "'SIN(x)+Pi/2'"},
    {5, "6:", "3.141592653589793238462643383\x7F"},
    {4, "5:", "\"Orvel SE\""},
    {3, "4:", "#hFF3A"},
    {2, "3:", "25.4_mm"},
    {1, "2:", "6.02214076E23"},
    {0, "1:", "(1.5,-2.25)"},
};

const char* const kSoftKeys[] = {"\x10TOP", "SWAP", "ECHO", "DROP", "COPY", "CANCL"};

void DrawSampleFrame(LcdDisplay& lcd) {
    lcd.SetStatusText(StatusField::WorkingMode, "RPN");
    lcd.SetStatusText(StatusField::AngleUnit, "Deg");
    lcd.SetStatusText(StatusField::Mode1, "\x0E\x0F");
    lcd.SetStatusText(StatusField::Free, "HEX");
    for (int key = 0; key < 6; ++key)
        lcd.SetSoftKeyLabel(key + 1, kSoftKeys[key]);
    lcd.Clear();
    const int cols = lcd.ColumnCount();
    // The stack sits one row up: row 0 is the input line.
    for (const SampleRow& r : kSampleRows) {
        const CalcString value(r.value);
        lcd.TextAtCell(0, r.row + 1, r.label);
        // Values are right-aligned, but one that would leave fewer than two free columns starts at
        // column 2, just after its label. On a 22-column display, "#hFF3A" (6 characters) starts
        // at column 16.
        const int start = value.Length() + 2 >= cols ? 2 : cols - value.Length();
        lcd.TextAtCell(start, r.row + 1, value);
    }
    // LCD row 1 holds stack level 1, which is the selected level in the browse state.
    lcd.InvertRow(1);
    const CalcString entry("1.5E-3");
    lcd.TextAtCell(0, 0, entry);
    const int cw = lcd.Font(LcdFontId::Normal).CellWidth();
    const int ch = lcd.Font(LcdFontId::Normal).CellHeight();
    // The cursor is one inverted cell just past the entry text; the area's corners are inclusive,
    // hence the -1.
    const int x = entry.Length() * cw;
    const int y = lcd.RowTop(0);
    lcd.InvertArea({x, y, x + cw - 1, y + ch - 1});
}

}  // namespace

bool ComposePreview(const std::string& skin_dir, const std::string& pressed_action, Image& image,
                    std::string& error) {
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult result = LoadSkin(CalcString(skin_dir), skin, lcd);
    if (!result.Ok()) {
        error = "the skin does not load (exit code " + std::to_string(result.exitCode) + ")";
        for (const SkinMessage& m : result.messages)
            error += "\n  " + m.text.str();
        return false;
    }
    const ActionCode code = ButtonActionCode(pressed_action);
    // An unknown action name gives code 0 and is treated as no button. The action[0] test admits
    // only a button whose normal action matches.
    const SkinButton* pressed = code == 0 ? nullptr : skin.buttons.ByAction(code);
    if (pressed == nullptr || pressed->action[0] != code) {
        error = "no button has the normal action '" + pressed_action + "'";
        return false;
    }
    DrawSampleFrame(lcd);
    // Composed the way the program composes its window at every paint.
    ComposeWindowImage(image, skin.background, pressed, lcd);
    return true;
}

bool WritePreview(const std::string& skin_dir, const std::string& pressed_action,
                  const std::string& bmp_path, std::string& error) {
    Image image;
    if (!ComposePreview(skin_dir, pressed_action, image, error)) return false;
    CalcString why;
    // The BMP writer's own message replaces error.
    if (!WriteBmpFile(CalcString(bmp_path), image, BmpFormat::Rgb24, why)) {
        error = why.str();
        return false;
    }
    return true;
}
