#include "app/teamView.h"

#include "app/indicatorText.h"
#include "tui/drawBuffer.h"

TTeamView::TTeamView(const TRect& bounds) : TView(bounds) {}

void TTeamView::draw() {
    // Entry 2 of the owner's palette: the status line's normal text, so the
    // indicator reads as part of the status line it lies over.
    unsigned char color = mapColor(2);
    TDrawBuffer b;
    b.moveChar(0, U' ', color, size.x);
    b.moveStr(0, indicatorText, color);
    writeLine(0, 0, size.x, 1, b);
}

void TTeamView::update(std::string_view name) {
    indicatorText = ::indicatorText("| Team: ", name);
    drawView();
}
