// orvelcalc-keys as a user runs it: words as arguments or on standard input, the LCD
// report, the picture, and clear errors for words it cannot press.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "lcd/bmp_file.h"

namespace {

// The exit code of one run and everything it printed, with standard error merged into standard
// output.
struct ToolRun {
    // Stays -1 when the pipe cannot be opened or the tool does not exit normally.
    int status = -1;
    std::string out;
};

// Builds a shell command line: the arguments go in unquoted, so the shell splits them into words,
// and callers quote anything the shell would otherwise read as syntax, as in 'type:('. With no
// input, standard input is /dev/null so the tool never waits on the terminal; otherwise the input
// becomes a here-document whose quoted 'EOF' marker stops the shell expanding it.
ToolRun RunKeys(const std::string& arguments, const std::string& input = "") {
    const std::string command = std::string(ORVEL_KEYS_PATH) + " " + arguments + " 2>&1" +
                                (input.empty() ? " </dev/null" : " <<'EOF'\n" + input + "\nEOF\n");
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t n;
    // Reads until fread returns 0 at end of stream, appending in 4096-byte chunks, so the output
    // has no length limit.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    // pclose waits for the shell and returns its wait status; WEXITSTATUS is taken only when the
    // shell exited normally.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(KeysTool, PrintsTheStatusRowTheTextRowsAndTheSoftKeys) {
    // Mode 2 then the Mode 1 key: the next key gives its first action (the configuration
    // menu, cancelled).
    const ToolRun run = RunKeys("btnMode2 btnDeg2Rad btnCancel code:182");
    EXPECT_EQ(run.status, 0) << run.out;
    // Past the about screen: no banner; RPN mode, the angle field reads Deg.
    EXPECT_EQ(run.out.find("Orvel Calculator (SE)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("status: |RPN Deg|"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 0 |1:"), std::string::npos) << run.out;
    // One bracket pair per soft key, empty when the key has no label.
    EXPECT_NE(run.out.find("keys: [] [] [] [] [PASTE] [CLEAR]"), std::string::npos) << run.out;
}

TEST(KeysTool, ReadsWordsFromStandardInputAndWritesThePicture) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "orvel_keys_tool_test.bmp").string();
    // The words come only through the here-document, so this run covers the standard-input path;
    // --image names the BMP file the tool writes.
    const ToolRun run = RunKeys("--image " + path, "btnMode1\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // The Mode 1 indicator (glyphs 14 and 15) as printable symbols.
    EXPECT_NE(run.out.find("\xE2\x91\xA0"), std::string::npos) << run.out;
    Image picture;
    CalcString error;
    // Reading the file back checks that the BMP reader accepts it; the width is only bounded from
    // below.
    EXPECT_TRUE(ReadBmpFile(CalcString(path), picture, error)) << error;
    EXPECT_GT(picture.Width(), 200);
    std::filesystem::remove(path);
}

TEST(KeysTool, ShowsAnOpenMenuWithItsHighlightedItem) {
    const ToolRun run = RunKeys("btnMathMenu btnUp");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("*** MATH MENU ***  (inverse)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("9.HYPERBOLIC...  (inverse)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("keys: [] [] [] [] [CANCL] [OK]"), std::string::npos) << run.out;
}

TEST(KeysTool, RefusesWordsItCannotPress) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"btnNoSuchKey", "unknown action name \"btnNoSuchKey\""},
        {"key:x1", "key: takes a virtual-key number"},
        {"key:ctrl+", "key: takes a virtual-key number"},
        {"'type:('", "no key of this skin types '('"},
        {"--skin /nonexistent", "Error reading INI file"},
        {"--frobnicate", "unknown option --frobnicate"},
    };
    // Each word must make the tool exit non-zero and print its message, with the output shown when
    // the message is missing.
    for (const auto& c : cases) {
        const ToolRun run = RunKeys(c.arguments);
        EXPECT_NE(run.status, 0) << c.arguments;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << ": " << run.out;
    }
}

TEST(KeysTool, StartsInRpnAndSwitchesToAlgebraic) {
    ToolRun run = RunKeys("btn4 btnEnter btn3 btnAdd");
    EXPECT_EQ(run.status, 0) << run.out;
    // 4 Enter 3 + in RPN leaves 7 right-aligned on row 0.
    EXPECT_NE(run.out.find(" 0 |1:                                 7|"), std::string::npos)
        << run.out;
    // Ctrl+Z takes the addition back.
    run = RunKeys("btn4 btnEnter btn3 btnAdd key:ctrl+90");
    // After the undo the report matches the state before the addition: 4 on row 1 and row 0
    // starting with 3.
    EXPECT_NE(run.out.find(" 1 |1:                                 4|"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(" 0 |3"), std::string::npos) << run.out;
    // Each call is a new process, so this run starts again from the defaults and the status reads
    // Rad; code:184 selects the algebraic mode.
    run = RunKeys("code:184 type:1+2 btnEnter");
    EXPECT_NE(run.out.find("status: |ALG Rad|"), std::string::npos) << run.out;
    // The entered expression stays on row 1 with its result 3 right-aligned on row 0.
    EXPECT_NE(run.out.find(" 1 |:1+2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 0 |                                   3|"), std::string::npos)
        << run.out;
}

}  // namespace
