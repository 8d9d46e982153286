#pragma once
// The few file-system calls whose behaviour differs between POSIX and Windows, behind one
// small interface, so that file_io.cpp is the same on both. One implementation per system
// (support/standard/ on the standard library, shell/win32/ on the Windows API, since only
// the port's folder includes platform headers); the build picks one.
//
// Paths are the file system's own: bytes on POSIX, UTF-8 on Windows (converted to the wide
// API there, so that any folder name works, not only those of the ANSI code page).

#include <cstdio>

enum class PathKind {
    Missing,  // nothing there (or a folder on the way is missing)
    Regular,  // a regular file (links followed)
    Other,    // a folder, a device, a pipe, or the kind cannot be learnt
};
PathKind KindOfPath(const char* path);

// Opens an existing file for binary reading; null when it cannot.
std::FILE* OpenFileForReading(const char* path);

// Creates a new file for binary writing; null when anything is already there under that
// name (a file, a folder or a link, which is never followed).
std::FILE* CreateNewFile(const char* path);

// Renames from over to in one step, replacing an existing file to; false when it cannot (a
// folder at to). POSIX rename replaces; Windows needs MoveFileEx with the replace flag.
bool ReplaceFileWith(const char* from, const char* to);

// Removes the file (or link) at path; nothing when there is none.
void RemoveFile(const char* path);
