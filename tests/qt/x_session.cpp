/*
 * Runs a private Xvfb server for the end-to-end tests and works on its windows through xdotool and
 * xwd. The constructor starts the server and reads back its display number; display_ stays empty
 * when Xvfb is missing or never reports. Each helper runs through RunToEnd with Environment(), and
 * ReadXwd turns a window dump into an Image.
 */
#include "x_session.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

// Milliseconds each helper command may take.
constexpr int kCommandTimeout = 5000;

// Programs on the test's display must not reach the session the tests run in.
const std::vector<std::string> kSessionVariables = {
    "DISPLAY",         "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
    "XDG_RUNTIME_DIR", "XDG_DATA_HOME",   "XDG_STATE_HOME",
    "XDG_CONFIG_HOME", "XAUTHORITY",      "DBUS_SESSION_BUS_ADDRESS"};

// Reads four bytes starting at at, the first byte most significant: 00 00 01 00 gives 256. The
// caller must make sure the four bytes are there.
uint32_t BigEndian32(const std::string& data, std::size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(data[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 3]));
}

// Counts the zero bits below the lowest set bit: 0xFF00 gives 8, and 0 gives 0.
int Shift(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

XSession::XSession() {
    if (!HaveProgram("Xvfb")) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    // Xvfb picks a free display and writes its number to the descriptor it is given.
    const bool started = server_.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                        "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                                       EnvironmentWith(kSessionVariables, {}), false, fds[1]);
    close(fds[1]);
    std::string number;
    if (started) {
        pollfd p{fds[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Reads one byte at a time in 100 ms polls for up to 10 s. It stops at the newline, at end
        // of file, on a failed read or on a poll error; a poll that timed out has no POLLIN, so
        // the loop just goes round again. "1\n" gives display :1.
        while (std::chrono::steady_clock::now() < deadline && poll(&p, 1, 100) >= 0) {
            char c;
            if (!(p.revents & POLLIN)) continue;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

// DISPLAY comes first, then extra. EnvironmentWith drops the inherited session variables, so this
// is the only DISPLAY, though extra can add any of them back.
std::vector<std::string> XSession::Environment(const std::vector<std::string>& extra) const {
    std::vector<std::string> all = {"DISPLAY=" + display_};
    all.insert(all.end(), extra.begin(), extra.end());
    return EnvironmentWith(kSessionVariables, all);
}

// The ^ and $ anchors make only a whole-name match count. The exit status is ignored, and each
// whitespace-separated token of the output is taken as a window id.
std::vector<std::string> XSession::Windows(const std::string& title) const {
    std::string output;
    RunToEnd({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, Environment(),
             kCommandTimeout, &output);
    std::vector<std::string> ids;
    std::istringstream lines(output);
    std::string id;
    while (lines >> id)
        ids.push_back(id);
    return ids;
}

// Succeeds only when exactly one window matches; none or several keep it polling every 50 ms. The
// do-while searches once even with timeout 0.
std::string XSession::WaitForWindow(const std::string& title, int timeout_ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        const std::vector<std::string> ids = Windows(title);
        if (ids.size() == 1) return ids[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::string();
}

// Takes the NAME=value lines of the --shell output and ignores other names. It is true only when
// all four of X, Y, WIDTH and HEIGHT have been found.
bool XSession::Geometry(const std::string& window, int& x, int& y, int& width, int& height) const {
    std::string output;
    if (RunToEnd({"xdotool", "getwindowgeometry", "--shell", window}, Environment(),
                 kCommandTimeout, &output) != 0)
        return false;
    std::istringstream lines(output);
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq);
        const int value = std::stoi(line.substr(eq + 1));
        if (name == "X") x = value, ++found;
        if (name == "Y") y = value, ++found;
        if (name == "WIDTH") width = value, ++found;
        if (name == "HEIGHT") height = value, ++found;
    }
    return found == 4;
}

// True only for exit code 0; a timeout gives -1 and so false.
bool XSession::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunToEnd(argv, Environment(), kCommandTimeout) == 0;
}

bool XSession::Capture(const std::string& window, Image& image) const {
    std::string data;
    if (RunToEnd({"xwd", "-silent", "-id", window}, Environment(), kCommandTimeout, &data) != 0)
        return false;
    return ReadXwd(data, image);
}

// Header fields sit at fixed big-endian offsets, and the 100-byte minimum covers every offset read
// here. The limits keep width times bytes per pixel within 32 bits, and image is replaced only
// after every check passes, so a refused dump leaves it as it was.
bool ReadXwd(const std::string& data, Image& image) {
    if (data.size() < 100) return false;
    const uint32_t header_size = BigEndian32(data, 0);
    const uint32_t format = BigEndian32(data, 8);
    const uint32_t width = BigEndian32(data, 16);
    const uint32_t height = BigEndian32(data, 20);
    const uint32_t byte_order = BigEndian32(data, 28);
    const uint32_t bits_per_pixel = BigEndian32(data, 44);
    const uint32_t bytes_per_line = BigEndian32(data, 48);
    const uint32_t red_mask = BigEndian32(data, 56);
    const uint32_t green_mask = BigEndian32(data, 60);
    const uint32_t blue_mask = BigEndian32(data, 64);
    const uint32_t colours = BigEndian32(data, 76);
    // ZPixmap of 24 or 32 bits, sizes within reason.
    if (format != 2 || (bits_per_pixel != 32 && bits_per_pixel != 24) || width == 0 ||
        height == 0 || width > 10000 || height > 10000 || header_size < 100 ||
        bytes_per_line < width * (bits_per_pixel / 8) || colours > 65536)
        return false;
    // Pixels start after the header and the colour map, at 12 bytes per entry. The size check
    // covers the last byte the loop reads, because bytes_per_line is at least width times bytes
    // per pixel.
    const std::size_t start = header_size + static_cast<std::size_t>(colours) * 12;
    if (data.size() < start + static_cast<std::size_t>(bytes_per_line) * height) return false;
    image = Image(static_cast<int>(width), static_cast<int>(height), 0);
    const std::size_t bytes = bits_per_pixel / 8;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y) * bytes_per_line + x * bytes;
            uint32_t pixel = 0;
            for (std::size_t b = 0; b < bytes; ++b) {
                const uint32_t byte = static_cast<unsigned char>(data[at + b]);
                // Byte order 0 puts the first byte lowest, so 30 20 10 00 becomes 0x00102030. Each
                // channel is then masked, shifted down and packed as 0xRRGGBB.
                pixel |= byte_order == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
            }
            const uint32_t r = (pixel & red_mask) >> Shift(red_mask);
            const uint32_t g = (pixel & green_mask) >> Shift(green_mask);
            const uint32_t b = (pixel & blue_mask) >> Shift(blue_mask);
            image.SetPixel(static_cast<int>(x), static_cast<int>(y), (r << 16) | (g << 8) | b);
        }
    }
    return true;
}
