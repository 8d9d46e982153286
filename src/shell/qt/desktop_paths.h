#pragma once
// Where the windowed program finds and keeps its files, by the XDG base-directory rules:
//   data   $XDG_DATA_HOME/orvel-calculator       (default ~/.local/share/...): user skins
//   state  $XDG_STATE_HOME/orvel-calculator      (default ~/.local/state/...): orvelcalc.xml
//   config $XDG_CONFIG_HOME/autostart            (default ~/.config/autostart): start entry
//   runtime $XDG_RUNTIME_DIR                     the single-instance lock and socket
// A variable that is unset, empty or not an absolute path is ignored, as the rules say.
// Plain functions of their inputs, so that the tests can give any environment.

#include <string>
#include <vector>

inline constexpr const char* kAppFolderName = "orvel-calculator";
inline constexpr const char* kAutostartFileName = "orvel-calculator.desktop";

struct DesktopPaths {
    std::string dataHome;
    std::string stateHome;
    std::string configHome;
    // Empty when the session has none.
    std::string runtimeDir;
};

// From the values of HOME, XDG_DATA_HOME, XDG_STATE_HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR (null when unset).
DesktopPaths DesktopPathsFrom(const char* home, const char* data_home, const char* state_home,
                              const char* config_home, const char* runtime_dir);
// The same from the process environment.
DesktopPaths DesktopPathsFromEnvironment();

// The folder of the saved state.
std::string StateFolderOf(const DesktopPaths& paths);
// The autostart entry's file.
std::string AutostartFileOf(const DesktopPaths& paths);

// The folders that may hold Skins/ (and docs/manual.md), in the order they are searched:
// the user's data folder, the program's own folder, <program>/../share/orvel-calculator,
// then the data folder of the installation. Repeats are dropped.
std::vector<std::string> DataFolderCandidates(const DesktopPaths& paths,
                                              const std::string& program_dir,
                                              const std::string& install_data_dir);

// Where a skin was found.
struct SkinLocation {
    // Some candidate has a Skins folder.
    bool anySkins = false;
    // The first candidate holding Skins/<name>, else the first holding Skins/ (the loader
    // then reports the skin missing).
    std::string programFolder;
    std::string skinFolder;
};
SkinLocation LocateSkin(const std::vector<std::string>& candidates, const std::string& name);

// The first candidate holding relative (a file), or "".
std::string FindDataFile(const std::vector<std::string>& candidates, const std::string& relative);
