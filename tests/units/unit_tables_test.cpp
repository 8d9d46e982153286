// The constant unit tables: their shape, a few rows checked by value, and the consistency
// checks that catch a mistyped row (a definition whose SI expression has another dimension
// than its unit, a converter unit text that does not parse).
#include <gtest/gtest.h>

#include "units/units_printers.h"

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "units/temperature_scales.h"
#include "units/unit_categories.h"
#include "units/unit_definitions.h"
#include "units/unit_expr.h"
#include "units/unit_symbols.h"

namespace {

// Each row must be reachable by symbol and by code, and both lookups must return the address of
// that very row, not an equal copy.
TEST(UnitSymbols, HasEveryRowWithUniqueCodesAndSymbols) {
    const auto rows = UnitSymbols();
    // This count pins the table; a new row that is neither a base unit nor a scale also needs a
    // definition row and a reference row in the factor test.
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
    // Lookup matches the whole symbol, so a bare prefix, an alias fragment, the empty string and a
    // trailing space all miss.
    EXPECT_EQ(FindUnitSymbol("k"), nullptr);
    EXPECT_EQ(FindUnitSymbol("deg"), nullptr);
    EXPECT_EQ(FindUnitSymbol(""), nullptr);
    EXPECT_EQ(FindUnitSymbol("kg "), nullptr);
    // Codes with no row, including negative and large ones, return null.
    EXPECT_EQ(FindUnitCode(9999), nullptr);
    EXPECT_EQ(FindUnitCode(-1), nullptr);
    EXPECT_EQ(FindUnitCode(100000), nullptr);
}

// Kelvin and the degree scales as keyboards without a degree sign write them; the symbol
// printed stays the table's.
TEST(UnitSymbols, AliasesReadAsTheirUnits) {
    // Each alias maps to the code of the symbol it stands for, including the symbols spelled with
    // the degree sign.
    const struct {
        const char* alias;
        int32_t code;
    } rows[] = {{"K", 701}, {"degK", 701}, {"degC", 702}, {"degF", 703}};
    for (const auto& row : rows) {
        const UnitSymbol* symbol = FindUnitSymbol(row.alias);
        ASSERT_NE(symbol, nullptr) << row.alias;
        EXPECT_EQ(symbol->code, row.code) << row.alias;
    }
    // No alias may take the place of another unit's symbol.
    std::set<std::string> symbols;
    for (const UnitSymbol& row : UnitSymbols())
        symbols.insert(row.symbol);
    for (const UnitSymbol& row : UnitSymbols()) {
        // The aliases field may be null; otherwise it holds aliases separated by whitespace, which
        // the stream reads one at a time.
        std::istringstream aliases(row.aliases ? row.aliases : "");
        std::string alias;
        while (aliases >> alias) {
            // No alias may equal another row's symbol, because lookup would then be ambiguous;
            // each alias must also lead back to its own row.
            EXPECT_EQ(symbols.count(alias), 0u) << alias;
            EXPECT_EQ(FindUnitSymbol(alias), &row) << alias;
        }
    }
}

TEST(UnitSymbols, SpotRowsMatch) {
    struct Row {
        const char* symbol;
        int32_t code;
        DimVector dimension;
    };
    // Each spot row ties a symbol to its code and full dimension. sr at index 7 shows the
    // steradian counted as its own exponent, which fc also carries.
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
    // The henry, code 2011, closes the table although Fdy has code 2012.
    EXPECT_EQ(rows2.back().code, 2011);
}

// 122 symbols less 112 definitions leaves 10 rows; the loop below checks that they are exactly the
// base units and temperature scales, both by the set of symbols and by lookup by code.
TEST(UnitDefinitions, CoverEveryUnitButTheBaseUnitsAndTemperatureScales) {
    const auto rows = UnitDefinitions();
    EXPECT_EQ(rows.size(), 112u);
    std::set<std::string> defined;
    for (const UnitDefinition& row : rows) {
        EXPECT_TRUE(defined.insert(row.symbol).second) << row.symbol;
        EXPECT_GT(row.factor, 0.0) << row.symbol;
    }
    for (const UnitSymbol& symbol : UnitSymbols()) {
        // Base units are the codes in kBaseUnitCodes, and temperature scales are the codes that
        // FindTemperatureScale finds.
        const bool base = std::find(kBaseUnitCodes.begin(), kBaseUnitCodes.end(), symbol.code) !=
                          kBaseUnitCodes.end();
        const bool scale = FindTemperatureScale(symbol.code) != nullptr;
        EXPECT_EQ(defined.count(symbol.symbol) == 1, !base && !scale) << symbol.symbol;
        const UnitDefinition* definition = FindUnitDefinition(symbol.code);
        EXPECT_EQ(definition != nullptr, !base && !scale) << symbol.symbol;
        if (definition) {
            // The definition found by code must carry the same symbol text as the symbol row.
            EXPECT_STREQ(definition->symbol, symbol.symbol);
        }
    }
}

// Parse skips unknown symbols, so a mistyped SI text could silently lose a factor; the dimension
// check and the exact print-back comparison catch that.
TEST(UnitDefinitions, EverySiExpressionIsBaseUnitsOfTheUnitsDimension) {
    for (const UnitDefinition& row : UnitDefinitions()) {
        const unitexpr unit = unitexpr::Parse(row.symbol);
        const unitexpr si = unitexpr::Parse(row.si);
        // The defined unit must itself be a single term at power 1.
        ASSERT_EQ(unit.Terms().size(), 1u) << row.symbol;
        EXPECT_EQ(unit.Terms()[0].power, 1) << row.symbol;
        EXPECT_FALSE(si.IsEmpty()) << row.si;
        // The SI side may use base units only, so a single factor takes each unit to SI.
        EXPECT_TRUE(si.IsBaseOnly()) << row.si;
        EXPECT_TRUE(unit.SameDimension(si)) << row.symbol << " vs " << row.si;
        // The SI text is written the way the unit text printer writes it.
        EXPECT_EQ(si.ToText(), row.si) << row.symbol;
    }
}

// Every factor against the unit's definition, the values as standards tables give them
// (NIST SP 811 appendix B, NIST Handbook 44, the SI brochure, the IAU for the astronomical
// units); exact wherever the definition is, so no digit may drift.
TEST(UnitDefinitions, EveryFactorIsTheUnitsDefinition) {
    struct Row {
        const char* symbol;
        double reference;  // in SI base units
        const char* definition;
    };
    // Derived rows follow from their definitions: fathom 6 x 0.3048 = 1.8288, dram 0.45359237 /
    // 256 = 1.7718451953125e-3, torr 101325 / 760.
    const Row rows[] = {
        {"ang", 1e-10, "angstrom"},
        {"nm", 1e-9, "nanometre"},
        {"mm", 1e-3, "millimetre"},
        {"cm", 1e-2, "centimetre"},
        {"in", 0.0254, "inch, exact since 1959"},
        {"dm", 0.1, "decimetre"},
        {"ft", 0.3048, "international foot"},
        {"yd", 0.9144, "international yard"},
        {"fth", 1.8288, "fathom, 6 ft"},
        {"rd", 5.0292, "rod, 16.5 ft"},
        {"ch", 20.1168, "chain, 66 ft"},
        {"fur", 201.168, "furlong, 660 ft"},
        {"km", 1000.0, "kilometre"},
        {"mi", 1609.344, "international mile"},
        {"nmi", 1852.0, "international nautical mile"},
        {"nmiUK", 1853.184, "UK nautical mile, 6080 ft"},
        {"au", 149597870700.0, "astronomical unit (IAU 2012)"},
        {"lyr", 9460730472580800.0, "light year, c x 365.25 d"},
        {"pc", 3.0856775814913673e16, "parsec, 648000/pi au (IAU 2015)"},
        {"ct", 2e-4, "metric carat, 200 mg"},
        {"gr", 6.479891e-5, "grain, 64.79891 mg"},
        {"g", 1e-3, "gram"},
        {"dwt", 1.55517384e-3, "pennyweight, 24 gr"},
        {"dr", 1.7718451953125e-3, "avoirdupois dram, 1/16 oz"},
        {"oz", 2.8349523125e-2, "avoirdupois ounce, 1/16 lb"},
        {"ozt", 3.11034768e-2, "troy ounce, 480 gr"},
        {"lbt", 0.3732417216, "troy pound, 12 ozt"},
        {"lb", 0.45359237, "avoirdupois pound, exact since 1959"},
        {"st", 6.35029318, "stone, 14 lb"},
        {"slug", 14.593902937206364829, "slug, lbf s^2/ft"},
        {"cwt", 45.359237, "short hundredweight, 100 lb"},
        {"cwtUK", 50.80234544, "long hundredweight, 112 lb"},
        {"t", 1000.0, "tonne"},
        {"tonUS", 907.18474, "short ton, 2000 lb"},
        {"tonUK", 1016.0469088, "long ton, 2240 lb"},
        {"min", 60.0, "minute"},
        {"h", 3600.0, "hour"},
        {"d", 86400.0, "day"},
        {"week", 604800.0, "week"},
        {"Hz", 1.0, "hertz"},
        {"ha", 1e4, "hectare"},
        {"a", 100.0, "are"},
        {"ac", 4046.8564224, "acre, 43560 ft^2"},
        {"l", 1e-3, "litre"},
        {"gal", 3.785411784e-3, "US gallon, 231 in^3"},
        {"galD", 4.40488377086e-3, "US dry gallon, 1/8 bushel"},
        {"galUK", 4.54609e-3, "imperial gallon"},
        {"ozfl", 2.95735295625e-5, "US fluid ounce, 1/128 gal"},
        {"ozflUK", 2.84130625e-5, "imperial fluid ounce, 1/160 gal"},
        {"pt", 4.73176473e-4, "US liquid pint, 1/8 gal"},
        {"ptD", 5.506104713575e-4, "US dry pint, 1/64 bushel"},
        {"ptUK", 5.6826125e-4, "imperial pint, 1/8 gal"},
        {"qt", 9.46352946e-4, "US liquid quart, 1/4 gal"},
        {"qtD", 1.101220942715e-3, "US dry quart, 1/32 bushel"},
        {"qtUK", 1.1365225e-3, "imperial quart, 1/4 gal"},
        {"fbm", 2.359737216e-3, "board foot, 144 in^3"},
        {"bu", 3.523907016688e-2, "US bushel, 2150.42 in^3"},
        {"buUK", 3.636872e-2, "imperial bushel, 8 gal"},
        {"bo", 0.158987294928, "oil barrel, 42 US gal"},
        {"bbl", 0.115627123584, "US dry barrel, 7056 in^3"},
        {"bblUK", 0.16365924, "UK barrel, 36 imperial gal"},
        {"pk", 8.80976754172e-3, "US peck, 1/4 bushel"},
        {"pkUK", 9.09218e-3, "imperial peck, 2 gal"},
        {"N", 1.0, "newton"},
        {"kN", 1000.0, "kilonewton"},
        {"dyn", 1e-5, "dyne"},
        {"lbf", 4.4482216152605, "pound-force, lb x 9.80665 m/s^2"},
        {"pdl", 0.138254954376, "poundal, lb ft/s^2"},
        {"J", 1.0, "joule"},
        {"kJ", 1000.0, "kilojoule"},
        {"cal", 4.184, "thermochemical calorie"},
        {"kcal", 4184.0, "thermochemical kilocalorie"},
        {"eV", 1.602176634e-19, "electron volt, exact since 2019"},
        {"MeV", 1.602176634e-13, "mega electron volt"},
        {"GeV", 1.602176634e-10, "giga electron volt"},
        {"Btu", 1055.05585262, "International Table Btu"},
        {"erg", 1e-7, "erg"},
        {"W", 1.0, "watt"},
        {"kW", 1000.0, "kilowatt"},
        {"hp", 745.69987158227022, "horsepower, 550 ft lbf/s"},
        {"hpm", 735.49875, "metric horsepower, 75 kgf m/s"},
        {"kt", 0.51444444444444444, "knot, 1852 m/h"},
        {"mph", 0.44704, "mile per hour"},
        {"c", 299792458.0, "speed of light"},
        {"Pa", 1.0, "pascal"},
        {"kPa", 1000.0, "kilopascal"},
        {"bar", 1e5, "bar"},
        {"mbar", 100.0, "millibar"},
        {"atm", 101325.0, "standard atmosphere"},
        {"psi", 6894.7572931683613367, "lbf/in^2"},
        {"psf", 47.880258980335842616, "lbf/ft^2"},
        {"mmHg", 133.322387415, "conventional mmHg, 13.5951 g/cm^3 x gn x 1 mm"},
        {"inHg", 3386.388640341, "conventional inHg, 25.4 mmHg"},
        {"torr", 133.32236842105263158, "torr, atm/760"},
        {"ga", 9.80665, "standard acceleration of gravity"},
        {"sb", 1e4, "stilb, cd/cm^2"},
        {"flam", 3.4262590996353905269, "foot-lambert, cd/(pi ft^2)"},
        {"ph", 1e4, "phot, lm/cm^2"},
        {"lx", 1.0, "lux"},
        {"fc", 10.763910416709722308, "foot-candle, lm/ft^2"},
        {"V", 1.0, "volt"},
        {"Wb", 1.0, "weber"},
        {"T", 1.0, "tesla"},
        {"S", 1.0, "siemens"},
        {"R", 2.58e-4, "roentgen"},
        {"P", 0.1, "poise"},
        {"C", 1.0, "coulomb"},
        {"Fdy", 96485.3321233100184, "faraday, e x NA x 1 mol"},
        {"F", 1.0, "farad"},
        {"ohm", 1.0, "ohm"},
        {"Gy", 1.0, "gray"},
        {"H", 1.0, "henry"},
    };
    // The symbols that have a reference row, used after the loop to find definitions that lack
    // one.
    std::set<std::string> checked;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.symbol) + ": " + row.definition);
        const UnitSymbol* symbol = FindUnitSymbol(row.symbol);
        // An ASSERT here ends the whole test, so a missing symbol hides the rows after it.
        ASSERT_NE(symbol, nullptr);
        const UnitDefinition* definition = FindUnitDefinition(symbol->code);
        ASSERT_NE(definition, nullptr);
        // Within the rounding of a double: one part in 10^15.
        EXPECT_NEAR(definition->factor / row.reference, 1.0, 1e-15);
        checked.insert(row.symbol);
    }
    // The reverse check: every definition must have a reference row here, so a new unit fails
    // until its value is added.
    for (const UnitDefinition& row : UnitDefinitions())
        EXPECT_EQ(checked.count(row.symbol), 1u) << row.symbol << " has no reference row";
}

// The ids are not in numeric order; the table keeps the converter's listing order, with 6 second
// and 3 sixth.
TEST(UnitCategories, SixteenInConverterOrderAndUnknownIsQuestionMark) {
    const auto rows = UnitCategories();
    ASSERT_EQ(rows.size(), 16u);
    const int32_t order[] = {1, 6, 2, 4, 5, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].id, order[i]);
    EXPECT_STREQ(CategoryName(1), "Length");
    EXPECT_STREQ(CategoryName(14), "Amount of Substance");
    EXPECT_STREQ(CategoryName(13), "Electric current");
    // Any id without a row, large or zero, yields the name "?".
    EXPECT_STREQ(CategoryName(0xFFFF), "?");
    EXPECT_STREQ(CategoryName(0), "?");
    // Each name must fit a 32-byte field with room left for the terminating null.
    for (const UnitCategory& row : rows)
        EXPECT_LT(std::strlen(row.name), 32u);
}

TEST(ConverterUnits, EachCategoryHasItsRowsAndTheyFitTheirFields) {
    // 133 is the sum of the per-category counts below: 18 + 17 + 5 + ... + 1.
    EXPECT_EQ(ConverterUnits().size(), 133u);
    struct Row {
        int32_t category;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // The rows follow the order of the categories table, each with its count and its first and
    // last unit text.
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
        // The ASSERT stops the test before front() and back() would be called on an empty
        // sequence.
        ASSERT_EQ(units.size(), row.count) << row.category;
        EXPECT_STREQ(units.front().unit, row.first) << row.category;
        EXPECT_STREQ(units.back().unit, row.last) << row.category;
        total += units.size();
    }
    // Every row is reached through its category: the rows of a category are consecutive.
    EXPECT_EQ(total, ConverterUnits().size());
    // An unknown category returns an empty sequence; the call does not fail.
    EXPECT_TRUE(ConverterUnitsOf(0xFFFF).empty());
    for (const ConverterUnit& row : ConverterUnits()) {
        EXPECT_LT(std::strlen(row.unit), 10u) << row.unit;  // char[10]
        EXPECT_LT(std::strlen(row.name), 30u) << row.name;  // char[30]
    }
    // The index counts within the category in table order, so the knot is the fourth speed row.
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
    // 13 and 15 are marked mixed, so their rows are checked only to parse and print back; each
    // other category must match one dimension.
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
        // Every category must have rows, or the mixed check below would see no dimension at all.
        ASSERT_FALSE(units.empty()) << category.id;
        std::set<DimVector> seen;
        for (const ConverterUnit& row : units) {
            const unitexpr unit = unitexpr::Parse(row.unit);
            // An empty result would mean every symbol in the text was unknown, since Parse skips
            // them.
            EXPECT_FALSE(unit.IsEmpty()) << row.unit;
            // The unit text must already be in the printer's form, order and spelling, or this
            // fails.
            EXPECT_EQ(unit.ToText(), row.unit) << "prints back as written";
            if (!category.mixed) {
                EXPECT_EQ(unit.Dimension(), category.dimension) << row.unit;
            }
            // Dimensions are gathered for every category, mixed or not, for the check after the
            // loop.
            seen.insert(unit.Dimension());
        }
        // Mixed must be set exactly when the rows differ in dimension, so marking a uniform
        // category mixed also fails.
        EXPECT_EQ(seen.size() > 1, category.mixed) << category.id;
    }
}

}  // namespace
