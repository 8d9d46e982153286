/*
 * Reads the orvelcalc-keys arguments from left to right into KeysOptions. It accepts --help or -h,
 * and --skin and --image each with a following value. Any other argument starting with "--" is an
 * error, and everything else, single-dash words included, is kept in order as a script word.
 * KeysUsage returns the fixed help text.
 */
#include "keys_options.h"

bool ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value by advancing the loop index, so the value is never
        // read as a word or an option. At the last argument it fails and the message names the
        // option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--skin") {
            if (!value(options.skin)) return false;
        } else if (arg == "--image") {
            if (!value(options.image)) return false;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            error = "unknown option " + arg;
            return false;
        } else {
            options.words.push_back(arg);
        }
    }
    return true;
}

const char* KeysUsage() {
    return "Usage: orvelcalc-keys [--skin DIR] [--image FILE.bmp] [WORD ...]\n"
           "Runs the calculator without a window, presses the keys of the script and prints\n"
           "what the LCD shows. Without WORD arguments the words are read from standard input.\n"
           "\n"
           "Words:\n"
           "  btnAdd, btnF3, ...  the skin button with that action (after Mode 1 or Mode 2\n"
           "                      when it is the button's second or third action)\n"
           "  key:NN              the keyboard key with Windows virtual-key code NN;\n"
           "  key:ctrl+NN         with modifiers held (shift+, ctrl+, alt+): key:ctrl+90 undoes\n"
           "  type:TEXT           the buttons that type TEXT (letters through ALPHA)\n"
           "  code:NN             action code NN, as a menu item would give it\n"
           "  wait:MS             let MS milliseconds pass\n"
           "  click:X,Y           a click at window pixel X,Y\n"
           "\n"
           "Options:\n"
           "  --skin DIR          skin folder (default: Skins/Default)\n"
           "  --image FILE.bmp    also write the composed window picture\n"
           "\n"
           "Output: the status fields, the text rows top to bottom (row 0 is just above the\n"
           "soft keys; '^' under characters in inverse video), texts in the small font or\n"
           "off the text grid, the soft-key labels, and the tones sounded.\n";
}
