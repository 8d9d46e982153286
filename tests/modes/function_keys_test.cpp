// Every key does what its label says: for each row of the function-text table, the
// natural key sequence (operand, key, operand for the operators; the key then its
// argument for the functions) typed on the input line evaluates to the key's own function,
// computed for reference on the stack in RPN.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/calc_engine.h"
#include "modes/function_text_table.h"
#include "modes/input_line.h"

namespace {

struct KeyRow {
    std::string_view text;  // the row, as the table has it
    const char* before;     // typed before the key
    const char* after;      // typed after the key (inside the brackets of a call)
    const char* reference;  // the same computation as a line of RPN input
};

constexpr KeyRow kRows[] = {
    {"!", "5", "", "5 !"},
    {"%", "200", "15", "200 15 %"},
    {"%CH", "200", "150", "200 150 %CH"},
    {"%T", "200", "50", "200 50 %T"},
    {"#", "", "B101", "5 Bin"},
    {"+", "7", "3", "7 3 +"},
    {"-", "7", "3", "7 3 -"},
    {"*", "7", "3", "7 3 *"},
    {"/", "7", "4", "7 4 /"},
    {"^", "2", "10", "2 10 ^"},
    {"+/-", "5", "", "5 Neg"},
    {"==", "7", "7", "7 7 =="},
    {"<>", "7", "3", "7 3 <>"},
    {"<", "7", "3", "7 3 <"},
    {"<=", "3", "3", "3 3 <="},
    {">", "7", "3", "7 3 >"},
    {">=", "3", "7", "3 7 >="},
    {"1/()", "", "4", "4 1/"},
    {"ABS()", "", "-2.5", "-2.5 Abs"},
    {"ACOS()", "", "0.5", "0.5 ACos"},
    {"ACOSH()", "", "2", "2 ACosH"},
    {"ACSC()", "", "2", "2 ACsc"},
    {"ACSCH()", "", "0.5", "0.5 ACscH"},
    {"ACTG()", "", "0.5", "0.5 ACtg"},
    {"ACTGH()", "", "2", "2 ACtgH"},
    {"ALOG()", "", "2", "2 ALog"},
    {" AND ", "6", "3", "6 3 And"},
    {"ARG()", "", "(1,1)", "(1,1) Arg"},
    {"ASEC()", "", "2", "2 ASec"},
    {"ASECH()", "", "0.5", "0.5 ASecH"},
    {"ASIN()", "", "0.5", "0.5 ASin"},
    {"ASINH()", "", "0.5", "0.5 ASinH"},
    {"ATAN()", "", "0.5", "0.5 ATan"},
    {"ATANH()", "", "0.5", "0.5 ATanH"},
    {"AVG()", "", "1,2,6", "1 2 6 Avg"},
    {"BIN()", "", "10", "10 Bin"},
    {"COS()", "", "0.5", "0.5 Cos"},
    {"COSH()", "", "0.5", "0.5 CosH"},
    {"CROSS()", "", "[1 2 3],[4 5 6]", "[1 2 3] [4 5 6] Cross"},
    {"CSC()", "", "0.5", "0.5 Csc"},
    {"CSCH()", "", "0.5", "0.5 CscH"},
    {"CTG()", "", "0.5", "0.5 Ctg"},
    {"CTGH()", "", "0.5", "0.5 CtgH"},
    {"D2R()", "", "180", "180 Deg2Rad"},
    {"DEC()", "", "#B101", "#b101 Dec"},
    {" DIV ", "7", "2", "7 2 Div"},
    {"DOT()", "", "[1 2 3],[4 5 6]", "[1 2 3] [4 5 6] Dot"},
    {"EXP()", "", "0.5", "0.5 Exp"},
    {"EXPM()", "", "0.5", "0.5 Expm"},
    {"FP()", "", "2.75", "2.75 Fp"},
    {"GAMMA()", "", "4.5", "4.5 Gamma"},
    {"GCD()", "", "12,18", "12 18 Gcd"},
    {"LCM()", "", "4,6", "4 6 Lcm"},
    {"LOG2()", "", "8", "8 Log2"},
    {"PERM()", "", "5,2", "5 2 Perm"},
    {"COMB()", "", "5,2", "5 2 Comb"},
    {"CEIL()", "", "2.5", "2.5 Ceil"},
    {"FLOOR()", "", "-2.5", "-2.5 Floor"},
    {"ROUND()", "", "2.345,2", "2.345 2 Round"},
    {"HEX()", "", "255", "255 Hex"},
    {"IM()", "", "(1,2)", "(1,2) Im"},
    {"IP()", "", "2.75", "2.75 Ip"},
    {"ISPRIME()", "", "97", "97 IsPrime"},
    {"LENGTH()", "", "[3 4]", "[3 4] Length"},
    {"LN()", "", "0.5", "0.5 Ln"},
    {"LNP1()", "", "0.5", "0.5 Lnp1"},
    {"LOG()", "", "100", "100 Log10"},
    {"MAX()", "", "1,6,2", "1 6 2 Max"},
    {"MIN()", "", "4,1,6", "4 1 6 Min"},
    {" MOD ", "7", "3", "7 3 Mod"},
    {"NOT ", "", "5", "5 Not"},
    {"OCT()", "", "64", "64 Oct"},
    {" OR ", "6", "3", "6 3 Or"},
    {"PSI()", "", "2.5", "2.5 Psi"},
    {"R2C()", "", "1,2", "1 2 R2C"},
    {"R2D()", "", "1", "1 Rad2Deg"},
    {"R2V2()", "", "1,2", "1 2 R2V2"},
    {"R2V3()", "", "1,2,3", "1 2 3 R2V3"},
    {"RE()", "", "(1,2)", "(1,2) Re"},
    {"RLB()", "", "5", "5 Rlb"},
    {"RRB()", "", "5", "5 Rrb"},
    {"SEC()", "", "0.5", "0.5 Sec"},
    {"SECH()", "", "0.5", "0.5 SecH"},
    {"SIGN()", "", "-3", "-3 Sign"},
    {"SIN()", "", "0.5", "0.5 Sin"},
    {"SINH()", "", "0.5", "0.5 SinH"},
    {"SLB()", "", "5", "5 Slb"},
    {"SQRT()", "", "2", "2 Sqrt"},
    {"SRB()", "", "5", "5 Srb"},
    {"SUM()", "", "1,2,3", "1 2 3 Sum"},
    {"TAN()", "", "0.5", "0.5 Tan"},
    {"TANH()", "", "0.5", "0.5 TanH"},
    {" XOR ", "6", "3", "6 3 Xor"},
    {"XROOT()", "", "8,3", "8 3 RootN"},
};

// Types text on the line with the keys that insert each character.
void Type(InputLine& line, std::string_view text) {
    for (char c : text)
        ASSERT_TRUE(line.HandleKey(InsertCodeForChar(c))) << c;
}

TEST(FunctionKeys, EveryRowIsCoveredOnce) {
    std::set<std::string_view> texts;
    for (const FunctionTextRow& row : kFunctionTextTable) {
        // The second row of a code is reached only from the catalogue, whose items insert
        // through the same look-up, so it can never be typed.
        if (*FunctionTextOf(row.code) == row.text) texts.insert(row.text);
    }
    std::set<std::string_view> tested;
    for (const KeyRow& row : kRows)
        tested.insert(row.text);
    EXPECT_EQ(texts, tested);
}

TEST(FunctionKeys, EveryKeyComputesItsOwnFunction) {
    for (const KeyRow& row : kRows) {
        ActionCode code = 0;
        for (const FunctionTextRow& r : kFunctionTextTable) {
            if (r.text == row.text) code = r.code;
        }
        InputLine line;
        line.SetMask(kInputEverything);
        Type(line, row.before);
        ASSERT_TRUE(line.HandleKey(code)) << row.text;
        Type(line, row.after);

        CalcEngine engine;
        engine.stack.SetPrecision(10);
        const bool typed =
            engine.interpreter.Parse(line.Text()) && engine.interpreter.Calculate(true);
        CalcString got = typed ? engine.interpreter.GetResult().Print(10)
                               : engine.interpreter.GetErrorMessage();

        CalcEngine reference;
        reference.stack.SetPrecision(10);
        ASSERT_TRUE(reference.stack.ProcessLine(row.reference, false))
            << row.reference << ": " << reference.stack.GetErrorText();
        atom expected = reference.stack.Peek(0);
        const bool same = typed && got == expected.Print(10);
        EXPECT_TRUE(same) << "\"" << line.Text() << "\" gave " << got << ", expected "
                          << expected.Print(10) << " (" << row.reference << ")";
    }
}

}  // namespace
