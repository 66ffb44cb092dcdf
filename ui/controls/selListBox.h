// SelListBox: a list box in which any number of items can be marked.
//
// Ins marks or unmarks the focused item, Del unmarks it, and releasing the
// mouse button on an item moves the focus there and marks or unmarks it
// (so a double click leaves the mark as it was and announces the item).
// Space announces the focused item without touching its mark; the moving
// keys are those of every list. Marked items show in the list's "selected"
// colour. The marks are one flag per item, in item order.
#pragma once

#include "tui/listViewer.h"

class SelListBox : public TListBox {
public:
    // The most items a box keeps marks for.
    static constexpr int maxItems = 50;

    // A list box for a list of nItems items (at most maxItems), none marked.
    // The caller then gives it the list with newList().
    SelListBox(const TRect& bounds, unsigned short numCols, TScrollBar* vScrollBar, unsigned short nItems);

    void handleEvent(TEvent& event) override;

    // Whether the item is marked.
    bool isSelected(int item) override;
    // A marked item becomes unmarked, any other marked.
    void toggleSelected(unsigned short item);
    void clearSelected(unsigned short item);
    // Copies the nItems flags (1 marked, 0 not) to out, in item order.
    void getSelData(unsigned short* out) const;

    unsigned short nItems;
    short selFlags[maxItems] = {};

protected:
    void mouseReleased(int item) override;
};
