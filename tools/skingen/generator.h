#pragma once
// skingen's two jobs: make the default skin's files from the data folder, and compose a
// preview picture of a skin folder.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "skingen/layout.h"

// Folder of the layout and glyph sheets in the source tree.
const char* DefaultDataDir();
// The committed default skin in the source tree.
const char* DefaultSkinDir();

// Checks what the picture does not show: every action name is in the button action
// table, no two buttons share a pixel (hit tests include the right and bottom edges), no
// two buttons share a keyboard key. False with a message naming the layout line.
bool CheckLayout(const Layout& layout, std::string& error);

// Every file of the skin, by file name ("Skin.csk", the background and the two fonts),
// made from the data folder. The same data always gives the same bytes.
bool BuildSkinFiles(const std::string& data_dir, std::map<std::string, std::vector<uint8_t>>& files,
                    std::string& error);

// Builds the files and writes them into out_dir (which must exist).
bool WriteSkinFiles(const std::string& data_dir, const std::string& out_dir, std::string& error);
