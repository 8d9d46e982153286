/*
 * Checks the function table against its lookups: FunctionRowForCode, AStack::GetArgCount,
 * AStack::FindFunction and FindFunctionByName must all lead back to the same row by code, argument
 * count, name and alias, under both the exact and the loose case rule. Further tests pin the
 * codes, names and argument counts other tables depend on, the error codes rows give for empty or
 * invalid results, and the elementary columns, which only rows computed by ComputeElementary may
 * fill.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine/function_table.h"

namespace {

// Raises each character with the engine's CalcUpperChar, while Lower below changes only the ASCII
// letters A to Z.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = CalcUpperChar(c);
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Splits the blank-separated alias list: "root xroot" gives "root" and "xroot", an empty list
// gives none, and the last word runs to npos.
std::vector<std::string> Aliases(const FunctionRow& row) {
    std::vector<std::string> words;
    std::string_view rest = row.aliases;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        words.emplace_back(rest.substr(0, blank));
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return words;
}

// The code look-up, the argument counts and the name look-up in both case rules all lead
// back to the row they started from; the codes between the rows have none.
TEST(FunctionTable, EveryRowIsFoundByItsCodeAndItsNames) {
    const auto table = FunctionTable();
    std::map<int32_t, const FunctionRow*> byCode;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const FunctionRow& row = table[i];
        SCOPED_TRACE(row.name);
        byCode[row.code] = &row;
        // Each row must be found by its own code and report its own argument count.
        EXPECT_EQ(FunctionRowForCode(row.code), &row);
        EXPECT_EQ(AStack::GetArgCount(row.code), row.argCount);
        std::vector<std::string> names = Aliases(row);
        names.emplace_back(row.name);
        // Every name and alias must be found at the row's index as written and in uppercase under
        // the exact rule, and in lowercase or uppercase under the loose rule.
        for (const std::string& name : names) {
            const int index = static_cast<int>(i);
            EXPECT_EQ(AStack::FindFunction(name.c_str(), true), index) << name;
            EXPECT_EQ(AStack::FindFunction(Upper(name).c_str(), true), index) << name;
            EXPECT_EQ(AStack::FindFunction(Lower(name).c_str(), false), index) << name;
            EXPECT_EQ(AStack::FindFunction(Upper(name).c_str(), false), index) << name;
            EXPECT_EQ(FindFunctionByName(name, true), &row) << name;
        }
    }
    // Codes from -2 to two past the highest, gaps between rows included, must find exactly the row
    // that owns them, and unowned codes report zero arguments.
    for (int32_t code = -2; code <= kHighestFunctionCode + 2; ++code) {
        const auto found = byCode.find(code);
        EXPECT_EQ(FunctionRowForCode(code), found == byCode.end() ? nullptr : found->second)
            << code;
        if (found == byCode.end()) {
            EXPECT_EQ(AStack::GetArgCount(code), 0) << code;
        }
    }
}

// The elementary columns belong to the rows that ComputeElementary computes, each of which
// has its real form and takes one argument; every other row leaves them empty.
TEST(FunctionTable, ElementaryColumnsBelongToTheElementaryRows) {
    // A row is computed by ComputeElementary exactly when it has a real form, and then it takes
    // one argument; every other row keeps the defaults: no complex form, no angle step, the whole
    // real domain and no boolean input.
    for (const FunctionRow& row : FunctionTable()) {
        SCOPED_TRACE(row.name);
        const ElementaryForms& forms = row.elementary;
        const bool elementary = row.compute == &ComputeElementary;
        EXPECT_EQ(elementary, forms.real != nullptr);
        if (elementary) {
            EXPECT_EQ(row.argCount, 1);
        } else {
            EXPECT_EQ(forms.complex, nullptr);
            EXPECT_EQ(forms.angle, AngleStep::None);
            EXPECT_EQ(forms.domain, RealDomain::All);
            EXPECT_FALSE(forms.takesBool);
        }
    }
}

// The codes and argument counts of the function list, which other tables name.
TEST(FunctionTable, KeepsTheCodesOfTheFunctionList) {
    struct Row {
        int code;
        const char* name;
        int args;
    };
    // Sum and Max carry -1 as their count, and the calculus names Deriv, Intgn and Limvx keep
    // codes although they never compute.
    const Row rows[] = {
        {1, "+", 2},      {9, "^", 2},       {13, "!", 1},      {8, "Neg", 1},
        {11, "1/", 1},    {91, "R2E", 1},    {28, "CosH", 1},   {29, "ACos", 1},
        {90, "R2C", 2},   {59, "Sum", -1},   {60, "Max", -1},   {63, "==", 2},
        {64, "<>", 2},    {93, "R2V2", 2},   {94, "R2V3", 3},   {72, "Length", 1},
        {106, "PV", 4},   {108, "FV", 4},    {95, "Eval", 1},   {96, "Num", 1},
        {97, "Deriv", 2}, {101, "Intgn", 4}, {105, "Limvx", 2}, {109, "Floor", 1},
        {110, "Ceil", 1}, {111, "Round", 2}, {112, "Gcd", 2},   {113, "Lcm", 2},
        {114, "Comb", 2}, {115, "Perm", 2},  {116, "Log2", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const FunctionRow* row = FunctionRowForCode(r.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, r.name);
        EXPECT_EQ(row->argCount, r.args);
    }
    // These checks run at compile time, which needs FunctionCodeOf to be usable in a constant
    // expression.
    static_assert(FunctionCodeOf("Sin") == 23 && FunctionCodeOf("FV") == 108);
    // The rows the calculator has always had keep their order; later ones follow them.
    EXPECT_EQ(FunctionTable()[0].name, "+");
    // Only the rows at indexes 0 and 105 are pinned by position here.
    EXPECT_EQ(FunctionTable()[105].name, "Limvx");
}

TEST(FunctionTable, RowsCarryTheErrorsOfTheirEmptyResults) {
    // The errors the function list gives for an empty or invalid result.
    struct Row {
        const char* name;
        int emptyError;
        int invalidError;
    };
    // Error codes given for an empty or an invalid result; "/" is the only row whose invalid code
    // is 9 rather than 10.
    const Row rows[] = {
        {"+", 5, 10},    {"/", 4, 9},         {"%T", 4, 10},     {"%CH", 4, 10},
        {"1/", 4, 10},   {"Length", 5, 10},   {"Sum", 8, 10},    {"Avg", 8, 10},
        {"Min", 8, 10},  {"Max", 8, 10},      {"Conv", 8, 10},   {"Sign", 11, 10},
        {"!", 11, 10},   {"Cross", 11, 10},   {"Dot", 11, 10},   {"Bin", 11, 10},
        {"Rrb", 11, 10}, {"IsPrime", 11, 10}, {"Gamma", 11, 10}, {"Psi", 11, 10},
        {"R2C", 11, 10}, {"PV", 11, 10},      {"FV", 11, 10},    {"Eval", 11, 10},
        {"Num", 11, 10}, {"Sqrt", 5, 10},     {"Sin", 5, 10},    {"Re", 5, 10},
    };
    for (const Row& r : rows) {
        const FunctionRow* row = FindFunctionByName(r.name, true);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row->emptyError, r.emptyError) << r.name;
        EXPECT_EQ(row->invalidError, r.invalidError) << r.name;
    }
    // Rows that share a computation share its errors; only "/" reports its invalid marker
    // as anything but an invalid result.
    for (const FunctionRow& row : FunctionTable()) {
        SCOPED_TRACE(row.name);
        // Every row in the table, not only the pinned ones, must give 10 for an invalid result,
        // except "/".
        EXPECT_EQ(row.invalidError, row.name == "/" ? 9 : 10);
        for (const FunctionRow& other : FunctionTable()) {
            // Rows without a computation are skipped, since two null compute pointers would
            // otherwise count as shared.
            if (row.compute && other.compute == row.compute) {
                EXPECT_EQ(row.emptyError, other.emptyError) << other.name;
            }
        }
    }
    // The calculus names have no computation and never will.
    for (const char* name :
         {"Deriv", "Dervx", "Integ", "Intvx", "Intgn", "Solve", "Solvx", "Limit", "Limvx"}) {
        // Each calculus name must still be a row of the table while its compute pointer stays
        // null.
        EXPECT_EQ(FindFunctionByName(name, true)->compute, nullptr) << name;
    }
}

TEST(FunctionTable, FindsNamesByBothCaseRules) {
    struct Case {
        const char* name;
        bool exact;
        const char* found;  // null: not found
    };
    // A null found means both lookups fail. Under the exact rule only the table's spelling or all
    // uppercase matches, so "Log" fails while "log" and "LOG" reach Log10 through its alias; names
    // must match whole, so "ro", "lo", "log1" and "root xroot" find nothing.
    const Case cases[] = {
        {"sin", false, "Sin"},
        {"SIN", false, "Sin"},
        {"sInH", false, "SinH"},
        {"Sin", true, "Sin"},
        {"SIN", true, "Sin"},
        {"sin", true, nullptr},
        {"neg", true, nullptr},
        {"Neg", true, "Neg"},
        {"NEG", true, "Neg"},
        {"%t", false, "%T"},
        {"%t", true, nullptr},
        {"max", false, "Max"},
        {"==", true, "=="},
        {"=", true, nullptr},
        {"&", true, nullptr},
        {"<", true, "<"},
        {"1/", false, "1/"},
        {"", false, nullptr},
        {"Sinus", false, nullptr},
        {"isprime", false, "IsPrime"},
        {"log", false, "Log10"},
        {"Log", false, "Log10"},
        {"log", true, "Log10"},
        {"LOG", true, "Log10"},
        {"Log", true, nullptr},
        {"inv", false, "1/"},
        {"fact", false, "!"},
        {"root", false, "RootN"},
        {"XRoot", false, "RootN"},
        {"d2r", false, "Deg2Rad"},
        {"R2D", false, "Rad2Deg"},
        {"log2", false, "Log2"},
        {"log1", false, nullptr},
        {"ro", false, nullptr},
        {"root xroot", false, nullptr},
        {"lo", false, nullptr},
    };
    const auto table = FunctionTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.exact ? " exact" : ""));
        const int index = AStack::FindFunction(c.name, c.exact);
        if (!c.found) {
            EXPECT_EQ(index, -1);
            EXPECT_EQ(FindFunctionByName(c.name, c.exact), nullptr);
        } else {
            ASSERT_GE(index, 0);
            EXPECT_EQ(table[static_cast<std::size_t>(index)].name, c.found);
            EXPECT_EQ(FindFunctionByName(c.name, c.exact), &table[static_cast<std::size_t>(index)]);
        }
    }
    // A null name finds nothing, index -1.
    EXPECT_EQ(AStack::FindFunction(nullptr, false), -1);
}

}  // namespace
