/*
 * Maps a value within a range onto a strip of cells, and turns presses, wheel turns and keys back
 * into values. The handlers change the value through setValue(), which ends in setParams(), the
 * place where values are clamped, the bar redrawn and the change broadcast. They may therefore ask
 * for values beyond the range. indicatorPos() and dragIndicator() are each other's inverse, so a
 * dragged indicator stays under the pointer.
 */
#include "tui/scrollBar.h"

#include <algorithm>

#include "tui/group.h"

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    if (vertical())
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    else
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    eventMask |= evMouseWheel | evMouseAuto | evMouseMove;
}

const TPalette& TScrollBar::getPalette() const { return palettes::scrollBar(); }

int TScrollBar::pageLength() const { return (vertical() ? size.y : size.x) - 2; }

// Scales the value to the page area; adding half the range before dividing rounds to the nearest
// cell. With 9 cells (s = 8), range 0 to 100 and value 50 this gives (400 + 50) / 100 = 4, the
// middle cell. The arithmetic is done in long long because the product can exceed an int.
int TScrollBar::indicatorPos() const {
    int s = pageLength() - 1;
    // Also keeps range above 0 for the division.
    if (s <= 0 || maxVal <= minVal) return 0;
    long long range = static_cast<long long>(maxVal) - minVal;
    return static_cast<int>(((static_cast<long long>(value) - minVal) * s + range / 2) / range);
}

void TScrollBar::draw() {
    const char32_t* chars = vertical() ? vChars : hChars;
    int len = pageLength();
    TDrawBuffer b;
    unsigned char cArrow = mapColor(2);
    b.moveChar(0, chars[0], cArrow, 1);
    if (maxVal == minVal) {
        b.moveChar(1, chars[4], mapColor(1), len);
    } else {
        b.moveChar(1, chars[2], mapColor(1), len);
        if (len > 0) b.moveChar(1 + indicatorPos(), chars[3], mapColor(3), 1);
    }
    b.moveChar(len + 1, chars[1], cArrow, 1);
    if (vertical()) {
        // The buffer is laid out along the bar, so a vertical bar writes it out one cell per row.
        for (int i = 0; i < size.y; ++i) writeBuf(0, i, 1, 1, &b[i]);
    } else {
        writeLine(0, 0, size.x, 1, b);
    }
}

int TScrollBar::partAt(TPoint local) const {
    // While a button is held the pointer may leave the bar; -1 equals no part, so repeatPart()
    // just pauses.
    if (!getExtent().contains(local)) return -1;
    int pos = vertical() ? local.y : local.x;
    int len = pageLength();
    if (pos == 0) return vertical() ? sbUpArrow : sbLeftArrow;
    if (pos >= len + 1) return vertical() ? sbDownArrow : sbRightArrow;
    // An empty range has no indicator and nowhere to page to; only the arrows answer.
    if (maxVal == minVal) return -1;
    int ind = indicatorPos() + 1;
    if (pos == ind) return sbIndicator;
    if (pos < ind) return vertical() ? sbPageUp : sbPageLeft;
    return vertical() ? sbPageDown : sbPageRight;
}

// Reads the part number as bits: bit 1 picks the page or the arrow step, bit 0 the direction.
// sbPageDown is 7 (binary 111), giving +pgStep; sbUpArrow is 4 (100), giving -arStep.
int TScrollBar::scrollStep(int part) {
    int step = (part & 2) ? pgStep : arStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::scrollDraw() { message(owner, evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    // Must come before the clamp, because std::clamp is undefined when the lower bound exceeds the
    // upper.
    if (aMax < aMin) aMax = aMin;
    aValue = std::clamp(aValue, aMin, aMax);
    int old = value;
    bool changed = value != aValue || minVal != aMin || maxVal != aMax;
    value = aValue;
    minVal = aMin;
    maxVal = aMax;
    pgStep = aPgStep;
    arStep = aArStep;
    // A change of range alone redraws without a broadcast. All fields are stored by now, so a
    // receiver that reads the bar or calls back finds the new state.
    if (changed) {
        drawView();
        if (old != value) scrollDraw();
    }
}

void TScrollBar::setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }

void TScrollBar::setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }

void TScrollBar::setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown:
            mouseDown(event);
            clearEvent(event);
            break;
        case evMouseWheel:
            wheel(event);
            clearEvent(event);
            break;
        case evKeyDown:
            if (!(state & sfVisible)) break;
            if (std::optional<int> v = keyValue(event.keyDown.keyCode)) {
                setValue(*v);
                clearEvent(event);
            }
            break;
        default:
            break;
    }
}

void TScrollBar::mouseDown(TEvent& event) {
    message(owner, evBroadcast, cmScrollBarClicked, this);
    int part = partAt(makeLocal(event.mouse.where));
    if (part < 0) return;
    if (part != sbIndicator)
        repeatPart(event, part);
    else
        dragIndicator(event);
}

void TScrollBar::repeatPart(TEvent& event, int part) {
    // The first step at once, then one for every repeat while the button
    // stays down on the same part.
    do {
        // Paging stops by itself once the indicator reaches or passes the pointer, as partAt()
        // then names another part. Sliding back onto the part resumes the steps.
        if (partAt(makeLocal(event.mouse.where)) == part) setValue(value + scrollStep(part));
    } while (mouseEvent(event, evMouseAuto));
}

void TScrollBar::dragIndicator(TEvent& event) {
    int len = pageLength();
    do {
        TPoint m = makeLocal(event.mouse.where);
        // Less 1 for the first arrow; the clamp lets the pointer run past either end during a
        // drag.
        int pos = std::clamp((vertical() ? m.y : m.x) - 1, 0, std::max(0, len - 1));
        if (len > 1) {
            long long range = static_cast<long long>(maxVal) - minVal;
            // The reverse of indicatorPos(), rounded too: with 9 cells and range 0 to 100, pos 4
            // gives (400 + 4) / 8 = 50. One cell stands for several values, so not every value can
            // be reached by dragging a long range.
            setValue(minVal + static_cast<int>((pos * range + (len - 1) / 2) / (len - 1)));
        }
    } while (mouseEvent(event, evMouseMove));
}

void TScrollBar::wheel(const TEvent& event) {
    if (event.mouse.wheel == mwUp)
        setValue(value - 3 * arStep);
    else if (event.mouse.wheel == mwDown)
        setValue(value + 3 * arStep);
}

// The result may lie outside the range, which setValue() corrects. The two directions answer
// different keys, so a vertical and a horizontal bar can be offered the same event without both
// moving.
std::optional<int> TScrollBar::keyValue(unsigned short keyCode) const {
    if (vertical()) {
        switch (keyCode) {
            case kbUp:
                return value - arStep;
            case kbDown:
                return value + arStep;
            case kbPgUp:
                return value - pgStep;
            case kbPgDn:
                return value + pgStep;
            case kbCtrlPgUp:
                return minVal;
            case kbCtrlPgDn:
                return maxVal;
            default:
                return std::nullopt;
        }
    }
    switch (keyCode) {
        case kbLeft:
            return value - arStep;
        case kbRight:
            return value + arStep;
        case kbCtrlLeft:
            return value - pgStep;
        case kbCtrlRight:
            return value + pgStep;
        case kbHome:
            return minVal;
        case kbEnd:
            return maxVal;
        default:
            return std::nullopt;
    }
}
