#pragma once
// Programs the end-to-end tests start: each in a process group of its own, killed with
// the group when the test ends (or when the test program dies), never left behind.

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    // Kills the process group and reaps the process.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (looked up in PATH) with the environment env ("NAME=value" entries, the
    // whole environment). keep_fd, when not -1, stays open in the child under its number.
    // capture: standard output goes to a pipe that WaitForLine reads.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               bool capture, int keep_fd = -1);
    // Waits for a line of standard output; false after timeout_ms or at its end.
    bool WaitForLine(const std::string& line, int timeout_ms);
    // Reads standard output to its end; false after timeout_ms.
    bool ReadAll(std::string& output, int timeout_ms);
    // The exit code (128 + signal when killed), or -1 after timeout_ms.
    int Wait(int timeout_ms);
    void Signal(int signal);
    bool Running() const { return pid_ > 0 && !reaped_; }
    pid_t Pid() const { return pid_; }

private:
    // Reads what is there within timeout_ms into buffer_; false at the end or the timeout.
    bool ReadMore(int timeout_ms);

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    int out_ = -1;
    std::string buffer_;
};

// Runs a program to its end: its exit code (-1 after timeout_ms), its output in output.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             int timeout_ms, std::string* output = nullptr);

// The current environment without the variables named, plus extra.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& drop,
                                         const std::vector<std::string>& extra);

// Whether a program is in PATH.
bool HaveProgram(const std::string& name);
