#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine/function_table.h"

namespace {

TEST(FunctionTable, HoldsTheFunctionsInSearchOrder) {
    const auto table = FunctionTable();
    ASSERT_EQ(table.size(), 106u);

    // Every code 1..108 but 47 and 48 appears once; names are unique.
    std::set<int> codes;
    std::set<std::string> names;
    for (const FunctionRow& row : table) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_GE(row.code, 1);
        EXPECT_LE(row.code, 108);
    }
    EXPECT_EQ(codes.count(47), 0u);
    EXPECT_EQ(codes.count(48), 0u);

    struct Row {
        std::size_t index;
        int code;
        const char* name;
        int args;
    };
    // The boundaries of the three columns and a few rows inside them.
    const Row rows[] = {
        {0, 1, "+", 2},       {4, 9, "^", 2},         {5, 13, "!", 1},        {10, 8, "Neg", 1},
        {13, 11, "1/", 1},    {22, 91, "R2E", 1},     {29, 28, "CosH", 1},    {30, 29, "ACos", 1},
        {50, 90, "R2C", 2},   {59, 59, "Sum", -1},    {62, 60, "Max", -1},    {63, 63, "==", 2},
        {64, 64, "<>", 2},    {72, 93, "R2V2", 2},    {73, 94, "R2V3", 3},    {74, 72, "Length", 1},
        {92, 106, "PV", 4},   {94, 108, "FV", 4},     {95, 95, "Eval", 1},    {96, 96, "Num", 1},
        {97, 97, "Deriv", 2}, {101, 101, "Intgn", 4}, {105, 105, "Limvx", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(table[r.index].code, r.code);
        EXPECT_STREQ(table[r.index].name, r.name);
        EXPECT_EQ(table[r.index].argCount, r.args);
        EXPECT_EQ(AStack::GetArgCount(r.code), r.args);
    }
    EXPECT_EQ(AStack::GetArgCount(47), 0);
    EXPECT_EQ(AStack::GetArgCount(0), 0);
    EXPECT_EQ(AStack::GetArgCount(-5), 0);
    EXPECT_EQ(AStack::GetArgCount(109), 0);
}

TEST(FunctionTable, RowsCarryTheErrorsOfTheirEmptyResults) {
    struct Row {
        int code;
        int emptyError;
        int invalidError;
    };
    const Row rows[] = {
        {1, 5, 10},  {4, 4, 9},   {6, 4, 10},   {7, 4, 10},   {11, 4, 10},   {72, 5, 10},
        {59, 8, 10}, {69, 8, 10}, {12, 11, 10}, {90, 11, 10}, {108, 11, 10}, {95, 11, 10},
    };
    for (const Row& r : rows) {
        const FunctionRow* row = FunctionRowForCode(r.code);
        ASSERT_NE(row, nullptr) << r.code;
        EXPECT_EQ(row->emptyError, r.emptyError) << r.code;
        EXPECT_EQ(row->invalidError, r.invalidError) << r.code;
    }
    // Every row against the groups of codes that raise their own error for an empty result;
    // all other rows say "NULL result!", and only "/" reports its invalid marker otherwise.
    struct Group {
        std::vector<int> codes;
        int emptyError;
    };
    const Group groups[] = {
        {{4, 6, 7, 11}, 4},
        {{59, 60, 61, 62, 69}, 8},
        {{12, 13, 70, 71, 73, 74, 75, 76, 77,  78,  79,  80, 81, 82,
          83, 84, 85, 86, 87, 88, 89, 90, 106, 107, 108, 95, 96},
         11},
    };
    for (const FunctionRow& row : FunctionTable()) {
        int expected = 5;
        for (const Group& group : groups) {
            for (int code : group.codes) {
                if (code == row.code) expected = group.emptyError;
            }
        }
        EXPECT_EQ(row.emptyError, expected) << row.name;
        EXPECT_EQ(row.invalidError, row.code == 4 ? 9 : 10) << row.name;
    }
    // The calculus names have no computation and never will.
    for (int code = 97; code <= 105; ++code)
        EXPECT_EQ(FunctionRowForCode(code)->compute, nullptr);
}

TEST(FunctionTable, FindsNamesByBothCaseRules) {
    struct Case {
        const char* name;
        bool exact;
        const char* found;  // null: not found
    };
    const Case cases[] = {
        {"sin", false, "Sin"},     {"SIN", false, "Sin"},         {"sInH", false, "SinH"},
        {"Sin", true, "Sin"},      {"SIN", true, "Sin"},          {"sin", true, nullptr},
        {"neg", true, nullptr},    {"Neg", true, "Neg"},          {"NEG", true, "Neg"},
        {"%t", false, "%T"},       {"%t", true, nullptr},         {"max", false, "Max"},
        {"==", true, "=="},        {"=", true, nullptr},          {"&", true, nullptr},
        {"<", true, "<"},          {"1/", false, "1/"},           {"", false, nullptr},
        {"Sinus", false, nullptr}, {"isprime", false, "IsPrime"},
    };
    const auto table = FunctionTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.exact ? " exact" : ""));
        const int index = AStack::FindFunction(c.name, c.exact);
        if (!c.found) {
            EXPECT_EQ(index, -1);
        } else {
            ASSERT_GE(index, 0);
            EXPECT_STREQ(table[static_cast<std::size_t>(index)].name, c.found);
        }
    }
    EXPECT_EQ(AStack::FindFunction(nullptr, false), -1);
}

}  // namespace
