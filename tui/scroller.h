// TScroller: a view showing a part of a larger virtual area. delta is the
// offset of the top-left visible cell, limit the size of the area; the linked
// scroll bars (either may be null) follow delta and move it.
#pragma once

#include "tui/scrollBar.h"
#include "tui/view.h"

class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

    void changeBounds(const TRect& bounds) override;
    void handleEvent(TEvent& event) override;
    void setState(unsigned short aState, bool enable) override;
    const TPalette& getPalette() const override;
    // Called when a linked bar moved: takes delta from the bars and redraws.
    virtual void scrollDraw();
    // Sets the area size and the bars' ranges and steps.
    void setLimit(int x, int y);
    // Moves the view over the area (through the bars when linked).
    void scrollTo(int x, int y);

    TPoint delta;
    TPoint limit;
    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;

private:
    bool drawLock_ = false;
};
