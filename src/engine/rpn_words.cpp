/*
 * Splits an RPN line into words at blanks, scanning it character by character. A count of open
 * square brackets and two quote toggles keep bracketed or quoted text in one word.
 */
#include "engine/rpn_words.h"

std::vector<CalcString> SplitRpnWords(const CalcString& line) {
    std::vector<CalcString> words;
    const CalcString text = line.Trimmed();
    CalcString word;
    int brackets = 0;
    bool inString = false;
    bool inExpression = false;
    for (int pos = 1; pos <= text.Length(); ++pos) {
        const char c = text.At(pos);
        if (c == ' ' && !word.IsEmpty() && brackets == 0 && !inString && !inExpression) {
            words.push_back(std::move(word));
            word.Clear();
            continue;
        }
        word += c;
        // Brackets are counted inside quotes too, and quotes toggle inside brackets, since every
        // check runs for every character.
        if (c == '[') ++brackets;
        // A stray "]" does not hold the rest of the line together.
        if (c == ']' && brackets > 0) --brackets;
        if (c == '"') inString = !inString;
        if (c == '\'') inExpression = !inExpression;
    }
    if (!word.IsEmpty()) words.push_back(std::move(word));
    return words;
}
