#pragma once
// A temporary folder for skin tests: files are written into it and it is removed with
// everything in it when the object goes.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "lcd/bmp_file.h"
#include "lcd/image.h"
#include "support/calc_string.h"

class SkinTestFolder {
public:
    SkinTestFolder() {
        // A random name, made only when nothing is there yet (create_directory is false
        // for an existing folder), so two tests never share one.
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path name =
                std::filesystem::temp_directory_path() /
                ("orvel_skin_" + std::to_string(random()) + std::to_string(random()));
            std::error_code ec;
            if (std::filesystem::create_directory(name, ec)) path_ = name.string();
        }
    }
    ~SkinTestFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    SkinTestFolder(const SkinTestFolder&) = delete;
    SkinTestFolder& operator=(const SkinTestFolder&) = delete;

    CalcString Folder() const { return CalcString(path_); }
    CalcString Path(const std::string& name) const { return CalcString(path_ + "/" + name); }

    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ + "/" + name, std::ios::binary);
        out << text;
    }
    void WriteImage(const std::string& name, const Image& image) const {
        CalcString error;
        WriteBmpFile(Path(name), image, BmpFormat::Rgb24, error);
    }
    void Remove(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove(path_ + "/" + name, ec);
    }

private:
    std::string path_;
};
