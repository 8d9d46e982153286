// orvelcalc-cli: evaluates algebraic (or RPN) lines on the calculator engine.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli_listings.h"
#include "cli_options.h"
#include "cli_session.h"
#include "line_editor.h"

namespace {

void Write(std::FILE* file, std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), file);
    text.clear();
}

bool IsQuit(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return false;
    const auto last = line.find_last_not_of(" \t\r");
    const std::string word = line.substr(first, last - first + 1);
    return word == "quit" || word == "exit";
}

// Runs the lines of the -e options.
bool RunArguments(CliSession& session, const std::vector<std::string>& lines) {
    std::string out;
    std::string err;
    bool allOk = true;
    for (const std::string& line : lines) {
        allOk = session.RunLine(line, out, err) && allOk;
        Write(stdout, out);
        std::fflush(stdout);
        Write(stderr, err);
    }
    return allOk;
}

// Runs the lines a person types at a terminal, with line editing and history.
bool RunTerminal(CliSession& session) {
    LineEditor editor("orvelcalc-cli", LineEditor::DefaultHistoryPath());
    std::string out;
    std::string err;
    std::string line;
    bool allOk = true;
    for (;;) {
        if (!editor.ReadLine(line)) {
            std::fputs("\n", stderr);  // Ctrl-D leaves the cursor after the prompt
            break;
        }
        if (IsQuit(line)) break;
        allOk = session.RunLine(line, out, err) && allOk;
        Write(stdout, out);
        std::fflush(stdout);
        Write(stderr, err);
    }
    return allOk;
}

// Runs the lines of standard input from a file or a pipe.
bool RunInput(CliSession& session) {
    std::ios::sync_with_stdio(false);
    std::string out;
    std::string err;
    std::string line;
    bool allOk = true;
    while (std::getline(std::cin, line)) {
        allOk = session.RunLine(line, out, err) && allOk;
        // Results are collected and written in large pieces, except where an error must
        // appear in its place among them.
        if (!err.empty() || out.size() > (1u << 16)) {
            Write(stdout, out);
            std::fflush(stdout);
            Write(stderr, err);
        }
    }
    Write(stdout, out);
    return allOk;
}

// Writes what --functions, --units or --constants asks for.
void WriteListing(const CliOptions& options) {
    const CliSession session(options);
    std::string text;
    switch (options.listing) {
        case CliListing::kFunctions:
            text = FunctionListing();
            break;
        case CliListing::kUnits:
            text = UnitListing();
            break;
        case CliListing::kConstants:
            text = ConstantListing(session.Constants(), session.Precision());
            break;
        case CliListing::kNone:
            break;
    }
    Write(stdout, text);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CliOptions options;
    std::string error;
    if (!ParseCliOptions(args, options, error)) {
        std::fprintf(stderr, "orvelcalc-cli: %s\nTry 'orvelcalc-cli --help'.\n", error.c_str());
        return 2;
    }

    bool allOk = true;
    if (options.help) {
        std::fputs(CliHelpText(), stdout);
    } else if (options.listing != CliListing::kNone) {
        WriteListing(options);
    } else {
        CliSession session(options);
        if (!options.lines.empty()) {
            allOk = RunArguments(session, options.lines);
        } else if (isatty(STDIN_FILENO) != 0) {
            allOk = RunTerminal(session);
        } else {
            allOk = RunInput(session);
        }
    }
    // Results that never arrived (a full disk, a closed output) are a failure too.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int cause = errno;
        std::fprintf(stderr, "orvelcalc-cli: cannot write the results%s%s\n", cause ? ": " : "",
                     cause ? std::strerror(cause) : "");
        return 1;
    }
    return allOk ? 0 : 1;
}
