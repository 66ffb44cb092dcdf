/*
 * Lays out, draws and operates a set of items in columns, leaving the icon and the meaning of
 * value to check boxes and radio buttons. handleEvent() turns mouse and key input into changes of
 * sel, the focused item, and calls the virtual hooks press() and movedTo(), through which the
 * derived classes update value. drawBox() then asks mark() which items carry the mark. Drawing and
 * mouse hits share column(), so what the user sees and what a click finds agree.
 */
#include "tui/cluster.h"

#include <algorithm>
#include <cstring>

#include "tui/group.h"
#include "tui/program.h"

namespace {
constexpr char32_t markLeft = U'\u00BB';
constexpr char32_t markRight = U'\u00AB';

// Raises ASCII letters only; other characters come back unchanged.
char32_t upper(char32_t c) { return (c >= U'a' && c <= U'z') ? c - 32 : c; }
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> aStrings)
    : TView(bounds), strings(std::move(aStrings)) {
    // Pre- and post-processing let the cluster see keys while another view has the focus, which
    // the hot letters need. That is why arrows and Space must test sfFocused themselves.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    state |= sfCursorVis;
}

const TPalette& TCluster::getPalette() const {
    static const TPalette p{16, 17, 18, 18, 31};
    return p;
}

bool TCluster::mark(int) { return false; }
void TCluster::press(int) {}
void TCluster::movedTo(int) {}

// enableMask has 32 bits, so items from 32 on have none and count as enabled. Testing that first
// also avoids a shift by 32 or more, which is undefined.
bool TCluster::buttonState(int item) const {
    if (item < 0 || item >= count()) return false;
    return item >= 32 || (enableMask & (std::uint32_t{1} << item)) != 0;
}

void TCluster::setButtonState(std::uint32_t aMask, bool enable) {
    if (enable)
        enableMask |= aMask;
    else
        enableMask &= ~aMask;
    // A cluster without any usable item cannot take the focus.
    bool any = false;
    for (int i = 0; i < count(); ++i) any = any || buttonState(i);
    if (any)
        options |= ofSelectable;
    else
        options &= static_cast<unsigned short>(~ofSelectable);
    drawView();
}

int TCluster::row(int item) const { return size.y > 0 ? item % size.y : 0; }

// Adds up the widths of the columns before the item's own. With two rows and the items Red, Green
// and Blue, the first column is 5 wide, so Blue starts at 5 + 6 = 11.
int TCluster::column(int item) const {
    if (size.y <= 0) return 0;
    const int wantedColumn = item / size.y;
    int col = 0;
    for (int c = 0; c < wantedColumn; ++c) {
        int width = 0;
        for (int i = c * size.y; i < std::min((c + 1) * size.y, count()); ++i)
            width = std::max(width, cstrLen(strings[static_cast<std::size_t>(i)]));
        col += width + 6;
    }
    return col;
}

// The gap after a text belongs to the column on its left. With five items in two rows, the second
// row of the third column would be item 5, which does not exist, so the answer is -1.
int TCluster::findSel(TPoint p) const {
    if (!getExtent().contains(p) || size.y <= 0) return -1;
    int c = 0;
    const int columns = (count() + size.y - 1) / size.y;
    while (c + 1 < columns && p.x >= column((c + 1) * size.y)) ++c;
    const int item = c * size.y + p.y;
    return item < count() ? item : -1;
}

void TCluster::drawBox(std::string_view icon, char32_t marker) {
    // The low byte picks the palette entry for the text, the high byte that for the hot letter.
    // Disabled items use entry 5 for both, so their hot letter does not stand out.
    const unsigned short cNorm = getColor(0x0301);
    const unsigned short cSel = getColor(0x0402);
    const unsigned short cDis = getColor(0x0505);
    const bool markers = TProgram::appPalette == apMonochrome;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, U' ', static_cast<unsigned char>(cNorm & 0xFF), size.x);
        for (int item = y; item < count(); item += size.y) {
            const int col = column(item);
            if (col >= size.x) break;
            // The item's colour runs up to the next column, or to the view's edge in the last one.
            // An item starting at cell 11 has its icon in 11 to 15, its mark in 13 and its text
            // from 16.
            const int next = item + size.y < count() ? column(item + size.y) : size.x;
            unsigned short color = cNorm;
            if (!buttonState(item))
                color = cDis;
            else if (item == sel && (state & sfFocused))
                color = cSel;
            b.moveChar(col, U' ', static_cast<unsigned char>(color & 0xFF), next - col);
            b.moveCStr(col, icon, color);
            if (mark(item)) b.putChar(col + 2, marker);
            b.moveCStr(col + 5, strings[static_cast<std::size_t>(item)], color);
            if (markers && item == sel && (state & sfFocused)) {
                b.putChar(col, markLeft);
                b.putChar(next - 1, markRight);
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
    setCursor(column(sel) + 2, row(sel));
}

void TCluster::moveSel(int item) {
    if (item < 0 || item >= count()) return;
    sel = item;
    // Called before drawing, because radio buttons change value here and the new mark must show.
    movedTo(sel);
    drawView();
}

// The bare letter is accepted in either case, but by this second test only while the cluster is
// focused.
bool TCluster::hotKeyFor(const TEvent& event, int item) const {
    const char32_t hot = hotKey(strings[static_cast<std::size_t>(item)]);
    if (hot == 0) return false;
    if (isHotKey(event, hot)) return true;
    return (state & sfFocused) && event.keyDown.keyCode == kbCharKey && upper(event.keyDown.charCode) == hot;
}

void TCluster::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // setButtonState() clears ofSelectable when no item is usable, and from then on the cluster
    // ignores both mouse and keys.
    if (!(options & ofSelectable)) return;
    if (event.what == evMouseDown) {
        mouseDown(event);
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown || count() == 0) return;
    switch (event.keyDown.keyCode) {
        case kbUp:
        case kbDown:
        case kbRight:
        case kbLeft:
            // The arrows belong to the focused cluster only.
            if (!(state & sfFocused)) return;
            arrowKey(event.keyDown.keyCode);
            clearEvent(event);
            return;
        default:
            break;
    }
    if (hotLetter(event) || spaceKey(event)) clearEvent(event);
}

void TCluster::mouseDown(TEvent& event) {
    const int downItem = findSel(makeLocal(event.mouse.where));
    if (downItem >= 0 && buttonState(downItem)) {
        // movedTo() is not called here, so dragging off a radio button before release moves the
        // focus but leaves the chosen value alone.
        sel = downItem;
        drawView();
    }
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    // Pressed only when released on the item the button went down on.
    const int item = event.what == evMouseUp ? findSel(makeLocal(event.mouse.where)) : downItem;
    if (item >= 0 && item == downItem && buttonState(item)) {
        press(sel);
        drawView();
    }
}

void TCluster::arrowKey(unsigned short keyCode) {
    switch (keyCode) {
        case kbUp:
            moveSel(nextEnabled(sel, -1));
            break;
        case kbDown:
            moveSel(nextEnabled(sel, 1));
            break;
        default:
            sideways(keyCode == kbRight ? 1 : -1);
            break;
    }
}

void TCluster::sideways(int dir) {
    const int rows = std::max(size.y, 1);
    const int columns = (count() + rows - 1) / rows;
    if (columns <= 1) {
        moveSel(nextEnabled(sel, dir));
        return;
    }
    // Same row in the next (previous) column that has one there, wrapping
    // round to the other end.
    int c = sel / rows;
    for (int n = 0; n < columns; ++n) {
        // Adding columns keeps the remainder from going negative when dir is -1. With five items
        // in two rows, Right from item 3 tries item 5, which is missing, and then wraps to item 1.
        // The last pass reaches the starting column again.
        c = (c + dir + columns) % columns;
        const int item = c * rows + row(sel);
        if (item < count() && buttonState(item)) {
            moveSel(item);
            return;
        }
    }
}

bool TCluster::hotLetter(const TEvent& event) {
    for (int i = 0; i < count(); ++i) {
        if (buttonState(i) && hotKeyFor(event, i)) {
            // If the focus is refused, nothing is pressed, yet the key still counts as used. When
            // items share a letter, the first enabled one wins.
            if (focus()) {
                sel = i;
                movedTo(sel);
                press(sel);
                drawView();
            }
            return true;
        }
    }
    return false;
}

bool TCluster::spaceKey(const TEvent& event) {
    if (!(state & sfFocused) || event.keyDown.keyCode != kbCharKey || event.keyDown.charCode != U' ')
        return false;
    // A disabled item is not pressed, but Space is consumed all the same.
    if (buttonState(sel)) press(sel);
    drawView();
    return true;
}

// The last step tries from itself. With three items and item 1 disabled, going down from 0 gives
// 2, and going up from 0 gives (0 - 1 + 3) % 3 = 2 as well.
int TCluster::nextEnabled(int from, int delta) const {
    int s = from;
    for (int n = 0; n < count(); ++n) {
        s = (s + delta + count()) % count();
        if (buttonState(s)) return s;
    }
    return from;
}

void TCluster::setState(unsigned short aState, bool enable) {
    TView::setState(aState, enable);
    // drawBox() picks colours by sfFocused, so a change of focus must be redrawn.
    if (aState & (sfSelected | sfFocused | sfActive)) drawView();
}

std::size_t TCluster::dataSize() { return sizeof(std::uint16_t); }

// Copies exactly dataSize() bytes; rec must have room for them but needs no alignment.
void TCluster::getData(void* rec) { std::memcpy(rec, &value, sizeof value); }

void TCluster::setData(const void* rec) {
    std::memcpy(&value, rec, sizeof value);
    drawView();
}

// --- check boxes --------------------------------------------------------

TCheckBoxes::TCheckBoxes(const TRect& bounds, std::vector<std::string> aStrings)
    : TCluster(bounds, std::move(aStrings)) {}

void TCheckBoxes::draw() { drawBox(" [ ] ", U'X'); }

bool TCheckBoxes::mark(int item) { return item >= 0 && item < 16 && (value & (1u << item)) != 0; }

// Toggles the item's bit: value 5 (items 0 and 2) becomes 7 after pressing item 1. Items from 16
// on have no bit in value and cannot be checked.
void TCheckBoxes::press(int item) {
    if (item >= 0 && item < 16) value = static_cast<std::uint16_t>(value ^ (1u << item));
}

// --- radio buttons ------------------------------------------------------

TRadioButtons::TRadioButtons(const TRect& bounds, std::vector<std::string> aStrings)
    : TCluster(bounds, std::move(aStrings)) {}

void TRadioButtons::draw() { drawBox(" ( ) ", U'\u2022'); }

bool TRadioButtons::mark(int item) { return item == value; }

void TRadioButtons::press(int item) { value = static_cast<std::uint16_t>(item); }

// Moving with the keyboard already chooses the item, without a separate press.
void TRadioButtons::movedTo(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::setData(const void* rec) {
    TCluster::setData(rec);
    // Otherwise sel stays where it was, so that it is not used to index past the strings.
    if (value < count()) sel = value;
}
