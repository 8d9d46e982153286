// Golden cases of the parser and the evaluator: tests/engine/golden/*.txt hold one case
// per line, "input => expected", under a section header saying what is compared:
//   [tree]   the token tree after Parse, in prefix form (tree_text.h)
//   [result] the result of Calculate(false), printed at precision 6
//   [stack]  the whole stack after Calculate(false), deepest first
//   [error]  the interpreter's message, its second line (what is wrong: the meaning of the
//            code, or the stack's error text) after " | "
// The engine of every case is fresh, with the variables A = 5, B = 'A*2' and
// Loop = 'Eval(Loop)' beside X. Blank lines and lines starting with "#" are skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine_fixture.h"
#include "tree_text.h"
#include "values/value_text.h"

namespace {

std::string Run(const std::string& section, const std::string& input) {
    Engine e;
    e.variables.Add(atom(5.0), "A");
    e.variables.Add(ValueFromText("'A*2'"), "B");
    e.variables.Add(ValueFromText("'Eval(Loop)'"), "Loop");
    const CalcString line(input);
    const bool parsed = e.interpreter.Parse(line);
    if (section == "tree") return parsed ? TreeText(e.interpreter.Tree()) : "parse failed";
    const bool ok = parsed && e.interpreter.Calculate(false);
    if (section == "error") {
        if (ok) return "no error";
        std::string text = e.interpreter.GetErrorMessage().str();
        const auto lineEnd = text.find('\n');
        if (lineEnd != std::string::npos) text.replace(lineEnd, 1, " | ");
        return text;
    }
    if (!ok) return "failed: " + e.interpreter.GetErrorMessage().str();
    if (section == "result") return e.interpreter.GetResult().Print(6).str();
    return e.StackText();
}

void RunFile(const char* name) {
    const std::string path = std::string(ORVEL_SOURCE_DIR) + "/tests/engine/golden/" + name;
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string section;
    std::string line;
    int number = 0;
    int cases = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']' && line.find(' ') == std::string::npos) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto arrow = line.rfind(" => ");
        ASSERT_NE(arrow, std::string::npos) << path << ":" << number << ": no \" => \"";
        ASSERT_FALSE(section.empty()) << path << ":" << number << ": no section";
        const std::string input = line.substr(0, arrow);
        const std::string expected = line.substr(arrow + 4);
        EXPECT_EQ(Run(section, input), expected) << path << ":" << number << ": " << input;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(Golden, Parser) {
    RunFile("parser.txt");
}
TEST(Golden, Evaluation) {
    RunFile("evaluation.txt");
}
TEST(Golden, Errors) {
    RunFile("errors.txt");
}

}  // namespace
