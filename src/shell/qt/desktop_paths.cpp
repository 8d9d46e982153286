/*
 * Turns environment values into the XDG base folders, builds the state folder and autostart file
 * names from them, and searches an ordered list of data folders for skins and data files.
 * DesktopPathsFrom picks each base folder. DataFolderCandidates builds the normalised search list
 * without repeats, and LocateSkin and FindDataFile walk that list in its order. The filesystem
 * checks take error codes, so a missing or unreadable path counts as absent instead of throwing.
 */
#include "shell/qt/desktop_paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// An absolute value of the variable, else home + fallback.
std::string BaseFolder(const char* value, const char* home, const char* fallback) {
    // Only an absolute value counts. For example, XDG_DATA_HOME "data" with HOME "/home/u" gives
    // "/home/u/.local/share".
    if (value && value[0] == '/') return value;
    // With HOME unset as well, the result is the fallback alone, such as "/.local/share".
    return std::string(home ? home : "") + fallback;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

DesktopPaths DesktopPathsFrom(const char* home, const char* data_home, const char* state_home,
                              const char* config_home, const char* runtime_dir) {
    DesktopPaths paths;
    paths.dataHome = BaseFolder(data_home, home, "/.local/share");
    paths.stateHome = BaseFolder(state_home, home, "/.local/state");
    paths.configHome = BaseFolder(config_home, home, "/.config");
    // A relative or unset value leaves runtimeDir empty, and RunProgram then asks Qt for a runtime
    // location.
    if (runtime_dir && runtime_dir[0] == '/') paths.runtimeDir = runtime_dir;
    return paths;
}

DesktopPaths DesktopPathsFromEnvironment() {
    return DesktopPathsFrom(std::getenv("HOME"), std::getenv("XDG_DATA_HOME"),
                            std::getenv("XDG_STATE_HOME"), std::getenv("XDG_CONFIG_HOME"),
                            std::getenv("XDG_RUNTIME_DIR"));
}

std::string StateFolderOf(const DesktopPaths& paths) {
    return paths.stateHome + "/" + kAppFolderName;
}

std::string AutostartFileOf(const DesktopPaths& paths) {
    return paths.configHome + "/autostart/" + kAutostartFileName;
}

std::vector<std::string> DataFolderCandidates(const DesktopPaths& paths,
                                              const std::string& program_dir,
                                              const std::string& install_data_dir) {
    std::vector<std::string> candidates;
    const auto add = [&](std::string folder) {
        if (folder.empty()) return;
        // lexically_normal resolves "." and ".." without touching the disk, so
        // "/opt/bin/../share/orvel-calculator" becomes "/opt/share/orvel-calculator" and can match
        // the install folder as a repeat.
        const std::filesystem::path normal = std::filesystem::path(folder).lexically_normal();
        folder = normal.string();
        // Trailing slashes are cut so "/x/" and "/x" compare equal; the size check keeps the root
        // "/" whole.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (std::find(candidates.begin(), candidates.end(), folder) == candidates.end())
            candidates.push_back(folder);
    };
    add(paths.dataHome + "/" + kAppFolderName);
    add(program_dir);
    // Skipped for an empty program_dir, which would otherwise turn into the root-based
    // "/../share/...".
    if (!program_dir.empty()) add(program_dir + "/../share/" + kAppFolderName);
    add(install_data_dir);
    return candidates;
}

SkinLocation LocateSkin(const std::vector<std::string>& candidates, const std::string& name) {
    SkinLocation location;
    for (const std::string& folder : candidates) {
        if (!IsFolder(folder + "/Skins")) continue;
        // The first folder with any Skins folder is kept as a fallback, so that the loader reports
        // the named skin missing there.
        if (!location.anySkins) {
            location.anySkins = true;
            location.programFolder = folder;
            location.skinFolder = folder + "/Skins/" + name;
        }
        if (IsFolder(folder + "/Skins/" + name)) {
            location.programFolder = folder;
            location.skinFolder = folder + "/Skins/" + name;
            return location;
        }
    }
    return location;
}

std::string FindDataFile(const std::vector<std::string>& candidates, const std::string& relative) {
    for (const std::string& folder : candidates) {
        const std::string path = folder + "/" + relative;
        // Only regular files match; a folder of that name is passed over.
        if (IsFile(path)) return path;
    }
    return std::string();
}
