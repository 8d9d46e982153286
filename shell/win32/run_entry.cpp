/*
 * Reads, builds, writes and removes the per-user Run value that starts the calculator with
 * Windows. RunEntryCommand builds the string that WriteRunEntry stores; an empty string marks a
 * name the command cannot quote.
 */
#include "run_entry.h"

namespace {

constexpr const wchar_t* kRunKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kRunValue = L"Orvel Calculator";

}  // namespace

bool RunEntryExists() {
    // Null data and size pointers only test presence; a value of another type than REG_SZ reads as
    // absent.
    return RegGetValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

std::wstring RunEntryCommand(const std::wstring& executable, const std::wstring& skin_name) {
    if (skin_name.find(L'"') != std::wstring::npos || executable.find(L'"') != std::wstring::npos)
        return std::wstring();
    // Quoted whole, the option stays one argument whatever spaces the name holds; a
    // trailing backslash would escape the closing quote, and no folder name ends in one.
    if (!skin_name.empty() && skin_name.back() == L'\\') return std::wstring();
    // Example: C:\Calc\orvelcalc.exe with skin Blue Sky gives "C:\Calc\orvelcalc.exe"
    // "--skinname=Blue Sky" --tray.
    return L"\"" + executable + L"\" \"--skinname=" + skin_name + L"\" --tray";
}

LSTATUS WriteRunEntry(const std::wstring& command) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status =
        RegSetValueExW(key, kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status;
}

LSTATUS RemoveRunEntry() {
    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key);
    // A missing Run key means the value is already gone.
    if (status == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    status = RegDeleteValueW(key, kRunValue);
    RegCloseKey(key);
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}
