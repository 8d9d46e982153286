// Arbitrary bytes read as a value record either fail cleanly or give a cell whose own
// record reads back to the same cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "values/atom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    while (!in.AtEnd()) {
        const std::size_t before = in.Remaining();
        atom cell;
        if (!cell.Read(in)) {
            if (in.Remaining() != before || !cell.IsNull()) std::abort();
            break;
        }
        (void)cell.PrintNamed(6);
        ByteWriter out;
        if (!cell.Write(out)) std::abort();
        ByteReader again(out.Bytes());
        atom back;
        if (!back.Read(again) || !again.AtEnd() || !back.Identical(cell)) std::abort();
    }
    return 0;
}
