#include "persist/file_io.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

bool ReadWholeFile(const char* path, std::size_t max_size, std::string& data) {
    data.clear();
    if (!path || !*path) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    // The size is learnt by reading, never taken from the file system: a growing or
    // special file cannot make us allocate more than the limit.
    char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got > max_size - data.size()) {
            ok = false;
            break;
        }
        data.append(chunk, got);
        if (got < sizeof chunk) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok) data.clear();
    return ok;
}

bool WriteFileSafely(const char* path, std::string_view data) {
    if (!path || !*path) return false;
    const std::string temp = std::string(path) + ".tmp~";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = std::fflush(file) == 0 && ok;
    ok = !std::ferror(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok) {
        // Replaces an existing file in one step (also where plain rename would refuse).
        std::filesystem::rename(temp, path, error);
        ok = !error;
    }
    if (!ok) std::filesystem::remove(temp, error);
    return ok;
}
