// Arbitrary RPN input lines (stack words included): no crash, no hang, and never more cells
// than the stack's capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/calc_engine.h"
#include "engine/finite_values.h"
#include "engine/stack_words.h"

namespace {

constexpr int kCapacity = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CalcEngine engine(EngineSettings{}, kCapacity);
    AStack& stack = engine.stack;
    const bool exactCase = size > 0 && (data[0] & 1);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        (void)ProcessRpnLine(stack, CalcString(input.substr(start, end - start)), exactCase);
        if (stack.GetCount() < 0 || stack.GetCount() > kCapacity) std::abort();
        for (int depth = 0; depth < stack.GetCount(); ++depth) {
            if (!IsFiniteValue(stack.At(depth))) std::abort();  // no NaN or infinity
        }
        start = end + 1;
    }
    for (int depth = 0; depth < stack.GetCount(); ++depth)
        (void)stack.At(depth).Print(6);
    // The stack record of whatever is left reads back whole.
    std::vector<uint8_t> bytes;
    if (stack.SaveStackBytes(bytes)) {
        AStack copy(kCapacity);
        if (!copy.LoadStackBytes(bytes) || copy.GetCount() != stack.GetCount()) std::abort();
    }
    return 0;
}
