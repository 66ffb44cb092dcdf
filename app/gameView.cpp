#include "app/gameView.h"

#include "app/indicatorText.h"
#include "tui/drawBuffer.h"

TGameView::TGameView(const TRect& bounds) : TView(bounds) {}

void TGameView::draw() {
    // Entry 2 of the owner's palette: the status line's normal text, so the
    // indicator reads as part of the status line it lies over.
    unsigned char color = mapColor(2);
    TDrawBuffer b;
    b.moveChar(0, U' ', color, size.x);
    b.moveStr(0, indicatorText, color);
    writeLine(0, 0, size.x, 1, b);
}

void TGameView::update(std::string_view name) {
    indicatorText = ::indicatorText(" Game: ", name);
    drawView();
}
