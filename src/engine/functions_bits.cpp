// Base conversions and bit functions on the 32-bit signed word. Arguments are INT or DOUBLE
// truncated to int32. "Bin", "Dec", "Hex", "Oct" give the INT in their base, "Not" in
// decimal, the others in the format of the (last) argument. Words are handled as unsigned
// bits where a shift or negation could overflow.
#include <cstdint>

#include "engine/function_library.h"
#include "engine/stack_errors.h"

namespace {

using Word = int32_t;

uint32_t Bits(Word x) {
    return static_cast<uint32_t>(x);
}
Word FromBits(uint32_t bits) {
    return static_cast<Word>(bits);
}

// The format an INT result inherits: a base format of the argument, else decimal (a DOUBLE
// in exponent form has no integer counterpart).
uint8_t WordFormat(const atom& a) {
    const uint8_t format = a.GetFormat();
    if (format >= atom::FORMAT_DEC && format <= atom::FORMAT_BIN) return format;
    return atom::FORMAT_DEC;
}

atom WordResult(Word value, const atom& formatFrom) {
    return atom(value, WordFormat(formatFrom));
}

atom InBase(const FunctionCall& call, uint8_t format) {
    const atom& x = call.Arg(0);
    if (!x.IsReal()) return atom();
    return atom(x.ToInt(), format);
}

// One argument, one word out.
template <Word (*Op)(Word)>
atom UnaryWord(const FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (!x.IsReal()) return atom();
    return WordResult(Op(x.ToInt()), x);
}

Word ShiftLeft(Word x) {
    return FromBits(Bits(x) << 1);
}
Word ShiftRight(Word x) {
    return x >> 1;
}  // arithmetic: the sign bit stays
// Rotation within the low 31 bits: bit 30 comes round to bit 0.
Word RotateLeft(Word x) {
    return FromBits(((Bits(x) << 1) & 0x7FFFFFFFu) | ((Bits(x) >> 30) & 1u));
}
// Bit 0 comes round to bit 30; a negative word keeps bit 31.
Word RotateRight(Word x) {
    return FromBits(Bits(x >> 1) | ((Bits(x) & 1u) ? 0x40000000u : 0u));
}

// "And", "Or", "Xor": bitwise on two reals; logical on the truth of both values, giving a
// BOOL, when they are not both real but one of them is a BOOL.
template <uint32_t (*Bitwise)(uint32_t, uint32_t), bool (*Logical)(bool, bool)>
atom BinaryWord(const FunctionCall& call) {
    const atom& a = call.Arg(0);
    const atom& b = call.Arg(1);
    if (a.IsReal() && b.IsReal())
        return WordResult(FromBits(Bitwise(Bits(a.ToInt()), Bits(b.ToInt()))), b);
    if (a.IsBool() || b.IsBool()) return atom(Logical(a.ToBool(), b.ToBool()));
    return atom();
}

uint32_t AndBits(uint32_t a, uint32_t b) {
    return a & b;
}
uint32_t OrBits(uint32_t a, uint32_t b) {
    return a | b;
}
uint32_t XorBits(uint32_t a, uint32_t b) {
    return a ^ b;
}
bool AndTruth(bool a, bool b) {
    return a && b;
}
bool OrTruth(bool a, bool b) {
    return a || b;
}
bool XorTruth(bool a, bool b) {
    return a != b;
}

// "Div" and "Mod" refuse a divisor that truncates to 0 with "Division by zero!". The one
// quotient that leaves 32 bits (INT_MIN / -1) wraps like the other integer results.
template <Word (*Op)(Word, Word)>
atom DivisionWord(FunctionCall& call) {
    const atom& a = call.Arg(0);
    const atom& b = call.Arg(1);
    if (!a.IsReal() || !b.IsReal()) return atom();
    const Word divisor = b.ToInt();
    if (divisor == 0) return call.Fail(kStackDivisionByZero);
    return WordResult(Op(a.ToInt(), divisor), b);
}

Word Quotient(Word a, Word b) {
    if (b == -1) return FromBits(0u - Bits(a));
    return a / b;
}
// The remainder has the sign of the dividend: a - b * trunc(a / b).
Word Remainder(Word a, Word b) {
    return b == -1 ? 0 : a % b;
}

}  // namespace

atom ComputeToBinary(FunctionCall& call) {
    return InBase(call, atom::FORMAT_BIN);
}
atom ComputeToDecimal(FunctionCall& call) {
    return InBase(call, atom::FORMAT_DEC);
}
atom ComputeToHex(FunctionCall& call) {
    return InBase(call, atom::FORMAT_HEX);
}
atom ComputeToOctal(FunctionCall& call) {
    return InBase(call, atom::FORMAT_OCT);
}

atom ComputeAnd(FunctionCall& call) {
    return BinaryWord<AndBits, AndTruth>(call);
}
atom ComputeOr(FunctionCall& call) {
    return BinaryWord<OrBits, OrTruth>(call);
}
atom ComputeXor(FunctionCall& call) {
    return BinaryWord<XorBits, XorTruth>(call);
}

// Logical, not a bitwise complement: 1 for a zero word, else 0, in decimal; a BOOL negated.
atom ComputeNot(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (x.IsBool()) return atom(!x.ToBool());
    if (!x.IsReal()) return atom();
    return atom(Word{x.ToInt() == 0 ? 1 : 0}, atom::FORMAT_DEC);
}

atom ComputeDiv(FunctionCall& call) {
    return DivisionWord<Quotient>(call);
}
atom ComputeMod(FunctionCall& call) {
    return DivisionWord<Remainder>(call);
}

atom ComputeShiftLeft(FunctionCall& call) {
    return UnaryWord<ShiftLeft>(call);
}
atom ComputeShiftRight(FunctionCall& call) {
    return UnaryWord<ShiftRight>(call);
}
atom ComputeRotateLeft(FunctionCall& call) {
    return UnaryWord<RotateLeft>(call);
}
atom ComputeRotateRight(FunctionCall& call) {
    return UnaryWord<RotateRight>(call);
}
