// The vector functions: cross and dot products, vectors from two or three reals, length.
#include <cstring>

#include "engine/function_library.h"
#include "engine/result_cells.h"

atom ComputeCross(FunctionCall& call) {
    const CVector* a = call.Arg(0).GetVector();
    const CVector* b = call.Arg(1).GetVector();
    if (!a || !b) return atom();
    // Sizes other than two equal 2- or 3-vectors give the empty vector [].
    return atom(Cross(*a, *b));
}

atom ComputeDot(FunctionCall& call) {
    const CVector* a = call.Arg(0).GetVector();
    const CVector* b = call.Arg(1).GetVector();
    if (!a || !b) return atom();
    return ComplexResult(Dot(*a, *b));
}

// "R2V2" and "R2V3": the vector of the row's two or three real arguments.
atom ComputeRealsToVector(FunctionCall& call) {
    double values[3] = {};
    if (call.count < 1 || call.count > 3) return atom();
    for (int i = 0; i < call.count; ++i) {
        if (!call.Arg(i).IsReal()) return atom();
        values[i] = call.Arg(i).ToDouble();
    }
    return atom(CVector(values, call.count));
}

// The length of a vector, or the number of characters of a string.
atom ComputeLength(FunctionCall& call) {
    const atom& x = call.Arg(0);
    if (const CVector* v = x.GetVector()) return RealResult(v->Length());
    if (x.GetKind() == atom::STRING && x.GetString()) {
        return RealResult(static_cast<double>(std::strlen(x.GetString())));
    }
    return atom();
}
