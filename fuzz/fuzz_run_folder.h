#pragma once
// A folder of its own for a fuzz run that writes files, removed at exit.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class FuzzRunFolder {
public:
    explicit FuzzRunFolder(const std::string& prefix) {
        // A memory file system where there is one: thousands of saves a second on a disk
        // would measure the disk, not the code.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::random_device random;
        path_ = base / (prefix + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~FuzzRunFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    FuzzRunFolder(const FuzzRunFolder&) = delete;
    FuzzRunFolder& operator=(const FuzzRunFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
