#pragma once
// One calculator session: the engine set up as the application sets it up (the settings
// from the options, constants and variables attached), and the running of input lines on
// its one stack.

#include <string>
#include <string_view>

#include "cli_options.h"
#include "engine/calc_engine.h"

class CliSession {
public:
    explicit CliSession(const CliOptions& options);

    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Runs one line of UTF-8 input. What a user should see is appended to out (results) and
    // err (error messages), in UTF-8. False when the line failed. A blank line does nothing.
    bool RunLine(std::string_view line, std::string& out, std::string& err);

    const ValueList& Constants() const { return engine_.constants; }
    int Precision() const { return engine_.Settings().precision; }

private:
    bool RunAlgebraic(const CalcString& line, std::string& out, std::string& err);
    bool RunRpn(const CalcString& line, std::string& out, std::string& err);
    void PrintStack(std::string& out);

    CalcEngine engine_;
    AStack& stack_ = engine_.stack;
    Interpreter& interpreter_ = engine_.interpreter;
    bool rpn_;
};
