// Every row of the function table computes, except the reserved calculus names, and the
// terminal calculator reaches each of them by name through the interpreter.
#include <cctype>
#include <string>

#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "function_cases.h"

namespace {

bool IsCalculusName(int32_t code) {
    return code >= 97 && code <= 105;
}

TEST(FunctionCoverage, EveryRowButTheCalculusNamesComputes) {
    for (const FunctionRow& row : FunctionTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.compute == nullptr, IsCalculusName(row.code));
        Engine e;
        const int count = row.argCount == kWholeStack ? 3 : row.argCount;
        for (int i = 0; i < count; ++i)
            e.stack.Push(atom(2.0 + i));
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
        const std::string name = row.name;
        // Operators are written between their operands; the calculus names never compute.
        if (!std::isalpha(static_cast<unsigned char>(name[0])) || IsCalculusName(row.code))
            continue;
        std::string line = name + "(";
        const int count = row.argCount == kWholeStack ? 3 : row.argCount;
        for (int i = 0; i < count; ++i)
            line += (i ? ";" : "") + std::to_string(2 + i);
        line += ")";
        SCOPED_TRACE(line);
        Engine e;
        ASSERT_TRUE(e.interpreter.Parse(CalcString(line))) << e.interpreter.GetErrorMessage();
        // Some fail on plain numbers (Conv, Cross, Eval), but none is unknown.
        e.interpreter.Calculate(false);
        EXPECT_NE(e.stack.GetErrorCode(), kStackUnknownFunction);
    }
}

}  // namespace
