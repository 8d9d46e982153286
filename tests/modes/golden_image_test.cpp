// Golden pictures of the working modes: the LCD as a screenshot (black on white) compared
// pixel by pixel with a stored 1-bit BMP, so that any drawing change is seen. After an
// intended change, regenerate them with ORVEL_UPDATE_GOLDEN=1 in the environment and look
// at the new files before committing them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lcd/bmp_file.h"
#include "modes/mode_harness.h"

namespace {

const std::string kGoldenFolder = ORVEL_SOURCE_DIR "/tests/modes/golden/";

bool Updating() {
    const char* flag = std::getenv("ORVEL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

// The number of pixels that differ, or -1 when the sizes differ.
long DifferentPixels(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    long count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if ((a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF)) ++count;
        }
    }
    return count;
}

void ExpectGolden(const CalcApplication& app, const std::string& name) {
    const Image picture = app.ScreenshotImage();
    const std::string path = kGoldenFolder + name + ".bmp";
    CalcString error;
    if (Updating()) {
        ASSERT_TRUE(WriteBmpFile(CalcString(path), picture, BmpFormat::Mono1, error)) << error;
        return;
    }
    Image golden;
    ASSERT_TRUE(ReadBmpFile(CalcString(path), golden, error))
        << error << " (ORVEL_UPDATE_GOLDEN=1 writes it)";
    const long differ = DifferentPixels(picture, golden);
    if (differ != 0) {
        const std::string actual =
            (std::filesystem::temp_directory_path() / (name + "_actual.bmp")).string();
        WriteBmpFile(CalcString(actual), picture, BmpFormat::Mono1, error);
        ADD_FAILURE() << name << ": " << differ << " pixels differ (-1: size); the picture drawn "
                      << "is in " << actual;
    }
}

TEST(GoldenImages, RpnStackWithTheEntryLine) {
    ModeHarness h;
    h.host.clipboard = "\"a string that is longer than one row of the display\"";
    h.Press(
        "btn1 btn2 btnEnter btnComplexI btn2 btnEnter btnSqrt btnF5 btn2 btn5 btn5 btn2Hex "
        "type:1.5 btnEex btn3 btnNeg");
    ExpectGolden(h.app, "rpn_stack");
}

TEST(GoldenImages, AlgebraicHistoryBrowsed) {
    ModeHarness h;
    h.Press(
        "code:184 type:1+2 btnEnter btnSin btn3 btn0 btnEnter "
        "type:ABCDEFGHIJ+KLMNOPQRST+UVWXYZABCD+EFGHIJKLMN btnEnter btnUp btnUp btnUp");
    ExpectGolden(h.app, "alg_history");
}

// The error box of the algebraic line, open over the history and the line it refused.
TEST(GoldenImages, ErrorMessageBoxOverTheAlgebraicLine) {
    ModeHarness h;
    h.Queue("code:184 type:2+3 btnEnter type:1+*2 btnEnter");
    bool open = false;
    h.host.QueueCall([&] {
        open = h.app.CurrentScreen() && h.app.CurrentScreen()->HasChild();
        ExpectGolden(h.app, "message_box");
    });
    h.Press("btnEnter");
    EXPECT_TRUE(open) << "the box was not open when the picture was taken";
    EXPECT_FALSE(h.app.IsQuitting());
}

}  // namespace
