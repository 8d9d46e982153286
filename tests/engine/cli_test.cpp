// orvelcalc-cli run as a user runs it: lines in, results out, errors and exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

#ifdef ORVEL_CLI_PATH

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with the arguments (a shell word list) and the given standard input.
CliRun RunCli(const std::string& args, const std::string& input = "") {
    // CTest runs the tests in parallel processes: each gets files of its own.
    const std::string dir = ::testing::TempDir();
    const std::string tag =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
        std::to_string(getpid());
    const std::string in = dir + "cli_in_" + tag + ".txt";
    const std::string err = dir + "cli_err_" + tag + ".txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command =
        std::string("'") + ORVEL_CLI_PATH + "' " + args + " < '" + in + "' 2> '" + err + "'";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(err);
    std::remove(in.c_str());
    std::remove(err.c_str());
    return run;
}

struct TerminalRun {
    int status = -1;
    std::string screen;  // everything the terminal showed, echo of the typing included
    std::string out;     // standard output, when it went to a file
};

// A unique temporary path for the running test.
std::string TempPath(const char* what) {
    return ::testing::TempDir() + "cli_" + what + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(getpid());
}

// A folder of its own for the running test's state files (the line history).
std::string StateFolder() {
    const std::string folder = TempPath("state");
    mkdir(folder.c_str(), 0700);
    return folder;
}

// Runs the program on a pseudo-terminal, as a person at a terminal runs it. Each step waits
// until the terminal shows its text (after what the steps before waited for) and the
// program waits for keys, then types its keys. With outputToFile, standard output goes to
// a file instead. The history is kept under stateHome (none when empty).
TerminalRun RunCliOnTerminal(const std::vector<std::pair<std::string, std::string>>& steps,
                             bool outputToFile = false, const std::string& stateHome = "") {
    TerminalRun run;
    const std::string outPath = TempPath("tty_out");
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) return run;
    if (pid == 0) {
        if (outputToFile) {
            const int fd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDOUT_FILENO);
            close(fd);
        }
        setenv("TERM", "xterm", 1);
        // Without a state folder, nothing of the person running the tests is read or written.
        if (stateHome.empty()) {
            unsetenv("XDG_STATE_HOME");
            unsetenv("HOME");
        } else {
            setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
        }
        execl(ORVEL_CLI_PATH, "orvelcalc-cli", static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Reads what the terminal shows; false at its end (the program closed it) or the deadline.
    auto readMore = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[512];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) return false;
        run.screen.append(buffer, static_cast<std::size_t>(got));
        return true;
    };
    std::size_t seen = 0;
    bool inStep = true;
    for (const auto& [await, keys] : steps) {
        std::size_t at;
        while ((at = run.screen.find(await, seen)) == std::string::npos) {
            if (!readMore()) break;
        }
        if (at == std::string::npos) {
            inStep = false;
            break;
        }
        seen = at + await.size();
        // The line editor takes keys once it has switched the terminal from line mode to
        // its own; keys typed before that would be echoed twice.
        termios mode{};
        while (tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) != 0 &&
               std::chrono::steady_clock::now() < deadline) {
            usleep(1000);
        }
        if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) break;
    }
    while (inStep && readMore()) {
    }
    // A program that has not finished by now hangs: it is stopped, and the test fails.
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(master);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outputToFile) {
        run.out = ReadFile(outPath);
        std::remove(outPath.c_str());
    }
    return run;
}

TEST(Cli, PromptsAtATerminalAndEndsAtCtrlD) {
    const TerminalRun typed =
        RunCliOnTerminal({{"> ", "1+2\n"}, {"3\r\n> ", "4*5\n"}, {"20\r\n> ", "\x04"}});
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.screen, "> 1+2\r\n3\r\n> 4*5\r\n20\r\n> ^D\r\n");

    const TerminalRun empty = RunCliOnTerminal({{"> ", "\x04"}});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.screen, "> ^D\r\n");
}

TEST(Cli, LinesCanBeEditedAndRecalled) {
    const std::string state = StateFolder();
    const std::string history = state + "/orvel-calculator/history";
    // Left arrow: "12" becomes "1+2"; up arrow then Enter runs the last line again.
    const TerminalRun first = RunCliOnTerminal(
        {{"> ", "12\x1b[D+\n"}, {"3\r\n> ", "\x1b[A\n"}, {"3\r\n> ", "quit\n"}}, false, state);
    EXPECT_EQ(first.status, 0);
    EXPECT_NE(first.screen.find("3\r\n> "), first.screen.rfind("3\r\n> ")) << first.screen;
    EXPECT_NE(ReadFile(history).find("1+2"), std::string::npos) << ReadFile(history);

    // The next run recalls the lines of the one before.
    const TerminalRun second =
        RunCliOnTerminal({{"> ", "\x1b[A\x1b[A\n"}, {"3\r\n> ", "\x04"}}, false, state);
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.screen.find("3\r\n"), std::string::npos) << second.screen;
    std::remove(history.c_str());
    rmdir((state + "/orvel-calculator").c_str());
    rmdir(state.c_str());
}

TEST(Cli, ThePromptStaysOutOfRedirectedResults) {
    const TerminalRun run = RunCliOnTerminal({{"> ", "1+2\n"}, {"> ", "quit\n"}}, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "3\n");
    EXPECT_EQ(run.screen, "> 1+2\r\n> quit\r\n");
}

TEST(Cli, EvaluatesLinesFromArguments) {
    const CliRun run = RunCli("-e '2+3*4' -e '-2^2' -e '(1;2)*(3;-1)' -e 2Pi -e '#hFF+1' -e 'x+1'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "14\n4\n(5,5i)\n6.28319\n256\nx+1\n");
    EXPECT_EQ(run.err, "");
}

TEST(Cli, ReadsStandardInputOnOneStack) {
    // Results stay on the stack, so a lone operator works on the last two.
    const CliRun run = RunCli("",
                              "1+2\n\n3*4\n+\n1/3\r\n25_\xC2\xB0"
                              "C\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "3\n12\n15\n0.33333\n25_\xC2\xB0"
              "C\n");
}

TEST(Cli, AFailingLineReportsAndSetsTheExitStatus) {
    const CliRun run = RunCli("", "1/0\n2@3\n5+5\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "10\n");
    EXPECT_EQ(run.err,
              "Error code 8 at pos.2 in: .../0\n(/): Division by zero!\n"
              "Error code 5 at pos.2 in: ...@3\nUnexpected character [@]\n");
}

TEST(Cli, AssignsVariablesWithNameEqualsExpression) {
    const CliRun run = RunCli("", "rate = 6.5/12\nrate*12\nX = 5\nPi = 3\nx = 1\nX+1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "0.54167\n6.5\n5\n6\n");
    EXPECT_EQ(run.err, "Constant 'Pi' already exists!\nVariable already exists!\n");
}

TEST(Cli, RpnLinesPrintTheStack) {
    const CliRun run = RunCli("--rpn", "1 2 +\n[1 2] \"a b\"\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1: 3\n3: 3\n2: [1 2]\n1: \"a b\"\n");
    const CliRun failing = RunCli("--rpn -e '5 +'");
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.out, "1: 5\n");
    EXPECT_EQ(failing.err, "(+): Not enough arguments on stack!\n");
}

TEST(Cli, RpnStackWords) {
    const CliRun run = RunCli("--rpn", "1 2 3 swap\ndup 3 2top\nDROP drop\nclear\ndup\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "3: 1\n2: 3\n1: 2\n"
              "4: 1\n3: 2\n2: 2\n1: 3\n"
              "2: 1\n1: 2\n");
    EXPECT_EQ(run.err, "(DUP): Empty stack!\n");
    const CliRun bad = RunCli("--rpn -e '1 2 5 2top'");
    EXPECT_EQ(bad.err, "(2TOP): Index out of bounds!\n");
    EXPECT_EQ(bad.out, "3: 1\n2: 2\n1: 5\n");
}

TEST(Cli, ListsFunctionsUnitsAndConstants) {
    const CliRun functions = RunCli("--functions");
    EXPECT_EQ(functions.status, 0);
    for (const char* row : {"\n  Sin       1\n", "\n  RootN     2  (also root xroot)\n", "\n  Sum       all\n",
                            "DIV  MOD", "\n  2top      "}) {
        EXPECT_NE(functions.out.find(row), std::string::npos) << row;
    }
    const CliRun units = RunCli("--units");
    EXPECT_EQ(units.status, 0);
    for (const char* row : {"\nLength\n  m           Meter\n", "\n  km/h        ",
                            "\xC2\xB0"
                            "C"}) {
        EXPECT_NE(units.out.find(row), std::string::npos) << row;
    }
    const CliRun constants = RunCli("--constants --precision 3");
    EXPECT_EQ(constants.status, 0);
    EXPECT_NE(constants.out.find("\n  Pi    3.142"), std::string::npos) << constants.out;
    EXPECT_NE(constants.out.find("Speed of light"), std::string::npos);
}

TEST(Cli, OptionsChangePrecisionAndTrace) {
    EXPECT_EQ(RunCli("--precision 2 -e 1/3 -e 1000*1000").out, "0.33\n1E6\n");
    EXPECT_EQ(RunCli("--precision=8 -e 1/3").out, "0.33333333\n");
    const CliRun traced = RunCli("--trace -e 1+2");
    EXPECT_EQ(traced.out, "3\n");
    EXPECT_NE(traced.err.find("Start processing[1+2]...\n"), std::string::npos);
    EXPECT_NE(traced.err.find("Result is [3]...\n"), std::string::npos);
}

TEST(Cli, DegreesChangeTheAngleMode) {
    EXPECT_EQ(RunCli("-e 'Sin(30)' -e 'ASin(1)'").out, "-0.98803\n1.5708\n");
    EXPECT_EQ(RunCli("--deg -e 'Sin(30)' -e 'ASin(1)'").out, "0.5\n90\n");
}

TEST(Cli, HelpAndUsageErrors) {
    const CliRun help = RunCli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: orvelcalc-cli"), std::string::npos);
    EXPECT_NE(help.out.find("-2^2 is 4"), std::string::npos);
    EXPECT_NE(help.out.find("\"What you can type\""), std::string::npos);
    EXPECT_EQ(RunCli("--precision 99").status, 2);
    EXPECT_EQ(RunCli("--nonsense").status, 2);
    EXPECT_EQ(RunCli("-e").status, 2);
    // A line given without -e is refused with a hint, not taken for an option.
    const CliRun bare = RunCli("1+2");
    EXPECT_EQ(bare.status, 2);
    EXPECT_NE(bare.err.find("unexpected argument \"1+2\""), std::string::npos) << bare.err;
}

TEST(Cli, ResultsThatCannotBeWrittenFail) {
    for (const char* args : {"-e 1+2 > /dev/full", "> /dev/full", "--help > /dev/full"}) {
        SCOPED_TRACE(args);
        const CliRun run = RunCli(args, "1+2\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("cannot write the results"), std::string::npos) << run.err;
    }
}

#else

TEST(Cli, NotBuilt) {
    GTEST_SKIP() << "orvelcalc-cli is not part of this build";
}

#endif

}  // namespace
