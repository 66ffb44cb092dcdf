/*
 * Checks the building blocks below the views: writing text and attributes into a row of cells,
 * converting between UTF-8, code points and code page 437, and set operations on commands. None of
 * it needs a screen or an application, so each test calls the functions directly and compares the
 * resulting cells, strings or sets.
 */
#include "tui/drawBuffer.h"

#include <gtest/gtest.h>

#include <string>

#include "tui/commands.h"

namespace {

// Joins the characters of the first n cells and leaves out their attributes, which the tests check
// separately.
std::string rowOf(const TDrawBuffer& b, int n) {
    std::u32string s;
    for (int i = 0; i < n; ++i) s.push_back(b[i].ch);
    return u32ToUtf8(s);
}

TEST(DrawBufferTest, HotMarksChangeTheColourAndTakeNoCell) {
    TDrawBuffer b;
    b.moveChar(0, U' ', 0x70, 12);
    // The low byte 0x70 colours plain text and the high byte 0x74 the part between the tildes.
    // Nine characters less two tildes give 7 cells, starting at cell 1.
    EXPECT_EQ(b.moveCStr(1, "~F1~ Help", 0x7470), 7);
    EXPECT_EQ(rowOf(b, 12), " F1 Help    ");
    const unsigned char want[] = {0x70, 0x74, 0x74, 0x70, 0x70, 0x70, 0x70, 0x70};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].attr, want[i]);
    }
    EXPECT_EQ(cstrLen("~F1~ Help"), 7);
    // The marked letter comes back in upper case, and a text without marks gives 0.
    EXPECT_EQ(hotKey("E~x~it"), U'X');
    EXPECT_EQ(hotKey("Team"), 0U);
}

TEST(DrawBufferTest, TextIsCutAtTheWidthAndSkipsItsStart) {
    TDrawBuffer b;
    b.moveChar(0, U'.', 0x07, 6);
    // Skips one character and writes at most four. Both count characters, not bytes: the two-byte
    // ü fills one cell, which gives "ülle".
    EXPECT_EQ(b.moveStr(1, "Müller", 0x1F, 4, 1), 4);
    EXPECT_EQ(rowOf(b, 6), ".ülle.");
    EXPECT_EQ(b[0].attr, 0x07);
    EXPECT_EQ(b[1].attr, 0x1F);
    // Writes past either end are dropped, not made.
    b.moveChar(-3, U'x', 0x07, 4);
    b.moveChar(TDrawBuffer::maxViewWidth - 1, U'y', 0x07, 5);
    EXPECT_EQ(b[0].ch, U'x');
    EXPECT_EQ(b[TDrawBuffer::maxViewWidth - 1].ch, U'y');
}

TEST(DrawBufferTest, DamagedUtf8DecodesOneReplacementPerBadByte) {
    struct Case {
        const char* name;
        std::string in;
        std::u32string want;
    };
    const Case cases[] = {
        {"plain", "Abc", U"Abc"},
        {"two-byte", "\xC3\xA9", U"é"},
        {"four-byte", "\xF0\x9F\x8F\x80", U"\U0001F3C0"},
        {"cut at the end", "a\xC3", U"a\uFFFD"},
        {"lone continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"code page 437 byte", "\xB0", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToU32(c.in), c.want);
    }
    EXPECT_EQ(u32ToUtf8(U"░é"), "\xE2\x96\x91\xC3\xA9");
}

TEST(DrawBufferTest, CodePage437DrawingCharacters) {
    const std::pair<unsigned char, char32_t> cases[] = {
        {0xB0, U'░'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xBB, U'╗'}, {0xBA, U'║'},
        {0xC8, U'╚'}, {0xBC, U'╝'}, {0xB3, U'│'}, {0xFE, U'■'}, {0x1E, U'▲'},
        {0x1F, U'▼'}, {0x11, U'◄'}, {0x10, U'►'}, {'A', U'A'},  {0x82, U'é'},
    };
    for (const auto& [byte, want] : cases) {
        SCOPED_TRACE(int(byte));
        EXPECT_EQ(cp437Glyph(byte), want);
    }
}

TEST(CommandSetTest, SingleCommandsAndSets) {
    TCommandSet s;
    EXPECT_TRUE(s.isEmpty());
    s.enableCmd(200);
    s += 65535;
    EXPECT_TRUE(s.has(200));
    EXPECT_TRUE(s.has(65535));
    EXPECT_FALSE(s.has(201));
    // 201 and 202 are not in s yet; disabling them along with 200 has no effect on the rest.
    TCommandSet some{201, 202, 200};
    s.disableCmd(some);
    EXPECT_FALSE(s.has(200));
    EXPECT_TRUE(s.has(65535));
    s.enableCmd(some);
    EXPECT_TRUE(s == (TCommandSet{200, 201, 202, 65535}));
    EXPECT_TRUE((s & TCommandSet{201, 7}) == TCommandSet{201});
}

}  // namespace
