// Arbitrary lines through Parse and Calculate, with constants and variables attached (one
// of them an expression that evaluates itself). No line may crash, hang, leave the stack
// beyond its capacity, or leave a NaN or an infinity on it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/calc_engine.h"
#include "engine/finite_values.h"
#include "values/value_text.h"

namespace {

constexpr int kCapacity = 32;

void Check(const AStack& stack) {
    if (stack.GetCount() < 0 || stack.GetCount() > kCapacity) std::abort();
    for (int depth = 0; depth < stack.GetCount(); ++depth) {
        if (!IsFiniteValue(stack.At(depth))) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte's low bits choose the settings.
    EngineSettings settings;
    if (size > 0 && (data[0] & 1)) settings.angleMode = AngleMode::Degrees;
    if (size > 0 && (data[0] & 2)) settings.exactCase = true;
    if (size > 0 && (data[0] & 4)) settings.freeSymbols = true;
    CalcEngine engine(settings, kCapacity);
    ValueList& variables = engine.variables;
    AStack& stack = engine.stack;
    Interpreter& interpreter = engine.interpreter;
    variables.Add(atom(2.5), "A");
    variables.Add(ValueFromText("'A*2+x'"), "B");
    variables.Add(ValueFromText("'Eval(Loop)'"), "Loop");

    // Each input line runs on the same stack, as the algebraic mode runs its entries.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const CalcString line(input.substr(start, end - start));
        if (interpreter.Parse(line)) {
            if (interpreter.Calculate(false)) {
                (void)interpreter.GetResult().Print(-1);
            } else {
                (void)interpreter.GetErrorMessage();
            }
        }
        Check(stack);
        start = end + 1;
    }
    for (int depth = 0; depth < stack.GetCount(); ++depth)
        (void)stack.At(depth).Print(6);
    return 0;
}
