// RPN input lines: each word names a function or is a value.
#include "engine/a_stack.h"
#include "engine/finite_values.h"
#include "engine/function_table.h"
#include "engine/rpn_words.h"

bool AStack::ProcessLine(const CalcString& text, bool exactCase) {
    const std::vector<CalcString> words = SplitRpnWords(text);
    if (words.empty()) return false;
    for (const CalcString& word : words) {
        if (!ProcessWord(word, exactCase)) return false;
    }
    return true;
}

bool AStack::ProcessWord(const CalcString& word, bool exactCase) {
    const int index = FindFunction(word.c_str(), exactCase);
    if (index >= 0) return Function(FunctionTable()[static_cast<std::size_t>(index)].code);
    atom value = FiniteValueFromText(word);
    if (value.IsNull()) return false;
    Push(TypedValue(std::move(value)));
    return true;
}
