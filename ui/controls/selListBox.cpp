/*
 * Keeps the marks in selFlags, apart from the list's focus, and turns Ins, Del and mouse releases
 * into changes of them, redrawing after each.
 */
#include "ui/controls/selListBox.h"

#include <algorithm>

SelListBox::SelListBox(const TRect& bounds, unsigned short numCols, TScrollBar* vScrollBar,
                       unsigned short aNItems)
    : TListBox(bounds, numCols, vScrollBar),
      nItems(std::min<unsigned short>(aNItems, static_cast<unsigned short>(maxItems))) {}

bool SelListBox::isSelected(int item) { return item >= 0 && item < maxItems && selFlags[item] == 1; }

void SelListBox::toggleSelected(unsigned short item) {
    if (item >= maxItems) return;
    selFlags[item] = selFlags[item] == 1 ? 0 : 1;
}

void SelListBox::clearSelected(unsigned short item) {
    if (item >= maxItems) return;
    selFlags[item] = 0;
}

// The caller's array needs room for nItems entries, which can be fewer than the games or other
// items it listed.
void SelListBox::getSelData(unsigned short* out) const {
    for (int i = 0; i < nItems; ++i) out[i] = static_cast<unsigned short>(selFlags[i]);
}

void SelListBox::mouseReleased(int item) {
    // A negative item turns into a large number here, -1 into 65535, which the limit check in
    // toggleSelected() ignores.
    toggleSelected(static_cast<unsigned short>(item));
    drawView();
}

void SelListBox::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && (event.keyDown.keyCode == kbIns || event.keyDown.keyCode == kbDel)) {
        if (focused >= 0) {
            if (event.keyDown.keyCode == kbIns)
                toggleSelected(static_cast<unsigned short>(focused));
            else
                clearSelected(static_cast<unsigned short>(focused));
        }
        drawView();
        // Cleared even when nothing is focused, so the key counts as used.
        clearEvent(event);
        return;
    }
    TListBox::handleEvent(event);
}
