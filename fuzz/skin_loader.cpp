// Fuzzes the skin loader on a real skin folder: a small valid skin is written once to a
// temporary folder; each input replaces one of its files (the first byte chooses which:
// the description file, the background or a font) and the folder is loaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lcd/bmp_file.h"
#include "skin/pressed_look.h"
#include "skin/skin_loader.h"
#include "skin/window_image.h"

namespace {

const char* const kSkinText =
    "[Main]\n"
    "Background=bg.bmp\n"
    "[Display]\n"
    "NormalFont=normal.bmp\n"
    "SmallFont=fonts\\small.bmp\n"
    "BackColor=180,190,170\n"
    "FontColor=10,20,30\n"
    "Left=4\nTop=4\nWidth=32\nHeight=24\nUpRowSize=4\nDownRowSize=4\n"
    "[Button 1]\nName=A\nLeft=2\nTop=30\nWidth=12\nHeight=8\n"
    "Action1=btnSin\nAction2=btnASin\nAction3=btnSinH\nKey=65\nChar=A\nKind=2\n"
    "[Button 2]\nLeft=20\nTop=30\nWidth=12\nHeight=8\nAction1=btnEnter\nKey=13\nKind=1\n";

struct SkinFiles {
    std::string folder;
    // Valid content of each file the input may replace, by selector.
    std::vector<std::pair<std::string, std::string>> files;
};

std::string Bytes(const Image& image) {
    const std::vector<uint8_t> b = EncodeBmp(image, BmpFormat::Rgb24);
    return std::string(b.begin(), b.end());
}

const SkinFiles& Files() {
    static const SkinFiles files = [] {
        SkinFiles f;
        // A plain buffer outlives every destructor, so the exit handler below may use it.
        static char folder[4096];
        const std::string pattern =
            (std::filesystem::temp_directory_path() / "orvel_fuzz_skin_XXXXXX").string();
        if (pattern.size() >= sizeof folder) std::abort();
        pattern.copy(folder, pattern.size());
        if (!mkdtemp(folder)) std::abort();
        const std::string name = folder;
        f.folder = name;
        std::filesystem::create_directory(name + "/fonts");
        Image bg(48, 40, MakeColour(40, 60, 80));
        bg.FillRect(0, 0, 2, 2, MakeColour(255, 0, 255));
        // The folder goes when the fuzzer ends normally.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        f.files = {{"Skin.csk", kSkinText},
                   {"bg.bmp", Bytes(bg)},
                   {"normal.bmp", Bytes(Image(32, 48, kWhite))},
                   {"fonts/small.bmp", Bytes(Image(16, 32, kWhite))}};
        return f;
    }();
    return files;
}

void Write(const std::string& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const SkinFiles& f = Files();
    const std::size_t target = data[0] % f.files.size();
    for (std::size_t i = 0; i < f.files.size(); ++i) {
        const std::string path = f.folder + "/" + f.files[i].first;
        if (i == target) {
            Write(path, reinterpret_cast<const char*>(data + 1), size - 1);
        } else {
            Write(path, f.files[i].second.data(), f.files[i].second.size());
        }
    }
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult result = LoadSkin(CalcString(f.folder), skin, lcd);
    // A loaded skin must be usable: press every button and compose once.
    if (result.Ok()) {
        Image window;
        lcd.Clear();
        for (int i = 0; i < skin.buttons.Count(); ++i) {
            const SkinButton& b = skin.buttons.At(i);
            ComposeWindowImage(window, skin.background, skin.buttons.HitTest(b.left, b.top), lcd);
            DrawButtonReleased(window, skin.background, b);
        }
    }
    return 0;
}
