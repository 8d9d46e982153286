#include "support/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CodePage, EveryDefinedByteRoundTripsThroughItsCodePointAndUtf8) {
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = static_cast<unsigned char>(b);
        const char32_t code = CodePointOfByte(byte);
        if (undefined.count(b)) {
            EXPECT_EQ(code, U'?');
            continue;
        }
        // No two bytes share a code point, and the code point leads back to the byte.
        EXPECT_TRUE(seen.insert(code).second);
        unsigned char back = 0;
        ASSERT_TRUE(ByteOfCodePoint(code, back));
        EXPECT_EQ(back, byte);
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCalcText(CalcTextToUtf8(one)), CalcString(one));
    }
}

TEST(CodePage, KnownCharactersAndTheirUtf8) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {'A', "A"},
        {0xB0, "\xC2\xB0"},      // degree sign
        {0xE9, "\xC3\xA9"},      // e acute
        {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x9F, "\xC5\xB8"},      // Y diaeresis
        {0x96, "\xE2\x80\x93"},  // en dash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        const std::string text(1, static_cast<char>(c.byte));
        EXPECT_EQ(CalcTextToUtf8(text), c.utf8);
        EXPECT_EQ(Utf8ToCalcText(c.utf8), CalcString(text));
    }
    EXPECT_EQ(CalcTextToUtf8(CalcString("90\xB0")), "90\xC2\xB0");
}

TEST(CodePage, WhatTheCodePageLacksAndBrokenUtf8BecomeQuestionMarks) {
    unsigned char byte = 'x';
    EXPECT_FALSE(ByteOfCodePoint(0x0100, byte));  // A macron
    EXPECT_FALSE(ByteOfCodePoint(0x81, byte));    // a C1 control the code page replaced
    EXPECT_EQ(byte, 'x');

    struct Case {
        std::string utf8;
        const char* text;
    };
    const Case cases[] = {
        {"\xC4\x80z", "?z"},              // a character the code page lacks
        {"\xF0\x9F\x98\x80!", "?!"},      // four bytes, outside the code page
        {"\xC3", "?"},                    // cut short at the end
        {"\xC3(", "?("},                  // cut short by a plain byte
        {"\xC0\xAF", "??"},               // overlong "/"
        {"\xE0\x80\xAF", "???"},          // overlong, three bytes
        {"\xED\xA0\x80", "???"},          // a surrogate
        {"\xF4\x90\x80\x80", "????"},     // beyond U+10FFFF
        {"\x80", "?"},                    // a lone continuation byte
        {std::string("a\0b", 3), "a?b"},  // a NUL is no character of the calculator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8ToCalcText(c.utf8), CalcString(c.text));
    }
}
