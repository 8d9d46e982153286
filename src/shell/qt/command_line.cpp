/*
 * Reads the arguments in order into a CommandLine. The first unknown or bad argument sets error
 * and returns false, and the options read before it stay set. A repeated option overrides the
 * earlier one. Options with a value take it as "--opt=value" or from the following argument. The
 * flags take no value, so "--tray=1" is an unknown argument.
 */
#include "shell/qt/command_line.h"

#include <string_view>

namespace {

// A skin is a folder under Skins/: the name may not climb out of it nor hold characters
// that have no place in a folder name or an autostart entry.
bool IsSkinName(std::string_view name) {
    // "", "." and ".." are refused, and so is any name with a slash, a backslash or a control
    // character. "My Skin" is accepted.
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// "--name=value" gives the value; "--name" takes the next argument.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view option,
               std::string& value, std::string& error) {
    const std::string& arg = args[i];
    // "--scale=2" gives "2", and "--scale=" gives an empty value, which is still accepted here.
    if (arg.size() > option.size() && arg[option.size()] == '=') {
        value = arg.substr(option.size() + 1);
        return true;
    }
    // An option that comes last, with no following argument, has no value.
    if (i + 1 >= args.size()) {
        error = std::string(option) + " needs a value";
        return false;
    }
    // The next argument is taken as it stands, so "--skinname --tray" asks for a skin named
    // "--tray", and the loop then skips it.
    value = args[++i];
    return true;
}

bool IsOption(std::string_view arg, std::string_view option) {
    // The option must end there or be followed by '=', so "--scalefoo" is not "--scale".
    return arg == option || (arg.size() > option.size() && arg.substr(0, option.size()) == option &&
                             arg[option.size()] == '=');
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& options,
                      std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsOption(arg, "--skinname") || IsOption(arg, "-sn")) {
            // An argument starting with "--" is the long spelling, and anything else is "-sn". The
            // chosen spelling sets both the prefix length TakeValue skips and the name in its
            // error.
            const std::string_view option = arg.rfind("--", 0) == 0 ? "--skinname" : "-sn";
            std::string name;
            if (!TakeValue(args, i, option, name, error)) return false;
            // An empty name, as from "--skinname=", falls back to Default before the check.
            if (name.empty()) name = "Default";
            if (!IsSkinName(name)) {
                error = "the skin name \"" + name + "\" is not a folder name";
                return false;
            }
            options.skinName = name;
        } else if (IsOption(arg, "--scale")) {
            std::string value;
            if (!TakeValue(args, i, "--scale", value, error)) return false;
            // Only one digit from '1' up to kMaxWindowScale is accepted, so "10" fails on its size
            // and "0" on its value.
            if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kMaxWindowScale) {
                error = "--scale takes 1, 2 or 3";
                return false;
            }
            options.scale = value[0] - '0';
        } else if (arg == "--tray") {
            options.tray = true;
        } else if (arg == "--toggle") {
            options.toggle = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown argument " + arg;
            return false;
        }
    }
    return true;
}

// Returns a string literal with static storage, which the caller neither frees nor owns.
const char* UsageText() {
    return "Usage: orvelcalc [OPTION]...\n"
           "Orvel Calculator: a scientific calculator that looks like a hand-held one.\n"
           "\n"
           "  --skinname NAME, -sn NAME   use the skin in the folder Skins/NAME\n"
           "                              (default: Default)\n"
           "  --tray                      start hidden in the notification area\n"
           "  --toggle                    show the running calculator, or hide it when it is\n"
           "                              shown (bind this to a key on desktops without the\n"
           "                              Ctrl+Pause hot key, such as Wayland ones)\n"
           "  --scale N                   draw the window 1, 2 or 3 times larger\n"
           "                              (default: the screen's scale rounded down)\n"
           "  -h, --help                  show this help and exit\n"
           "  --version                   show the version and exit\n"
           "\n"
           "A second start shows the calculator already running. Skins are looked for in\n"
           "$XDG_DATA_HOME/orvel-calculator/Skins, next to the program, then in the\n"
           "installed data folder. The state is kept in\n"
           "$XDG_STATE_HOME/orvel-calculator/orvelcalc.xml (~/.local/state/...).\n"
           "Without a window system, use orvelcalc-cli, the calculator in a terminal.\n";
}
