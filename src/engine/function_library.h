#pragma once
// The computations of the stack functions, named by the function table's computation
// column. Each is a pure function of its arguments (and of what the stack carries: the
// angle mode, the precision, the interpreter). A symbolic argument of a row that composes
// never reaches its computation: the dispatcher writes the function text instead.

#include <optional>

#include "engine/function_call.h"

// ---- Basic arithmetic (arithmetic_basic.cpp): the kind rules of "+", "-", "*", "/", "^".
atom ComputeAdd(FunctionCall& call);
atom ComputeSubtract(FunctionCall& call);
atom ComputeMultiply(FunctionCall& call);
atom ComputeDivide(FunctionCall& call);
atom ComputePower(FunctionCall& call);
// "Neg": -1.0 times the argument, so symbols compose "-1*x".
atom ComputeNegate(FunctionCall& call);
// "R2C": two reals make the complex number first + i * second.
atom ComputeRealsToComplex(FunctionCall& call);

// ---- Expression values (eval_functions.cpp): "Eval" and "Num" evaluate an EXPRSS with the
// interpreter attached to the stack.
atom ComputeEval(FunctionCall& call);

// ---- Unary forms of the operators (arithmetic_unary.cpp). "1/" is "/" with 1.0 first,
// "^2" is "^" with 2.0 as exponent and "ALog" is "^" with 10.0 as base, so each keeps the
// operator's kind rules and composes symbols (1/x, x^2, 10^x). "RootN"(a, n) is a^(1/n).
atom ComputeReciprocal(FunctionCall& call);
atom ComputeSquare(FunctionCall& call);
atom ComputeAntiLog(FunctionCall& call);
atom ComputeRootN(FunctionCall& call);

// ---- Angles (functions_angle.cpp). Degrees to radians: a real x gives the DOUBLE
// pi*x/180, any other kind the empty cell. Radians to degrees: a real or COMPLEX z gives
// 180*re/pi + i*180*im/pi (a real stays real), any other kind the empty cell.
atom DegreesToRadians(const atom& x);
atom RadiansToDegrees(const atom& z);
// Degree mode of the circular functions (not the hyperbolic ones), by the function's name;
// nullopt for any other function. A direct function's real argument is reduced in degrees
// (exact at multiples of 90, a pole giving the invalid result); any other kind has no
// result. An inverse function's result (real or complex) is turned into degrees with one
// rounding, exactly 30, 45, 60, 90, ... for the direct function's values there.
std::optional<atom> DirectInDegrees(const char* name, const atom& x);
std::optional<atom> InverseToDegrees(const char* name, const atom& argument, const atom& radians);
atom ComputeDeg2Rad(FunctionCall& call);
atom ComputeRad2Deg(FunctionCall& call);

// ---- Elementary functions (functions_elementary.cpp): Sqrt, Exp, Ln, Log10, Log2, Lnp1,
// Expm and every circular and hyperbolic function and inverse. The row's elementary
// columns give the real form and its domain, the complex form and the angle handling
// (degrees to radians before a direct function, radians to degrees after an inverse one,
// in degree mode).
atom ComputeElementary(FunctionCall& call);

// ---- Simple real functions (functions_real.cpp).
// "Sign": INT 1 for x >= 0, else -1.
atom ComputeSign(FunctionCall& call);
// "Abs": the modulus of a real or complex value, the length of a vector.
atom ComputeAbs(FunctionCall& call);
// "Ip": the INT truncation (a DOUBLE where the integer part leaves the INT range).
atom ComputeIntegerPart(FunctionCall& call);
// "Fp": x - trunc(x).
atom ComputeFractionalPart(FunctionCall& call);
// "R2E" / "E2R": the same real as a DOUBLE in exponent / decimal format.
atom ComputeToExponentForm(FunctionCall& call);
atom ComputeToDecimalForm(FunctionCall& call);

// ---- Complex parts (functions_complex.cpp): "Re", "Im", "Arg", "Conj", "Norm", "Polar".
atom ComputeRealPart(FunctionCall& call);
atom ComputeImaginaryPart(FunctionCall& call);
atom ComputeArgument(FunctionCall& call);
atom ComputeConjugate(FunctionCall& call);
atom ComputeNorm(FunctionCall& call);
atom ComputePolar(FunctionCall& call);

// ---- Vectors (functions_vector.cpp): "Cross", "Dot", "R2V2", "R2V3", "Length".
atom ComputeCross(FunctionCall& call);
atom ComputeDot(FunctionCall& call);
atom ComputeRealsToVector(FunctionCall& call);
atom ComputeLength(FunctionCall& call);

// ---- Units (functions_conv.cpp): "Conv" expresses the first measure in the second's unit.
atom ComputeConvert(FunctionCall& call);

// ---- Special functions (functions_special.cpp). "!": the INT product for 0..12, the
// DOUBLE Gamma(x + 1) otherwise (also for whole numbers from 13 on, whose product would
// leave 32 bits). "Gamma" and "Psi" on reals and complex numbers; "IsPrime" on an INT or a
// whole DOUBLE.
atom ComputeFactorial(FunctionCall& call);
atom ComputeGamma(FunctionCall& call);
atom ComputePsi(FunctionCall& call);
atom ComputeIsPrime(FunctionCall& call);

// ---- Percentages (functions_percent.cpp): "%" a*b/100, "%T" 100*b/a, "%CH" 100*(b-a)/a.
atom ComputePercent(FunctionCall& call);
atom ComputePercentOfTotal(FunctionCall& call);
atom ComputePercentChange(FunctionCall& call);

// ---- Integer and bit functions (functions_bits.cpp) on 32-bit words.
atom ComputeToBinary(FunctionCall& call);
atom ComputeToDecimal(FunctionCall& call);
atom ComputeToHex(FunctionCall& call);
atom ComputeToOctal(FunctionCall& call);
atom ComputeAnd(FunctionCall& call);
atom ComputeOr(FunctionCall& call);
atom ComputeXor(FunctionCall& call);
atom ComputeNot(FunctionCall& call);
atom ComputeDiv(FunctionCall& call);
atom ComputeMod(FunctionCall& call);
atom ComputeShiftLeft(FunctionCall& call);
atom ComputeShiftRight(FunctionCall& call);
atom ComputeRotateLeft(FunctionCall& call);
atom ComputeRotateRight(FunctionCall& call);

// ---- Comparisons (functions_compare.cpp): "==", "<>", ">", ">=", "<", "<=" give a BOOL by
// the rules of engine/value_compare.h.
atom ComputeEqual(FunctionCall& call);
atom ComputeNotEqual(FunctionCall& call);
atom ComputeGreater(FunctionCall& call);
atom ComputeGreaterEqual(FunctionCall& call);
atom ComputeLess(FunctionCall& call);
atom ComputeLessEqual(FunctionCall& call);

// ---- Statistics over the whole stack (functions_statistics.cpp): "Sum" adds every value to
// 0.0 with "+", "Avg" divides that by the count, "Max"/"Min" keep the largest/smallest.
atom ComputeSum(FunctionCall& call);
atom ComputeAverage(FunctionCall& call);
atom ComputeMaximum(FunctionCall& call);
atom ComputeMinimum(FunctionCall& call);

// ---- Time value of money (functions_tvm.cpp): "PV"(n, i, fv, pmt), "PMT"(n, i, pv, fv),
// "FV"(n, i, pv, pmt) with payments at the end of each period (engine/tvm_formulas.h).
atom ComputePresentValue(FunctionCall& call);
atom ComputePayment(FunctionCall& call);
atom ComputeFutureValue(FunctionCall& call);

// ---- Rounding (functions_rounding.cpp) of reals. "Floor" and "Ceil": the whole number
// below / above, an INT where it fits (a DOUBLE beyond). "Round"(x; decimals): x rounded
// half away from zero to a whole number of decimals (negative: to tens, hundreds, ...);
// an INT stays an INT. NaN, infinities and fractional decimals have no result.
atom ComputeFloor(FunctionCall& call);
atom ComputeCeil(FunctionCall& call);
atom ComputeRound(FunctionCall& call);

// ---- Whole-number functions (functions_whole.cpp) on INTs and whole DOUBLEs: an INT
// result from INT arguments (refused as an invalid result when it leaves 32 bits), a DOUBLE
// otherwise (refused when it overflows). "Gcd" and "Lcm" take either sign and give a
// result >= 0; "Comb"(n; k) is n choose k, "Perm"(n; k) is n!/(n-k)!, both for
// 0 <= k <= n. Fractions and non-finite values have no result.
atom ComputeGcd(FunctionCall& call);
atom ComputeLcm(FunctionCall& call);
atom ComputeCombinations(FunctionCall& call);
atom ComputePermutations(FunctionCall& call);
