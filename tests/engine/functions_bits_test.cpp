// Base conversions and the integer and bit functions on the 32-bit word.
#include <cstdint>

#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "function_cases.h"

namespace {

// Function codes come from the name table through FunctionCodeOf; because the constants are
// constexpr, each lookup is evaluated at compile time.
constexpr int kBin = FunctionCodeOf("Bin"), kDec = FunctionCodeOf("Dec"),
              kHex = FunctionCodeOf("Hex"), kOct = FunctionCodeOf("Oct");
constexpr int kAnd = FunctionCodeOf("And"), kOr = FunctionCodeOf("Or"),
              kXor = FunctionCodeOf("Xor"), kNot = FunctionCodeOf("Not"),
              kDiv = FunctionCodeOf("Div"), kMod = FunctionCodeOf("Mod");
constexpr int kSlb = FunctionCodeOf("Slb"), kSrb = FunctionCodeOf("Srb"),
              kRlb = FunctionCodeOf("Rlb"), kRrb = FunctionCodeOf("Rrb");
// The display format a result row expects, given as its optional last field; the short names keep
// each row on one line.
constexpr uint8_t kH = atom::FORMAT_HEX, kO = atom::FORMAT_OCT, kB = atom::FORMAT_BIN;

// An INT shown in hex, for cases where the argument's format, not its value, decides the format of
// the result.
atom Hex(int32_t value) {
    return atom(value, atom::FORMAT_HEX);
}

TEST(BaseConversions, Results) {
    ExpectResults({
        {"Bin truncates a double", {D(5.7)}, kBin, atom::INT, "#b101", kB},
        {"Hex", {I(255)}, kHex, atom::INT, "#hFF", kH},
        {"Oct", {D(8)}, kOct, atom::INT, "#o10", kO},
        {"Dec of a hex INT", {Hex(255)}, kDec, atom::INT, "255"},
        {"Dec truncates toward zero", {D(-2.9)}, kDec, atom::INT, "-2"},
        {"Hex of a negative shows the word", {I(-1)}, kHex, atom::INT, "#hFFFFFFFF", kH},
        {"a double beyond the word saturates", {D(1e10)}, kHex, atom::INT, "#h7FFFFFFF", kH},
    });
}

// And(12, #hA) is 8, printed #h8 in the second argument's format. Xor(-1, #h80000000) flips only
// the sign bit: FFFFFFFF ^ 80000000 = 7FFFFFFF. With a BOOL among the arguments the result is a
// BOOL, so Xor(True, 2) is False because 2 counts as true.
TEST(BitFunctions, Results) {
    // Not works on the truncated value, so Not(0.4) is Not(0) = 1. Div truncates both arguments
    // first, so 7.9 by 2.9 becomes 7 by 2 = 3. Mod keeps the dividend's sign: -7 mod 2 = -1. Rlb
    // moves bit 30 to bit 0 and drops bit 31; Rrb moves bit 0 to bit 30.
    ExpectResults({
        {"And takes the second argument's format", {I(12), Hex(10)}, kAnd, atom::INT, "#h8", kH},
        {"And of doubles", {D(12), D(10)}, kAnd, atom::INT, "8"},
        {"Or", {V("#b1100"), V("#b1010")}, kOr, atom::INT, "#b1110", kB},
        {"Xor", {D(5), D(3)}, kXor, atom::INT, "6"},
        {"Xor of the sign bit", {I(-1), Hex(INT32_MIN)}, kXor, atom::INT, "#h7FFFFFFF", kH},
        // An exponent-form double has no integer counterpart: the word comes out decimal.
        {"And with an exponent-form double",
         {I(7), atom(3.0, atom::FORMAT_EXP)},
         kAnd,
         atom::INT,
         "3"},
        {"And of a bool and 0 is logical", {atom(true), D(0)}, kAnd, atom::BOOL, "False"},
        {"And of two bools", {atom(true), atom(true)}, kAnd, atom::BOOL, "True"},
        {"Or of a bool and a symbol", {atom(false), V("x")}, kOr, atom::BOOL, "False"},
        {"Or with a true bool", {V("x"), atom(true)}, kOr, atom::BOOL, "True"},
        {"Xor of a bool and a number", {atom(true), D(2)}, kXor, atom::BOOL, "False"},
        {"Not(5) is 0", {D(5)}, kNot, atom::INT, "0"},
        {"Not(0) is 1", {I(0)}, kNot, atom::INT, "1"},
        {"Not of a fraction below 1", {D(0.4)}, kNot, atom::INT, "1"},
        {"Not is always decimal", {Hex(0)}, kNot, atom::INT, "1"},
        {"Not of a bool", {atom(true)}, kNot, atom::BOOL, "False"},
        {"Div truncates", {D(7), D(2)}, kDiv, atom::INT, "3"},
        {"Div of a negative", {D(-7), I(2)}, kDiv, atom::INT, "-3"},
        {"Div truncates its arguments first", {D(7.9), D(2.9)}, kDiv, atom::INT, "3"},
        {"Div keeps the divisor's format", {Hex(255), Hex(16)}, kDiv, atom::INT, "#hF", kH},
        {"Div of the most negative word by -1 wraps",
         {I(INT32_MIN), I(-1)},
         kDiv,
         atom::INT,
         "-2147483648"},
        {"Mod has the dividend's sign", {D(-7), D(2)}, kMod, atom::INT, "-1"},
        {"Mod by a negative divisor", {D(7), D(-2)}, kMod, atom::INT, "1"},
        {"Mod of the most negative word by -1", {I(INT32_MIN), I(-1)}, kMod, atom::INT, "0"},
        {"Slb doubles", {I(3)}, kSlb, atom::INT, "6"},
        {"Slb into the sign bit", {Hex(0x40000000)}, kSlb, atom::INT, "#h80000000", kH},
        {"Slb loses bit 31", {Hex(INT32_MIN)}, kSlb, atom::INT, "#h0", kH},
        {"Srb keeps the sign", {D(-8)}, kSrb, atom::INT, "-4"},
        {"Srb of the sign bit", {Hex(INT32_MIN)}, kSrb, atom::INT, "#hC0000000", kH},
        {"Rlb brings bit 30 round", {Hex(0x40000000)}, kRlb, atom::INT, "#h1", kH},
        {"Rlb drops bit 31", {Hex(INT32_MIN)}, kRlb, atom::INT, "#h0", kH},
        {"Rrb takes bit 0 to bit 30", {Hex(1)}, kRrb, atom::INT, "#h40000000", kH},
        {"Rrb of -1 keeps every bit", {I(-1)}, kRrb, atom::INT, "-1"},
    });
}

// Each row gives the expected error number and text: 11 for an argument the function does not
// take, 4 for division by zero. The divisor is truncated before the zero check, so Div(5, 0.5) is
// refused like Div(5, 0).
TEST(BitFunctions, Refusals) {
    ExpectRefusals({
        {"Bin of a string", {V("\"a\"")}, kBin, 11, "(Bin): Invalid argument(s)!"},
        {"Hex of a complex", {V("(1;1i)")}, kHex, 11, "(Hex): Invalid argument(s)!"},
        {"Dec of a bool", {atom(true)}, kDec, 11, "(Dec): Invalid argument(s)!"},
        {"And of two complexes",
         {V("(1;1i)"), V("(2;1i)")},
         kAnd,
         11,
         "(And): Invalid argument(s)!"},
        {"Or of a number and a symbol", {D(1), V("x")}, kOr, 11, "(Or): Invalid argument(s)!"},
        {"Not of a vector", {V("[1 2]")}, kNot, 11, "(Not): Invalid argument(s)!"},
        {"Div by 0", {D(5), D(0)}, kDiv, 4, "(Div): Division by zero!"},
        {"Div by a divisor that truncates to 0",
         {D(5), D(0.5)},
         kDiv,
         4,
         "(Div): Division by zero!"},
        {"Mod by 0", {I(5), I(0)}, kMod, 4, "(Mod): Division by zero!"},
        {"Mod of a string", {V("\"a\""), D(2)}, kMod, 11, "(Mod): Invalid argument(s)!"},
        {"Slb of a symbol", {V("x")}, kSlb, 11, "(Slb): Invalid argument(s)!"},
        {"Rrb of a measure", {V("2_m")}, kRrb, 11, "(Rrb): Invalid argument(s)!"},
    });
}

// Rrb undoes Rlb on every word of 31 bits; checked along a stride that crosses every bit
// pattern boundary, plus the edges.
TEST(BitFunctions, RotateRightUndoesRotateLeft) {
    AStack stack;
    // Pushes x as a decimal INT, applies Rlb and then Rrb, requires both calls to succeed, and
    // pops the integer.
    auto roundTrip = [&](int32_t x) {
        stack.Push(atom(x, atom::FORMAT_DEC));
        EXPECT_TRUE(stack.Function(kRlb));
        EXPECT_TRUE(stack.Function(kRrb));
        return stack.Pop().ToInt();
    };
    // The counter is int64_t, so adding the stride after the last value below 0x7FFFFFFF cannot
    // overflow; the stride 65521 gives about 32,800 words. ASSERT stops at the first mismatch
    // instead of reporting thousands.
    for (int64_t x = 0; x <= 0x7FFFFFFF; x += 65521) {
        ASSERT_EQ(roundTrip(static_cast<int32_t>(x)), x);
    }
    // The edges are the smallest words, both sides of bit 30, and the top of the 31-bit range.
    for (int32_t x : {0, 1, 2, 0x3FFFFFFF, 0x40000000, 0x40000001, 0x7FFFFFFE, 0x7FFFFFFF}) {
        EXPECT_EQ(roundTrip(x), x);
    }
}

TEST(BitFunctions, ThroughTheInterpreter) {
    Engine e;
    EXPECT_EQ(e.Eval("And(12,10)"), "8");
    EXPECT_EQ(e.Eval("Hex(255)"), "#hFF");
    EXPECT_EQ(e.Eval("Rlb(#h40000000)"), "#h1");
    EXPECT_EQ(e.Eval("Mod(-7,2)"), "-1");
    // A refused call gives an empty string and leaves its message as the stack's error text.
    EXPECT_EQ(e.Eval("Div(7,0)"), "");
    EXPECT_EQ(e.stack.GetErrorText(), "(Div): Division by zero!");
}

}  // namespace
