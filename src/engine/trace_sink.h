#pragma once
// Where the interpreter's trace lines go. Nothing is traced (and no trace text is built)
// unless a sink is set.

#include <cstdio>
#include <functional>

#include "support/calc_string.h"

using TraceSink = std::function<void(const CalcString& line)>;

// A sink that writes each line followed by a line feed to a file.
inline TraceSink TraceToFile(std::FILE* file) {
    if (!file) return {};
    return [file](const CalcString& line) {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
    };
}
