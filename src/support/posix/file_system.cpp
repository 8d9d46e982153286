/*
 * Maps the path queries and file operations onto POSIX calls, each returning a stdio stream, a
 * path kind or a success flag and leaving any error handling to the caller.
 */
#include "support/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

PathKind KindOfPath(const char* path) {
    struct stat info {};
    if (::stat(path, &info) != 0) {
        // A missing entry, or a path component that is not a directory, counts as Missing; any
        // other stat failure gives Other.
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
    }
    return S_ISREG(info.st_mode) ? PathKind::Regular : PathKind::Other;
}

std::FILE* OpenFileForReading(const char* path) {
    return std::fopen(path, "rb");
}

std::FILE* CreateNewFile(const char* path) {
    // O_EXCL with O_CREAT refuses an existing name, a dangling link included.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    // When fdopen fails, the descriptor is closed here so it does not leak.
    if (!file) ::close(fd);
    return file;
}

bool ReplaceFileWith(const char* from, const char* to) {
    return std::rename(from, to) == 0;
}

void RemoveFile(const char* path) {
    ::unlink(path);
}
