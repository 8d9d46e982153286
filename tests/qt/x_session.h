#pragma once
// An X server of the test's own (Xvfb) and what the end-to-end tests do on it through
// xdotool and xwd: find windows, click, type, read a window's pixels.

#include <string>
#include <vector>

#include "child_process.h"
#include "lcd/image.h"

class XSession {
public:
    // Starts Xvfb on a free display; Ready() tells whether it came up.
    XSession();
    bool Ready() const { return !display_.empty(); }
    // ":N".
    const std::string& Display() const { return display_; }
    // The environment for programs on this display (plus extra).
    std::vector<std::string> Environment(const std::vector<std::string>& extra = {}) const;

    // The visible windows titled exactly title.
    std::vector<std::string> Windows(const std::string& title) const;
    // Waits (up to timeout_ms) for exactly one such window; "" when there is none.
    std::string WaitForWindow(const std::string& title, int timeout_ms) const;
    // The window's top-left corner and size in screen pixels.
    bool Geometry(const std::string& window, int& x, int& y, int& width, int& height) const;
    // xdotool with these arguments; true when it succeeded.
    bool Xdotool(const std::vector<std::string>& args) const;
    // The window's pixels (xwd); false when they could not be read.
    bool Capture(const std::string& window, Image& image) const;

private:
    ChildProcess server_;
    std::string display_;
};

// The picture of an XWD file (24 or 32 bits per pixel, TrueColor); false for anything else.
bool ReadXwd(const std::string& data, Image& image);
