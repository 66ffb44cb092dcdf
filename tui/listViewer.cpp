/*
 * Shows numbered items in columns and moves one focused index through them. Keys, wheel, mouse
 * tracking and the vertical scroll bar go through focusItemNum, which clamps the number and calls
 * focusItem to scroll, update the bar and redraw. draw, itemAt and itemCell share one layout, item
 * = column * size.y + row + topItem, and must change together. The list box takes its texts from a
 * collection, and the sorted box puts a prefix search in front of the inherited key handling.
 */
#include "tui/listViewer.h"

#include <algorithm>
#include <cstring>

#include "tui/group.h"
#include "tui/program.h"
#include "tui/scrollBar.h"

namespace {

constexpr char32_t divider = U'\u2502';
// Marker pairs: focused item, selected item, other items.
constexpr char32_t markers[6] = {U'\u00BB', U'\u00AB', U'\u2192', U'\u2190', U' ', U' '};
constexpr int wheelStep = 3;

bool asciiIEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// A column count of 0 becomes 1, because numCols is a divisor in the width calculations.
TListViewer::TListViewer(const TRect& bounds, unsigned short aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds),
      hScrollBar(aHScrollBar),
      vScrollBar(aVScrollBar),
      numCols(aNumCols > 0 ? aNumCols : 1),
      showMarkers(TProgram::appPalette == apMonochrome) {
    options |= ofFirstClick | ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
    if (vScrollBar != nullptr) {
        // One column pages by a row less than the height, so a height of 10 gives 9 and one row of
        // overlap; max keeps the step at 1 or more in tiny views.
        const int pgSize = numCols == 1 ? size.y - 1 : size.y * numCols;
        vScrollBar->setStep(std::max(pgSize, 1), 1);
    }
    if (hScrollBar != nullptr) hScrollBar->setStep(std::max(size.x / numCols, 1), 1);
}

const TPalette& TListViewer::getPalette() const {
    static const TPalette p{26, 26, 27, 28, 29};
    return p;
}

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    if (hScrollBar != nullptr) hScrollBar->setStep(std::max(size.x / numCols, 1), hScrollBar->arStep);
    if (vScrollBar != nullptr) {
        const int pgSize = numCols == 1 ? size.y - 1 : size.y * numCols;
        vScrollBar->setStep(std::max(pgSize, 1), vScrollBar->arStep);
    }
}

// The extra cell puts the last divider at or beyond the right edge: one column in a width of 20 is
// 21 wide, with its divider at cell 20, outside the view.
int TListViewer::colWidth() const { return size.x / numCols + 1; }

std::string TListViewer::getText(int) { return std::string(); }

bool TListViewer::isSelected(int item) { return item == focused; }

void TListViewer::selectItem(int) { message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::draw() {
    // Both flags must be set; in an inactive list the focused item gets no colour of its own and
    // falls to the isSelected test.
    const bool active = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
    const unsigned char normal = mapColor(active ? 1 : 2);
    const unsigned char focusedColor = mapColor(3);
    const unsigned char selectedColor = mapColor(4);
    const unsigned char dividerColor = mapColor(5);
    const int indent = hScrollBar != nullptr ? hScrollBar->value : 0;
    const int width = colWidth();
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        for (int c = 0; c < numCols; ++c) {
            const int item = c * size.y + y + topItem;
            const int curCol = c * width;
            unsigned char color;
            int mark;
            // An empty list has focused 0, so the range test keeps row 0 from being painted as a
            // focused item.
            if (active && focused == item && range > 0) {
                color = focusedColor;
                setCursor(curCol + 1, y);
                mark = 0;
            } else if (item < range && isSelected(item)) {
                color = selectedColor;
                mark = 2;
            } else {
                color = normal;
                mark = 4;
            }
            b.moveChar(curCol, U' ', color, width);
            if (item < range) {
                b.moveStr(curCol + 1, getText(item), color, width - 2, indent);
                if (showMarkers) {
                    b.putChar(curCol, markers[mark]);
                    b.putChar(curCol + width - 2, markers[mark + 1]);
                }
            } else if (c == 0 && y == 0) {
                b.moveStr(curCol + 1, "<empty>", mapColor(1));
            }
            b.moveChar(curCol + width - 1, divider, dividerColor, 1);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

// Expects a valid index, since only a negative topItem is corrected here. focused is set before
// the bar is touched, so a change broadcast coming back from the bar finds the item already
// focused.
void TListViewer::focusItem(int item) {
    focused = item;
    const int rows = std::max(size.y, 1);
    const int page = rows * numCols;
    if (item < topItem) {
        topItem = numCols == 1 ? item : item - item % rows;
    } else if (item >= topItem + page) {
        // Scrolls just far enough to show the item in the last row or column. One column of 5 rows
        // and item 7 gives 3, showing 3 to 7; two columns and item 12 give 12 - 2 - 5 = 5, showing
        // 5 to 14.
        topItem = numCols == 1 ? item - rows + 1 : item - item % rows - rows * (numCols - 1);
    }
    if (topItem < 0) topItem = 0;
    if (vScrollBar != nullptr && vScrollBar->value != item) vScrollBar->setValue(item);
    drawView();
}

void TListViewer::focusItemNum(int item) {
    if (range <= 0) return;
    item = std::clamp(item, 0, range - 1);
    if (item != focused) focusItem(item);
}

void TListViewer::setRange(int aRange) {
    range = std::max(aRange, 0);
    // Shrinking pulls first the focus and then the top back into the list: from focused 9, a range
    // of 3 gives focused 2 and a topItem of at most 2.
    if (focused >= range) focused = std::max(range - 1, 0);
    if (topItem > focused) topItem = focused;
    if (vScrollBar != nullptr)
        vScrollBar->setParams(focused, 0, std::max(range - 1, 0), vScrollBar->pgStep, vScrollBar->arStep);
    drawView();
}

int TListViewer::itemAt(TPoint local) const {
    // The column is clamped, so a mouse left or right of the view still hits the nearest column;
    // the row is not, so callers check it.
    const int col = std::clamp(local.x / colWidth(), 0, numCols - 1);
    return col * size.y + local.y + topItem;
}

bool TListViewer::itemCell(int item, TPoint& cell) const {
    // Inverse of itemAt: with 5 rows and topItem 10, item 17 has offset 7 and lands in column 1,
    // row 2. A height of 0 is rejected before the division.
    const int offset = item - topItem;
    if (offset < 0 || offset >= size.y * numCols || size.y <= 0) return false;
    cell = TPoint{offset / size.y * colWidth(), offset % size.y};
    return true;
}

void TListViewer::mouseReleased(int) {}

// Runs its own event loop until mouseEvent returns false, overwriting event on the way. The focus
// follows the mouse, but blank cells past the last item are ignored.
int TListViewer::trackMouse(TEvent& event) {
    for (;;) {
        const TPoint mouse = makeLocal(event.mouse.where);
        int item;
        if (mouse.y < 0 || mouse.y >= size.y) {
            // Beyond the top or bottom: scroll one item per automatic tick.
            if (event.what == evMouseAuto || event.what == evMouseMove) {
                item = mouse.y < 0 ? focused - 1 : focused + 1;
                // Plain movement outside leaves the focus alone, so the scrolling speed depends on
                // the auto ticks and not on how much the mouse moves.
                if (event.what == evMouseMove) item = focused;
            } else {
                item = focused;
            }
        } else {
            item = itemAt(mouse);
        }
        if (item < range) focusItemNum(item);
        if (!mouseEvent(event, evMouseMove | evMouseAuto)) break;
    }
    if (event.what != evMouseUp) return -1;
    // The release ends the loop before its position is used, so it is resolved here.
    const TPoint mouse = makeLocal(event.mouse.where);
    if (!getExtent().contains(mouse)) return -1;
    const int item = itemAt(mouse);
    if (item < 0 || item >= range) return -1;
    focusItemNum(item);
    return item;
}

// Targets are computed without regard to the ends, as focusItemNum clamps them. A recognized key
// is consumed even when the focus cannot move, while the wheel on an empty list is left unhandled.
bool TListViewer::handleMoveKey(TEvent& event) {
    if (event.what == evMouseWheel) {
        const int delta = event.mouse.wheel == mwUp     ? -wheelStep
                          : event.mouse.wheel == mwDown ? wheelStep
                                                        : 0;
        if (delta == 0 || range == 0) return false;
        focusItemNum(focused + delta);
        clearEvent(event);
        return true;
    }
    if (event.what != evKeyDown) return false;
    const int page = size.y * numCols;
    int newItem;
    switch (event.keyDown.keyCode) {
        case kbUp:
            newItem = focused - 1;
            break;
        case kbDown:
            newItem = focused + 1;
            break;
        case kbRight:
            if (numCols <= 1) return false;
            newItem = focused + size.y;
            break;
        case kbLeft:
            if (numCols <= 1) return false;
            newItem = focused - size.y;
            break;
        case kbPgDn:
            newItem = focused + page;
            break;
        case kbPgUp:
            newItem = focused - page;
            break;
        case kbHome:
            newItem = topItem;
            break;
        case kbEnd:
            newItem = topItem + page - 1;
            break;
        case kbCtrlPgDn:
            newItem = range - 1;
            break;
        case kbCtrlPgUp:
            newItem = 0;
            break;
        default:
            return false;
    }
    focusItemNum(newItem);
    drawView();
    clearEvent(event);
    return true;
}

bool TListViewer::handleScrollBarBroadcast(TEvent& event) {
    if (event.what != evBroadcast) return false;
    void* sender = event.message.infoPtr;
    // The null test keeps a broadcast without a sender from matching a bar that is absent.
    if (sender == nullptr || (sender != hScrollBar && sender != vScrollBar)) return false;
    if (event.message.command == cmScrollBarClicked) {
        if (options & ofSelectable) focus();
        return true;
    }
    if (event.message.command == cmScrollBarChanged) {
        if (sender == vScrollBar) focusItemNum(vScrollBar->value);
        drawView();
        return true;
    }
    return false;
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        // Read before tracking, which replaces the contents of event.
        const bool doubleClick = event.mouse.doubleClick;
        const int released = trackMouse(event);
        if (released >= 0) mouseReleased(released);
        if (doubleClick && released >= 0 && focused < range) selectItem(focused);
        clearEvent(event);
        return;
    }
    if (handleMoveKey(event)) return;
    if (event.what == evKeyDown && event.keyDown.keyCode == kbCharKey && event.keyDown.charCode == U' ' &&
        focused < range) {
        selectItem(focused);
        clearEvent(event);
        return;
    }
    handleScrollBarBroadcast(event);
}

void TListViewer::setState(unsigned short aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible | sfFocused)) drawView();
}

// --- list box -----------------------------------------------------------

TListBox::TListBox(const TRect& bounds, unsigned short aNumCols, TScrollBar* aScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aScrollBar) {
    setRange(0);
}

std::size_t TListBox::dataSize() { return sizeof(TListBoxRec); }

// The record carries the collection pointer, not the strings. With memcpy, rec need not be aligned
// for the record type.
void TListBox::getData(void* rec) {
    TListBoxRec r;
    r.items = items_;
    r.selection = static_cast<unsigned short>(focused);
    std::memcpy(rec, &r, sizeof r);
}

void TListBox::setData(const void* rec) {
    TListBoxRec r;
    std::memcpy(&r, rec, sizeof r);
    newList(r.items);
    // Must follow newList, which moves the focus to item 0. A selection past the end is clamped to
    // the last item.
    focusItemNum(r.selection);
    drawView();
}

std::string TListBox::getText(int item) {
    const std::string* s = items_ != nullptr ? items_->at(item) : nullptr;
    return s != nullptr ? *s : std::string();
}

void TListBox::newList(TNSCollection<std::string>* aList) {
    items_ = aList;
    focused = 0;
    topItem = 0;
    setRange(items_ != nullptr ? items_->getCount() : 0);
    // focusItemNum would do nothing here, because focused is already 0.
    if (range > 0) focusItem(0);
    drawView();
}

// --- sorted list box ----------------------------------------------------

TSortedListBox::TSortedListBox(const TRect& bounds, unsigned short aNumCols, TScrollBar* aScrollBar)
    : TListBox(bounds, aNumCols, aScrollBar) {
    state |= sfCursorVis;
}

void TSortedListBox::newList(TNSCollection<std::string>* aList) {
    search_.clear();
    TListBox::newList(aList);
}

// Scans the whole list for an exact match before trying again without case: with the items Bar and
// bar, the prefix b finds the second.
int TSortedListBox::findPrefix(std::string_view prefix) {
    for (int i = 0; i < range; ++i) {
        const std::string text = getText(i);
        if (text.compare(0, prefix.size(), prefix) == 0) return i;
    }
    for (int i = 0; i < range; ++i) {
        const std::string text = getText(i);
        if (text.size() >= prefix.size() &&
            asciiIEqual(std::string_view(text).substr(0, prefix.size()), prefix))
            return i;
    }
    return -1;
}

void TSortedListBox::draw() {
    TListBox::draw();
    TPoint cell;
    // Replaces the cursor position set by the base draw: two typed letters in the first column put
    // it at cell 3, just after them.
    if (!search_.empty() && itemCell(focused, cell)) setCursor(cell.x + 1 + utf8Length(search_), cell.y);
}

void TSortedListBox::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && (state & sfFocused)) {
        const unsigned short key = event.keyDown.keyCode;
        const char32_t c = event.keyDown.charCode;
        if (key == kbBack && !search_.empty()) {
            // Going through UTF-32 removes a whole character, where dropping one byte could split
            // a UTF-8 sequence.
            std::u32string typed = utf8ToU32(search_);
            typed.pop_back();
            search_ = u32ToUtf8(typed);
            if (!search_.empty()) {
                const int found = findPrefix(search_);
                if (found >= 0 && found != focused) focusItem(found);
            }
            drawView();
            clearEvent(event);
            return;
        }
        // A blank continues a search under way; on its own it announces
        // the item as in any list.
        if (key == kbCharKey && c >= 0x20 && c != 0x7F && (c != U' ' || !search_.empty())) {
            std::string candidate = search_;
            appendUtf8(candidate, c);
            const int found = findPrefix(candidate);
            if (found >= 0) {
                search_ = std::move(candidate);
                if (found != focused) focusItem(found);
                drawView();
                clearEvent(event);
                return;
            }
            // An unmatched blank falls through to the inherited handling, which announces the
            // focused item.
            if (c != U' ') {
                // No item begins so: the letter is swallowed, not taken as
                // a hot key of another control.
                clearEvent(event);
                return;
            }
        }
    }
    // If the inherited handling leaves another item focused, the typed prefix no longer applies
    // and is dropped.
    const int before = focused;
    TListBox::handleEvent(event);
    if (focused != before) search_.clear();
}
