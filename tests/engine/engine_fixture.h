#pragma once
// The engine set up as the application sets it up: a stack, the constants library, the
// variable store holding X, and an interpreter linked both ways; at precision 6.

#include <string>
#include <vector>

#include "engine/calc_engine.h"

// The expected texts of the tests are written at precision 6: results print with up to 6
// decimals and take the exponent form outside 1E-6 .. 1E6.
inline EngineSettings TestSettings() {
    EngineSettings settings;
    settings.precision = 6;
    return settings;
}

struct Engine : CalcEngine {
    explicit Engine(int capacity = AStack::kDefaultCapacity,
                    const EngineSettings& settings = TestSettings())
        : CalcEngine(settings, capacity) {}

    // Parse and Calculate(pop); the result printed at precision 6, or "" on failure.
    std::string Eval(const char* line, bool pop = true) {
        if (!interpreter.Parse(line) || !interpreter.Calculate(pop)) return "";
        return interpreter.GetResult().Print(6).str();
    }

    // The stack printed from the deepest cell to the top, separated by blanks.
    std::string StackText(int precision = 6) const {
        std::string text;
        for (int depth = stack.GetCount() - 1; depth >= 0; --depth) {
            if (!text.empty()) text += ' ';
            text += stack.At(depth).Print(precision).str();
        }
        return text;
    }

    // Pushes each text as a value.
    void PushAll(const std::vector<atom>& values) {
        for (const atom& v : values)
            stack.Push(v);
    }
};
