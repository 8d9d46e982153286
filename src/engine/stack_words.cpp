/*
 * Maps the stack commands to words of an RPN line and runs lines that mix them with functions and
 * values. kWords is the fixed table: StackWords hands it out, and FindStackWord searches it
 * ignoring case. ProcessRpnLine splits a line and runs each word through its table row when it
 * names one, and otherwise through AStack::ProcessWord. It stops at the first word that returns
 * false.
 */
#include "engine/stack_words.h"

#include "engine/rpn_words.h"

namespace {

constexpr StackWord kWords[] = {
    {"swap", "exchanges the two top values", [](AStack& s) { return s.Swap(0, 1); }},
    {"drop", "removes the top value", [](AStack& s) { return s.Drop(0); }},
    {"dup", "pushes a copy of the top value", [](AStack& s) { return s.Duplicate(); }},
    {"clear", "removes every value",
     [](AStack& s) {
         s.Clear();
         // Clearing cannot fail, so this row always reports success, even on an empty stack.
         return true;
     }},
    {"2top", "n 2top rolls level n up to the top (3 2top on 1 2 3 gives 2 3 1)",
     [](AStack& s) { return s.RollToTop(); }},
};

}  // namespace

std::span<const StackWord> StackWords() {
    return kWords;
}

const StackWord* FindStackWord(const CalcString& word) {
    // Both sides are upper-cased before comparing, so "SWAP", "Swap" and "swap" all find the same
    // row.
    const CalcString upper = word.Upper();
    for (const StackWord& row : kWords) {
        if (upper == CalcString(row.name).Upper()) return &row;
    }
    return nullptr;
}

bool ProcessRpnLine(AStack& stack, const CalcString& line, bool exactCase) {
    const std::vector<CalcString> words = SplitRpnWords(line);
    if (words.empty()) return false;
    for (const CalcString& word : words) {
        const StackWord* command = FindStackWord(word);
        // Stack words are matched before anything else and ignore exactCase, so a function spelled
        // like one of them ("Drop") is never reached from a line run here.
        if (!(command ? command->run(stack) : stack.ProcessWord(word, exactCase))) return false;
    }
    return true;
}
