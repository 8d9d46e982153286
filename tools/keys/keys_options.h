#pragma once
// Command line of orvelcalc-keys.

#include <string>
#include <vector>

struct KeysOptions {
    std::string skin;   // skin folder; empty: the default skin
    std::string image;  // BMP file for the composed window, or empty
    std::vector<std::string> words;
    bool help = false;
};

// False with a message in error for an option it does not know or one missing its value.
bool ParseKeysOptions(int argc, char** argv, KeysOptions& options, std::string& error);

const char* KeysUsage();
