#pragma once
// The windowed program's command line:
//   --skinname NAME, --skinname=NAME, -sn NAME, -sn=NAME   the skin (default "Default")
//   --tray      start hidden (in the notification area, else minimised)
//   --toggle    show a running calculator, or hide it when it is shown (for desktops that
//               give no global hot key); starts one when none runs
//   --scale N   draw the window N times larger, N = 1, 2 or 3 (default: the screen's scale
//               rounded down)
//   --help, -h  and  --version
// Parsed before the window system is reached, so --help works without a display.

#include <string>
#include <vector>

struct CommandLine {
    std::string skinName = "Default";
    bool tray = false;
    bool toggle = false;
    // 0: from the screen.
    int scale = 0;
    bool help = false;
    bool version = false;
};

inline constexpr int kMaxWindowScale = 3;

// args without the program name. False, with the reason in error, for an unknown option, a
// missing or bad value, or a skin name that is no plain folder name.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& options,
                      std::string& error);

// The text of --help.
const char* UsageText();
