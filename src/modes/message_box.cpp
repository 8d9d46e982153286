/*
 * Wraps message text into lines that fit the LCD, builds a framed box sized to those lines, and
 * runs it modally for ShowMessage and AskConfirm. WrapMessage splits the text at newlines and
 * passes each piece to WrapLine, which packs words into the shared vector. The constructor wraps
 * once, keeps the lines that fit the text area and sets the rectangle from them; Draw only paints
 * lines_. RunBox parents the box to the innermost open screen, and makes the box current only when
 * no screen is current.
 */
#include "modes/message_box.h"

#include <algorithm>

#include "modes/screen_context.h"

namespace {

constexpr char kEllipsisGlyph = 127;

// Adds one line that has no newline in it, wrapped at spaces.
void WrapLine(const CalcString& line, int max_characters, std::vector<CalcString>& lines) {
    CalcString current;
    bool any = false;
    // CalcString positions start at 1, so the scans run from 1 to Length() inclusive.
    int i = 1;
    const int n = line.Length();
    while (i <= n) {
        while (i <= n && line.At(i) == ' ')
            ++i;
        if (i > n) break;
        int end = i;
        while (end <= n && line.At(end) != ' ')
            ++end;
        CalcString word = line.Sub(i, end - i);
        i = end;
        // A word joins the current line when the joined line fits: with max 10, "AB CD" (5) plus
        // "EFG" gives 5 + 1 + 3 = 9, so it joins.
        if (!current.IsEmpty() && current.Length() + 1 + word.Length() <= max_characters) {
            current += ' ';
            current += word;
            continue;
        }
        if (!current.IsEmpty()) {
            lines.push_back(current);
            current.Clear();
        }
        // A word wider than a line is cut, each cut part ending with "-".
        while (word.Length() > max_characters) {
            // One column is kept for the "-": with max 4, "ABCDEFG" becomes "ABC-", and the rest,
            // "DEFG", fits and starts the next line.
            const int take = std::max(max_characters - 1, 1);
            lines.push_back(word.Sub(1, take) + "-");
            word = word.Sub(take + 1, word.Length() - take);
        }
        current = word;
        any = true;
    }
    // A line that is empty or all spaces still adds one empty line, so blank lines between
    // paragraphs survive.
    if (!current.IsEmpty() || !any) lines.push_back(current);
}

}  // namespace

std::vector<CalcString> WrapMessage(const CalcString& text, int max_characters) {
    std::vector<CalcString> lines;
    // Empty text gives no lines, which the constructor turns into a box 100 pixels high.
    if (text.IsEmpty()) return lines;
    max_characters = std::max(max_characters, 2);
    int start = 1;
    // Find returns 0 when no newline is left, and the end then becomes Length() + 1. For "A\nB"
    // the first pass gives "A" and the second gives "B"; a text ending in "\n" adds a final empty
    // line.
    while (start <= text.Length() + 1) {
        int end = text.Find("\n", start);
        if (end == 0) end = text.Length() + 1;
        WrapLine(text.Sub(start, end - start), max_characters, lines);
        start = end + 1;
    }
    return lines;
}

TCalcMsgBox::TCalcMsgBox(ScreenContext* application, TCalcObject* parent, const CalcString& text,
                         const CalcString& title)
    : TCalcWin(application, parent), text_(text) {
    SetTitle(title);
    SetShadow(2);
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    const int usable = lcd->Width() - 10;
    const int cw = lcd->Font(LcdFontId::Normal).CellWidth();
    const int ch = lcd->Font(LcdFontId::Normal).CellHeight();
    const int title_height = lcd->Font(LcdFontId::Small).CellHeight() + 7;
    // (characters + 2) x character width stays within the usable width.
    lines_ = WrapMessage(text, cw > 0 ? usable / cw - 2 : 1);
    // A message taller than the text area keeps the lines that fit; the last one shown
    // ends with the ellipsis glyph.
    const int fitting = ch > 0 ? std::max((TextAreaHeight(*lcd) - 6 - title_height) / ch, 1) : 1;
    if (static_cast<int>(lines_.size()) > fitting) {
        lines_.resize(static_cast<std::size_t>(fitting));
        CalcString& last = lines_.back();
        last += kEllipsisGlyph;
    }
    // The height is the lines plus the title band plus a margin of 6 pixels.
    const int height =
        lines_.empty() ? 100 : static_cast<int>(lines_.size()) * ch + 6 + title_height;
    SetRect(0, 0, usable, height);
}

void TCalcMsgBox::Draw() {
    TCalcWin::Draw();
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    const LcdFont& font = lcd->Font(LcdFontId::Normal);
    int y = Y() + lcd->Font(LcdFontId::Small).CellHeight() + 5;
    for (const CalcString& line : lines_) {
        // Each line is centred horizontally from its own width in character cells.
        lcd->TextAtPixel(X() + (Width() - line.Length() * font.CellWidth()) / 2, y, line);
        y += font.CellHeight();
    }
}

namespace {

// Runs a box over the innermost screen open, whose keys it then receives; with no screen
// current the box itself is current while it runs.
int RunBox(ScreenContext* application, const CalcString& text, const CalcString& title,
           int buttons) {
    TCalcObject* current = application->CurrentScreen();
    TCalcMsgBox box(application, current ? current->Innermost() : nullptr, text, title);
    box.SetButtons(buttons);
    if (!current) application->SetCurrentScreen(&box);
    const int result = box.RunModal();
    // The current screen is cleared only if it is still this box, so a screen made current during
    // the modal run is left alone.
    if (!current && application->CurrentScreen() == &box) application->SetCurrentScreen(nullptr);
    return result;
}

}  // namespace

int ShowMessage(ScreenContext* application, const CalcString& text, const CalcString& title) {
    if (!application) return 0;
    // The beep sounds before the box opens, and the title is put into capitals.
    application->Tone(kErrorBeepFrequency, kErrorBeepMilliseconds);
    return RunBox(application, text, title.Upper(), kButtonOk);
}

int AskConfirm(ScreenContext* application, const CalcString& text, const CalcString& title) {
    if (!application) return 0;
    return RunBox(application, text, "*** " + title.Upper() + " ***",
                  kButtonCancel | kButtonYes | kButtonNo);
}
