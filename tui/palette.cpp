#include "tui/palette.h"

namespace {

// Colour attributes by role, in the order of the layout in palette.h.
constexpr unsigned char colorEntries[63] = {
    0x71,  // desktop
    0x70,
    0x78,
    0x74,
    0x20,
    0x28,
    0x24,  // menus
    0x17,
    0x1F,
    0x1A,
    0x31,
    0x31,
    0x1E,
    0x71,
    0x1F,  // blue window
    0x37,
    0x3F,
    0x3A,
    0x13,
    0x13,
    0x3E,
    0x21,
    0x3F,  // cyan window
    0x70,
    0x7F,
    0x7A,
    0x13,
    0x13,
    0x70,
    0x7F,
    0x7E,  // gray window
    // dialog: frame, scroll bar, static text, labels
    0x70,
    0x7F,
    0x7A,
    0x13,
    0x13,
    0x70,
    0x70,
    0x7F,
    0x7E,
    // buttons
    0x20,
    0x2B,
    0x2F,
    0x78,
    0x2E,
    0x70,
    // clusters, input line, history
    0x30,
    0x3F,
    0x3E,
    0x1F,
    0x2F,
    0x1A,
    0x20,
    0x72,
    0x31,
    0x31,
    // list, information pane, disabled cluster, reserved
    0x30,
    0x2F,
    0x3E,
    0x31,
    0x13,
    0x38,
    0x00,
};

constexpr unsigned char blackWhiteEntries[63] = {
    0x70,  // desktop
    0x70,
    0x78,
    0x7F,
    0x07,
    0x07,
    0x0F,  // menus
    0x07,
    0x0F,
    0x07,
    0x70,
    0x70,
    0x07,
    0x70,
    0x0F,  // blue window
    0x07,
    0x0F,
    0x07,
    0x70,
    0x70,
    0x07,
    0x70,
    0x0F,  // cyan window
    0x70,
    0x7F,
    0x7F,
    0x70,
    0x07,
    0x70,
    0x07,
    0x0F,  // gray window
    // dialog: frame, scroll bar, static text, labels
    0x70,
    0x7F,
    0x7F,
    0x70,
    0x07,
    0x70,
    0x70,
    0x7F,
    0x7F,
    // buttons
    0x07,
    0x0F,
    0x0F,
    0x78,
    0x0F,
    0x70,
    // clusters, input line, history
    0x70,
    0x7F,
    0x7F,
    0x07,
    0x70,
    0x07,
    0x07,
    0x70,
    0x07,
    0x07,
    // list, information pane, disabled cluster, reserved
    0x07,
    0x70,
    0x0F,
    0x07,
    0x07,
    0x78,
    0x00,
};

TPalette monochromeFrom(const unsigned char* bw) {
    TPalette p(bw, 63);
    // No grey on a monochrome screen: disabled text is underlined instead.
    for (int i = 1; i <= p.size(); ++i)
        if (p[i] == 0x78) p.set(i, 0x01);
    return p;
}

}  // namespace

const TPalette& standardAppPalette(int choice) {
    static const TPalette color(colorEntries, 63);
    static const TPalette blackWhite(blackWhiteEntries, 63);
    static const TPalette monochrome = monochromeFrom(blackWhiteEntries);
    switch (choice) {
        case apBlackWhite:
            return blackWhite;
        case apMonochrome:
            return monochrome;
        default:
            return color;
    }
}

int chooseAppPalette(bool terminalHasColors, const char* noColor) {
    if (!terminalHasColors) return apBlackWhite;
    if (noColor != nullptr && noColor[0] != '\0') return apBlackWhite;
    return apColor;
}
