#include "tui/colourPairs.h"

TColourScheme chooseColourScheme(int colours, int pairs, bool noColor) {
    if (noColor) return TColourScheme::none;
    // The full scheme takes pairs 1 to 128, the base scheme 0 to 63.
    if (colours >= 16 && pairs >= 129) return TColourScheme::full16;
    if (colours >= 8 && pairs >= 64) return TColourScheme::base8;
    return TColourScheme::none;
}

TCellColour cellColour(unsigned char attr, TColourScheme scheme) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    switch (scheme) {
        case TColourScheme::full16:
            return {static_cast<short>(1 + bg * 16 + fg), false};
        case TColourScheme::base8:
            // 64 combinations but, with pair 0 fixed, only 63 pairs to set
            // up (a terminal with 8 colours often has just 64). Black on
            // black takes pair 0: it shows nothing readable in any case, and
            // the terminal paints pair 0 black on black where the curses
            // library lets it, so that bold black (a window's dark gray
            // shadow) keeps the terminal's own dark gray.
            return {static_cast<short>(bg * 8 + (fg & 7)), fg >= 8};
        case TColourScheme::none:
            break;
    }
    return {};
}

int pairsUsed(TColourScheme scheme) {
    switch (scheme) {
        case TColourScheme::full16:
            return 1 + 8 * 16;
        case TColourScheme::base8:
            return 8 * 8;
        case TColourScheme::none:
            break;
    }
    return 1;
}

TPairColours pairColours(int pair, TColourScheme scheme) {
    if (pair < 0 || pair >= pairsUsed(scheme)) return {};
    switch (scheme) {
        case TColourScheme::full16:
            if (pair == 0) return {};
            return {(pair - 1) % 16, (pair - 1) / 16};
        case TColourScheme::base8:
            return {pair % 8, pair / 8};
        case TColourScheme::none:
            break;
    }
    return {};
}
