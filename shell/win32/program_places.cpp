/*
 * Finds the program folder and the user's state folder on Windows. FindProgramFolder tries the
 * registry value first and the executable's folder second, taking either only when it holds a
 * Skins folder.
 */
#include "program_places.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <knownfolders.h>
#include <shlobj.h>

namespace {

constexpr const wchar_t* kProgramKey = L"SOFTWARE\\Orvel Calculator";
constexpr const wchar_t* kMainPathValue = L"MainPath";
constexpr const wchar_t* kStateFolderName = L"\\Orvel Calculator";

std::wstring WithoutTrailingSeparator(std::wstring path) {
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

bool HasSkinsFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW((folder + L"\\Skins").c_str());
    // A file named Skins that is not a folder does not count.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::wstring> RegistryMainPath() {
    wchar_t buffer[MAX_PATH * 2] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);  // room for the terminator RegGetValue adds
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kProgramKey, kMainPathValue, RRF_RT_REG_SZ, nullptr,
                     buffer, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // An empty value counts as unset, so the executable's folder is tried next.
    if (buffer[0] == L'\0') return std::nullopt;
    return WithoutTrailingSeparator(buffer);
}

}  // namespace

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::wstring();
        // A length equal to the buffer size means the path was cut, so the buffer doubles and the
        // call repeats.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::optional<std::wstring> FindProgramFolder() {
    if (const std::optional<std::wstring> main_path = RegistryMainPath()) {
        if (HasSkinsFolder(*main_path)) return main_path;
    }
    const std::wstring exe = ExecutablePath();
    // Either separator counts; the folder is everything before the last one.
    const std::size_t slash = exe.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
        const std::wstring folder = WithoutTrailingSeparator(exe.substr(0, slash));
        if (HasSkinsFolder(folder)) return folder;
    }
    return std::nullopt;
}

std::wstring StateFolderPath() {
    PWSTR known = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known) {
        folder = std::wstring(known) + kStateFolderName;
    }
    // The shell's buffer is freed whether or not the lookup succeeded.
    CoTaskMemFree(known);
    return folder;
}
