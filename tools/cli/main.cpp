// orvelcalc-cli: evaluates algebraic (or RPN) lines on the calculator engine.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Runs the lines of standard input, with a prompt when a person types them.
bool RunInput(CliSession& session) {
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::ios::sync_with_stdio(false);
    std::string out;
    std::string err;
    std::string line;
    bool allOk = true;
    for (;;) {
        // The prompt and the line ends that only tidy the terminal go to standard error,
        // so that standard output holds nothing but results, wherever it is sent.
        if (interactive) std::fputs("> ", stderr);
        if (!std::getline(std::cin, line)) {
            if (interactive) std::fputs("\n", stderr);  // Ctrl-D on an empty line
            break;
        }
        // A last line without its line end: typed and ended with Ctrl-D, or the end of a
        // file. On a terminal the result then starts on a line of its own.
        const bool last = std::cin.eof();
        if (interactive && last) std::fputs("\n", stderr);
        if (interactive && IsQuit(line)) break;
        allOk = session.RunLine(line, out, err) && allOk;
        // Results are collected and written in large pieces, except where a person
        // waits for them or an error must appear in its place among them.
        if (interactive || !err.empty() || out.size() > (1u << 16)) {
            Write(stdout, out);
            std::fflush(stdout);
            Write(stderr, err);
        }
        if (last) break;
    }
    Write(stdout, out);
    return allOk;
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
    } else {
        CliSession session(options);
        allOk = options.lines.empty() ? RunInput(session) : RunArguments(session, options.lines);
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
