// The unit converter: its rows (formats, temperatures, units of another dimension left
// out), the CAT, UNIT and VALUE keys, and the pick into each mode.

#include <string>

#include "apps/apps_fixture.h"
#include "apps/calc_unit_conv.h"

namespace {

// One-byte prefix that the model puts before the temperature unit names C, K and F.
const std::string kDegree(1, '\xB0');

// Fixture for the unit converter screen; Model() is the converter behind the screen, and its
// Rows() are the converted results that the display lists.
class UnitConvTest : public AppsTest {
protected:
    TCalcUnitConv* Conv() { return Screen<TCalcUnitConv>(ScreenSlot::UnitConverter); }
    const UnitConverter& Model() { return Conv()->Converter(); }
    static std::string Downs(int n) {
        std::string keys;
        for (int i = 0; i < n; ++i)
            keys += "btnDown ";
        return keys;
    }
    // The row of a unit, or null.
    const UnitConverter::Row* RowOf(const std::string& unit) {
        // Returns the first row whose unit text matches, comparing against row.unit->unit.
        for (const UnitConverter::Row& row : Model().Rows()) {
            if (unit == row.unit->unit) return &row;
        }
        return nullptr;
    }
};

TEST_F(UnitConvTest, LengthInMetresShowsSeventeenRowsSmallOnesInExponentForm) {
    h.Queue("code:195");
    // With the default value of 1 m, the first result row is mm, shown inverted right under VALUE;
    // the 17 rows hold lyr in exponent form and km in decimal form.
    Look([&](const LcdReport& lcd) {
        const int top = Rows() - 1;
        EXPECT_NE(lcd.Row(top).find("[UNIT CONVERTER]"), std::string::npos);
        EXPECT_EQ(lcd.Row(top - 1), "CAT. :Length");
        EXPECT_EQ(lcd.Row(top - 2), "VALUE:1 m");
        EXPECT_EQ(lcd.Row(top - 3), "= 1000 mm");
        EXPECT_TRUE(lcd.RowInverted(top - 3));
        EXPECT_EQ(lcd.Row(top - 4), "= 100 cm");
        EXPECT_EQ(SoftKeys(lcd),
                  (std::vector<std::string>{"CAT", "VALUE", "UNIT", "", "CLOSE", "STCK"}));
        EXPECT_EQ(Model().Rows().size(), 17u);
        ASSERT_NE(RowOf("lyr"), nullptr);
        EXPECT_EQ(RowOf("lyr")->value.GetFormat(), atom::FORMAT_EXP);
        EXPECT_EQ(RowOf("km")->value.GetFormat(), atom::FORMAT_DEC);
    });
    // Scrolled to the end, the light year shows in exponent form.
    h.Queue(Downs(20));
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(Conv()->Cursor().Index(), 16);
        EXPECT_EQ(lcd.Row(0), "= 3.24078E-17 pc");
        EXPECT_EQ(lcd.Row(1), "= 1.057E-16 lyr");
        EXPECT_EQ(lcd.rows[static_cast<std::size_t>(Rows() - 4)].back(), '\x13');
    });
    // CLOSE returns to rpn and pushes nothing.
    h.Press("btnF5");
    EXPECT_EQ(h.app.CurrentScreen(), rpn);
    EXPECT_EQ(Engine().stack.GetCount(), 0);
}

TEST_F(UnitConvTest, ANegativeValueShowsEveryRowInExponentForm) {
    h.Queue("code:195 btnF2");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Shows(lcd, "Input Value"));
        EXPECT_TRUE(Shows(lcd, "1")) << "the current value is offered";
    });
    // btnClear empties the offered "1" first; 25 followed by btnNeg gives -25 m, which is -2500
    // cm.
    h.Press("btnClear btn2 btn5 btnNeg btnEnter btnF5");
    EXPECT_EQ(Model().Value(), -25.0);
    for (const UnitConverter::Row& row : Model().Rows())
        EXPECT_EQ(row.value.GetFormat(), atom::FORMAT_EXP) << row.unit->unit;
    EXPECT_EQ(RowOf("cm")->value.ToDouble(), -2500.0);
}

TEST_F(UnitConvTest, ExponentKeyTypesAnExponent) {
    // 3, the exponent key, then 3 gives 3000 m, which is 3 km.
    h.Press("code:195 btnF2 btnClear btn3 btnEex btn3 btnEnter btnF5");
    EXPECT_EQ(Model().Value(), 3000.0);
    EXPECT_DOUBLE_EQ(RowOf("km")->value.ToDouble(), 3.0);
}

TEST_F(UnitConvTest, TemperaturesConvertWithTheirOffsets) {
    // CAT: Temperature is the twelfth category; UNIT: Celsius is its second unit.
    h.Queue("code:195 btnF1 " + Downs(11) + "btnEnter btnF3 btnDown btnEnter");
    Look([&](const LcdReport& lcd) {
        EXPECT_EQ(Model().Category(), 12);
        EXPECT_EQ(lcd.Row(Rows() - 2), "CAT. :Temperature");
        EXPECT_EQ(std::string(Model().BaseUnitText()), kDegree + "C");
    });
    h.Press("btnF2 btnClear btn2 btn5 btnEnter btnF5");
    // Only K and F remain: 25 °C is 298.15 K and 25 * 9/5 + 32 = 77 °F.
    ASSERT_EQ(Model().Rows().size(), 2u);
    EXPECT_NEAR(RowOf(kDegree + "K")->value.ToDouble(), 298.15, 1e-9);
    EXPECT_NEAR(RowOf(kDegree + "F")->value.ToDouble(), 77.0, 1e-9);
}

TEST_F(UnitConvTest, UnitsOfAnotherDimensionAreLeftOut) {
    // A bare model, with no screen; with the current unit as base, no row is left.
    UnitConverter model;
    model.SetCategory(13);  // Electric current: A, V, C, ohm, F, Fdy, H, S, T, Wb
    model.Recompute(5);
    EXPECT_TRUE(model.Rows().empty()) << "no other unit is a current";
    // With C as base, the only unit of the same dimension is Fdy, and twice the per-mole charge
    // reads as 2.
    ASSERT_TRUE(model.SetBaseUnitText("C"));
    // One faraday is the charge of a mole of electrons, NA*e exactly.
    model.SetValue(2 * 96485.3321233100184);
    model.Recompute(5);
    ASSERT_EQ(model.Rows().size(), 1u);
    EXPECT_EQ(std::string(model.Rows()[0].unit->unit), "Fdy");
    EXPECT_NEAR(model.Rows()[0].value.ToDouble(), 2.0, 1e-12);
}

TEST_F(UnitConvTest, PickPushesAMeasureFromRpnAndInsertsItFromAlg) {
    // Down moves from mm to cm, so F6 pushes a MEASURE that prints as "100_cm", i.e. 1 m.
    h.Press("code:195 btnDown btnF6");
    ASSERT_EQ(Engine().stack.GetCount(), 1);
    const atom& top = Engine().stack.At(0);
    ASSERT_EQ(top.GetKind(), atom::MEASURE);
    EXPECT_EQ(top.Print(5), "100_cm");

    h.Queue("code:184 btn3 btnMul code:195");
    Look([&](const LcdReport& lcd) { EXPECT_EQ(lcd.softKeys[5], "EXPR"); });
    // In algebraic mode, two Downs select the third row, in, and Enter inserts 1 m as
    // 39.370078740157_in after "3*".
    h.Press("btnDown btnDown btnEnter");
    EXPECT_EQ(alg->Line().Text(), "3*39.370078740157_in");
    EXPECT_EQ(Engine().stack.GetCount(), 1);
}

TEST_F(UnitConvTest, UnitMenuListsFullNamesAndCancelKeepsTheBase) {
    h.Queue("code:195 btnF3");
    Look([&](const LcdReport& lcd) {
        EXPECT_TRUE(Shows(lcd, "*** BASE UNIT ***"));
        EXPECT_TRUE(Shows(lcd, "Meter"));
        EXPECT_TRUE(Shows(lcd, "Millimeter"));
    });
    // Down then CANCL in the UNIT menu leaves the base at m.
    h.Queue("btnDown btnF5");
    Look([&](const LcdReport&) { EXPECT_EQ(std::string(Model().BaseUnitText()), "m"); });
    // Two Downs pick the third name in the menu, cm, so the m row reads 0.01.
    h.Press("btnF3 btnDown btnDown btnEnter btnF5");
    EXPECT_EQ(std::string(Model().BaseUnitText()), "cm");
    EXPECT_DOUBLE_EQ(RowOf("m")->value.ToDouble(), 0.01);
}

}  // namespace
