// Every row of the function table computes, except the reserved calculus names, and the
// terminal calculator reaches each of them (and each alias) by name through the
// interpreter and the RPN line.
#include <cctype>
#include <string>
#include <vector>

#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "function_cases.h"

namespace {

bool IsCalculusName(int32_t code) {
    return code >= FunctionCodeOf("Deriv") && code <= FunctionCodeOf("Limvx");
}

// The arguments a row is tried with: 2, 3, ... (three of them for the whole stack).
std::vector<atom> SampleArguments(const FunctionRow& row) {
    std::vector<atom> args;
    const int count = row.argCount == kWholeStack ? 3 : row.argCount;
    for (int i = 0; i < count; ++i)
        args.push_back(atom(2.0 + i));
    return args;
}

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = CalcUpperChar(c);
    return out;
}

std::string CallText(const std::string& name, const std::vector<atom>& args) {
    std::string line = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        line += (i ? ";" : "") + args[i].Print(6).str();
    return line + ")";
}

TEST(FunctionCoverage, EveryRowButTheCalculusNamesComputes) {
    for (const FunctionRow& row : FunctionTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.compute == nullptr, IsCalculusName(row.code));
        Engine e;
        e.PushAll(SampleArguments(row));
        const bool ok = e.stack.Function(row.code);
        if (IsCalculusName(row.code)) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(e.stack.GetErrorCode(), kStackUnknownFunction);
        } else {
            EXPECT_NE(e.stack.GetErrorCode(), kStackUnknownFunction);
        }
    }
}

TEST(FunctionCoverage, NamedFunctionsRunThroughTheInterpreter) {
    for (const FunctionRow& row : FunctionTable()) {
        const std::string name(row.name);
        // Operators are written between their operands; the calculus names never compute.
        if (!std::isalpha(static_cast<unsigned char>(name[0])) || IsCalculusName(row.code))
            continue;
        const std::string line = CallText(name, SampleArguments(row));
        SCOPED_TRACE(line);
        Engine e;
        ASSERT_TRUE(e.interpreter.Parse(CalcString(line))) << e.interpreter.GetErrorMessage();
        // Some fail on plain numbers (Conv, Cross, Eval), but none is unknown.
        e.interpreter.Calculate(false);
        EXPECT_NE(e.stack.GetErrorCode(), kStackUnknownFunction);
    }
}

// Each alias, typed where a function name goes, does what its row does.
TEST(FunctionCoverage, AliasesRunTheirRows) {
    int aliases = 0;
    for (const FunctionRow& row : FunctionTable()) {
        std::string_view rest = row.aliases;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            const std::string alias(rest.substr(0, blank));
            rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
            ++aliases;
            const std::vector<atom> args = SampleArguments(row);
            Engine direct;
            direct.PushAll(args);
            ASSERT_TRUE(direct.stack.Function(row.code)) << row.name;
            const std::string expected = direct.stack.At(0).Print(6).str();
            for (const std::string& line : {CallText(alias, args), CallText(Upper(alias), args)}) {
                SCOPED_TRACE(line);
                Engine typed;
                EXPECT_EQ(typed.Eval(line.c_str()), expected);
                Engine rpn;
                std::string words;
                for (const atom& a : args)
                    words += a.Print(6).str() + " ";
                ASSERT_TRUE(rpn.stack.ProcessLine(CalcString(words + alias), false));
                EXPECT_EQ(rpn.StackText(), expected);
            }
        }
    }
    EXPECT_GT(aliases, 0);
}

// The interpreter takes a name for a function before it looks at the constants and the
// variables, so no name or alias of the table may be one of theirs.
TEST(FunctionCoverage, NoFunctionNameHidesAConstantOrAVariable) {
    Engine e;
    for (const ValueList* list : {&e.constants, &e.variables}) {
        for (int i = 0; i < list->Count(); ++i) {
            const CalcString& name = list->At(i).GetName();
            EXPECT_EQ(FindFunctionByName(name.view(), false), nullptr) << name;
        }
    }
}

}  // namespace
