/*
 * Tests Tokenize, which turns a line into tokens, each with a numeric kind and a position counted
 * from 1. On failure it fills a TokenizerError with a code, a position and the text around the
 * fault. Describe prints the tokens as text:kind@position so a whole line's result compares as one
 * string. Options can turn on free symbols and a trace sink that gets one line per tokenizer step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interpreter_errors.h"
#include "engine/token_kind.h"
#include "engine/tokenizer.h"

namespace {

// Tokens as "text:kind@position", blank separated.
std::string Describe(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& t : tokens) {
        if (!text.empty()) text += ' ';
        // The kind is printed as its number, so these expected strings depend on the numbering of
        // the kinds.
        text += t.text.str() + ":" + std::to_string(t.kind) + "@" + std::to_string(t.position);
    }
    return text;
}

struct TokenCase {
    const char* input;
    const char* tokens;
};

TEST(Tokenizer, SplitsLinesIntoTokensWithKindsAndPositions) {
    // Positions count from 1: in "12+3" the "+" stands at 3. A blank between tokens is a token of
    // its own, as "#o17 #HfF" shows. "#b102" splits after "#b10" because 2 is no binary digit. An
    // unclosed quote or round bracket still tokenizes without error; only a closing bracket is
    // checked against its partner.
    const TokenCase cases[] = {
        {"12+3", "12:1@1 +:13@3 3:1@4"},
        {".5", ".5:5@1"},
        {"1.25*2", "1.25:5@1 *:13@5 2:1@6"},
        {"1E+5", "1E+5:6@1"},
        {"1E-5", "1E-5:6@1"},
        {"2.5e-3x", "2.5e-3:6@1 x:12@7"},
        {"1E-5-5", "1E-5:6@1 -:13@5 5:1@6"},
        // An E followed by a letter ends the number: 2exp is 2 and a name.
        {"2exp", "2:1@1 exp:12@2"},
        // Operators a key inserts as one text are one token.
        {"1==2<>3<=4>=5", "1:1@1 ==:13@2 2:1@4 <>:13@5 3:1@7 <=:13@8 4:1@10 >=:13@11 5:1@13"},
        {"1%CH2%T3%Tx", "1:1@1 %CH:13@2 2:1@5 %T:13@6 3:1@8 %:13@9 Tx:12@10"},
        {"#b102", "#b10:2@1 2:1@5"},
        {"#o17 #HfF", "#o17:3@1  :98@5 #HfF:4@6"},
        {"5_km/h", "5_km/h:8@1"},
        {"5_km+1", "5_km:8@1 +:13@5 1:1@6"},
        {"_m^2*s", "_m^2*s:8@1"},
        {"1.5E3_m", "1.5E3_m:8@1"},
        {"25_\xB0"
         "C",
         "25_\xB0"
         "C:8@1"},
        {"x1 $a", "x1:12@1  :98@3 $a:12@4"},
        {"\"a b\"'c d'", "\"a b\":10@1 'c d':11@6"},
        {"\"open", "\"open:10@1"},
        {"(1;2),[3]{4}",
         "(:20@1 1:1@2 ;:14@3 2:1@4 ):21@5 ,:14@6 [:30@7 3:1@8 ]:31@9 {:40@10 "
         "4:1@11 }:41@12"},
        {"a%b&c|d:e=f<g>h!",
         "a:12@1 %:13@2 b:12@3 &:13@4 c:12@5 |:13@6 d:12@7 ::13@8 e:12@9 "
         "=:13@10 f:12@11 <:13@12 g:12@13 >:13@14 h:12@15 !:13@16"},
        {"(1+2", "(:20@1 1:1@2 +:13@3 2:1@4"},
        {"", ""},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<Token> tokens;
        TokenizerError error;
        // Empty options: free symbols off and no trace.
        EXPECT_TRUE(Tokenize(c.input, {}, tokens, error));
        // Success must leave the error code at 0 as well as return true.
        EXPECT_EQ(error.code, 0);
        EXPECT_EQ(Describe(tokens), c.tokens);
    }
}

struct ErrorCase {
    const char* input;
    int code;
    int position;
    const char* context;
};

TEST(Tokenizer, ReportsErrorsAtTheOffendingCharacter) {
    // The position is where the fault was found, and the context runs from the token's start to
    // it: in "1.2.3" the second point at 4 gives "1.2.". A faulty exponent is reported at the
    // start of its number: "1+1E" gives position 3. In "([)]" the ")" at 3 is the fault, because
    // the innermost open bracket is "[".
    const ErrorCase cases[] = {
        {"1.2.3", kErrorBadNumber, 4, "1.2."},
        {".2.3", kErrorBadNumber, 3, ".2."},
        {"#x1", kErrorBadNumber, 2, "#x"},
        {"2+#", kErrorBadNumber, 4, "#"},
        {"1+2)+1", kErrorUnmatchedRound, 4, ")"},
        {"(1]", kErrorUnmatchedSquare, 3, "]"},
        {"[1)", kErrorUnmatchedRound, 3, ")"},
        {"{1}}", kErrorUnmatchedCurly, 4, "}"},
        {"([)]", kErrorUnmatchedRound, 3, ")"},
        {"2@3", kErrorBadCharacter, 2, "@"},
        // An exponent without digits, or a point without any, is no number.
        {"2e", kErrorBadNumber, 1, "2e"},
        {"1+1E", kErrorBadNumber, 3, "1E"},
        {"1e-", kErrorBadNumber, 1, "1e-"},
        {"2.5E+)", kErrorBadNumber, 1, "2.5E+"},
        {"1E--5", kErrorBadNumber, 1, "1E-"},
        {"2*.", kErrorBadNumber, 3, "."},
        {".e5", kErrorBadNumber, 1, "."},
        {"2\t3", kErrorBadCharacter, 2, "\t"},
        {"25\xB0", kErrorBadCharacter, 3, "\xB0"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<Token> tokens;
        TokenizerError error;
        EXPECT_FALSE(Tokenize(c.input, {}, tokens, error));
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.position, c.position);
        EXPECT_EQ(error.context, c.context);
    }
}

TEST(Tokenizer, LimitsTheBracketDepth) {
    std::vector<Token> tokens;
    TokenizerError error;
    // Exactly kMaxBracketDepth open brackets still succeed.
    const std::string fine(kMaxBracketDepth, '(');
    EXPECT_TRUE(Tokenize(CalcString(fine), {}, tokens, error));

    const std::string deep(100000, '[');
    tokens.clear();
    EXPECT_FALSE(Tokenize(CalcString(deep), {}, tokens, error));
    EXPECT_EQ(error.code, kErrorNestingTooDeep);
    // The failure falls on the first bracket past the limit, well before the end of the 100000
    // brackets.
    EXPECT_EQ(error.position, kMaxBracketDepth + 1);
}

// "@" is a bad character in the default mode, but with freeSymbols it starts a symbol that takes
// the following characters too, up to the "+".
TEST(Tokenizer, FreeSymbolsTakeCharactersThatStartNoOtherToken) {
    std::vector<Token> tokens;
    TokenizerError error;
    TokenizerOptions options;
    options.freeSymbols = true;
    EXPECT_TRUE(Tokenize("@a~\xB0+b", options, tokens, error));
    EXPECT_EQ(Describe(tokens), "@a~\xB0:12@1 +:13@5 b:12@6");
}

TEST(Tokenizer, TracesEachStep) {
    std::vector<std::string> lines;
    const TraceSink sink = [&](const CalcString& line) { lines.push_back(line.str()); };
    TokenizerOptions options;
    options.trace = &sink;
    std::vector<Token> tokens;
    TokenizerError error;
    EXPECT_TRUE(Tokenize("(1.5+#h1f) x", options, tokens, error));
    // One line per token step, in input order. A successful run ends with the tree-OK line.
    const std::vector<std::string> expected = {
        "Getting Left Parenth... (",
        "Starting Integer...",
        "Changing Integer to Double...",
        "Starting Operator +",
        "Starting some Integer format...",
        "Changing to HEX Integer...",
        "Getting Right Parenth... )",
        "Getting blank character...",
        "Starting Symbol...",
        "Expression tree is OK!",
    };
    EXPECT_EQ(lines, expected);

    lines.clear();
    EXPECT_FALSE(Tokenize("[\"s\";'e'_m}", options, tokens, error));
    // The curly bracket that does not match "[" is traced first, then the run ends with the
    // failure line.
    const std::vector<std::string> failing = {
        "Getting Left Bracket... [",
        "Starting String...",
        "Getting Separator... ;",
        "Starting Expression...",
        "Starting Measure...",
        "Getting Right Curly... }",
        "Error constructing expression tree!",
    };
    EXPECT_EQ(lines, failing);
}

TEST(TokenKinds, HaveTheirNames) {
    EXPECT_STREQ(TokenKindName(kTokenInteger), "Integer");
    EXPECT_STREQ(TokenKindName(kTokenHex), "Hexadecimal Integer");
    EXPECT_STREQ(TokenKindName(kTokenRightCurly), "Right Curly Bracket");
    EXPECT_STREQ(TokenKindName(kTokenBlank), "Blank character");
    // Numbers that belong to no kind, including negative ones, are named "?".
    EXPECT_STREQ(TokenKindName(9), "?");
    EXPECT_STREQ(TokenKindName(-1), "?");
}

}  // namespace
