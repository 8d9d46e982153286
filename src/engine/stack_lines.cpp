// RPN input lines: each word names a function or is a value.
#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "engine/rpn_words.h"
#include "values/value_text.h"

// A line with no words is a failure rather than an empty success.
bool AStack::ProcessLine(const CalcString& text, bool exactCase) {
    const std::vector<CalcString> words = SplitRpnWords(text);
    if (words.empty()) return false;
    for (const CalcString& word : words) {
        // Function names are looked up before value text, so a word that names a function always
        // runs it; exactCase affects only this lookup.
        if (const FunctionRow* row = FindFunctionByName(word.c_str(), exactCase)) {
            if (!Function(row->code)) return false;
            continue;
        }
        atom value = ValueFromText(word);
        // A word that is neither a function nor a value stops the line; words handled before it
        // are not undone.
        if (value.IsNull()) return false;
        Push(std::move(value));
    }
    return true;
}
