/*
 * Runs command-line input against one engine, one interpreter and one stack, all kept across
 * lines. RunLine normalises each line and sends it either to the RPN path, which works on the
 * stack and then prints it, or to the algebraic path, which tries an assignment before evaluating.
 * Results are appended to out and messages to err as UTF-8, and the return value tells whether the
 * line succeeded.
 */
#include "cli_session.h"

#include <cstdio>

#include "engine/assignment.h"
#include "engine/stack_words.h"
#include "support/code_page.h"

namespace {

EngineSettings SettingsOf(const CliOptions& options) {
    EngineSettings settings;
    settings.precision = options.precision;
    settings.angleMode = options.degrees ? AngleMode::Degrees : AngleMode::Radians;
    return settings;
}

}  // namespace

CliSession::CliSession(const CliOptions& options)
    : engine_(SettingsOf(options)), rpn_(options.rpn) {
    if (options.trace) {
        // Straight to standard error, so that the trace stays in step with what it traces.
        interpreter_.SetTrace([](const CalcString& line) {
            const std::string text = CalcTextToUtf8(line) + "\n";
            std::fwrite(text.data(), 1, text.size(), stderr);
        });
    }
}

bool CliSession::RunLine(std::string_view line, std::string& out, std::string& err) {
    // Lines from files written on other systems may end in a carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CalcString text = Utf8ToCalcText(line);
    // CalcString positions start at 1. Tabs become blanks before the emptiness check, so a line of
    // only tabs is skipped like a blank one.
    for (int pos = 1; pos <= text.Length(); ++pos) {
        if (text.At(pos) == '\t') text.SetAt(pos, ' ');
    }
    // A blank line succeeds without output and without clearing the stack's error.
    if (text.Trimmed().IsEmpty()) return true;
    // Clearing first means any error code seen afterwards belongs to this line, not an earlier
    // one.
    stack_.ClearError();
    return rpn_ ? RunRpn(text, out, err) : RunAlgebraic(text, out, err);
}

bool CliSession::RunAlgebraic(const CalcString& line, std::string& out, std::string& err) {
    // The assignment is tried first. Only a line it reports as NotAssignment reaches the parser.
    const AssignmentOutcome assignment = RunAssignment(engine_, line, false);
    if (assignment.status == AssignmentStatus::Stored) {
        out += CalcTextToUtf8(assignment.value.Print(engine_.Settings().precision));
        out += '\n';
        return true;
    }
    if (assignment.status == AssignmentStatus::Refused) {
        err += CalcTextToUtf8(assignment.message);
        err += '\n';
        return false;
    }
    if (assignment.status == AssignmentStatus::NotAssignment && interpreter_.Parse(line) &&
        interpreter_.Calculate(false)) {
        out += CalcTextToUtf8(interpreter_.GetResult().Print(engine_.Settings().precision));
        out += '\n';
        return true;
    }
    // The message says where and, on its second line, what is wrong (for a failed stack
    // function, the stack's own error text).
    err += CalcTextToUtf8(interpreter_.GetErrorMessage());
    err += '\n';
    return false;
}

bool CliSession::RunRpn(const CalcString& line, std::string& out, std::string& err) {
    const bool ok = ProcessRpnLine(stack_, line, false);
    if (!ok) {
        // A failure that leaves no error code on the stack gets a generic message.
        err +=
            stack_.GetErrorCode() != 0 ? CalcTextToUtf8(stack_.GetErrorText()) : "Invalid input!";
        err += '\n';
    }
    // The stack is printed even after a failure, showing what the line left on it.
    PrintStack(out);
    return ok;
}

void CliSession::PrintStack(std::string& out) {
    // Level numbers count down to 1, so the last line printed is stack_.At(0), labelled level 1.
    for (int depth = stack_.GetCount() - 1; depth >= 0; --depth) {
        out += std::to_string(depth + 1);
        out += ": ";
        out += CalcTextToUtf8(stack_.At(depth).Print(engine_.Settings().precision));
        out += '\n';
    }
}
