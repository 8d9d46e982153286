/*
 * Checks that TranslateVirtualKey moves main-keyboard digits and the minus, full stop and slash
 * codes onto their numeric-pad codes and leaves every other value as given, out-of-range ones
 * included. It also checks that ButtonForKey matches buttons against the translated code.
 */
#include "skin/key_translation.h"

#include <gtest/gtest.h>

TEST(KeyTranslation, FoldsMainKeyboardKeysOntoTheNumericPad) {
    struct Row {
        int vk;
        int translated;
    };
    // Digits shift by 48, so 55 becomes 103, while 189, 190 and 191 become 109, 110 and 111; the
    // codes just outside each range stay.
    const Row rows[] = {
        {48, 96},   {55, 103},  {57, 105},                           // main-keyboard digits
        {96, 96},   {103, 103}, {105, 105},                          // numeric pad unchanged
        {189, 109}, {190, 110}, {191, 111},                          // minus, full stop, slash
        {47, 47},   {58, 58},   {188, 188}, {192, 192}, {187, 187},  // neighbours stay
        {13, 13},   {65, 65},   {0, 0},     {-1, -1},   {100000, 100000},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TranslateVirtualKey(r.vk), r.translated) << r.vk;
}

TEST(KeyTranslation, KeyPressFindsTheFirstButtonWithTheTranslatedKey) {
    ButtonSet set;
    auto add = [&](int key, ActionCode a) {
        SkinButton b;
        b.key = key;
        b.action[0] = a;
        set.Add(b);
    };
    add(103, 8);   // numeric-pad 7
    add(103, 99);  // a later duplicate never wins
    add(109, 41);  // numeric-pad minus
    add(13, 54);   // Enter
    add(65, 11);   // A
    struct Row {
        int vk;
        ActionCode action;  // 0: no button
    };
    // '7' and 189 reach their buttons only through translation; 96 is a pad code that no button
    // holds.
    const Row rows[] = {
        {'7', 8}, {103, 8}, {189, 41}, {109, 41}, {13, 54}, {'A', 11}, {'B', 0}, {96, 0},
    };
    for (const Row& r : rows) {
        const SkinButton* b = ButtonForKey(set, r.vk);
        if (r.action == 0) {
            EXPECT_EQ(b, nullptr) << r.vk;
        } else {
            ASSERT_NE(b, nullptr) << r.vk;
            EXPECT_EQ(b->action[0], r.action) << r.vk;
        }
    }
}
