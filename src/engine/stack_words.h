#pragma once
// The stack commands as words of an RPN line (swap, drop, dup, clear, 2top, in any case),
// for input typed as text where there are no keys for them.

#include "engine/a_stack.h"
#include "support/calc_string.h"

struct StackWord {
    const char* name;
    const char* help;  // one line: what the word does
    bool (*run)(AStack& stack);
};

// Every stack word, in the order a listing shows them.
std::span<const StackWord> StackWords();

// The word's row (any case), or null.
const StackWord* FindStackWord(const CalcString& word);

// Runs an RPN line (split as AStack::ProcessLine splits it) in which the stack words work
// too: each word is a stack command, a function or a value. False at the first word that
// fails, or when there is no word.
bool ProcessRpnLine(AStack& stack, const CalcString& line, bool exactCase);
