// Any text reads as some value, prints at every precision and format without trouble, and
// that value survives its own binary record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "values/atom.h"
#include "values/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    atom cell = ValueFromText(text);
    if (cell.GetKind() == atom::UNKNOWN) std::abort();  // text always gives a value
    for (int precision : {-2, 0, 6, 17}) {
        for (uint8_t format = atom::FORMAT_DEC; format <= atom::FORMAT_EXP; ++format) {
            atom shown(cell);
            shown.SetFormat(format);
            const CalcString printed = shown.PrintNamed(precision);
            if (printed.IsEmpty() && !shown.IsSymbolic()) std::abort();
            (void)ValueFromText(printed);
        }
    }
    ByteWriter out;
    if (!cell.Write(out)) return 0;
    ByteReader in(out.Bytes());
    atom back;
    if (!back.Read(in) || !in.AtEnd() || !back.Identical(cell)) std::abort();
    return 0;
}
