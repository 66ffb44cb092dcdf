/*
 * Carries out the window commands for a framed group of views: move, resize, zoom, close and
 * selection by number. handleEvent lets the subviews have each event first, then rewrites the
 * window keys as commands addressed to this window, so that keys and commands share one path. A
 * command is acted on only when its infoPtr is null or this window and the matching bit in flags
 * is set. Zooming and resizing both take their limits from sizeLimits, and zoomRect holds the
 * bounds that a second zoom returns to.
 */
#include "tui/window.h"

#include <cstdint>

#include "tui/frame.h"
#include "tui/scrollBar.h"

TPoint TWindow::minWinSize{16, 6};

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, short aNumber)
    : TGroup(bounds), zoomRect(getBounds()), number(aNumber), title(aTitle) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel;
    frame = insert(std::make_unique<TFrame>(getExtent()));
}

void TWindow::close() {
    if (state & sfModal) {
        // Abandons the loop as Esc does; the loop asks its views about
        // cmCancel, so a field holding a value it would refuse for OK does
        // not keep the window open.
        endModal(cmCancel);
        return;
    }
    if (!valid(cmClose)) return;
    if (owner != nullptr) {
        // Our own handleEvent may be running: delete only after it returns.
        TGroup* g = owner;
        deferDelete(g->remove(this));
    }
}

std::string TWindow::getTitle(int) const { return title; }

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
            case kbTab:
                focusNext(false);
                clearEvent(event);
                return;
            case kbShiftTab:
                focusNext(true);
                clearEvent(event);
                return;
            case kbAltF3:
                // Breaks out of the switch instead of returning, so that the command block below
                // handles the new event at once.
                event = TEvent::command(cmClose, this);
                break;
            case kbF5:
                event = TEvent::command(cmZoom, this);
                break;
            case kbCtrlF5:
                event = TEvent::command(cmResize, this);
                break;
            default:
                return;
        }
    }
    if (event.what == evCommand) {
        void* info = event.message.infoPtr;
        bool forUs = info == nullptr || info == this;
        switch (event.message.command) {
            case cmResize:
                if ((flags & (wfMove | wfGrow)) && forUs && owner != nullptr) {
                    TPoint min, max;
                    sizeLimits(min, max);
                    clearEvent(event);
                    TEvent keys;
                    // The wf bits have the same values as the dm drag bits, so they can be merged:
                    // dragMode 0x20 with both flags set gives 0x23. The fresh event carries no
                    // mouse press, which leaves dragView to the keyboard.
                    dragView(keys, static_cast<unsigned char>(dragMode | (flags & (wfMove | wfGrow))),
                             owner->getExtent(), min, max);
                }
                break;
            case cmClose:
                if ((flags & wfClose) && forUs) {
                    clearEvent(event);
                    close();  // may take this window off its owner
                }
                break;
            case cmZoom:
                if ((flags & wfZoom) && forUs) {
                    zoom();
                    clearEvent(event);
                }
                break;
            default:
                break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum) {
        // infoPtr holds the number itself here, not an address. A null one would equal wnNoNumber
        // (0), so windows without a number are ruled out first.
        if (number != wnNoNumber && reinterpret_cast<std::intptr_t>(event.message.infoPtr) == number &&
            (options & ofSelectable)) {
            select();
            clearEvent(event);
        }
    }
}

const TPalette& TWindow::getPalette() const {
    switch (palette) {
        case wpCyanWindow:
            return palettes::cyanWindow();
        case wpGrayWindow:
            return palettes::grayWindow();
        default:
            return palettes::blueWindow();
    }
}

void TWindow::setState(unsigned short aState, bool enable) {
    TGroup::setState(aState, enable);
    // The nested call passes sfActive alone, so it does not come back to this line a second time.
    if (aState & sfSelected) setState(sfActive, enable);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TView::sizeLimits(min, max);
    min = minWinSize;
}

TScrollBar* TWindow::standardScrollBar(unsigned short aOptions) {
    TRect r = getExtent();
    // The bars lie on the frame and leave its corners free: in an 80 by 23 window the vertical one
    // is (79, 1, 80, 22), the horizontal one (2, 22, 78, 23).
    if (aOptions & sbVertical)
        r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    else
        r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    TScrollBar* s = insert(std::make_unique<TScrollBar>(r));
    if (aOptions & sbHandleKeyboard) s->options |= ofPostProcess;
    return s;
}

void TWindow::zoom() {
    TPoint min, max;
    sizeLimits(min, max);
    // The bounds are saved only on the way up, so zooming back cannot overwrite them with the full
    // size.
    if (size != max) {
        zoomRect = getBounds();
        locate(TRect(0, 0, max.x, max.y));
    } else {
        locate(zoomRect);
    }
}
