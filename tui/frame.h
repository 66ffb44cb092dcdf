// The frame of a window: border, title, close and zoom icons, number and
// resize corner. It reads everything it shows from its owner TWindow.
#pragma once

#include "tui/view.h"

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(unsigned short aState, bool enable) override;
    const TPalette& getPalette() const override;

    // Positions (frame coordinates) of the icons, for tests and owners.
    static constexpr int closeIconX = 2;          // "[■]" at columns 2-4
    int zoomIconX() const { return size.x - 5; }  // "[↑]" at the last 5th-3rd columns
};
