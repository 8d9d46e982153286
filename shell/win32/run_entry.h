#pragma once
// The Start-with-Windows entry: the value "Orvel Calculator" under HKEY_CURRENT_USER
// "SOFTWARE\Microsoft\Windows\CurrentVersion\Run".

#include <windows.h>

#include <string>

// Whether the value is there.
bool RunEntryExists();

// The command the entry runs: the program and the skin option quoted, then --tray. A skin
// name holding a double quote (never a folder name on Windows) gives an empty command.
std::wstring RunEntryCommand(const std::wstring& executable, const std::wstring& skin_name);

// Writes or removes the value; the system's error code (ERROR_SUCCESS when done). Removing
// a value that is not there succeeds.
LSTATUS WriteRunEntry(const std::wstring& command);
LSTATUS RemoveRunEntry();
