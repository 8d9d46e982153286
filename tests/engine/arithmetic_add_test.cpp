// The kind rules of "+".
#include <gtest/gtest.h>

#include <limits>

#include "engine/arithmetic_operators.h"
#include "values/value_text.h"

namespace {

// One sum to check. The kind UNKNOWN, format 0 and "NULL" together mark a pair for which "+" has
// no rule.
struct AddRow {
    const char* name;
    atom a;
    atom b;
    atom::Kind kind;
    uint8_t format;
    const char* printed;  // at precision 6
};

// Each row is one sum through ApplyBinary with the rows grouped by the seven kind rules. The
// groups take a pair in order, so complex+symbol and complex+vector are expected to give the
// complex operand unchanged, "(1,2i)", and not an expression or a null. The "wrap" row adds 1 to
// the int32 maximum and expects -2147483648. The "hex int" row expects 255+1 to print as 256 with
// format 1, so the hex flag of the left operand does not carry over.
TEST(AddOperator, SevenKindRules) {
    // The int32 maximum is used so that the INT + INT row runs past the top of the range.
    const int32_t big = std::numeric_limits<int32_t>::max();
    // Worked rows: (1,2i)+(0,-2i) leaves an imaginary part of zero and is expected to become the
    // DOUBLE 1. 1_m + 1_ft gives 1 + 0.3048 = 1.3048 in the left operand's unit. A MEASURE with a
    // plain real, or with a VECTOR, has no rule.
    const AddRow rows[] = {
        // 1. INT + INT: wrapping, always decimal.
        {"hex int", atom(int32_t{255}, atom::FORMAT_HEX), atom(int32_t{1}), atom::INT, 1, "256"},
        {"wrap", atom(big), atom(int32_t{1}), atom::INT, 1, "-2147483648"},
        // 2. reals with a DOUBLE.
        {"int+double", atom(int32_t{2}), atom(0.5), atom::DOUBLE, 1, "2.5"},
        {"exp+int", atom(1500.0, atom::FORMAT_EXP), atom(int32_t{1}), atom::DOUBLE, 5, "1.501E3"},
        {"double+exp", atom(1.0), atom(2.0, atom::FORMAT_EXP), atom::DOUBLE, 5, "3E0"},
        // 3. either COMPLEX.
        {"complex", atom(1.0, 2.0, 1), atom(int32_t{3}), atom::COMPLEX, 1, "(4,2i)"},
        {"complex to real", atom(1.0, 2.0, 1), atom(0.0, -2.0, 1), atom::DOUBLE, 1, "1"},
        {"complex+bool", atom(true), atom(1.0, 1.0, 5), atom::COMPLEX, 1, "(2,1i)"},
        {"complex+symbol", ValueFromText("x"), atom(1.0, 2.0, 1), atom::COMPLEX, 1, "(1,2i)"},
        {"complex+vector", atom(1.0, 2.0, 1), atom(CVector{5.0}), atom::COMPLEX, 1, "(1,2i)"},
        // 4. either VECTOR.
        {"vectors", atom(CVector{1.0, 2.0}), atom(CVector{3.0, 4.0}), atom::VECTOR, 1, "[4 6]"},
        {"vector sizes", atom(CVector{1.0}), atom(CVector{3.0, 4.0}), atom::VECTOR, 1, "[]"},
        {"vector+double", atom(CVector{1.0}), atom(2.0), atom::UNKNOWN, 0, "NULL"},
        {"string+vector", atom("\"s\""), atom(CVector{1.0}), atom::UNKNOWN, 0, "NULL"},
        {"vector+symbol", atom(CVector{1.0}), atom("x"), atom::UNKNOWN, 0, "NULL"},
        {"vector+measure", atom(CVector{1.0}), atom(measure(1, "m")), atom::UNKNOWN, 0, "NULL"},
        // 5. two MEASUREs.
        {"m+ft", atom(measure(1, "m")), atom(measure(1, "ft")), atom::MEASURE, 1, "1.3048_m"},
        {"m+s", atom(measure(1, "m")), atom(measure(1, "s")), atom::UNKNOWN, 0, "NULL"},
        {"m+real", atom(measure(1, "m")), atom(1.0), atom::UNKNOWN, 0, "NULL"},
        // 6. symbolic.
        {"x+y", atom("x"), atom("y"), atom::EXPRSS, 1, "x+y"},
        {"expr+int", atom("'x+1'"), atom(int32_t{2}), atom::EXPRSS, 1, "(x+1)+2"},
        {"double+symbol", atom(2.5), atom("x"), atom::EXPRSS, 1, "2.5+x"},
        {"bool+symbol", atom(true), atom("x"), atom::UNKNOWN, 0, "NULL"},
        {"string+symbol", atom("\"s\""), atom("x"), atom::UNKNOWN, 0, "NULL"},
        // 7. anything else.
        {"bool+int", atom(true), atom(int32_t{1}), atom::UNKNOWN, 0, "NULL"},
        {"bool+double", atom(1.0), atom(false), atom::UNKNOWN, 0, "NULL"},
        {"string+number", atom("\"s\""), atom(1.0), atom::UNKNOWN, 0, "NULL"},
        {"strings", atom("\"a\""), atom("\"b\""), atom::UNKNOWN, 0, "NULL"},
        {"empty", atom(), atom(1.0), atom::UNKNOWN, 0, "NULL"},
        {"matrices", atom(CMatrix(1, 1)), atom(CMatrix(1, 1)), atom::UNKNOWN, 0, "NULL"},
    };
    // All four checks stream the row name, so a failure names its row.
    for (const auto& row : rows) {
        const atom sum = ApplyBinary(kAddOperator, row.a, row.b);
        EXPECT_EQ(sum.GetKind(), row.kind) << row.name;
        EXPECT_EQ(sum.GetFormat(), row.format) << row.name;
        EXPECT_EQ(sum.Print(6), row.printed) << row.name;
        // A null result and the kind UNKNOWN must always go together. A row whose kind is UNKNOWN
        // but whose result is not null fails here.
        EXPECT_EQ(sum.IsNull(), row.kind == atom::UNKNOWN) << row.name;
    }
}

// ApplyBinary gets const operands. After the call, the hex INT still prints with its hex prefix
// and the vector is unchanged.
TEST(AddOperator, OperandsAreLeftAlone) {
    const atom a(int32_t{5}, atom::FORMAT_HEX);
    const atom b(CVector{1.0});
    (void)ApplyBinary(kAddOperator, a, b);
    EXPECT_EQ(a.Print(6), "#h5");
    EXPECT_EQ(b.Print(6), "[1]");
}

}  // namespace
