#pragma once
// Table rows for the function library, run through the dispatcher: the arguments are
// pushed in call order, the function runs by its code, and the result cell (kind, format,
// text at precision 6) or the refusal (error code, error text, arguments back in place) is
// compared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/a_stack.h"
#include "engine_fixture.h"
#include "values/value_text.h"

// Argument cells: an INT, a DOUBLE, and any value by its text ("(1;2i)", "[1 2]", "2_m",
// "x", "'x+1'", "\"abc\"").
inline atom I(int32_t value) {
    return atom(value, atom::FORMAT_DEC);
}
inline atom D(double value) {
    return atom(value, atom::FORMAT_DEC);
}
inline atom V(const char* text) {
    return ValueFromText(text);
}

struct FunctionCase {
    const char* label;
    std::vector<atom> args;
    int code;
    atom::Kind kind;
    const char* text;  // the result printed at precision 6
    uint8_t format = atom::FORMAT_DEC;
};

struct RefusalCase {
    const char* label;
    std::vector<atom> args;
    int code;
    int error;
    const char* message;  // the stack's error text
};

// The stack printed deepest first, for checking that a refusal restored it.
inline std::string Printed(const std::vector<atom>& values) {
    std::string text;
    for (const atom& v : values) {
        if (!text.empty()) text += ' ';
        text += v.Print(6).str();
    }
    return text;
}

inline void ExpectResults(const std::vector<FunctionCase>& cases,
                          AngleMode angleMode = AngleMode::Radians) {
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(c.label);
        Engine e;
        e.stack.SetAngleMode(angleMode);
        e.PushAll(c.args);
        ASSERT_TRUE(e.stack.Function(c.code)) << e.stack.GetErrorText();
        ASSERT_EQ(e.stack.GetCount(), 1);
        const atom& result = e.stack.At(0);
        EXPECT_EQ(result.GetKindName(), std::string(atom::KindName(c.kind)));
        EXPECT_EQ(result.Print(6), c.text);
        EXPECT_EQ(int{result.GetFormat()}, int{c.format});
    }
}

inline void ExpectRefusals(const std::vector<RefusalCase>& cases,
                           AngleMode angleMode = AngleMode::Radians) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        Engine e;
        e.stack.SetAngleMode(angleMode);
        e.PushAll(c.args);
        EXPECT_FALSE(e.stack.Function(c.code));
        EXPECT_EQ(e.stack.GetErrorCode(), c.error);
        EXPECT_EQ(e.stack.GetErrorText(), c.message);
        EXPECT_EQ(e.StackText(), Printed(c.args));
    }
}

// The result of one call, or the empty cell when it failed.
inline atom CallResult(const std::vector<atom>& args, int code,
                       AngleMode angleMode = AngleMode::Radians) {
    Engine e;
    e.stack.SetAngleMode(angleMode);
    e.PushAll(args);
    if (!e.stack.Function(code)) return atom();
    return e.stack.Pop();
}
