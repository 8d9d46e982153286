#include "support/file_system.h"

// The file-system calls on systems where the standard library alone gives them their
// meaning (Linux and the other POSIX systems): no system header is needed.

#include <filesystem>
#include <system_error>

PathKind KindOfPath(const char* path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return PathKind::Missing;
    if (error) return PathKind::Other;
    return status.type() == std::filesystem::file_type::regular ? PathKind::Regular
                                                                : PathKind::Other;
}

std::FILE* OpenFileForReading(const char* path) {
    return std::fopen(path, "rb");
}

std::FILE* CreateNewFile(const char* path) {
    // "x" (exclusive) refuses an existing name, a dangling link included.
    return std::fopen(path, "wbx");
}

bool ReplaceFileWith(const char* from, const char* to) {
    // rename replaces the target in one step here.
    return std::rename(from, to) == 0;
}

void RemoveFile(const char* path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}
