#include "skin/window_image.h"

#include <gtest/gtest.h>

#include "skin/pressed_look.h"

TEST(WindowImage, ComposesBackgroundPressedButtonAndLcd) {
    Image bg(40, 30, MakeColour(50, 60, 70));
    bg.FillRect(20, 20, 10, 6, MakeColour(100, 100, 100));  // a key cap
    LcdDisplay lcd;
    lcd.SetRect(4, 2, 32, 16);
    lcd.SetUpRowSize(4);
    lcd.SetDownRowSize(4);
    lcd.SetBackgroundColour(MakeColour(200, 210, 190));
    lcd.SetFontPaths("n", "s");
    std::vector<CalcString> messages;
    ASSERT_TRUE(lcd.CreateWithFontImages(Image(32, 32, kWhite), Image(16, 16, kWhite), messages));
    lcd.Clear();

    SkinButton key;
    key.left = 20;
    key.top = 20;
    key.width = 10;
    key.height = 6;
    key.kind = kButtonSunken;

    Image window;  // any size: composition makes it the background's
    ComposeWindowImage(window, bg, &key, lcd);
    ASSERT_EQ(window.Width(), 40);
    ASSERT_EQ(window.Height(), 30);
    EXPECT_EQ(window.Pixel(0, 0), bg.Pixel(0, 0));
    EXPECT_EQ(window.Pixel(39, 29), bg.Pixel(39, 29));
    EXPECT_EQ(window.Pixel(4, 10), MakeColour(200, 210, 190));    // LCD background
    EXPECT_EQ(window.Pixel(35, 17), lcd.Device().Pixel(31, 15));  // LCD's last pixel
    EXPECT_EQ(window.Pixel(36, 18), bg.Pixel(36, 18));
    EXPECT_EQ(window.Pixel(20, 20), kBlack);  // sunken edges of the pressed key
    EXPECT_EQ(window.Pixel(29, 25), kWhite);
    EXPECT_EQ(window.Pixel(25, 23), MakeColour(100, 100, 100));

    // Without a pressed button the key shows released; the same image is reused.
    ComposeWindowImage(window, bg, nullptr, lcd);
    EXPECT_EQ(window.Pixel(20, 20), MakeColour(100, 100, 100));
    EXPECT_EQ(window.Pixel(29, 25), MakeColour(100, 100, 100));
}
