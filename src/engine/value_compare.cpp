/*
 * Implements the three comparisons through one Compare that takes a Relation. Greater is Less with
 * the operands swapped. Each case that no rule covers yields false, so a pair can be neither
 * equal, less nor greater.
 */
#include "engine/value_compare.h"

#include <cstring>

namespace {

enum class Relation { Equal, Less };

// Real values of different kinds are compared as the numbers they are: comparing the
// moduli, as for complex numbers, would make the INT -5 less than the DOUBLE 1 false.
bool CompareReals(double a, double b, Relation relation) {
    return relation == Relation::Equal ? a == b : a < b;
}

bool CompareComplex(const Complex& a, const Complex& b, Relation relation) {
    // For Less, 3+4i and -5 both have modulus 5, so neither is less than the other, yet they are
    // not equal because their parts differ.
    return relation == Relation::Equal ? a == b : Abs(a) < Abs(b);
}

bool CompareTexts(const atom& a, const atom& b, Relation relation) {
    const char* x = a.GetString();
    const char* y = b.GetString();
    // A null text on either side makes every relation false.
    if (!x || !y) return false;
    // strcmp compares bytes, so "B" comes before "a" and case is not folded.
    const int order = std::strcmp(x, y);
    return relation == Relation::Equal ? order == 0 : order < 0;
}

bool Compare(const atom& a, const atom& b, Relation relation) {
    if (a.IsNumeric() && b.IsNumeric()) {
        if (a.GetKind() == atom::COMPLEX || b.GetKind() == atom::COMPLEX) {
            return CompareComplex(a.ToComplex(), b.ToComplex(), relation);
        }
        return CompareReals(a.ToDouble(), b.ToDouble(), relation);
    }
    // Past this point only same-kind pairs are compared, and mixed non-numeric kinds are false.
    if (a.GetKind() != b.GetKind()) return false;
    switch (a.GetKind()) {
        case atom::VECTOR: {
            const CVector* x = a.GetVector();
            const CVector* y = b.GetVector();
            if (!x || !y) return false;
            return relation == Relation::Equal ? *x == *y : *x < *y;
        }
        case atom::MATRIX: {
            const CMatrix* x = a.GetMatrix();
            const CMatrix* y = b.GetMatrix();
            // Matrices have equality only, so Less and Greater on two matrices are always false.
            return relation == Relation::Equal && x && y && *x == *y;
        }
        case atom::STRING:
        case atom::EXPRSS:
            return CompareTexts(a, b, relation);
        default:
            return false;
    }
}

}  // namespace

bool ValuesEqual(const atom& a, const atom& b) {
    return Compare(a, b, Relation::Equal);
}
bool ValueLess(const atom& a, const atom& b) {
    return Compare(a, b, Relation::Less);
}
bool ValueGreater(const atom& a, const atom& b) {
    return Compare(b, a, Relation::Less);
}
