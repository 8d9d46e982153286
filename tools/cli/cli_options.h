#pragma once
// The command line of orvelcalc-cli.

#include <string>
#include <vector>

#include "engine/engine_settings.h"

// What to list instead of evaluating.
enum class CliListing { kNone, kFunctions, kUnits, kConstants };

struct CliOptions {
    std::vector<std::string> lines;  // from -e, in order (UTF-8)
    CliListing listing = CliListing::kNone;
    bool rpn = false;
    int precision = kApplicationPrecision;
    bool degrees = false;
    bool trace = false;
    bool help = false;
};

inline constexpr int kMinPrecision = 0;
inline constexpr int kMaxPrecision = 15;

// Reads the arguments (without the program name). False with a message on a usage error.
bool ParseCliOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// The text of --help.
const char* CliHelpText();
