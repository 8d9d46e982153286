#include <gtest/gtest.h>

#include <filesystem>

#include "skin/button_action_table.h"
#include "skin/key_translation.h"
#include "skin/skin_loader.h"

// The project's own skin goes through the same loader as any other, and cleanly: no
// message, nothing mended.
TEST(DefaultSkin, LoadsWithoutAnyNote) {
    const CalcString folder = CalcString(ORVEL_SOURCE_DIR) + "/Skins/Default";
    if (!std::filesystem::exists((folder + "/Skin.csk").str())) GTEST_SKIP() << "not generated";
    Skin skin;
    LcdDisplay lcd;
    const SkinLoadResult r = LoadSkin(folder, skin, lcd);
    ASSERT_TRUE(r.Ok()) << (r.messages.empty() ? "" : r.messages.back().text.str());
    for (const CalcString& note : r.notes)
        ADD_FAILURE() << note;
    EXPECT_FALSE(skin.region.empty());
    EXPECT_TRUE(lcd.IsCreated());
    // The keys every user needs are on it and reachable from the keyboard.
    for (const char* name : {"btn0", "btn9", "btnEnter", "btnAdd", "btnBackSpace", "btnMode1",
                             "btnMode2", "btnAlpha", "btnF1", "btnF6", "btnClose"}) {
        EXPECT_NE(skin.buttons.ByAction(ButtonActionCode(name)), nullptr) << name;
    }
    EXPECT_NE(ButtonForKey(skin.buttons, '7'), nullptr);
    EXPECT_NE(ButtonForKey(skin.buttons, 13), nullptr);
}
