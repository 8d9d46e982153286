#include "skin/button_action_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(ButtonActionTable, HasAllRowsWithTheirCodesInTableOrder) {
    EXPECT_EQ(kButtonActionCount, 178);
    std::set<ActionCode> codes;
    for (int i = 0; i < kButtonActionCount; ++i)
        codes.insert(kButtonActionTable[i].code);
    EXPECT_EQ(codes.size(), 159u);  // 19 alias rows share a code with an earlier row
    EXPECT_EQ(codes.count(0), 0u);
    // First, last and a few rows in the middle pin the order.
    EXPECT_EQ(kButtonActionTable[0].name, "btn0");
    EXPECT_EQ(kButtonActionTable[10].name, "btnDot");
    EXPECT_EQ(kButtonActionTable[19].name, "btn+");
    EXPECT_EQ(kButtonActionTable[177].name, "btnEntry");
    EXPECT_EQ(kButtonActionTable[178].name, "?");
    EXPECT_EQ(kButtonActionTable[178].code, 0);
}

TEST(ButtonActionTable, LooksUpNamesExactly) {
    struct Row {
        const char* name;
        ActionCode code;
    };
    const Row rows[] = {
        {"btn0", 1},
        {"btn9", 10},
        {"btnDot", 37},
        {"btnSeparator", 221},
        {"btnEnter", 54},
        {"btnCancel", 214},
        {"btnAdd", 40},
        {"btn+", 40},
        {"btn-", 41},
        {"btn*", 42},
        {"btn/", 43},
        {"btn%", 223},
        {"btn!", 226},
        {"btn=", 222},
        {"btnF1", 115},
        {"btnF6", 120},
        {"btnTahH", 79},
        {"btnArgCTH", 84},
        {"btnKlamry", 134},
        {"btn{}", 134},
        {"btnQuotas", 135},
        {"btn()", 128},
        {"btnRndBraces", 128},
        {"btn[]", 131},
        {"btn||", 133},
        {"btn|", 132},
        {"btn_", 137},
        {"btnMode1", 122},
        {"btnMode2", 123},
        {"btnAlpha", 121},
        {"btnClose", 58},
        {"btnMinimize", 220},
        {"btnUser", 239},
        {"btnEntry", 240},
        {"btnXpow2", 124},
        {"btnPi", 169},
        // Misses: letter case, spaces, the terminator and the empty name.
        {"btnadd", 0},
        {"BTNADD", 0},
        {"btnAdd ", 0},
        {" btnAdd", 0},
        {"btnTanH", 0},
        {"?", 0},
        {"", 0},
        {"btn", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ButtonActionCode(r.name), r.code) << r.name;
        const ButtonAction* row = FindButtonAction(r.name);
        EXPECT_EQ(row != nullptr, r.code != 0) << r.name;
    }
    static_assert(ActionCodeOf("btnEnter") == 54);
    static_assert(ActionCodeOf("btn||") == 133);
}

TEST(ButtonActionTable, CodeFindsTheFirstRowAndItsDescription) {
    struct Row {
        ActionCode code;
        const char* name;
        const char* description;
    };
    const Row rows[] = {
        {40, "btnAdd", "Algebraic: input '+' sign for addition\nRPN: make addition"},
        {128, "btnRndBracket", nullptr},
        {131, "btnSqrBracket", nullptr},
        {1, "btn0", "Press to input '0'"},
        {120, "btnF6", "Function key no.6"},
        {55, "btnBackSpace", "Press to delete character\nbefore cursor."},
        {125, "btnAns", "Alg. only: Use to call result\nof previous calculation\n(ex. ANS(2) )"},
        {225, "btnPercentCH",
         "Algebraic: input '%' sign for calculate percents\nRPN: calculate percents"},
        {53, "btnMax", "Algebraic: call MAX() function\nMake MAX operation on values on stack"},
    };
    for (const Row& r : rows) {
        const ButtonAction* row = FindButtonActionByCode(r.code);
        ASSERT_NE(row, nullptr) << r.code;
        EXPECT_EQ(row->name, r.name);
        if (r.description) {
            EXPECT_EQ(row->description, r.description);
        }
    }
    EXPECT_EQ(FindButtonActionByCode(0), nullptr);
    EXPECT_EQ(FindButtonActionByCode(11), nullptr);  // ALPHA letters have no row
    EXPECT_EQ(FindButtonActionByCode(999), nullptr);
    // Aliases share the first row's description.
    EXPECT_EQ(FindButtonAction("btn+")->description, FindButtonAction("btnAdd")->description);
}

TEST(ButtonActionTable, RowsAgreeWithTheirAliasesAndWithTheAlphaCodes) {
    for (int i = 0; i < kButtonActionCount; ++i) {
        const ButtonAction& row = kButtonActionTable[i];
        SCOPED_TRACE(std::string(row.name));
        // Rows sharing a code are spellings of one action: a row given the wrong code
        // would join another action's rows and differ from them here.
        const ButtonAction* first = FindButtonActionByCode(row.code);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(row.description, first->description)
            << "shares code " << row.code << " with " << first->name;
        // The letters typed in ALPHA mode own their codes: only the key of that very letter
        // (btnX) may give one.
        if (row.code >= kAlphaLetterA && row.code <= kAlphaLetterZ) {
            const char letter = static_cast<char>('A' + (row.code - kAlphaLetterA));
            EXPECT_EQ(row.name, std::string("btn") + letter);
        }
    }
    // The digit keys give the same codes in both modes.
    for (char d = '0'; d <= '9'; ++d) {
        const std::string name = std::string("btn") + d;
        EXPECT_EQ(ButtonActionCode(name), AlphaCharCode(static_cast<unsigned char>(d))) << name;
    }
}
