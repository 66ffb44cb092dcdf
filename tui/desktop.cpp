/*
 * Provides the area that holds the windows, with a patterned background behind them. The desktop
 * is a group whose views are ordered from back to front, starting at index 0. Window cycling
 * relies on that order, and on the background not being selectable, to tell windows from the
 * background.
 */
#include "tui/desktop.h"

#include <cstdint>

#include "tui/window.h"

TBackground::TBackground(const TRect& bounds, char32_t aPattern) : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
    TDrawBuffer b;
    // One row is prepared and writeLine() repeats it over the full height.
    b.moveChar(0, pattern, mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::getPalette() const { return palettes::background(); }

TDeskTop::TDeskTop(const TRect& bounds, BackgroundBuilder initBackground) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    if (initBackground) {
        if (auto b = initBackground(getExtent())) background = insert(std::move(b));
    }
}

std::unique_ptr<TBackground> TDeskTop::initBackground(TRect r) { return std::make_unique<TBackground>(r); }

TBackground* TDeskTop::setBackground(std::unique_ptr<TBackground> b) {
    if (background != nullptr) destroy(background);
    // Reset before the null check, so that passing null leaves no pointer to the destroyed view.
    background = nullptr;
    if (!b) return nullptr;
    TView* back = count() > 0 ? at(0) : nullptr;
    background = insertBefore(std::move(b), back);
    return background;
}

// With A at the back, then B, then C in front, forwards selects A; backwards puts C just above the
// background, leaving B in front. Hidden windows are skipped.
void TDeskTop::cycleWindows(bool forwards) {
    // Windows are the selectable views; the rearmost goes to the front, or
    // the front one to the back.
    std::vector<TView*> windows;
    for (std::size_t i = 0; i < count(); ++i)
        if ((at(i)->options & ofSelectable) && (at(i)->state & sfVisible)) windows.push_back(at(i));
    if (windows.size() < 2) return;
    if (forwards) {
        windows.front()->select();
    } else {
        TView* front = windows.back();
        front->putInFrontOf(background);
        resetCurrent();
    }
}

void TDeskTop::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
            case cmNext:
                cycleWindows(true);
                clearEvent(event);
                break;
            case cmPrev:
                cycleWindows(false);
                clearEvent(event);
                break;
            default:
                break;
        }
    }
}
