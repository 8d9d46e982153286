/*
 * Starts test programs with fork and execvpe, each heading its own process group, with standard
 * input from /dev/null and standard output either captured in a pipe or sent to /dev/null.
 * Captured output gathers in buffer_ through ReadMore, where WaitForLine takes whole lines and
 * ReadAll takes everything. Wait reaps the process and keeps its status, and the destructor kills
 * the group in any state.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0, so a passed deadline makes poll return at once rather than wait without end.
int Remaining(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The pointers point into texts, so texts must stay alive and unchanged until the exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// The group kill takes down helpers the program started as well. A process not yet reaped is then
// waited for, so it leaves no zombie behind.
ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    } else if (pid_ > 0) {
        // Whatever the process left running in its group goes too.
        kill(-pid_, SIGKILL);
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         bool capture, int keep_fd) {
    int pipe_fds[2] = {-1, -1};
    // O_CLOEXEC keeps both pipe ends out of the exec'd program; the child's stdout gets its own
    // copy through dup2, and that copy stays open across the exec.
    if (capture && pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> args = argv;
    std::vector<std::string> vars = env;
    std::vector<char*> arg_pointers = Pointers(args);
    std::vector<char*> env_pointers = Pointers(vars);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Parent and child both call setpgid, so the group exists before either goes on, whichever
        // runs first.
        setpgid(0, 0);
        // Dies with the test program, whatever happens to it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would ever come, so the
        // child stops here.
        if (getppid() != parent) _exit(127);
        // Clearing the descriptor flags drops close-on-exec, so keep_fd survives execvpe under its
        // own number.
        if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) dup2(null, STDIN_FILENO);
        // Output nobody reads stays out of the test's report.
        if (capture) {
            dup2(pipe_fds[1], STDOUT_FILENO);
        } else if (null >= 0) {
            dup2(null, STDOUT_FILENO);
        }
        execvpe(arg_pointers[0], arg_pointers.data(), env_pointers.data());
        _exit(127);
    }
    setpgid(pid, pid);
    pid_ = pid;
    // Without this close, reading would never see end of file.
    if (capture) {
        close(pipe_fds[1]);
        out_ = pipe_fds[0];
    }
    return true;
}

// A timeout or poll error returns false and leaves the pipe open. End of file or a read error
// closes the pipe and sets out_ to -1, which also ends ReadAll's loop.
bool ChildProcess::ReadMore(int timeout_ms) {
    if (out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char chunk[4096];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) {
        close(out_);
        out_ = -1;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

// Lines are compared whole, without the newline. Lines before the match are dropped, and a partial
// last line stays in buffer_ for the next call.
bool ChildProcess::WaitForLine(const std::string& line, int timeout_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        std::size_t end;
        while ((end = buffer_.find('\n')) != std::string::npos) {
            const std::string got = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (got == line) return true;
        }
        if (!ReadMore(Remaining(deadline))) return false;
    }
}

bool ChildProcess::ReadAll(std::string& output, int timeout_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out_ >= 0 && Remaining(deadline) > 0)
        ReadMore(Remaining(deadline));
    output = buffer_;
    buffer_.clear();
    return out_ < 0;
}

// Polls every 5 ms so the timeout holds. Once the process is reaped, later calls return the same
// code at once, for example 128 + 9 = 137 after SIGKILL.
int ChildProcess::Wait(int timeout_ms) {
    if (pid_ <= 0) return -1;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!reaped_) {
        const pid_t done = waitpid(pid_, &status_, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            break;
        }
        if (Remaining(deadline) == 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status_)) return WEXITSTATUS(status_);
    if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);
    return -1;
}

void ChildProcess::Signal(int signal) {
    if (Running()) kill(pid_, signal);
}

// ReadAll and Wait share one deadline, so timeout_ms bounds the whole run.
int RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             int timeout_ms, std::string* output) {
    ChildProcess child;
    if (!child.Start(argv, env, output != nullptr)) return -1;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    if (output && !child.ReadAll(*output, timeout_ms)) return -1;
    return child.Wait(Remaining(deadline));
}

// An entry without '=' counts as its own name. extra is appended unchecked, so it can repeat a
// name that was kept.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& drop,
                                         const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const std::string& d : drop)
            dropped = dropped || name == d;
        if (!dropped) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Empty PATH entries are skipped. The entry need only exist, not be executable, and the error_code
// form keeps an unreadable folder from throwing.
bool HaveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string paths = path;
    std::size_t start = 0;
    while (start <= paths.size()) {
        const std::size_t end = paths.find(':', start);
        const std::string folder =
            paths.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::error_code error;
        if (!folder.empty() && std::filesystem::exists(folder + "/" + name, error)) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}
