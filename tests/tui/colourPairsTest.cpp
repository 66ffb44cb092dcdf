#include "tui/colourPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

void PrintTo(TColourScheme scheme, std::ostream* os) {
    *os << (scheme == TColourScheme::base8 ? "base8" : scheme == TColourScheme::full16 ? "full16" : "none");
}
void PrintTo(const TCellColour& c, std::ostream* os) { *os << "pair " << c.pair << (c.bold ? " bold" : ""); }
void PrintTo(const TPairColours& c, std::ostream* os) { *os << "fg " << c.fg << " bg " << c.bg; }

namespace {

std::string hex(int attr) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[(attr >> 4) & 15] + digits[attr & 15];
}

TEST(ColourPairsTest, TheTerminalsColoursAndPairsChooseTheScheme) {
    struct Case {
        const char* name;
        int colours, pairs;
        bool noColor;
        TColourScheme scheme;
    };
    const Case cases[] = {
        {"xterm: 8 colours, 64 pairs", 8, 64, false, TColourScheme::base8},
        {"8 colours, more pairs", 8, 32767, false, TColourScheme::base8},
        {"16 colours, 256 pairs", 16, 256, false, TColourScheme::full16},
        {"256 colours", 256, 65536, false, TColourScheme::full16},
        {"16 colours, just enough pairs", 16, 129, false, TColourScheme::full16},
        {"16 colours, one pair short", 16, 128, false, TColourScheme::base8},
        {"16 colours, 64 pairs", 16, 64, false, TColourScheme::base8},
        {"8 colours, 63 pairs", 8, 63, false, TColourScheme::none},
        {"fewer than 8 colours", 7, 64, false, TColourScheme::none},
        {"no colours (a missing capability reads -1)", -1, -1, false, TColourScheme::none},
        {"NO_COLOR on xterm", 8, 64, true, TColourScheme::none},
        {"NO_COLOR on 256 colours", 256, 65536, true, TColourScheme::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseColourScheme(c.colours, c.pairs, c.noColor), c.scheme);
    }
}

TEST(ColourPairsTest, AttributesGetTheirPairAndBold) {
    struct Case {
        unsigned char attr;
        TCellColour base8;
        TCellColour full16;
    };
    const Case cases[] = {
        {0x07, {7, false}, {8, false}},     // light gray on black
        {0x0F, {7, true}, {16, false}},     // white on black
        {0x00, {0, false}, {1, false}},     // black on black: pair 0 in the base scheme
        {0x08, {0, true}, {9, false}},      // dark gray on black, a window's shadow
        {0x70, {56, false}, {113, false}},  // black on light gray
        {0x7F, {63, true}, {128, false}},   // white on light gray: the last pair
        {0x1E, {14, true}, {31, false}},    // yellow on blue
        {0x71, {57, false}, {114, false}},  // blue on light gray
        {0x3E, {30, true}, {63, false}},    // yellow on cyan
        {0x2F, {23, true}, {48, false}},    // white on green
        {0xCF, {39, true}, {80, false}},    // white on light red: the background's base colour
        {0x80, {0, false}, {1, false}},     // black on dark gray: as black on black
        {0xF0, {56, false}, {113, false}},  // black on white: as on light gray
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.attr));
        EXPECT_EQ(cellColour(c.attr, TColourScheme::base8), c.base8);
        EXPECT_EQ(cellColour(c.attr, TColourScheme::full16), c.full16);
        EXPECT_EQ(cellColour(c.attr, TColourScheme::none), (TCellColour{0, false}));
    }
}

// Every attribute's pair is set up with the colours it shows, within the
// pairs the scheme has.
TEST(ColourPairsTest, EveryAttributesPairHoldsItsColours) {
    struct Case {
        const char* name;
        TColourScheme scheme;
        int pairs;      // the terminal's, pair 0 included
        bool brightFg;  // bright foregrounds are colours of their own
    };
    const Case cases[] = {
        {"base", TColourScheme::base8, 64, false},
        {"full", TColourScheme::full16, 129, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(pairsUsed(c.scheme), c.pairs);
        for (int attr = 0; attr < 256; ++attr) {
            SCOPED_TRACE(hex(attr));
            const TCellColour cell = cellColour(static_cast<unsigned char>(attr), c.scheme);
            ASSERT_GE(cell.pair, 0);
            ASSERT_LT(cell.pair, pairsUsed(c.scheme));
            const int fg = attr & 15;
            const int bg = (attr >> 4) & 7;
            EXPECT_EQ(pairColours(cell.pair, c.scheme), (TPairColours{c.brightFg ? fg : fg & 7, bg}));
            EXPECT_EQ(cell.bold, !c.brightFg && fg >= 8);
        }
    }
}

// Two attributes that look different never share a pair (a shared pair would
// show one in the other's colours); only their bright backgrounds coincide,
// and in the base scheme bright foregrounds differ by bold alone.
TEST(ColourPairsTest, DifferentVisibleCombinationsHaveDifferentPairs) {
    for (TColourScheme scheme : {TColourScheme::base8, TColourScheme::full16}) {
        SCOPED_TRACE(scheme == TColourScheme::base8 ? "base" : "full");
        std::map<TCellColour, int, bool (*)(const TCellColour&, const TCellColour&)> seen(
            [](const TCellColour& a, const TCellColour& b) {
                return a.pair != b.pair ? a.pair < b.pair : a.bold < b.bold;
            });
        for (int attr = 0; attr < 128; ++attr) {  // the bright backgrounds show as these
            SCOPED_TRACE(hex(attr));
            const TCellColour cell = cellColour(static_cast<unsigned char>(attr), scheme);
            const auto [at, added] = seen.emplace(cell, attr);
            EXPECT_TRUE(added) << "shares its look with " << hex(at->second);
            const TCellColour brightBg = cellColour(static_cast<unsigned char>(attr | 0x80), scheme);
            EXPECT_EQ(brightBg, cell);
        }
        // Pairs 1 and up are each used by visible colours; pair 0 (never set
        // up as the others) is left to black on black.
        std::map<int, int> byPair;
        for (int attr = 0; attr < 128; ++attr) {
            const TCellColour cell = cellColour(static_cast<unsigned char>(attr), scheme);
            const int fg = attr & 15;
            const int bg = attr >> 4;
            if (cell.pair == 0) {
                SCOPED_TRACE(hex(attr));
                EXPECT_EQ(bg, 0);
                EXPECT_EQ(fg & 7, 0);
            }
            ++byPair[cell.pair];
        }
        EXPECT_EQ(static_cast<int>(byPair.size()), scheme == TColourScheme::base8 ? 64 : 128);
    }
}

}  // namespace
