#pragma once
// Where the program's files and the user's state live on Windows.

#include <optional>
#include <string>

// The full path of the running program.
std::wstring ExecutablePath();

// The folder holding Skins\: the registry value MainPath of HKEY_LOCAL_MACHINE
// "SOFTWARE\Orvel Calculator" when it is set and has one, else the program's own folder
// when it has one; none when neither has (the program then ends with code 9).
std::optional<std::wstring> FindProgramFolder();

// "Orvel Calculator" under the user's roaming application-data folder (the shell's known
// folder, not the registry's copy of it); empty when the shell does not know that folder.
std::wstring StateFolderPath();
