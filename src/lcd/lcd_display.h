#pragma once
// LcdDisplay: the calculator's monochrome LCD, drawn into its own Image in two colours (ink
// and background) with two fonts (normal and small). Layout, top to bottom: a status row
// of UpRowSize pixels ended by an ink line, holding six status fields in the small font; the
// text area, whose rows are counted from the bottom (row 0 just above the soft-key row);
// and a soft-key row of DownRowSize pixels holding six labels in inverse video.
//
// Rectangle conventions, which the screens rely on:
// - Line leaves out its end point (a pen moving from the first point to the second);
// - RectOutline draws both corners' rows and columns (x1..x2, y1..y2);
// - FillRect leaves out the right column and bottom row (x1..x2-1, y1..y2-1);
// - FillArea and InvertArea include them (x1..x2, y1..y2).
// Drawing never fails: what lies outside the LCD is clipped, and a text whose start lies
// outside the text area is skipped.

#include <array>
#include <vector>

#include "lcd/image.h"
#include "lcd/lcd_font.h"
#include "support/calc_string.h"

enum class LcdFontId { Normal, Small };

// Corners of a rectangle; whether right and bottom are included depends on the operation.
struct LcdRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One text drawn in the current frame, as the screens' tests read the display back.
struct LcdTextRecord {
    int x = 0;
    int y = 0;
    // Text row (from the bottom) and column when the text starts exactly on a cell of the
    // text grid (column in cells of the font used), else -1.
    int row = -1;
    int column = -1;
    LcdFontId font = LcdFontId::Normal;
    // The characters actually drawn (after clipping at the right edge or the width limit).
    CalcString text;
    // Shown in inverse video: toggled by every InvertArea / InvertRow that spans the whole
    // width of the drawn text and more than half of its height. A fill that covers the whole
    // drawn text removes it from the record.
    bool inverted = false;
};

// The six fields of the status row, left to right.
enum class StatusField {
    WorkingMode,  // the working mode's name ("RPN", "ALG")
    AngleUnit,    // "Rad", "Deg"
    Mode2,        // the Mode 2 shift indicator
    Mode1,        // the Mode 1 shift indicator
    Alpha,        // the ALPHA shift indicator
    Free,         // at the right edge, for the screens' own use
};
inline constexpr int kStatusFieldCount = 6;

// One field of the status row.
struct StatusSlot {
    CalcString text;
    int characters = 0;
    int first_column = 0;
    int x = 0;      // first column x small-font cell width
    int width = 0;  // characters x small-font cell width
};

class LcdDisplay {
public:
    static constexpr int kSoftKeys = 6;

    // --- Set-up (before Create) ---
    void SetRect(int left, int top, int width, int height);
    // Values from a skin are outside input: every length is kept within +-kGeometryLimit, so
    // that no sum of them can overflow (Create then refuses any absurd size).
    static constexpr int kGeometryLimit = 1 << 28;
    void SetUpRowSize(int pixels);
    void SetDownRowSize(int pixels);
    // Both colours are handed to the fonts too; after Create the fonts are recoloured.
    void SetInkColour(Colour ink);
    void SetBackgroundColour(Colour background);
    void SetFontPaths(const CalcString& normal, const CalcString& small);

    // Makes the LCD image and loads, checks and recolours both fonts. On failure returns
    // false and appends to messages, in order, the error boxes a user should see (caption
    // "Orvel Calculator Error!"): the font loader's message, then "Error loading normal
    // fonts!" or "Error loading small fonts!". A zero, negative or oversized rectangle, or a
    // font path still "?", fails without a message of its own.
    bool Create(std::vector<CalcString>& messages);
    // The same with the font pictures given in memory (tools, tests, benchmarks); the font
    // paths set before are used only in messages.
    bool CreateWithFontImages(const Image& normal, const Image& small,
                              std::vector<CalcString>& messages);
    bool IsCreated() const { return created_; }

    // Sets up the six status fields (called by the skin loader after Create); until then
    // SetStatusText does nothing.
    void CreateStatusSlots();
    // Stores the field's text and redraws the field: its whole width is blanked first, so a
    // shorter text leaves nothing of a longer one behind; a text longer than the field is
    // cut to the field's characters.
    void SetStatusText(StatusField field, const CalcString& text);
    // The field's text (empty before CreateStatusSlots).
    const CalcString& StatusText(StatusField field) const;
    // The slots in StatusField order (empty before CreateStatusSlots).
    const std::vector<StatusSlot>& StatusSlots() const { return status_; }

    // Label of soft key 1..6 (others ignored); drawn by the next Clear.
    void SetSoftKeyLabel(int key, const CalcString& label);
    const CalcString& SoftKeyLabel(int key) const;

    // Start of every paint: background everywhere, the status row's underline, the soft-key
    // row with its labels, the six status fields. Starts a new frame of the text record.
    void Clear();

    // Texts (non-inverted glyphs). Column and row are counted in cells (rows from the bottom
    // of the text area, in normal-font heights; columns in cells of the font used).
    void TextAtCell(int column, int row, const CalcString& text,
                    LcdFontId font = LcdFontId::Normal);
    void TextAtPixel(int x, int y, const CalcString& text, LcdFontId font = LcdFontId::Normal);
    // Also stops before the character whose index (from 1) times the normal font's cell
    // width reaches limit.
    void TextAtPixelLimited(int x, int y, int limit, const CalcString& text,
                            LcdFontId font = LcdFontId::Normal);
    // One glyph anywhere on the LCD (clipped); false when the code is outside 0..255 or the
    // font is not loaded.
    bool Glyph(LcdFontId font, int x, int y, int code, bool inverted);

    // Lines and rectangles in the ink colour, or the background colour when erase is set.
    void Line(int x1, int y1, int x2, int y2, bool erase = false);
    void RectOutline(int x1, int y1, int x2, int y2, bool erase = false);
    // Filled with ink when ink is set, else with the background colour.
    void FillRect(int x1, int y1, int x2, int y2, bool ink);
    void FillRect(const LcdRect& rect, bool ink) {
        FillRect(rect.left, rect.top, rect.right, rect.bottom, ink);
    }
    // Fill with the background colour, or with a colour of the caller's choice.
    void FillArea(const LcdRect& rect);
    void FillArea(const LcdRect& rect, Colour colour);
    // Ink pixels become background and background pixels ink; other colours stay.
    void InvertArea(const LcdRect& rect);
    // Inverts the full-width band of text row r, from one pixel above the row's top down
    // one normal-font height; nothing for r outside 0..RowCount()-1.
    void InvertRow(int r);

    // The start-up banner: a framed box with a shadow and four centred small-font lines.
    void AboutScreen();

    // Copies the whole LCD to (Left(), Top()) of the window image (clipped).
    void CopyToWindowImage(Image& window) const;

    // --- Reading back ---
    const Image& Device() const { return image_; }
    Image& Device() { return image_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int UpRowSize() const { return up_row_; }
    int DownRowSize() const { return down_row_; }
    Colour InkColour() const { return ink_; }
    Colour BackgroundColour() const { return background_; }
    const LcdFont& Font(LcdFontId font) const {
        return font == LcdFontId::Small ? small_ : normal_;
    }
    const CalcString& NormalFontPath() const { return normal_path_; }
    const CalcString& SmallFontPath() const { return small_path_; }
    // Full text rows between the status and soft-key rows, and normal-font columns.
    int RowCount() const;
    int ColumnCount() const;
    // Top y of text row r (rows from the bottom), saturated to the int range.
    int RowTop(int r) const;
    // The band of the bottom text row, where the screens' input line lives:
    // (0, H - D - normal height) to (W, H - D).
    LcdRect TextAreaRect() const;

    // The record of texts drawn since the last Clear, kept only while recording is on.
    void SetTextRecording(bool on);
    bool IsTextRecording() const { return recording_; }
    const std::vector<LcdTextRecord>& TextRecords() const { return records_; }

private:
    // Hands the current ink and background to both fonts (recolouring loaded glyphs).
    void ApplyColoursToFonts();
    bool Finish();
    // limited/limit: the width limit of TextAtPixelLimited.
    void DrawText(int x, int y, bool limited, int limit, const CalcString& text, LcdFontId font);
    void DrawStatusFields();
    void DrawStatusField(const StatusSlot& slot);
    // The slot of field, or null before CreateStatusSlots (or for a value outside the enum).
    StatusSlot* Slot(StatusField field);
    const StatusSlot* Slot(StatusField field) const;
    void DrawSoftKeys();
    LcdFont& FontRef(LcdFontId font) { return font == LcdFontId::Small ? small_ : normal_; }
    // Record keeping for inverted and filled areas (inclusive corners).
    void RecordText(int x, int y, LcdFontId font, const CalcString& drawn);
    void RecordInvert(int x1, int y1, int x2, int y2);
    void RecordCover(int x1, int y1, int x2, int y2);

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int up_row_ = 0;
    int down_row_ = 0;
    Colour ink_ = kBlack;
    Colour background_ = MakeColour(200, 200, 200);
    Image image_;
    LcdFont normal_;
    LcdFont small_;
    CalcString normal_path_ = "?";
    CalcString small_path_ = "?";
    std::array<CalcString, kSoftKeys> soft_keys_;
    std::vector<StatusSlot> status_;
    bool created_ = false;
    bool recording_ = false;
    std::vector<LcdTextRecord> records_;
};
