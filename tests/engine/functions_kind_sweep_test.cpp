// Every row of the function table against every kind of argument, in both angle modes: a
// call either replaces its arguments by one valid result, or fails with its own error text
// and leaves the stack exactly as it was.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/function_library.h"
#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "function_cases.h"
#include "numeric/cmatrix.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One value of each kind, and the awkward values of the numeric kinds.
std::vector<atom> AllKinds() {
    CMatrix matrix(2, 2);
    matrix.Set(0, 1, Complex(1.0, 2.0));
    return {
        I(0),
        I(7),
        I(std::numeric_limits<int32_t>::min()),
        atom(int32_t{-1}, atom::FORMAT_HEX),
        atom(true),
        atom(false),
        D(0.0),
        D(-2.5),
        D(1e300),
        D(-4503599627370495.5),  // the largest fraction: long loops must stop early
        atom(1e-300, atom::FORMAT_EXP),
        D(kNaN),
        D(-kInf),
        V("(1;2i)"),
        V("(-1E300;1E300i)"),
        atom(Complex(kNaN, 1.0)),
        V("[1 2]"),
        V("[1 2 3]"),
        atom(CVector()),
        atom(matrix),
        V("2_m"),
        V("0_s"),
        V("\"abc\""),
        atom::MakeText(atom::STRING, ""),
        V("'x+1'"),
        V("x"),
        atom(atom(false), uint8_t{0}),
    };
}

// A few of them, for the rows with three or more arguments.
std::vector<atom> SomeKinds() {
    return {I(3), atom(true), D(-0.5), D(kNaN), V("(1;2i)"), V("[1 2]"), V("2_m"), V("x")};
}

// Calls the row on args and checks the outcome; false stops the sweep at the first fault.
bool CheckCall(Engine& e, const FunctionRow& row, const std::vector<atom>& args) {
    e.stack.Clear();
    e.PushAll(args);
    const int n = static_cast<int>(args.size());
    const bool ok = e.stack.Function(row.code);
    // Composed only when a check fails.
    const auto label = [&] { return std::string(row.name) + " on " + Printed(args); };
    if (ok) {
        EXPECT_EQ(e.stack.GetCount(), 1) << label();
        EXPECT_EQ(e.stack.GetErrorCode(), kStackOk) << label();
        if (e.stack.GetCount() != 1) return false;
        const atom& result = e.stack.At(0);
        EXPECT_FALSE(result.IsNull()) << label();
        EXPECT_TRUE(result.IsValid()) << label();
        // A composed text never grows past the operation's buffer.
        if (result.IsSymbolic() && result.GetString()) {
            EXPECT_LE(std::string(result.GetString()).size(), 1023u) << label();
        }
        return !result.IsNull() && result.IsValid();
    }
    const int32_t error = e.stack.GetErrorCode();
    EXPECT_NE(error, kStackOk) << label();
    EXPECT_EQ(e.stack.GetErrorText(), StackErrorText(row.name.data(), error)) << label();
    EXPECT_EQ(e.stack.GetCount(), n) << label();
    if (e.stack.GetCount() != n) return false;
    bool same = true;
    for (int k = 0; k < n; ++k)
        same = same && e.stack.At(n - 1 - k).Identical(args[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(same) << label() << " left " << e.StackText();
    return same;
}

// Degree mode only changes the circular and hyperbolic functions and their inverses.
void Sweep(AngleMode angleMode, bool elementaryOnly) {
    Engine e;
    e.stack.SetAngleMode(angleMode);
    const std::vector<atom> all = AllKinds();
    const std::vector<atom> some = SomeKinds();
    for (const FunctionRow& row : FunctionTable()) {
        if (elementaryOnly && row.compute != &ComputeElementary) continue;
        SCOPED_TRACE(row.name);
        const int count = row.argCount == kWholeStack ? 3 : row.argCount;
        const std::vector<atom>& pool = count <= 2 ? all : some;
        // Every tuple of the pool, counted in base pool.size(); the whole-stack rows also
        // take every shorter tuple.
        std::size_t tuples = 1;
        for (int i = 0; i < count; ++i)
            tuples *= pool.size();
        const int shortest = row.argCount == kWholeStack ? 1 : count;
        for (int length = shortest; length <= count; ++length) {
            for (std::size_t t = 0; t < tuples; ++t) {
                std::vector<atom> args;
                std::size_t digits = t;
                for (int i = 0; i < length; ++i) {
                    args.push_back(pool[digits % pool.size()]);
                    digits /= pool.size();
                }
                if (length < count && digits != 0) continue;  // each shorter tuple once
                if (!CheckCall(e, row, args)) return;
            }
        }
    }
}

TEST(FunctionKindSweep, EveryRowOnEveryKindInRadians) {
    Sweep(AngleMode::Radians, false);
}

TEST(FunctionKindSweep, AngleFunctionsOnEveryKindInDegrees) {
    Sweep(AngleMode::Degrees, true);
}

}  // namespace
