// The constant unit tables: their shape, a few rows checked by value, and the consistency
// checks that catch a mistyped row (a definition whose SI expression has another dimension
// than its unit, a converter unit text that does not parse).
#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <cstring>
#include <set>
#include <string>

#include "units/temperature_scales.h"
#include "units/unit_categories.h"
#include "units/unit_definitions.h"
#include "units/unit_expr.h"
#include "units/unit_symbols.h"

namespace {

TEST(UnitSymbols, HasEveryRowWithUniqueCodesAndSymbols) {
    const auto rows = UnitSymbols();
    EXPECT_EQ(rows.size(), 122u);
    std::set<int32_t> codes;
    std::set<std::string> symbols;
    for (const UnitSymbol& row : rows) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(symbols.insert(row.symbol).second) << row.symbol;
        EXPECT_LT(std::strlen(row.symbol), 44u) << row.symbol;  // fits its char[44] field
        EXPECT_EQ(FindUnitSymbol(row.symbol), &row);
        EXPECT_EQ(FindUnitCode(row.code), &row);
    }
    EXPECT_EQ(FindUnitSymbol("K"), nullptr);
    EXPECT_EQ(FindUnitSymbol(""), nullptr);
    EXPECT_EQ(FindUnitSymbol("kg "), nullptr);
    EXPECT_EQ(FindUnitCode(9999), nullptr);
    EXPECT_EQ(FindUnitCode(-1), nullptr);
    EXPECT_EQ(FindUnitCode(100000), nullptr);
}

TEST(UnitSymbols, SpotRowsMatch) {
    struct Row {
        const char* symbol;
        int32_t code;
        DimVector dimension;
    };
    const Row rows[] = {
        {"ang", 101, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"pc", 120, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"ct", 216, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"slug", 217, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"tonUK", 214, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"Hz", 306, {0, 0, -1, 0, 0, 0, 0, 0}},
        {"buUK", 515, {3, 0, 0, 0, 0, 0, 0, 0}},
        {"\xB0K", 701, {0, 0, 0, 0, 1, 0, 0, 0}},
        {"\xB0"
         "C",
         702,
         {0, 0, 0, 0, 1, 0, 0, 0}},
        {"\xB0"
         "F",
         703,
         {0, 0, 0, 0, 1, 0, 0, 0}},
        {"sr", 951, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"inHg", 1309, {-1, 1, -2, 0, 0, 0, 0, 0}},
        {"c", 1403, {1, 0, -1, 0, 0, 0, 0, 0}},
        {"C", 2007, {0, 0, 1, 1, 0, 0, 0, 0}},
        {"fc", 1703, {-2, 0, 0, 0, 0, 0, 1, 1}},
        {"flam", 1801, {-2, 0, 0, 0, 0, 0, 1, 0}},
        {"S", 2004, {-2, -1, 3, 2, 0, 0, 0, 0}},
        {"Fdy", 2012, {0, 0, 1, 1, 0, 0, 0, 0}},
        {"H", 2011, {2, 1, -2, -2, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        const UnitSymbol* symbol = FindUnitSymbol(row.symbol);
        ASSERT_NE(symbol, nullptr) << row.symbol;
        EXPECT_EQ(symbol->code, row.code) << row.symbol;
        EXPECT_EQ(symbol->dimension, row.dimension) << row.symbol;
    }
    // The degree sign is the single byte 0xB0.
    EXPECT_STREQ(FindUnitCode(702)->symbol,
                 "\xB0"
                 "C");
    EXPECT_EQ(std::strlen(FindUnitCode(703)->symbol), 2u);
    // Table order is kept: grains come before carats, carats before grams.
    const auto rows2 = UnitSymbols();
    EXPECT_EQ(rows2[20].code, 201);
    EXPECT_EQ(rows2[21].code, 216);
    EXPECT_EQ(rows2[22].code, 202);
    EXPECT_EQ(rows2.back().code, 2011);
}

TEST(UnitDefinitions, CoverEveryUnitButTheBaseUnitsAndTemperatureScales) {
    const auto rows = UnitDefinitions();
    EXPECT_EQ(rows.size(), 112u);
    std::set<std::string> defined;
    for (const UnitDefinition& row : rows) {
        EXPECT_TRUE(defined.insert(row.symbol).second) << row.symbol;
        EXPECT_GT(row.factor, 0.0) << row.symbol;
    }
    for (const UnitSymbol& symbol : UnitSymbols()) {
        const bool base = std::find(kBaseUnitCodes.begin(), kBaseUnitCodes.end(), symbol.code) !=
                          kBaseUnitCodes.end();
        const bool scale = FindTemperatureScale(symbol.code) != nullptr;
        EXPECT_EQ(defined.count(symbol.symbol) == 1, !base && !scale) << symbol.symbol;
        const UnitDefinition* definition = FindUnitDefinition(symbol.code);
        EXPECT_EQ(definition != nullptr, !base && !scale) << symbol.symbol;
        if (definition) {
            EXPECT_STREQ(definition->symbol, symbol.symbol);
        }
    }
}

TEST(UnitDefinitions, EverySiExpressionIsBaseUnitsOfTheUnitsDimension) {
    for (const UnitDefinition& row : UnitDefinitions()) {
        const unitexpr unit = unitexpr::Parse(row.symbol);
        const unitexpr si = unitexpr::Parse(row.si);
        ASSERT_EQ(unit.Terms().size(), 1u) << row.symbol;
        EXPECT_EQ(unit.Terms()[0].power, 1) << row.symbol;
        EXPECT_FALSE(si.IsEmpty()) << row.si;
        EXPECT_TRUE(si.IsBaseOnly()) << row.si;
        EXPECT_TRUE(unit.SameDimension(si)) << row.symbol << " vs " << row.si;
        // The SI text is written the way the unit text printer writes it.
        EXPECT_EQ(si.ToText(), row.si) << row.symbol;
    }
}

TEST(UnitDefinitions, SpotFactorsAreTheStoredDoubles) {
    struct Row {
        int32_t code;
        double factor;
    };
    const Row rows[] = {
        {101, 1e-10},
        {119, 9460536207068016.0},
        {120, 3.085677e+16},
        {208, 0.45359231},
        {217, 14.5939035919985},
        {305, 604800.0},
        {403, 4046.856422},
        {502, 2.9570193e-05},
        {1105, 1.60206e-19},
        {1204, 735.49875},
        {1304, 6894.757293168362},
        {1305, 47.880258980335846},
        {1306, 133.32236842105263},
        {1310, 133.32236842105263},
        {1703, 10.7639104167},
        {2005, 0.000258},
        {2012, 96487.0},
    };
    for (const Row& row : rows) {
        const UnitDefinition* definition = FindUnitDefinition(row.code);
        ASSERT_NE(definition, nullptr) << row.code;
        EXPECT_EQ(definition->factor, row.factor) << row.code;
    }
}

TEST(UnitCategories, SixteenInConverterOrderAndUnknownIsQuestionMark) {
    const auto rows = UnitCategories();
    ASSERT_EQ(rows.size(), 16u);
    const int32_t order[] = {1, 6, 2, 4, 5, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].id, order[i]);
    EXPECT_STREQ(CategoryName(1), "Length");
    EXPECT_STREQ(CategoryName(14), "Amount of Substance");
    EXPECT_STREQ(CategoryName(13), "Electric current");
    EXPECT_STREQ(CategoryName(0xFFFF), "?");
    EXPECT_STREQ(CategoryName(0), "?");
    for (const UnitCategory& row : rows)
        EXPECT_LT(std::strlen(row.name), 32u);
}

TEST(ConverterUnits, EachCategoryHasItsRowsAndTheyFitTheirFields) {
    EXPECT_EQ(ConverterUnits().size(), 133u);
    struct Row {
        int32_t category;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Row rows[] = {
        {1, 18, "m", "pc"},
        {6, 17, "kg", "tonUK"},
        {2, 5, "s", "week"},
        {4, 5, "m^2", "ac"},
        {5, 21, "l", "bblUK"},
        {3, 5, "m/s", "c"},
        {7, 2, "m/s^2", "ga"},
        {8, 5, "N", "pdl"},
        {9, 18, "J", "hp*s"},
        {10, 7, "W", "J/s"},
        {11, 10, "bar", "inHg"},
        {12, 3, "\xB0K",
         "\xB0"
         "F"},
        {13, 10, "A", "Wb"},
        {14, 1, "mol", "mol"},
        {15, 5, "cd", "flam"},
        {16, 1, "R", "R"},
    };
    std::size_t total = 0;
    for (const Row& row : rows) {
        const auto units = ConverterUnitsOf(row.category);
        ASSERT_EQ(units.size(), row.count) << row.category;
        EXPECT_STREQ(units.front().unit, row.first) << row.category;
        EXPECT_STREQ(units.back().unit, row.last) << row.category;
        total += units.size();
    }
    // Every row is reached through its category: the rows of a category are consecutive.
    EXPECT_EQ(total, ConverterUnits().size());
    EXPECT_TRUE(ConverterUnitsOf(0xFFFF).empty());
    for (const ConverterUnit& row : ConverterUnits()) {
        EXPECT_LT(std::strlen(row.unit), 10u) << row.unit;  // char[10]
        EXPECT_LT(std::strlen(row.name), 30u) << row.name;  // char[30]
    }
    EXPECT_STREQ(ConverterUnitsOf(3)[3].name, "Knot (Nautical mile/hour)");
    EXPECT_STREQ(ConverterUnitsOf(9)[0].name, "Joule (N/s)");
}

TEST(ConverterUnits, EveryRowParsesToAUnitOfItsCategorysDimension) {
    // The dimension of each category; the "Electric current" and "Luminous" categories
    // gather units of several dimensions, so each of their rows is checked against itself.
    struct Category {
        int32_t id;
        bool mixed;
        DimVector dimension;
    };
    const Category categories[] = {
        {1, false, {1, 0, 0, 0, 0, 0, 0, 0}},
        {6, false, {0, 1, 0, 0, 0, 0, 0, 0}},
        {2, false, {0, 0, 1, 0, 0, 0, 0, 0}},
        {4, false, {2, 0, 0, 0, 0, 0, 0, 0}},
        {5, false, {3, 0, 0, 0, 0, 0, 0, 0}},
        {3, false, {1, 0, -1, 0, 0, 0, 0, 0}},
        {7, false, {1, 0, -2, 0, 0, 0, 0, 0}},
        {8, false, {1, 1, -2, 0, 0, 0, 0, 0}},
        {9, false, {2, 1, -2, 0, 0, 0, 0, 0}},
        {10, false, {2, 1, -3, 0, 0, 0, 0, 0}},
        {11, false, {-1, 1, -2, 0, 0, 0, 0, 0}},
        {12, false, {0, 0, 0, 0, 1, 0, 0, 0}},
        {13, true, {}},
        {14, false, {0, 0, 0, 0, 0, 1, 0, 0}},
        {15, true, {}},
        {16, false, {0, -1, 1, 1, 0, 0, 0, 0}},
    };
    for (const Category& category : categories) {
        const auto units = ConverterUnitsOf(category.id);
        ASSERT_FALSE(units.empty()) << category.id;
        std::set<DimVector> seen;
        for (const ConverterUnit& row : units) {
            const unitexpr unit = unitexpr::Parse(row.unit);
            EXPECT_FALSE(unit.IsEmpty()) << row.unit;
            EXPECT_EQ(unit.ToText(), row.unit) << "prints back as written";
            if (!category.mixed) {
                EXPECT_EQ(unit.Dimension(), category.dimension) << row.unit;
            }
            seen.insert(unit.Dimension());
        }
        EXPECT_EQ(seen.size() > 1, category.mixed) << category.id;
    }
}

}  // namespace
