/*
 * Checks how DesktopPaths is built from a home folder and the data, state, config and runtime
 * values. It also checks the order of the folders searched for data, and how skins and data files
 * are found by trying those folders in turn.
 */
#include "shell/qt/desktop_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persist/temp_folder.h"

namespace {

TEST(DesktopPaths, VariablesOrTheirDefaultsUnderHome) {
    // After home, the arguments give the data home, the state home, the config home and
    // runtimeDir, in that order.
    const DesktopPaths set = DesktopPathsFrom("/home/u", "/d", "/s", "/c", "/run/user/7");
    EXPECT_EQ(StateFolderOf(set), "/s/orvel-calculator");
    EXPECT_EQ(AutostartFileOf(set), "/c/autostart/orvel-calculator.desktop");
    EXPECT_EQ(set.dataHome, "/d");
    EXPECT_EQ(set.runtimeDir, "/run/user/7");
    // Unset, empty and relative values are ignored.
    const DesktopPaths unset = DesktopPathsFrom("/home/u", nullptr, "", "rel/config", "run");
    // Each ignored value falls back to its folder under home; runtimeDir has no fallback and is
    // left empty.
    EXPECT_EQ(StateFolderOf(unset), "/home/u/.local/state/orvel-calculator");
    EXPECT_EQ(unset.dataHome, "/home/u/.local/share");
    EXPECT_EQ(AutostartFileOf(unset), "/home/u/.config/autostart/orvel-calculator.desktop");
    EXPECT_EQ(unset.runtimeDir, "");
}

TEST(DesktopPaths, DataFoldersInSearchOrderWithoutRepeats) {
    const DesktopPaths paths = DesktopPathsFrom("/home/u", nullptr, nullptr, nullptr, nullptr);
    // From the program folder /opt/orvel/bin, the share folder beside its parent,
    // /opt/orvel/share/orvel-calculator, is added. From /usr/bin that folder is the installed one,
    // so it appears only once.
    EXPECT_EQ(DataFolderCandidates(paths, "/opt/orvel/bin", "/usr/share/orvel-calculator"),
              (std::vector<std::string>{"/home/u/.local/share/orvel-calculator", "/opt/orvel/bin",
                                        "/opt/orvel/share/orvel-calculator",
                                        "/usr/share/orvel-calculator"}));
    EXPECT_EQ(DataFolderCandidates(paths, "/usr/bin", "/usr/share/orvel-calculator"),
              (std::vector<std::string>{"/home/u/.local/share/orvel-calculator", "/usr/bin",
                                        "/usr/share/orvel-calculator"}));
}

TEST(DesktopPaths, SkinsAreLookedForFolderByFolder) {
    TempFolder root;
    const std::string user = root.File("user");
    const std::string beside = root.File("beside");
    const std::string installed = root.File("installed");
    std::filesystem::create_directories(user + "/Skins/Mine");
    std::filesystem::create_directories(beside + "/Skins/Default");
    std::filesystem::create_directories(installed + "/Skins/Default");
    std::filesystem::create_directories(installed + "/Skins/Wide");
    std::filesystem::create_directories(installed + "/docs");
    std::ofstream(installed + "/docs/manual.md") << "# manual";
    const std::vector<std::string> candidates = {user, beside, installed};

    // The first candidate whose Skins folder holds the named skin wins, and that candidate becomes
    // programFolder.
    SkinLocation mine = LocateSkin(candidates, "Mine");
    EXPECT_EQ(mine.skinFolder, user + "/Skins/Mine");
    EXPECT_EQ(mine.programFolder, user);
    // A user folder with other skins does not hide the program's own.
    EXPECT_EQ(LocateSkin(candidates, "Default").skinFolder, beside + "/Skins/Default");
    EXPECT_EQ(LocateSkin(candidates, "Wide").skinFolder, installed + "/Skins/Wide");
    // A skin nowhere: the first Skins folder, where the loader reports it missing.
    const SkinLocation none = LocateSkin(candidates, "Nowhere");
    EXPECT_TRUE(none.anySkins);
    EXPECT_EQ(none.skinFolder, user + "/Skins/Nowhere");
    // anySkins is false when no candidate has a Skins folder, here because the only candidate does
    // not exist.
    EXPECT_FALSE(LocateSkin({root.File("empty")}, "Default").anySkins);

    // Data files are looked for in the same order, and a file found nowhere gives an empty string.
    EXPECT_EQ(FindDataFile(candidates, "docs/manual.md"), installed + "/docs/manual.md");
    EXPECT_EQ(FindDataFile(candidates, "docs/none.md"), "");
}

}  // namespace
