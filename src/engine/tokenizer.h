#pragma once
// The tokenizer: one pass of a character state machine over an input line that yields the
// tokens in order, each with its text, kind and 1-based start position, and checks that
// every closing bracket matches the innermost open one. Symbols come out as kTokenSymbol;
// the interpreter decides whether a name is a function, constant or variable.

#include <cstdint>
#include <vector>

#include "engine/trace_sink.h"
#include "support/calc_string.h"

struct Token {
    CalcString text;
    int32_t kind = 0;
    int32_t position = 0;
};

struct TokenizerError {
    int32_t code = 0;      // InterpreterError, 0 when the line was read whole
    int32_t position = 0;  // 1-based position of the offending character
    CalcString context;    // the token read so far, offending character included
};

struct TokenizerOptions {
    // Characters that start no other token start or continue a symbol.
    bool freeSymbols = false;
    // Null or empty: no trace.
    const TraceSink* trace = nullptr;
};

// Appends the tokens of input to tokens. Stops at the first error (the tokens read before
// it stay) and returns false with the error filled in. Unclosed opening brackets at the
// end are accepted.
bool Tokenize(const CalcString& input, const TokenizerOptions& options, std::vector<Token>& tokens,
              TokenizerError& error);
