// TWindow: a framed group that can be moved, resized, zoomed and closed.
//
// Mouse: drag the title bar to move, the bottom-right corner to resize;
// click the close icon [■] (left of the top line) to close, the zoom icon
// (right of the top line) or double-click the title bar to zoom.
// Keyboard: Ctrl-F5 (or cmResize) enters move/resize mode (arrows move,
// Shift+arrows resize, Enter ends, Esc puts it back), F5 or cmZoom zooms,
// Alt-F3 or cmClose closes. Tab / Shift-Tab move through the selectable
// subviews.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tui/group.h"

class TFrame;
class TScrollBar;

enum : unsigned char {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

enum : short { wnNoNumber = 0 };

enum : short {
    wpBlueWindow = 0,
    wpCyanWindow = 1,
    wpGrayWindow = 2,
};

class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string_view aTitle, short aNumber);

    // A modal window ends its loop with cmCancel, as Esc does. Another is
    // closed if it agrees (valid(cmClose)): taken off its owner and deleted
    // once the current event has been handled, so calling close() from the
    // window's own handleEvent is safe.
    virtual void close();
    virtual std::string getTitle(int maxSize) const;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    void setState(unsigned short aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // A scroll bar on the right (sbVertical) or bottom edge of the frame,
    // inserted and returned; sbHandleKeyboard lets it take the arrow keys.
    TScrollBar* standardScrollBar(unsigned short aOptions);
    // Between the full size of the owner and the size before.
    virtual void zoom();

    unsigned char flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    short number;
    short palette = wpBlueWindow;
    TFrame* frame = nullptr;
    std::string title;

    static TPoint minWinSize;
};
