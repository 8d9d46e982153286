// skingen: writes the default skin from tools/skingen/data, or composes a preview picture.
//
//   skingen [--data DIR] [--out DIR]
//       writes Skin.csk, the background and the two font bitmaps into DIR (default: the
//       source tree's Skins/Default)
//   skingen --preview FILE [--skin DIR] [--press ACTION]
//       composes the skin in DIR (default: Skins/Default) with the button whose normal
//       action is ACTION (default btn5) pressed and a sample LCD frame, as a 24-bit BMP
//   skingen --icon FILE.png [--size N] [--data DIR]
//       draws the program icon, N x N pixels (default 64), from the layout's colours

#include <cstdio>
#include <cstdlib>
#include <string>

#include "skingen/generator.h"
#include "skingen/icon.h"
#include "skingen/preview.h"

namespace {

int Usage() {
    std::fputs(
        "usage: skingen [--data DIR] [--out DIR]\n"
        "       skingen --preview FILE [--skin DIR] [--press ACTION]\n"
        "       skingen --icon FILE.png [--size N] [--data DIR]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data_dir = DefaultDataDir();
    std::string out_dir = DefaultSkinDir();
    std::string skin_dir = DefaultSkinDir();
    std::string preview;
    std::string press = "btn5";
    std::string icon;
    int size = 64;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--data") {
            data_dir = value;
        } else if (arg == "--out") {
            out_dir = value;
        } else if (arg == "--skin") {
            skin_dir = value;
        } else if (arg == "--preview") {
            preview = value;
        } else if (arg == "--press") {
            press = value;
        } else if (arg == "--icon") {
            icon = value;
        } else if (arg == "--size") {
            size = std::atoi(value.c_str());
            if (size < 16 || size > 512) return Usage();
        } else {
            return Usage();
        }
    }
    std::string error;
    if (!icon.empty()) {
        if (!WriteIconFile(data_dir, size, icon, error)) {
            std::fprintf(stderr, "skingen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (!preview.empty()) {
        if (!WritePreview(skin_dir, press, preview, error)) {
            std::fprintf(stderr, "skingen: %s\n", error.c_str());
            return 1;
        }
        std::printf("preview written to %s\n", preview.c_str());
        return 0;
    }
    if (!WriteSkinFiles(data_dir, out_dir, error)) {
        std::fprintf(stderr, "skingen: %s\n", error.c_str());
        return 1;
    }
    std::printf("skin written to %s\n", out_dir.c_str());
    return 0;
}
