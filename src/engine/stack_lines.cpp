// RPN input lines: each word names a function or is a value.
#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "engine/rpn_words.h"
#include "values/value_text.h"

bool AStack::ProcessLine(const CalcString& text, bool exactCase) {
    const std::vector<CalcString> words = SplitRpnWords(text);
    if (words.empty()) return false;
    for (const CalcString& word : words) {
        const int index = FindFunction(word.c_str(), exactCase);
        if (index >= 0) {
            if (!Function(FunctionTable()[static_cast<std::size_t>(index)].code)) return false;
            continue;
        }
        atom value = ValueFromText(word);
        if (value.IsNull()) return false;
        Push(TypedValue(std::move(value)));
    }
    return true;
}
