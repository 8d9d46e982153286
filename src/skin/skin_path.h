#pragma once
// File names in "Skin.csk" are relative to the skin folder. A skin is outside input, so a
// name may not leave that folder: absolute names and ".." parts are refused.

#include "support/calc_string.h"

// path = folder + "/" + name, with backslashes in name read as folder separators (skins
// written on Windows). False when name is absolute (starts with "/" or "\", or a drive
// letter and ":") or has a ".." part; path is then still formed, for messages.
bool SkinFilePath(const CalcString& folder, const CalcString& name, CalcString& path);
