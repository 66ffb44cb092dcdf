/*
 * Shows the items that belong to the current help context and turns keys and clicks on them into
 * commands. update() fetches the context, items() finds its definition, and drawing, hit testing
 * and key translation all use that list. draw() and itemAt() must step through it with the same
 * widths, or a click would pick another item than the one seen. A key rewrites the event in place,
 * while a click posts a new one.
 */
#include "tui/statusLine.h"

#include "tui/group.h"

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

const TPalette& TStatusLine::getPalette() const { return palettes::statusLine(); }

std::string TStatusLine::hint(unsigned short) { return {}; }

// The first match wins, so a narrow range has to stand before a wide one that covers it. The
// reference, and the item pointers taken from it such as pressed_, point into defs, which must not
// change while a press is being followed.
const std::vector<TStatusItem>& TStatusLine::items() const {
    static const std::vector<TStatusItem> none;
    for (const TStatusDef& d : defs)
        if (currentCtx >= d.min && currentCtx <= d.max) return d.items;
    return none;
}

void TStatusLine::update() {
    TView* t = TView::topView();
    unsigned short h = t != nullptr ? t->getHelpCtx() : static_cast<unsigned short>(hcNoContext);
    if (h != currentCtx) {
        currentCtx = h;
        drawView();
    }
}

void TStatusLine::draw() {
    unsigned short cNormal = getColor(0x0301);
    unsigned short cSelect = getColor(0x0604);
    unsigned short cDisabled = getColor(0x0202);
    TDrawBuffer b;
    b.moveChar(0, U' ', static_cast<unsigned char>(cNormal), size.x);
    int x = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.empty()) continue;
        int l = cstrLen(item.text);
        // An item takes its text and a blank on either side, so 7 visible characters need 9 cells.
        // The first item that does not fit ends the row, even if a later one would.
        if (x + l + 2 > size.x) break;
        unsigned short color =
            !commandEnabled(item.command) ? cDisabled : (&item == pressed_ ? cSelect : cNormal);
        b.moveChar(x, U' ', static_cast<unsigned char>(color), 1);
        b.moveCStr(x + 1, item.text, color);
        b.moveChar(x + l + 1, U' ', static_cast<unsigned char>(color), 1);
        x += l + 2;
    }
    std::string h = hint(currentCtx);
    // Leaves room for the bar, a blank and at least one character of the hint.
    if (!h.empty() && x + 2 < size.x) {
        b.moveChar(x, U'│', static_cast<unsigned char>(cNormal), 1);
        b.moveStr(x + 2, h, static_cast<unsigned char>(cNormal), size.x - x - 2);
    }
    writeLine(0, 0, size.x, 1, b);
}

const TStatusItem* TStatusLine::itemAt(int px) const {
    int x = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.empty()) continue;
        int l = cstrLen(item.text);
        if (x + l + 2 > size.x) break;
        if (px >= x && px < x + l + 2) return &item;
        x += l + 2;
    }
    return nullptr;
}

bool TStatusLine::translateKey(TEvent& event) {
    if (event.what != evKeyDown) return false;
    for (const TStatusItem& item : items()) {
        // Items without a key are passed over, and so are disabled ones, which lets a later item
        // with the same key answer.
        if (item.keyCode != kbNoKey && item.keyCode == event.keyDown.keyCode &&
            commandEnabled(item.command)) {
            event = TEvent::command(item.command);
            return true;
        }
    }
    return false;
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            const TStatusItem* last = nullptr;
            do {
                TPoint m = makeLocal(event.mouse.where);
                // itemAt() looks at the column alone, so the extent check is what rejects a
                // pointer above or below the row.
                const TStatusItem* it = getExtent().contains(m) ? itemAt(m.x) : nullptr;
                if (it != last) {
                    pressed_ = it;
                    last = it;
                    drawView();
                }
            } while (mouseEvent(event, evMouseMove));
            // Kept aside because pressed_ is cleared before the redraw that removes the highlight.
            const TStatusItem* chosen = pressed_;
            pressed_ = nullptr;
            drawView();
            // Sliding off the items before letting go leaves chosen null and cancels the click.
            if (chosen != nullptr && event.what == evMouseUp && commandEnabled(chosen->command)) {
                TEvent e = TEvent::command(chosen->command);
                putEvent(e);
            }
            clearEvent(event);
            break;
        }
        case evKeyDown:
            // The event is now a command and is left uncleared for the next handler.
            if (translateKey(event)) return;
            break;
        case evBroadcast:
            // Enabling or disabling a command changes the colour of its item.
            if (event.message.command == cmCommandSetChanged) drawView();
            break;
        default:
            break;
    }
}
