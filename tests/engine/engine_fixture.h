#pragma once
// The engine set up as the application sets it up: a stack, the constants library, the
// variable store holding X, and an interpreter linked both ways.

#include <string>
#include <vector>

#include "engine/calc_engine.h"

struct Engine : CalcEngine {
    using CalcEngine::CalcEngine;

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
