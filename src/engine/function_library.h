#pragma once
// The computations of the stack functions, one per function-table column entry. Each is
// a pure function of its arguments (and of the stack's settings: angle mode, precision,
// interpreter). A row whose computation is not listed here has none yet and answers
// "Unknown stack function!".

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
atom ComputeDeg2Rad(FunctionCall& call);
atom ComputeRad2Deg(FunctionCall& call);

// ---- Elementary functions (functions_elementary.cpp): Sqrt, Exp, Ln, Log10, Lnp1, Expm and
// every circular and hyperbolic function and inverse. One table row per code gives the real
// column, the complex column, the name a symbolic argument composes with and the angle
// handling (degrees to radians before a direct function, radians to degrees after an
// inverse one, in degree mode).
atom ComputeElementary(FunctionCall& call);
// Whether the elementary table has a row for the code.
bool HasElementaryRow(int32_t code);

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
