// TCluster and its two kinds: check boxes and radio buttons.
//
// The items run down the first column and go on in further columns when the
// view has fewer rows than items; a column is as wide as its longest item
// plus the six cells of the box and gaps. Up and Down move through all
// items (wrapping round), Left and Right to the same row of the column
// before or after. Space presses the focused item, a click presses the item
// under the mouse, and Alt with an item's highlighted letter (or the bare
// letter while the focused control takes no text) focuses the cluster and
// presses that item.
//
// The data record is one unsigned 16-bit value: a bit mask for check boxes
// (bit i = item i checked), the chosen index for radio buttons. A radio
// value that names no item shows no button chosen and is kept as it is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

// A list of item texts, as the caller writes it.
using TSItems = std::vector<std::string>;

class TCluster : public TView {
public:
    TCluster(const TRect& bounds, std::vector<std::string> aStrings);

    void draw() override = 0;
    void handleEvent(TEvent& event) override;
    // Entries: 1 normal text, 2 focused item's text, 3 normal hot letter,
    // 4 focused item's hot letter, 5 disabled item.
    const TPalette& getPalette() const override;
    void setState(unsigned short aState, bool enable) override;

    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;

    // Whether item is checked / chosen.
    virtual bool mark(int item);
    // The user pressed item (Space, click, hot letter).
    virtual void press(int item);
    // The focus moved to item with the keyboard.
    virtual void movedTo(int item);

    // Items can be disabled one by one: bit i of enableMask for item i.
    bool buttonState(int item) const;
    void setButtonState(std::uint32_t aMask, bool enable);

    int count() const { return static_cast<int>(strings.size()); }
    // Layout: first cell column of the item's column, and its row.
    int column(int item) const;
    int row(int item) const;
    // The item at a point of the view, -1 for none.
    int findSel(TPoint p) const;

    std::uint16_t value = 0;
    int sel = 0;
    std::uint32_t enableMask = 0xFFFFFFFFu;
    std::vector<std::string> strings;

protected:
    // Draws every item as icon (5 cells, the mark goes in its third cell)
    // followed by the item's text.
    void drawBox(std::string_view icon, char32_t marker);
    // Moves the focus to item and lets the kind react.
    void moveSel(int item);
    // Hot letter of an item typed (Alt+letter, or the bare letter when it
    // reaches this cluster).
    bool hotKeyFor(const TEvent& event, int item) const;

private:
    // The steps of handleEvent: a press (pressing the item when released on
    // it), the arrows, a hot letter, Space; the last two answer whether the
    // key was theirs.
    void mouseDown(TEvent& event);
    void arrowKey(unsigned short keyCode);
    void sideways(int dir);
    bool hotLetter(const TEvent& event);
    bool spaceKey(const TEvent& event);
    // The next enabled item from `from` in direction delta, round the ends;
    // `from` when there is none.
    int nextEnabled(int from, int delta) const;
};

class TCheckBoxes : public TCluster {
public:
    TCheckBoxes(const TRect& bounds, std::vector<std::string> aStrings);

    void draw() override;
    bool mark(int item) override;
    void press(int item) override;
};

class TRadioButtons : public TCluster {
public:
    TRadioButtons(const TRect& bounds, std::vector<std::string> aStrings);

    void draw() override;
    bool mark(int item) override;
    void press(int item) override;
    void movedTo(int item) override;
    void setData(const void* rec) override;
};
