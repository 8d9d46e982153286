#pragma once
// Whole-file reading with a size limit, and safe replacement of a file: the new content
// goes to a temporary file in the same folder, which is flushed, closed and checked, and
// only then renamed over the old file. A failed save leaves the old file as it was.

#include <cstddef>
#include <string>
#include <string_view>

// Reads the file at path into data. False when it cannot be opened or read (a folder, for
// example) or holds more than max_size bytes.
bool ReadWholeFile(const char* path, std::size_t max_size, std::string& data);

// Replaces the file at path by data. False (with the old file untouched and no temporary
// file left behind) when anything fails.
bool WriteFileSafely(const char* path, std::string_view data);
