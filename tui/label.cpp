/*
 * Draws a caption that hands the focus to its linked view on a click or hot key. draw stores in
 * light whether the link was focused. On focus broadcasts handleEvent compares that with the
 * present state, so focus moving between other views causes no redraw.
 */
#include "tui/label.h"

#include "tui/group.h"

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
    options |= ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& TLabel::getPalette() const {
    static const TPalette p{7, 8, 9, 9};
    return p;
}

void TLabel::draw() {
    light = link != nullptr && (link->state & sfFocused) != 0;
    // The low byte picks the text entry and the high byte the hot letter: 0x0402 gives entry 2
    // with entry 4.
    const unsigned short colors = light ? getColor(0x0402) : getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, U' ', static_cast<unsigned char>(colors & 0xFF), size.x);
    b.moveCStr(1, text, colors);
    writeLine(0, 0, size.x, 1, b);
    for (int y = 1; y < size.y; ++y) {
        TDrawBuffer blank;
        blank.moveChar(0, U' ', static_cast<unsigned char>(colors & 0xFF), size.x);
        writeLine(0, y, size.x, 1, blank);
    }
}

void TLabel::focusLink() {
    if (link != nullptr && (link->options & ofSelectable) && !(link->state & sfDisabled)) link->focus();
}

void TLabel::handleEvent(TEvent& event) {
    TStaticText::handleEvent(event);
    if (event.what == evMouseDown) {
        // The click is consumed even when focusLink finds no link, or one that is disabled or not
        // selectable.
        focusLink();
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        const char32_t hot = hotKey(text);
        if (hot != 0 && isHotKey(event, hot)) {
            focusLink();
            clearEvent(event);
        }
    } else if (event.what == evBroadcast &&
               (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
        const bool now = link != nullptr && (link->state & sfFocused) != 0;
        if (now != light) drawView();
    }
}
