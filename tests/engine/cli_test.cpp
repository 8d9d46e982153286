// orvelcalc-cli run as a user runs it: lines in, results out, errors and exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
              "Error code 5 at pos.2 in: ...@3\n");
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
    EXPECT_EQ(RunCli("--precision 99").status, 2);
    EXPECT_EQ(RunCli("--nonsense").status, 2);
    EXPECT_EQ(RunCli("-e").status, 2);
}

#else

TEST(Cli, NotBuilt) {
    GTEST_SKIP() << "orvelcalc-cli is not part of this build";
}

#endif

}  // namespace
