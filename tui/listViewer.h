// TListViewer: a list of items in one or more columns, with an optional
// vertical and horizontal scroll bar; TListBox shows a string collection;
// TSortedListBox adds type-ahead search.
//
// Items run down the first column, then the next. The vertical scroll bar
// follows the focused item and moving it moves the focus; the horizontal
// one shifts the texts sideways. Keys: Up, Down, PgUp, PgDn, Home (first
// shown item), End (last shown item), Ctrl-PgUp (first item), Ctrl-PgDn
// (last item), and with more than one column Left and Right; Space
// announces the focused item (cmListItemSelected broadcast to the owner,
// infoPtr = the list). Mouse: the focus follows the mouse while the button
// is held (scrolling at the edges), a double click announces the item, the
// wheel moves the focus. An empty list shows "<empty>".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/collections.h"
#include "tui/view.h"

class TScrollBar;

class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, unsigned short aNumCols, TScrollBar* aHScrollBar,
                TScrollBar* aVScrollBar);

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    void handleEvent(TEvent& event) override;
    // Entries: 1 normal text when active, 2 normal text otherwise, 3 the
    // focused item, 4 a selected item, 5 the column divider.
    const TPalette& getPalette() const override;
    void setState(unsigned short aState, bool enable) override;

    // Makes item the focused one and scrolls it into view (no range check).
    virtual void focusItem(int item);
    // focusItem for a number held within the list; nothing for an empty list.
    virtual void focusItemNum(int item);
    // The text of an item (UTF-8); the viewer cuts it to the column.
    virtual std::string getText(int item);
    // Whether an item shows in the "selected" colour (entry 4) when it is
    // not the focused item of an active list. The plain viewer selects its
    // focused item.
    virtual bool isSelected(int item);
    // Announces an item: broadcasts cmListItemSelected to the owner.
    virtual void selectItem(int item);
    // The number of items.
    void setRange(int aRange);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    int numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;
    // Show marker characters at both ends of the focused and selected items
    // (set for the monochrome palette, where colours cannot tell them apart).
    bool showMarkers;

protected:
    // Width of a column including its divider.
    int colWidth() const;
    // The item shown at a point of the view (it may be beyond the range).
    int itemAt(TPoint local) const;
    // Cell of the view where item is drawn; false when it is not shown.
    bool itemCell(int item, TPoint& cell) const;
    // Follows the mouse from a button press to its release, moving the focus
    // along (and scrolling when the mouse is held beyond the top or bottom).
    // Returns the item under the release, or -1 when the release was on no
    // item of the list.
    int trackMouse(TEvent& event);
    // Called when a button press ends on item (after the focus moved there).
    virtual void mouseReleased(int item);
    // The focus keys and the wheel; true when the event moved the focus.
    bool handleMoveKey(TEvent& event);
    // The scroll bar broadcasts; true when one of our bars sent it.
    bool handleScrollBarBroadcast(TEvent& event);
};

// The record of a list box in a dialog's data: the list it shows and the
// focused index.
struct TListBoxRec {
    TNSCollection<std::string>* items = nullptr;
    unsigned short selection = 0;
};

class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, unsigned short aNumCols, TScrollBar* aScrollBar);

    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;
    std::string getText(int item) override;
    // Shows aList, which the caller keeps owning and must keep alive while
    // the box shows it (null shows an empty list); focuses the first item.
    virtual void newList(TNSCollection<std::string>* aList);
    TNSCollection<std::string>* list() const { return items_; }

protected:
    TNSCollection<std::string>* items_ = nullptr;
};

// Typing letters moves the focus to the first item that begins with the
// letters typed so far (the exact letters first, else the same letters in
// another case); Backspace takes the last letter back. Moving the focus in
// any other way starts a new search.
class TSortedListBox : public TListBox {
public:
    TSortedListBox(const TRect& bounds, unsigned short aNumCols, TScrollBar* aScrollBar);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void newList(TNSCollection<std::string>* aList) override;

    // The letters typed so far.
    const std::string& searchText() const { return search_; }

protected:
    // The first item that begins with prefix, -1 when none does.
    virtual int findPrefix(std::string_view prefix);

    std::string search_;
};
