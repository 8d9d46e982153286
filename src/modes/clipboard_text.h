#pragma once
// Text crossing the clipboard. The host's clipboard holds UTF-8; the calculator holds its
// own single-byte characters, and the LCD can show only those its font draws. COPY encodes
// a value's text; PASTE decodes the clipboard, keeps what the LCD can show and takes the
// first line.

#include <string>
#include <string_view>

#include "engine/interpreter_errors.h"
#include "lcd/lcd_font.h"
#include "modes/input_line.h"
#include "support/calc_string.h"

// The calculator's text as UTF-8, through the shared code page (the degree sign 0xB0
// becomes U+00B0).
std::string CalcTextToClipboard(const CalcString& text);

// UTF-8 to the calculator's text: characters the font cannot show (control characters,
// characters outside the code page, glyphs the font leaves blank, malformed UTF-8)
// are dropped; line breaks (LF, CR) are kept.
CalcString ClipboardToCalcText(std::string_view utf8, const LcdFont& font);

// Whether the font draws the byte: a space, or a printable byte whose glyph has ink.
bool FontShows(const LcdFont& font, unsigned char c);

// Longest text PASTE inserts: as much as the interpreter reads in one line.
inline constexpr std::size_t kMaxPastedCharacters = kMaxInputLength;

// The text up to the first line break (at most kMaxPastedCharacters).
CalcString FirstLine(const CalcString& text);

// Inserts text at the cursor as it stands (no bracket pair handling): the cursor ends
// after it.
void InsertVerbatim(InputLine& line, const CalcString& text);
