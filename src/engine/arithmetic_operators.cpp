/*
 * Defines the rule functions of the five arithmetic operators and the tables that hold them. Each
 * table lists, going by its rules' names, one rule per kind pairing: integers, reals, complexes,
 * vectors, measures, a measure with a real, and the shared ComposeRule for expressions; a null
 * entry gives that pairing no rule here. Integer rules compute on unsigned 32-bit bits and cast
 * back, and every measure rule sends its result through Measured, so a cancelled unit turns into a
 * plain number.
 */
#include "engine/arithmetic_operators.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/complex_functions.h"
#include "units/measure_arith.h"

namespace {

// Integer results wrap around in 32 bits, computed without signed overflow.
int32_t Wrap(uint32_t bits) {
    // Since C++20 this conversion is defined modulo 2^32, so the bits 0x80000000 come back as
    // -2147483648.
    return static_cast<int32_t>(bits);
}
uint32_t Bits(const atom& a) {
    // Unsigned arithmetic on these bits wraps by definition, so 2147483647 + 1 gives the bits
    // 0x80000000 without any signed overflow.
    return static_cast<uint32_t>(a.ToInt());
}

bool IsNumericScalar(const atom& a) {
    return a.IsNumeric();
}

// Exactly one side is a COMPLEX and the other a numeric scalar, or both are COMPLEX.
bool ComplexWithScalar(const atom& a, const atom& b) {
    return IsNumericScalar(a) && IsNumericScalar(b);
}

// A measure whose unit has cancelled ((1_m)/(1_ft), NA*k/R) is a plain number: it prints
// as one, and every function then takes it as one.
atom Measured(measure m) {
    // The measure is taken by value and moved into the result; its exponent form survives only as
    // FORMAT_EXP on a plain number, while a measure result is always stored in decimal format.
    if (m.Unit().IsEmpty())
        return atom(m.Value(), m.ExponentForm() ? atom::FORMAT_EXP : atom::FORMAT_DEC);
    return atom(std::move(m), atom::FORMAT_DEC);
}

// ---- "+"
RuleResult AddIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    // The operands' formats are dropped: #hFF + 1 comes out as decimal 256.
    return atom(Wrap(Bits(a) + Bits(b)), atom::FORMAT_DEC);
}
RuleResult AddReals(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToDouble() + b.ToDouble(), RealResultFormat(a, b));
}
RuleResult AddComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToComplex() + b.ToComplex(), atom::FORMAT_DEC);
}
RuleResult AddVectors(const BinaryOperator&, const atom& a, const atom& b) {
    const CVector* x = a.GetVector();
    const CVector* y = b.GetVector();
    // Only two vectors add; any other payload is never taken for a vector.
    if (!x || !y) return atom();
    return atom(*x + *y);
}
RuleResult AddMeasures(const BinaryOperator&, const atom& a, const atom& b) {
    measure sum;
    // Both pointers are dereferenced unchecked, so this rule expects two MEASUREs; a false from
    // MeasureSum, such as for different dimensions, gives the empty atom.
    if (!MeasureSum(*a.GetMeasure(), *b.GetMeasure(), sum)) return atom();
    return Measured(std::move(sum));
}

// ---- "-"
RuleResult SubIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(Wrap(Bits(a) - Bits(b)), atom::FORMAT_DEC);
}
RuleResult SubReals(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToDouble() - b.ToDouble(), RealResultFormat(a, b));
}
RuleResult SubComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToComplex() - b.ToComplex(), atom::FORMAT_DEC);
}
RuleResult SubVectors(const BinaryOperator&, const atom& a, const atom& b) {
    const CVector* x = a.GetVector();
    const CVector* y = b.GetVector();
    if (!x || !y) return atom();
    return atom(*x - *y);
}
RuleResult SubMeasures(const BinaryOperator&, const atom& a, const atom& b) {
    measure out;
    if (!MeasureDifference(*a.GetMeasure(), *b.GetMeasure(), out)) return atom();
    return Measured(std::move(out));
}

// ---- "*"
RuleResult MulIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    // The product wraps too: 65536 * 65536 has the bits 2^32, which leave 0.
    return atom(Wrap(Bits(a) * Bits(b)), atom::FORMAT_DEC);
}
RuleResult MulReals(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(a.ToDouble() * b.ToDouble(), RealResultFormat(a, b));
}
RuleResult MulComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    // When either side fails the numeric test, the rule gives std::nullopt instead of the empty
    // atom, a separate outcome for the dispatch.
    if (!ComplexWithScalar(a, b)) return std::nullopt;
    return atom(a.ToComplex() * b.ToComplex(), atom::FORMAT_DEC);
}
RuleResult MulVectors(const BinaryOperator&, const atom& a, const atom& b) {
    // Scalar times vector scales in either order, the scalar read as a complex number; a vector
    // with a vector, or with a non-numeric kind, gives the empty atom.
    if (const CVector* x = a.GetVector(); x && IsNumericScalar(b)) return atom(*x * b.ToComplex());
    if (const CVector* y = b.GetVector(); y && IsNumericScalar(a)) return atom(a.ToComplex() * *y);
    return atom();
}
RuleResult MulMeasures(const BinaryOperator&, const atom& a, const atom& b) {
    measure out;
    if (!MeasureProduct(*a.GetMeasure(), *b.GetMeasure(), out)) return atom();
    return Measured(std::move(out));
}
RuleResult MulMeasureReal(const BinaryOperator&, const atom& a, const atom& b) {
    // Either order works: the MEASURE side supplies the measure and the other side is read as a
    // real, so 2*(3_m) and (3_m)*2 both reach MeasureTimesReal.
    const bool measureFirst = a.GetKind() == atom::MEASURE;
    const measure& m = *(measureFirst ? a : b).GetMeasure();
    measure out;
    if (!MeasureTimesReal(m, (measureFirst ? b : a).ToDouble(), out)) return atom();
    return Measured(std::move(out));
}

// ---- "/"
RuleResult DivIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    const int32_t x = a.ToInt();
    const int32_t y = b.ToInt();
    // An integer division by zero has no result.
    if (y == 0) return atom();
    // The one quotient that leaves 32 bits wraps like the other integer results.
    if (x == std::numeric_limits<int32_t>::min() && y == -1) return atom(x, atom::FORMAT_DEC);
    // C++ integer division truncates toward zero: -7 / 2 is -3.
    return atom(static_cast<int32_t>(x / y), atom::FORMAT_DEC);
}
RuleResult DivReals(const BinaryOperator&, const atom& a, const atom& b) {
    const double y = b.ToDouble();
    // Only an exact zero divisor is refused; a tiny one can still give an infinity.
    if (y == 0.0) return atom();
    return atom(a.ToDouble() / y, RealResultFormat(a, b));
}
RuleResult DivComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    if (!ComplexWithScalar(a, b)) return std::nullopt;
    const Complex y = b.ToComplex();
    if (y.IsZero()) return atom();
    return atom(a.ToComplex() / y, atom::FORMAT_DEC);
}
RuleResult DivVectors(const BinaryOperator&, const atom& a, const atom& b) {
    if (const CVector* x = a.GetVector(); x && IsNumericScalar(b)) {
        const Complex y = b.ToComplex();
        // A vector divided by a zero scalar has no result.
        if (y.IsZero()) return atom();
        return atom(*x / y);
    }
    // A scalar divided by a vector is refused with its own marker: a BOOL false that is
    // not valid, which "/" reports as "Operation not allowed!".
    if (b.GetVector() && IsNumericScalar(a)) return atom(atom(false), uint8_t{0});
    return atom();
}
RuleResult DivMeasures(const BinaryOperator&, const atom& a, const atom& b) {
    measure out;
    if (!MeasureQuotient(*a.GetMeasure(), *b.GetMeasure(), out)) return atom();
    return Measured(std::move(out));
}
RuleResult DivMeasureReal(const BinaryOperator&, const atom& a, const atom& b) {
    measure out;
    // A MEASURE on the left is divided by the real on the right; otherwise the real on the left is
    // divided by the measure on the right.
    const bool ok = a.GetKind() == atom::MEASURE
                        ? MeasureDividedByReal(*a.GetMeasure(), b.ToDouble(), out)
                        : RealDividedByMeasure(a.ToDouble(), *b.GetMeasure(), out);
    if (!ok) return atom();
    return Measured(std::move(out));
}

// ---- "^"
RuleResult PowIntegers(const BinaryOperator&, const atom& a, const atom& b) {
    const int32_t exponent = b.ToInt();
    if (exponent >= 0) {
        // The power wraps in 32 bits like the repeated product (#h10^#h8 is 0): squaring
        // modulo 2^32 gives exactly those bits.
        uint32_t result = 1;
        uint32_t base = Bits(a);
        // Worked example: base 3, exponent 5 (binary 101) picks base^1 and base^4, and result ends
        // as 3 * 81 = 243.
        for (uint32_t n = static_cast<uint32_t>(exponent); n != 0; n >>= 1) {
            if (n & 1U) result *= base;
            base *= base;
        }
        return atom(Wrap(result), atom::FORMAT_DEC);
    }
    // A negative exponent truncates 1 / a^n toward zero; 0 has no such power.
    if (a.ToInt() == 0) return atom();
    // The real power goes back to an INT: 2^-1 = 0.5 gives 0, while (-1)^-3 = -1 stays -1.
    return atom(atom(std::pow(a.ToDouble(), b.ToDouble())).ToInt(), atom::FORMAT_DEC);
}
RuleResult PowReals(const BinaryOperator&, const atom& a, const atom& b) {
    // Unlike the other real rules, the result is always in decimal format; a negative base with a
    // fractional exponent gives NaN from std::pow.
    return atom(std::pow(a.ToDouble(), b.ToDouble()), atom::FORMAT_DEC);
}
RuleResult PowComplexes(const BinaryOperator&, const atom& a, const atom& b) {
    return atom(Pow(a.ToComplex(), b.ToComplex()), atom::FORMAT_DEC);
}

}  // namespace

// "+" and "-" have no entry for a measure with a real, so 2 + (3_m) has no rule of its own here.
const BinaryOperator kAddOperator = {
    "+",
    {AddIntegers, AddReals, AddComplexes, AddVectors, AddMeasures, nullptr, ComposeRule},
};

const BinaryOperator kSubtractOperator = {
    "-",
    {SubIntegers, SubReals, SubComplexes, SubVectors, SubMeasures, nullptr, ComposeRule},
};

const BinaryOperator kMultiplyOperator = {
    "*",
    {MulIntegers, MulReals, MulComplexes, MulVectors, MulMeasures, MulMeasureReal, ComposeRule},
};

const BinaryOperator kDivideOperator = {
    "/",
    {DivIntegers, DivReals, DivComplexes, DivVectors, DivMeasures, DivMeasureReal, ComposeRule},
};

// Power has only the scalar entries and the expression rule; vectors and measures get no power
// rule here.
const BinaryOperator kPowerOperator = {
    "^",
    {PowIntegers, PowReals, PowComplexes, nullptr, nullptr, nullptr, ComposeRule},
};
