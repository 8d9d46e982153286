// Start-up of the windowed calculator on an X server of its own (Xvfb), against a bare Qt 6
// window showing one picture of the same size (orvel-bare-window): the time from starting
// the process to its first painted frame, and the peak memory (VmHWM) at that moment.
// The calculator runs with empty XDG folders of its own (no saved state to read).
//
// The aims: the calculator within 1.2 times the bare window's time and 10 MB of its memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A child in its own process group, killed with it; stdout to a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
    ~Child() { Stop(); }
    // Kills the process group; the processor time the process used, in milliseconds.
    double Stop() {
        double cpu_ms = 0;
        if (pid > 0) {
            kill(-pid, SIGKILL);
            rusage usage{};
            wait4(pid, nullptr, 0, &usage);
            cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
            pid = -1;
        }
        if (out >= 0) close(out);
        out = -1;
        return cpu_ms;
    }
};

bool Spawn(Child& child, const std::vector<std::string>& argv, const std::vector<std::string>& env,
           int keep_fd = -1) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> a = argv;
    std::vector<std::string> e = env;
    std::vector<char*> ap, ep;
    for (auto& s : a)
        ap.push_back(s.data());
    for (auto& s : e)
        ep.push_back(s.data());
    ap.push_back(nullptr);
    ep.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], STDOUT_FILENO);
        if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
        execvpe(ap[0], ap.data(), ep.data());
        _exit(127);
    }
    setpgid(pid, pid);
    close(fds[1]);
    child.pid = pid;
    child.out = fds[0];
    return true;
}

// Reads until a line equal to line arrives; false after timeout_ms.
bool WaitForLine(int fd, const std::string& line, int timeout_ms) {
    std::string buffer;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[256];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        if (buffer.find(line + "\n") != std::string::npos) return true;
    }
    return false;
}

// Peak resident memory of a process in kB (VmHWM), 0 when unknown.
long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        std::getline(status, key);
    }
    return 0;
}

std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            name.rfind("XDG_", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// One X server for the whole run.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        if (!Spawn(server_,
                   {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"},
                   Environment({}), fds[1])) {
            close(fds[0]);
            close(fds[1]);
            return;
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& Display() const { return display_; }

private:
    Child server_;
    std::string display_;
};

XServer& Server() {
    static XServer server;
    return server;
}

class Folder {
public:
    Folder() {
        std::random_device random;
        path_ =
            std::filesystem::temp_directory_path() / ("orvel_bench_" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void StartToFirstFrame(benchmark::State& state, const char* program) {
    if (Server().Display().empty()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    Folder home;
    const std::vector<std::string> env = Environment(
        {"DISPLAY=" + Server().Display(), "HOME=" + home.Path(),
         "XDG_STATE_HOME=" + home.Path() + "/state", "XDG_CONFIG_HOME=" + home.Path() + "/config",
         "XDG_DATA_HOME=" + home.Path() + "/data", "XDG_RUNTIME_DIR=" + home.Path() + "/run",
         "ORVEL_FIRST_FRAME_NOTICE=1"});
    double peak_kb = 0;
    double cpu_ms = 0;
    for (auto _ : state) {
        Child child;
        const Clock::time_point start = Clock::now();
        if (!Spawn(child, {program}, env) || !WaitForLine(child.out, "first-frame", 20000)) {
            state.SkipWithError("the program showed no first frame");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        peak_kb = std::max<double>(peak_kb, static_cast<double>(PeakKilobytes(child.pid)));
        cpu_ms += child.Stop();
    }
    state.counters["peak_MB"] = peak_kb / 1024.0;
    // Processor time up to the first frame (and a little after): the work itself, apart from
    // waiting for the X server and for a loaded machine.
    state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
}

void BM_CalculatorStartToFirstFrame(benchmark::State& state) {
    StartToFirstFrame(state, ORVELCALC_PATH);
}
void BM_BareQtWindowStartToFirstFrame(benchmark::State& state) {
    StartToFirstFrame(state, ORVEL_BARE_WINDOW_PATH);
}

BENCHMARK(BM_BareQtWindowStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
