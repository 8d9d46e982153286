#include "support/file_system.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>

namespace {

// The core's paths are UTF-8 here; the wide API takes every name.
std::wstring Wide(const char* path) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

}  // namespace

PathKind KindOfPath(const char* path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return PathKind::Missing;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_INVALID_NAME
                   ? PathKind::Missing
                   : PathKind::Other;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return PathKind::Other;
    // A name such as CON or NUL reads as a device, never as a file of known length.
    HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return PathKind::Other;
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    return type == FILE_TYPE_DISK ? PathKind::Regular : PathKind::Other;
}

std::FILE* OpenFileForReading(const char* path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return nullptr;
    return _wfopen(wide.c_str(), L"rb");
}

std::FILE* CreateNewFile(const char* path) {
    // msvcrt knows no "x" mode: _O_EXCL gives the same refusal of an existing name.
    const std::wstring wide = Wide(path);
    if (wide.empty()) return nullptr;
    const int fd =
        _wopen(wide.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) _close(fd);
    return file;
}

bool ReplaceFileWith(const char* from, const char* to) {
    // rename() on Windows refuses an existing target; MoveFileEx replaces it in one step.
    const std::wstring wide_from = Wide(from);
    const std::wstring wide_to = Wide(to);
    if (wide_from.empty() || wide_to.empty()) return false;
    return MoveFileExW(wide_from.c_str(), wide_to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveFile(const char* path) {
    const std::wstring wide = Wide(path);
    if (!wide.empty()) DeleteFileW(wide.c_str());
}
