// Pictures of the LCD with a menu open, compared with the ones kept in tests/modes/golden/
// so that any change to how menus are drawn is seen. After an intended change, write them
// again with ORVEL_UPDATE_GOLDEN=1 in the environment and look at the new pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lcd/bmp_file.h"
#include "modes/menu_fixture.h"

namespace {

const std::string kGoldenFolder = ORVEL_SOURCE_DIR "/tests/modes/golden/";

bool Updating() {
    const char* flag = std::getenv("ORVEL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The LCD as a black-and-white screenshot, against the golden file of that name.
void ExpectGolden(const Image& picture, const std::string& name) {
    const std::vector<uint8_t> actual = EncodeBmp(picture, BmpFormat::Mono1);
    ASSERT_FALSE(actual.empty());
    const std::string path = kGoldenFolder + name;
    if (Updating()) {
        CalcString error;
        ASSERT_TRUE(WriteBmpFile(CalcString(path), picture, BmpFormat::Mono1, error)) << error;
        return;
    }
    const std::vector<uint8_t> golden = ReadBytes(path);
    if (golden == actual) return;
    const std::string seen = (std::filesystem::temp_directory_path() / name).string();
    CalcString error;
    WriteBmpFile(CalcString(seen), picture, BmpFormat::Mono1, error);
    ADD_FAILURE() << name << " differs from its golden picture (" << path << "); the picture "
                  << "drawn now is " << seen << ". If the change is intended, run the test "
                  << "with ORVEL_UPDATE_GOLDEN=1.";
}

using MenuGoldenTest = MenuFixture;

TEST_F(MenuGoldenTest, MathMenuScrolledWithItsScrollBar) {
    Image picture;
    h.Queue("btnMathMenu btnUp btnUp");  // 8.TRIGONOMETRIC..., the list scrolled to the end
    h.host.QueueCall([&] { picture = h.app.ScreenshotImage(); });
    h.Press("btnCancel");
    ExpectGolden(picture, "menu_math_scrolled.bmp");
}

TEST_F(MenuGoldenTest, CatalogueOnItsTwelfthItem) {
    Image picture;
    h.Queue("btnCat");
    for (int i = 0; i < 11; ++i)
        h.Queue("btnDown");
    h.host.QueueCall([&] { picture = h.app.ScreenshotImage(); });
    h.Press("btnCancel");
    ExpectGolden(picture, "menu_catalog.bmp");
}

}  // namespace
