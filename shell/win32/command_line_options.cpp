/*
 * Splits each argument into a name and an optional value, and answers lookups by exact name;
 * ProcessArguments supplies the arguments from the process's own command line.
 */
#include "command_line_options.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

CommandLineOptions::CommandLineOptions(const std::vector<std::wstring>& arguments) {
    for (const std::wstring& token : arguments) {
        const std::size_t equals = token.find(L'=');
        // A token with no "=", or starting with one such as "=x", stays whole as a name without
        // value.
        if (equals == std::wstring::npos || equals == 0) {
            options_.push_back({token, std::nullopt});
        } else {
            // Only the first "=" splits: "a=b=c" gives name "a", value "b=c".
            options_.push_back({token.substr(0, equals), token.substr(equals + 1)});
        }
    }
}

bool CommandLineOptions::Has(const std::wstring& name) const {
    for (const Option& option : options_) {
        if (option.name == name) return true;
    }
    return false;
}

std::optional<std::wstring> CommandLineOptions::Value(const std::wstring& name) const {
    for (const Option& option : options_) {
        if (option.name == name) return option.value;
    }
    return std::nullopt;
}

std::vector<std::wstring> ProcessArguments() {
    std::vector<std::wstring> arguments;
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!list) return arguments;
    // Entry 0 is the program name, so copying starts at 1.
    for (int i = 1; i < count; ++i)
        arguments.emplace_back(list[i]);
    LocalFree(list);
    return arguments;
}
