/*
 * Draws a window's border row by row and turns mouse presses on it into window actions. An icon
 * click is queued as cmClose or cmZoom with the window as infoPtr, while other presses on the top
 * row or on the lower right corner run the window's own dragView. Title, flags and limits are read
 * from the owner each time, so nothing is cached here. Without a TWindow as owner the frame draws
 * a plain border and ignores presses.
 */
#include "tui/frame.h"

#include <algorithm>

#include "tui/window.h"

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

const TPalette& TFrame::getPalette() const { return palettes::frame(); }

void TFrame::setState(unsigned short aState, bool enable) {
    TView::setState(aState, enable);
    // The owning group passes these two bits down to its subviews. Both decide colours and icons
    // in draw, so a change must repaint.
    if (aState & (sfActive | sfDragging)) drawView();
}

void TFrame::draw() {
    auto* w = dynamic_cast<TWindow*>(owner);
    bool active = (state & sfActive) != 0;
    bool dragging = (state & sfDragging) != 0;
    // Dragging is tested first, so its colour wins even while the window is active.
    unsigned char cFrame = mapColor(dragging ? 5 : active ? 3 : 1);
    unsigned char cTitle = mapColor(active ? 4 : 2);
    unsigned char cIcon = mapColor(5);
    const char32_t* ch = active ? U"╔═╗║╚╝" : U"┌─┐│└┘";
    int width = size.x;

    TDrawBuffer top;
    top.moveChar(0, ch[1], cFrame, width);
    top.putChar(0, ch[0]);
    top.putChar(width - 1, ch[2]);
    if (w != nullptr) {
        std::string t = w->getTitle(width - 10);
        if (!t.empty() && width > 10) {
            std::u32string u = utf8ToU32(t);
            int room = width - 10;
            // At width 20 a longer title is cut to 10 characters; with its two blanks it fills 12
            // cells from column (20 - 12) / 2 = 4. The icons drawn later can then cover the blanks
            // but not the text.
            if (static_cast<int>(u.size()) > room) u.resize(static_cast<std::size_t>(room));
            std::string shown = ' ' + u32ToUtf8(u) + ' ';
            int l = static_cast<int>(u.size()) + 2;
            top.moveStr((width - l) / 2, shown, cTitle);
        }
        if (w->number != wnNoNumber && w->number < 10) {
            // The digit moves left to make room for the zoom icon: at width 20 it stands in column
            // 13 with the icon, in column 17 without.
            int x = width - ((w->flags & wfZoom) ? 7 : 3);
            top.moveChar(x, static_cast<char32_t>(U'0' + w->number), cFrame, 1);
        }
        if (active && !dragging) {
            if (w->flags & wfClose) {
                top.moveStr(closeIconX, "[", cFrame);
                top.moveChar(closeIconX + 1, U'■', cIcon, 1);
                top.moveStr(closeIconX + 2, "]", cFrame);
            }
            if (w->flags & wfZoom) {
                TPoint min, max;
                w->sizeLimits(min, max);
                int x = zoomIconX();
                top.moveStr(x, "[", cFrame);
                // A window already at its largest size shows the double arrow.
                top.moveChar(x + 1, w->size == max ? U'↕' : U'↑', cIcon, 1);
                top.moveStr(x + 2, "]", cFrame);
            }
        }
    }
    writeLine(0, 0, width, 1, top);

    TDrawBuffer mid;
    mid.moveChar(0, U' ', cFrame, width);
    mid.putChar(0, ch[3]);
    mid.putChar(width - 1, ch[3]);
    // One buffer serves all the inner rows; a frame of height 2 or less has none.
    if (size.y > 2) writeLine(0, 1, width, size.y - 2, mid);

    if (size.y > 1) {
        TDrawBuffer bottom;
        bottom.moveChar(0, ch[1], cFrame, width);
        bottom.putChar(0, ch[4]);
        bottom.putChar(width - 1, ch[5]);
        if (active && !dragging && w != nullptr && (w->flags & wfGrow) && width >= 2) {
            bottom.moveChar(width - 2, U'─', cIcon, 1);
            bottom.moveChar(width - 1, U'┘', cIcon, 1);
        }
        writeLine(0, size.y - 1, width, 1, bottom);
    }
}

namespace {

// Follows the mouse until release; true if it was let go over the icon.
bool trackIcon(TView* v, TEvent& event, int x0, int x1) {
    auto over = [&] {
        TPoint m = v->makeLocal(event.mouse.where);
        return m.y == 0 && m.x >= x0 && m.x <= x1;
    };
    // The body can stay empty because mouseEvent updates event itself; over reads it by reference,
    // so the test below uses the last position.
    while (v->mouseEvent(event, evMouseMove)) {
    }
    return event.what == evMouseUp && over();
}

}  // namespace

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    auto* w = dynamic_cast<TWindow*>(owner);
    if (w == nullptr || event.what != evMouseDown) return;
    TPoint m = makeLocal(event.mouse.where);
    bool active = (state & sfActive) != 0;
    TGroup* limitsOwner = w->owner;
    if (m.y == 0) {
        // An inactive window draws no close icon, so there a press on these columns goes on to the
        // zoom and move tests.
        if (active && (w->flags & wfClose) && m.x >= closeIconX && m.x <= closeIconX + 2) {
            if (trackIcon(this, event, closeIconX, closeIconX + 2)) {
                TEvent e = TEvent::command(cmClose, w);
                putEvent(e);
            }
            clearEvent(event);
            return;
        }
        if ((w->flags & wfZoom) &&
            ((active && m.x >= zoomIconX() && m.x <= zoomIconX() + 2) || event.mouse.doubleClick)) {
            // A double click zooms from any column of the top row that the close icon has not
            // claimed, and || then skips the tracking.
            bool fire = event.mouse.doubleClick || trackIcon(this, event, zoomIconX(), zoomIconX() + 2);
            if (fire) {
                TEvent e = TEvent::command(cmZoom, w);
                putEvent(e);
            }
            clearEvent(event);
            return;
        }
        if ((w->flags & wfMove) && limitsOwner != nullptr) {
            TPoint min, max;
            w->sizeLimits(min, max);
            // The extent of the window's owner bounds the drag, so a window without an owner is
            // not moved or resized.
            w->dragView(event, static_cast<unsigned char>(w->dragMode | dmDragMove), limitsOwner->getExtent(),
                        min, max);
            clearEvent(event);
        }
    } else if (m.y == size.y - 1 && m.x >= size.x - 2 && (w->flags & wfGrow) && limitsOwner != nullptr) {
        TPoint min, max;
        w->sizeLimits(min, max);
        w->dragView(event, static_cast<unsigned char>(w->dragMode | dmDragGrow), limitsOwner->getExtent(),
                    min, max);
        clearEvent(event);
    }
}
