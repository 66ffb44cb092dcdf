/*
 * Keeps delta in step with the linked scroll bars. Where a bar exists its value leads: scrollTo()
 * and setLimit() change the bar, and scrollDraw() copies the value back into delta. A bar's
 * broadcast can also reach scrollDraw() through handleEvent(), so drawLock_ holds back drawing
 * until both axes are settled.
 */
#include "tui/scroller.h"

#include <algorithm>

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar) {
    options |= ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
}

const TPalette& TScroller::getPalette() const { return palettes::scroller(); }

void TScroller::changeBounds(const TRect& bounds) {
    // The size goes first, because setLimit() derives the bars' ranges and page steps from it.
    setBounds(bounds);
    drawLock_ = true;
    setLimit(limit.x, limit.y);
    drawLock_ = false;
    drawView();
}

void TScroller::scrollDraw() {
    TPoint d{hScrollBar != nullptr ? hScrollBar->value : delta.x,
             vScrollBar != nullptr ? vScrollBar->value : delta.y};
    if (d != delta) {
        // The cursor moves against the scroll to stay on the same cell of the area: delta.y going
        // from 3 to 5 moves it up 2 rows.
        setCursor(cursor.x + delta.x - d.x, cursor.y + delta.y - d.y);
        delta = d;
        if (!drawLock_) drawView();
    }
}

void TScroller::scrollTo(int x, int y) {
    bool wasLocked = drawLock_;
    drawLock_ = true;
    if (hScrollBar != nullptr)
        hScrollBar->setValue(x);
    else
        delta.x = std::clamp(x, 0, std::max(0, limit.x - size.x));
    if (vScrollBar != nullptr)
        vScrollBar->setValue(y);
    else
        delta.y = std::clamp(y, 0, std::max(0, limit.y - size.y));
    scrollDraw();
    drawLock_ = wasLocked;
    if (!drawLock_) drawView();
}

void TScroller::setLimit(int x, int y) {
    limit = TPoint{x, y};
    bool wasLocked = drawLock_;
    drawLock_ = true;
    // The maximum is the last offset that still fills the view: 100 columns in a view of 30 give
    // 70, with a page step of 29 that keeps one old column in sight. An area smaller than the view
    // gives a negative maximum, which setParams() raises to 0.
    if (hScrollBar != nullptr)
        hScrollBar->setParams(hScrollBar->value, 0, x - size.x, std::max(1, size.x - 1), hScrollBar->arStep);
    if (vScrollBar != nullptr)
        vScrollBar->setParams(vScrollBar->value, 0, y - size.y, std::max(1, size.y - 1), vScrollBar->arStep);
    scrollDraw();
    drawLock_ = wasLocked;
    if (!drawLock_) drawView();
}

void TScroller::setState(unsigned short aState, bool enable) { TView::setState(aState, enable); }

void TScroller::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // Without the null test a broadcast carrying no infoPtr would match a missing bar.
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
        (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) &&
        event.message.infoPtr != nullptr) {
        scrollDraw();
    } else if (event.what == evMouseWheel && vScrollBar != nullptr) {
        vScrollBar->handleEvent(event);
    }
}
