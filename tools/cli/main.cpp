// orvelcalc-cli: evaluates algebraic (or RPN) lines on the calculator engine.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_session.h"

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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CliOptions options;
    std::string error;
    if (!ParseCliOptions(args, options, error)) {
        std::fprintf(stderr, "orvelcalc-cli: %s\nTry 'orvelcalc-cli --help'.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CliHelpText(), stdout);
        return 0;
    }

    CliSession session(options);
    std::string out;
    std::string err;
    bool allOk = true;

    if (!options.lines.empty()) {
        for (const std::string& line : options.lines) {
            allOk = session.RunLine(line, out, err) && allOk;
            Write(stdout, out);
            std::fflush(stdout);
            Write(stderr, err);
        }
        return allOk ? 0 : 1;
    }

    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::ios::sync_with_stdio(false);
    std::string line;
    bool ended = false;  // by Ctrl-D rather than "quit"
    for (;;) {
        if (interactive) {
            std::fputs("> ", stdout);
            std::fflush(stdout);
        }
        if (!std::getline(std::cin, line)) {
            ended = true;
            break;
        }
        if (interactive && IsQuit(line)) break;
        allOk = session.RunLine(line, out, err) && allOk;
        // Results are collected and written in large pieces, except where a person
        // waits for them or an error must appear in its place among them.
        if (interactive || !err.empty() || out.size() > (1u << 16)) {
            Write(stdout, out);
            std::fflush(stdout);
            Write(stderr, err);
        }
    }
    Write(stdout, out);
    if (interactive && ended) std::fputs("\n", stdout);
    return allOk ? 0 : 1;
}
