// How a cell's attribute byte becomes a terminal colour pair.
//
// An attribute holds the foreground in its low nibble (0-15: the eight base
// colours, then their bright forms) and the background in its high nibble
// (only the eight base colours show; a bright background shows as its base
// colour). Colours are numbered as in the attribute: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light gray, 8-15 bright.
#pragma once

enum class TColourScheme {
    none,    // black and white: the terminal's own colours
    base8,   // the 8 x 8 base pairs; a bright foreground is its base colour in bold
    full16,  // 16 foregrounds on 8 backgrounds, one pair each
};

// The scheme for a terminal with `colours` colours and `pairs` colour pairs
// (pair 0 included); noColor when the user asked for no colours.
TColourScheme chooseColourScheme(int colours, int pairs, bool noColor);

struct TCellColour {
    short pair = 0;
    bool bold = false;
    bool operator==(const TCellColour&) const = default;
};

// The pair (and bold) that shows attr; pair 0 and no bold without colours.
TCellColour cellColour(unsigned char attr, TColourScheme scheme);

// The colours a pair is set up with, in the attribute's numbering:
// foreground 0-15 (8-15 only in the full scheme), background 0-7.
struct TPairColours {
    int fg = 0;
    int bg = 0;
    bool operator==(const TPairColours&) const = default;
};

// The pairs the scheme uses are 0 to pairsUsed() - 1; pair 0 is used only by
// the base scheme (black on black, see cellColour).
int pairsUsed(TColourScheme scheme);
TPairColours pairColours(int pair, TColourScheme scheme);
