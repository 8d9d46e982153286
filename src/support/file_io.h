#pragma once
// The one way the core reads and writes whole files.
//
// Reading takes only regular files and learns the size by reading, never from the file
// system, so a file that grows meanwhile cannot make it allocate more than the cap.
// Writing is safe: the new content goes to a temporary file beside the target (its name
// with ".tmp~" appended), which is flushed, closed and checked, and only then renamed over
// the target. A failed write leaves the old file as it was and removes the temporary.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FileError {
    None,
    Missing,        // nothing at the path
    CannotOpen,     // not a regular file (a folder, a device), or no permission
    CannotRead,     // reading failed part-way
    TooLarge,       // more bytes than the cap
    CannotCreate,   // the temporary file cannot be made (no such folder, no permission)
    CannotWrite,    // writing, flushing or closing the temporary failed (a full disk)
    CannotReplace,  // the temporary cannot be renamed over the target (a folder is there)
};

// A short text for messages and notes: "cannot open the file", "cannot write the file", ...
// (a missing file, too, "cannot open the file").
const char* FileErrorText(FileError error);

// The name of the temporary file a safe write of path uses.
std::string TemporaryFileName(const char* path);

// Reads the whole regular file at path into data. On any error data is left empty.
FileError ReadWholeFile(const char* path, std::size_t max_size, std::string& data);
FileError ReadWholeFile(const char* path, std::size_t max_size, std::vector<uint8_t>& data);

// Renames the file at from to to, replacing a file there (a damaged file kept aside).
// Missing when there is nothing at from, CannotReplace when the rename fails.
FileError RenameFile(const char* from, const char* to);

// Replaces the file at path by data (see above).
FileError WriteFileSafely(const char* path, std::string_view data);
FileError WriteFileSafely(const char* path, std::span<const uint8_t> data);
