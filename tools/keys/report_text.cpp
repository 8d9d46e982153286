#include "report_text.h"

#include "support/code_page.h"

namespace {

struct GlyphSymbol {
    unsigned char code;
    const char* symbol;
};

// The font's special glyphs.
constexpr GlyphSymbol kGlyphSymbols[] = {
    {12, "\xE2\x91\xA1"},  // Mode 2 indicator: circled 2
    {13, " "},
    {14, "\xE2\x91\xA0"},  // Mode 1 indicator: circled 1
    {15, " "},
    {16, "\xE2\x86\x92"},   // arrow to the right
    {17, "\xE2\x86\x90"},   // arrow to the left
    {18, "\xE2\x86\x93"},   // more below
    {19, "\xE2\x86\x91"},   // more above
    {26, "\xE2\x98\x90"},   // check box, clear
    {27, "\xE2\x98\x92"},   // check box, checked
    {31, "\xE2\x96\x92"},   // title-bar fill
    {127, "\xE2\x80\xA6"},  // ellipsis
};

}  // namespace

std::string ReportToUtf8(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        bool done = false;
        for (const GlyphSymbol& g : kGlyphSymbols) {
            if (g.code == c) {
                out += g.symbol;
                done = true;
                break;
            }
        }
        if (done) continue;
        if (c == '\n' || c >= 0x20) {
            // Everything else is text in the calculator's code page.
            out += CalcTextToUtf8(std::string_view(&ch, 1));
        } else {
            out += '?';
        }
    }
    return out;
}
