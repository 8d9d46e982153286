/*
 * Turns the command-line arguments into CliOptions and supplies the help text. ParseCliOptions
 * walks the arguments once, left to right. Flags set fields, a later listing option replaces an
 * earlier one, and each -e or --expr line is appended in order. The first usage error stops
 * parsing and leaves a message in error; options read before it stay set.
 */
#include "cli_options.h"

namespace {

// The build fails if the default precision changes, because the help text states it as 5.
static_assert(kApplicationPrecision == 5, "the help text names the default precision");

bool ReadPrecision(const std::string& text, int& precision) {
    // At most two characters are accepted, so the accumulator cannot overflow. For example, "07"
    // gives 7, "16" fails the range check, and "100" is refused here.
    if (text.empty() || text.size() > 2) return false;
    int value = 0;
    for (const char c : text) {
        // Signs, blanks and decimal points are refused, so only plain digits reach the range
        // check.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < kMinPrecision || value > kMaxPrecision) return false;
    // precision is written only on success, so a rejected value leaves the default or the previous
    // setting.
    precision = value;
    return true;
}

}  // namespace

bool ParseCliOptions(const std::vector<std::string>& args, CliOptions& options,
                     std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value of an option: "--opt=value" or the next argument.
        auto value = [&](const std::string& name, std::string& out) {
            // The name followed by '=' must start the argument, so "--precision=7" yields "7".
            // Otherwise the value is the next argument, consumed by advancing i so the loop does
            // not read it as an option. A value-taking option given as the last argument is an
            // error.
            if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
                out = arg.substr(name.size() + 1);
                return true;
            }
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto is = [&](const char* name) {
            // Matches the bare name or the name followed by '=', so "--expression" is not taken
            // for --expr.
            return arg == name || arg.rfind(std::string(name) + "=", 0) == 0;
        };

        // -h only sets a flag and parsing goes on, so a later bad argument still fails.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--rpn") {
            options.rpn = true;
        } else if (arg == "--deg") {
            options.degrees = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--functions") {
            options.listing = CliListing::kFunctions;
        } else if (arg == "--units") {
            options.listing = CliListing::kUnits;
        } else if (arg == "--constants") {
            options.listing = CliListing::kConstants;
        } else if (arg == "-e" || is("--expr")) {
            std::string line;
            if (!value(arg == "-e" ? "-e" : "--expr", line)) return false;
            options.lines.push_back(line);
        } else if (is("--precision")) {
            std::string text;
            if (!value("--precision", text)) return false;
            if (!ReadPrecision(text, options.precision)) {
                error = "--precision takes a whole number from 0 to 15, not \"" + text + "\"";
                return false;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option \"" + arg + "\"";
            return false;
        } else {
            // A line given without -e: say how to give it.
            error = "unexpected argument \"" + arg + "\" (to evaluate a line, give it with -e)";
            return false;
        }
    }
    return true;
}

const char* CliHelpText() {
    // The precision range stated here matches kMinPrecision and kMaxPrecision. The exit statuses
    // described at the end are set by the caller, not by this file.
    return "Usage: orvelcalc-cli [options] [-e LINE]...\n"
           "\n"
           "The Orvel Calculator in a terminal. Each line is evaluated like the algebraic\n"
           "input line of the calculator, and its result is printed. All lines share one\n"
           "calculation stack, so a line may use earlier results: \"3 4 +\" adds, and a\n"
           "lone \"+\" adds the last two results.\n"
           "\n"
           "Lines come from the -e options, or else from standard input, one per line.\n"
           "At a terminal there is a prompt, the line can be edited and the arrow keys\n"
           "recall earlier lines, kept in $XDG_STATE_HOME/orvel-calculator/history (by\n"
           "default ~/.local/state/orvel-calculator/history); end with Ctrl-D or \"quit\".\n"
           "\n"
           "Options:\n"
           "  -e, --expr LINE     evaluate LINE (may be given several times)\n"
           "      --rpn           run each line as RPN input (values and function names\n"
           "                      separated by blanks) and print the stack afterwards,\n"
           "                      deepest level first; the words swap, drop, dup, clear\n"
           "                      and 2top work on the stack\n"
           "      --precision N   decimal places of the results, 0 to 15 (default 5)\n"
           "      --deg           angles in degrees (default: radians)\n"
           "      --trace         write the interpreter's trace of each algebraic line\n"
           "                      (and of each Eval) to standard error\n"
           "      --functions     list the functions and operators with their arguments\n"
           "      --units         list the units by category\n"
           "      --constants     list the constants with their values\n"
           "  -h, --help          show this help\n"
           "\n"
           "Examples of lines:\n"
           "  2+3*4      2*-3      (1;2)*(3;-1)      2Pi      #hFF+1      (5_km/h)*2\n"
           "  [1 2 3]    3+5!      200*15%           7 MOD 2  1<=2 AND 2<3\n"
           "  Precedence, tightest first: postfix ! and %, the signs and NOT, ^, then\n"
           "  * / % DIV MOD, then + -, the comparisons, AND, XOR, OR. A sign binds\n"
           "  tighter than ^, so -2^2 is 4 (write -(2^2) for -4); ^ works left to\n"
           "  right, so 2^3^2 is 64. Each line works on its own values; a line of\n"
           "  nothing but operators or function names (+, Sum) works on earlier results.\n"
           "  Constants such as Pi, e, i, c and g and the variable X = 0 are known;\n"
           "  other names stay symbols: x+1 gives the expression x+1. Function names\n"
           "  may be typed in any case (sin, SIN); constants and variables only as\n"
           "  written (Pi, not pi). The README's section \"What you can type\" tells\n"
           "  all that a line may hold.\n"
           "\n"
           "Results go to standard output; error messages (and the prompt) to standard\n"
           "error. The exit status is 0 when every line succeeded, 1 when a line failed\n"
           "or the results could not be written, 2 for a usage error.\n";
}
