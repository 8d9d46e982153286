// The settings record: the application's defaults, and each field reaching the part of
// the engine that uses it, in a line typed directly and in the same line evaluated as an
// expression value (Eval), which must see the settings whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/calc_engine.h"
#include "values/value_text.h"

namespace {

TEST(EngineSettings, AnEngineStartsWithTheApplicationSettings) {
    CalcEngine e;
    EXPECT_EQ(e.Settings(), EngineSettings{});
    EXPECT_EQ(e.Settings().precision, kApplicationPrecision);
    EXPECT_EQ(e.stack.GetPrecision(), kApplicationPrecision);
    EXPECT_EQ(e.stack.GetAngleMode(), AngleMode::Radians);
    // 123456 lies beyond 10^5, so at the application's precision a result shows it in
    // exponent form.
    ASSERT_TRUE(e.interpreter.Parse("123456*1") && e.interpreter.Calculate(true));
    EXPECT_EQ(e.interpreter.GetResult().GetFormat(), atom::FORMAT_EXP);
}

struct SettingCase {
    const char* label;
    void (*change)(EngineSettings& settings);
    const char* line;
    const char* before;  // printed at precision 6; "" for a failed line
    const char* after;
};

// The line alone, and the same text as an expression value evaluated with Eval.
std::string RunLine(CalcEngine& e, const char* line, bool nested) {
    e.stack.Clear();
    CalcString text(line);
    if (nested) {
        e.variables.Add(ValueFromText(CalcString("'") + line + "'"), "Nested");
        text = "Eval(Nested)";
    }
    if (!e.interpreter.Parse(text) || !e.interpreter.Calculate(true)) return "";
    const atom& result = e.interpreter.GetResult();
    return result.Print(6).str() + (result.GetFormat() == atom::FORMAT_EXP ? " (E)" : "");
}

TEST(EngineSettings, EachFieldReachesItsUserAlsoInsideEval) {
    const SettingCase cases[] = {
        {"degrees", [](EngineSettings& s) { s.angleMode = AngleMode::Degrees; }, "Sin(30)",
         "-0.988032", "0.5"},
        {"precision", [](EngineSettings& s) { s.precision = 2; }, "1234.5*1", "1234.5",
         "1.2345E3 (E)"},
        // With exact case "neg" names no function, and calling it is an error.
        {"exact case", [](EngineSettings& s) { s.exactCase = true; }, "neg(2)", "-2", ""},
        // "@" starts no token unless free symbols are on.
        {"free symbols", [](EngineSettings& s) { s.freeSymbols = true; }, "@a+1", "", "(@a)+1"},
    };
    for (const SettingCase& c : cases) {
        for (bool nested : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (nested ? " in Eval" : ""));
            EngineSettings settings;
            settings.precision = 6;
            CalcEngine e(settings);
            EXPECT_EQ(RunLine(e, c.line, nested), c.before);
            c.change(settings);
            e.SetSettings(settings);
            EXPECT_EQ(e.Settings(), settings);
            EXPECT_EQ(RunLine(e, c.line, nested), c.after);
        }
    }
}

}  // namespace
