/*
 * Builds the text of the three listings from the calculator's own tables: function rows and stack
 * words, unit categories and symbols, and a list of constants. Two helpers lay out the columns:
 * AppendPadded aligns a field with blanks, and AppendWrapped fills lines with words. Text in the
 * calculator's own encoding is converted to UTF-8 before it is appended. Padding counts the bytes
 * of that UTF-8 text.
 */
#include "cli_listings.h"

#include <algorithm>
#include <cstring>

#include "engine/function_table.h"
#include "engine/stack_words.h"
#include "lists/value_list.h"
#include "support/code_page.h"
#include "units/unit_categories.h"
#include "units/unit_symbols.h"

namespace {

// text, then blanks up to width (at least one blank).
void AppendPadded(std::string& out, const std::string& text, std::size_t width) {
    out += text;
    // A text as long as the width, or longer, still gets one blank. With width 10, a 12-character
    // name is followed by a single blank and the next column shifts right.
    out.append(text.size() < width ? width - text.size() : 1, ' ');
}

// Words separated by blanks, wrapped before the line would pass 79 characters.
void AppendWrapped(std::string& out, const std::vector<std::string>& words, const char* indent) {
    std::size_t column = 0;
    for (const std::string& word : words) {
        // The indent counts toward the column. With the column at 75, a 4-character word would
        // need 80 characters, so it starts a new line. A word longer than a line is placed alone
        // and never split.
        if (column > 0 && column + 1 + word.size() > 79) {
            out += '\n';
            column = 0;
        }
        if (column == 0) {
            out += indent;
            column = std::strlen(indent);
        } else {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    // The last line is ended only if something was written, so an empty word list adds nothing.
    if (column > 0) out += '\n';
}

}  // namespace

std::string FunctionListing() {
    std::string out =
        "Functions and operators, with their number of arguments. Names may be typed in\n"
        "any case. \"all\": every value on the stack, or written with brackets, the values\n"
        "in its brackets (Sum(1;2;3) is 6).\n\n";
    for (const FunctionRow& row : FunctionTable()) {
        out += "  ";
        AppendPadded(out, std::string(row.name), 10);
        // Functions that take the whole stack show "all" instead of a count.
        out += row.argCount == kWholeStack ? "all" : std::to_string(row.argCount);
        if (!row.aliases.empty()) {
            out += "  (also ";
            out += row.aliases;
            out += ')';
        }
        // Rows without a compute function are still listed, marked as reserved.
        if (!row.compute) out += "  (reserved: not computed)";
        out += '\n';
    }
    out +=
        "\nOn the algebraic line, tightest first:\n"
        "  after the operand     !  and % without a right operand (50% is 0.5)\n"
        "  before the operand    - (sign)  NOT\n"
        "  between operands      ^\n"
        "                        *  /  %  %T  %CH  DIV  MOD\n"
        "                        +  -\n"
        "                        ==  <>  <  <=  >  >=\n"
        "                        AND, then XOR, then OR\n"
        "\nWith --rpn these words work on the stack too:\n";
    for (const StackWord& word : StackWords()) {
        out += "  ";
        AppendPadded(out, word.name, 10);
        out += word.help;
        out += '\n';
    }
    return out;
}

std::string UnitListing() {
    std::string out =
        "Units by category, as the unit converter offers them. A measure is a number, \"_\"\n"
        "and a unit: 5_km/h, 9.81_m/s^2, 25_\xC2\xB0"
        "C. Unit symbols match exactly (C is the coulomb).\n";
    for (const UnitCategory& category : UnitCategories()) {
        out += '\n';
        out += category.name;
        out += '\n';
        for (const ConverterUnit& unit : ConverterUnitsOf(category.id)) {
            out += "  ";
            AppendPadded(out, CalcTextToUtf8(std::string_view(unit.unit)), 12);
            out += unit.name;
            out += '\n';
        }
    }
    out += "\nEvery unit symbol (combine them with * / ^, as in kg*m/s^2):\n";
    std::vector<std::string> symbols;
    for (const UnitSymbol& symbol : UnitSymbols())
        symbols.push_back(CalcTextToUtf8(std::string_view(symbol.symbol)));
    AppendWrapped(out, symbols, "  ");
    return out;
}

std::string ConstantListing(const ValueList& constants, int precision) {
    std::string out = "Constants (names match exactly: Pi, not pi).\n\n";
    std::size_t width = 0;
    // A first pass finds the widest printed value, so that every description starts in one column,
    // two blanks past the widest value.
    for (int k = 0; k < constants.Count(); ++k)
        width = std::max(width, CalcTextToUtf8(constants.At(k).Print(precision)).size());
    for (int k = 0; k < constants.Count(); ++k) {
        const atom& cell = constants.At(k);
        out += "  ";
        AppendPadded(out, cell.GetName().str(), 6);
        AppendPadded(out, CalcTextToUtf8(cell.Print(precision)), width + 2);
        const char* description = constants.Description(k);
        // A constant without a description ends after its value.
        out += description ? CalcTextToUtf8(std::string_view(description)) : std::string();
        out += '\n';
    }
    return out;
}
