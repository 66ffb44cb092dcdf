/*
 * Fills the view with one shade row, then redraws row 7 with the title over it, provided the view
 * is at least eight rows high.
 */
#include "app/background.h"

#include "tui/drawBuffer.h"

namespace {
constexpr char32_t lightShade = U'░';
}

TTitleBackground::TTitleBackground(const TRect& bounds) : TBackground(bounds, lightShade) {}

void TTitleBackground::draw() {
    unsigned char color = mapColor(1);
    TDrawBuffer b;
    b.moveChar(0, lightShade, color, size.x);
    writeLine(0, 0, size.x, size.y, b);
    if (titleRow < size.y) {
        b.moveStr(titleColumn, "HOOPTALLY", color);
        writeLine(0, titleRow, size.x, 1, b);
    }
}
