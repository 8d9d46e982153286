#pragma once
// CommandLineOptions: the program's options, "name" or "name=value" each.
//
// The command line is split the Windows way (CommandLineToArgvW): double quotes group and
// are removed, so the Run value can quote a skin name with spaces and nothing in it can
// add a further option. A token splits at its first "=" when that is not its first
// character; names compare exactly, case-sensitively.

#include <optional>
#include <string>
#include <vector>

class CommandLineOptions {
public:
    // The arguments after the program name.
    explicit CommandLineOptions(const std::vector<std::wstring>& arguments);
    bool Has(const std::wstring& name) const;
    // The value of the first token with that name (empty for "name="), or none.
    std::optional<std::wstring> Value(const std::wstring& name) const;

private:
    struct Option {
        std::wstring name;
        std::optional<std::wstring> value;
    };
    std::vector<Option> options_;
};

// The process's own arguments (the program name left out).
std::vector<std::wstring> ProcessArguments();
