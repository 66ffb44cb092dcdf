#include "tui/asciiStandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tui/drawBuffer.h"

namespace {

std::string hex(char32_t c) {
    char buf[16];
    // Pads to four hex digits, so 'A' reads U+0041, while U+1F3C0 keeps its five.
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

TEST(AsciiStandInTest, DrawingCharactersOfTheViews) {
    struct Case {
        const char* where;
        std::u32string chars;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"single frame and menu box", U"┌─┐│└┘├┤┬┴┼", "+-+|+++++++"},
        {"double frame and notice box", U"╔═╗║╚╝╟╢╤╧╠╣╦╩╬", "+=+|+++++++++++"},
        {"mixed corners", U"╒╓╕╖╘╙╛╜╞╡╥╨╪╫", "++++++++++++++"},
        {"desktop, scroll bar track, blocks", U"░▒▓█▌▐", ".###||"},
        {"button shadow", U"▄█▀", "_#-"},
        {"close icon, zoom icons", U"■↑↕", "*^|"},
        {"scroll bar arrows", U"▲▼◄►", "^v<>"},
        {"input line and button marks", U"◄►", "<>"},
        {"radio button and cluster marks", U"•»«", "*><"},
        {"list viewer markers", U"»«→←", "><><"},
        {"other arrows", U"↓↔↨∟", "v-|+"},
        {"symbols", U"☺☻♥♦♣♠◘○◙♂♀♪♫☼‼¶§▬⌂", "oo****#o#*****!PS-^"},
        {"letters", U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ", "CueaaaaceeeiiiAAEaAooouuyOU"},
        {"more letters", U"áíóúñÑªºßΓπΣσµτΦΘΩδφεⁿ", "aiounNaoBGpSsutFOOdfen"},
        {"money", U"¢£¥₧ƒ", "cLYPf"},
        {"punctuation and mathematics", U"¿¡⌐¬½¼∞∩≡±≥≤⌠⌡÷≈°∙·√²", "?!--//8n=+><||/~o..v2"},
        {"no-break space", U"\u00A0", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::string shown;
        for (char32_t ch : c.chars) shown.push_back(asciiStandIn(ch));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(AsciiStandInTest, AsciiStaysAsItIs) {
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        SCOPED_TRACE(hex(c));
        EXPECT_EQ(asciiStandIn(c), static_cast<char>(c));
    }
}

// Text read from an old file may hold any glyph of the code page; none shows
// as a question mark unless it is one.
TEST(AsciiStandInTest, EveryCodePageGlyphHasAStandIn) {
    // An int counts here because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int b = 1; b < 256; ++b) {
        const char32_t glyph = cp437Glyph(static_cast<unsigned char>(b));
        SCOPED_TRACE(hex(glyph));
        const char shown = asciiStandIn(glyph);
        EXPECT_GE(shown, ' ');
        EXPECT_LT(shown, '\x7F');
        // The inverted question mark is let through as well, since the punctuation case above
        // expects '?' for it.
        if (glyph != U'?' && glyph != U'¿') {
            EXPECT_NE(shown, '?');
        }
    }
}

TEST(AsciiStandInTest, UnknownCharactersShowAsQuestionMarks) {
    for (char32_t c : {U'\uFFFD', U'ł', U'中', U'\U0001F3C0', U'€'}) {
        SCOPED_TRACE(hex(c));
        EXPECT_EQ(asciiStandIn(c), '?');
    }
}

}  // namespace
