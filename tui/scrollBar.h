// TScrollBar: a vertical (width 1) or horizontal (height 1) bar with arrows
// at the ends, a page area and an indicator. Changing the value redraws the
// bar and broadcasts cmScrollBarChanged to the owner (infoPtr = the bar); a
// mouse press broadcasts cmScrollBarClicked first.
#pragma once

#include <optional>

#include "tui/view.h"

// Parts of a bar, as scrollStep receives them.
enum : int {
    sbLeftArrow = 0,
    sbRightArrow = 1,
    sbPageLeft = 2,
    sbPageRight = 3,
    sbUpArrow = 4,
    sbDownArrow = 5,
    sbPageUp = 6,
    sbPageDown = 7,
    sbIndicator = 8,
};

// Options of TWindow::standardScrollBar.
enum : unsigned short {
    sbHorizontal = 0x0000,
    sbVertical = 0x0001,
    sbHandleKeyboard = 0x0002,
};

class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    // Called after the value changed: broadcasts cmScrollBarChanged.
    virtual void scrollDraw();
    // How far a part moves the value.
    virtual int scrollStep(int part);

    // Keeps min <= value <= max (max is raised to min when below it).
    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax);
    void setStep(int aPgStep, int aArStep);
    void setValue(int aValue);
    bool vertical() const { return size.x == 1; }

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;
    // Arrows, page area and indicator characters.
    static constexpr char32_t vChars[5] = {U'\u25B2', U'\u25BC', U'\u2591', U'\u25A0', U'\u2591'};
    static constexpr char32_t hChars[5] = {U'\u25C4', U'\u25BA', U'\u2591', U'\u25A0', U'\u2591'};

private:
    int indicatorPos() const;  // cell of the indicator within the page area
    int pageLength() const;    // cells between the arrows
    int partAt(TPoint local) const;
    // The steps of handleEvent: a press on an arrow or the page area repeats
    // while held, a press on the indicator drags it.
    void mouseDown(TEvent& event);
    void repeatPart(TEvent& event, int part);
    void dragIndicator(TEvent& event);
    void wheel(const TEvent& event);
    // The value a key gives, or none when the key is not the bar's.
    std::optional<int> keyValue(unsigned short keyCode) const;
};
