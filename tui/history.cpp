/*
 * Keeps one list of earlier texts per history id in a single map shared by the whole program, and
 * lets the user pick one for an input line. THistory reacts to a click or to Down and runs a
 * THistoryWindow modally; the viewer inside ends that modal run with cmOK or cmCancel. Only after
 * cmOK does openList read the window's selection and put it into the linked line. Nothing here
 * adds the chosen text to the history; that takes a call to historyAdd.
 */
#include "tui/history.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tui/drawBuffer.h"
#include "tui/group.h"
#include "tui/inputLine.h"
#include "tui/scrollBar.h"

namespace {

// The map is built on the first call, so it is ready even when used during static initialisation.
// The list functions look ids up with find, so asking about an unknown id adds no empty list.
std::map<unsigned short, std::vector<std::string>>& histories() {
    static std::map<unsigned short, std::vector<std::string>> lists;
    return lists;
}

// The most entries the list shows at once.
constexpr int shownEntries = 7;

}  // namespace

void historyAdd(unsigned short id, std::string_view text) {
    if (text.empty()) return;
    std::vector<std::string>& list = histories()[id];
    // Removing an equal text first keeps the entries distinct: adding c to a, b, c leaves a, b and
    // then gives c, a, b. With 20 entries a new text makes 21, and the resize drops the last,
    // oldest one.
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), std::string(text));
    if (static_cast<int>(list.size()) > historyLimit) list.resize(historyLimit);
}

int historyCount(unsigned short id) {
    const auto it = histories().find(id);
    return it == histories().end() ? 0 : static_cast<int>(it->second.size());
}

std::string historyStr(unsigned short id, int index) {
    const auto it = histories().find(id);
    if (it == histories().end() || index < 0 || index >= static_cast<int>(it->second.size())) return "";
    return it->second[static_cast<std::size_t>(index)];
}

std::vector<std::string> historyEntries(unsigned short id) {
    const auto it = histories().find(id);
    return it == histories().end() ? std::vector<std::string>() : it->second;
}

void setHistoryEntries(unsigned short id, std::vector<std::string> entries) {
    // An empty list removes the id altogether, which matches the state before its first text was
    // added.
    if (entries.empty()) {
        histories().erase(id);
        return;
    }
    // The entries are otherwise stored as given, in the caller's order; duplicates and empty texts
    // are not filtered out as historyAdd would do.
    if (static_cast<int>(entries.size()) > historyLimit) entries.resize(historyLimit);
    histories()[id] = std::move(entries);
}

void historyClear() { histories().clear(); }

// --- the icon -----------------------------------------------------------------

THistory::THistory(const TRect& bounds, TInputLine* aLink, unsigned short aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId) {
    // Down reaches it after the line, which leaves that key alone.
    options |= ofPostProcess;
}

const TPalette& THistory::getPalette() const {
    // The dialog's history button and sides.
    static const TPalette p{22, 23};
    return p;
}

void THistory::draw() {
    TDrawBuffer b;
    const auto sides = static_cast<unsigned char>(getColor(2));
    b.moveChar(0, U'▐', sides, 1);
    b.moveChar(1, U'↓', static_cast<unsigned char>(getColor(1)), 1);
    b.moveChar(2, U'▌', sides, 1);
    writeLine(0, 0, size.x, size.y, b);
}

void THistory::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    const bool click = event.what == evMouseDown;
    const bool down = event.what == evKeyDown && event.keyDown.keyCode == kbDown && link != nullptr &&
                      (link->state & sfFocused) != 0;
    if (!click && !down) return;
    // The event counts as used even when the history is empty and openList shows nothing.
    clearEvent(event);
    if (link != nullptr && !(link->state & sfFocused)) link->focus();
    openList();
}

bool THistory::openList() {
    if (link == nullptr || owner == nullptr || historyCount(historyId) == 0) return false;
    // Below the line, as wide as the line and the icon, inside the owner.
    const int rows = std::min(historyCount(historyId), shownEntries);
    // The two rows beyond the entries are the window's frame. For a line at y 5 with 3 entries the
    // window runs from 6 up to but not including 11: 5 rows, 3 of them for entries.
    TRect r(link->origin.x - 1, link->origin.y + 1, origin.x + size.x, link->origin.y + 3 + rows);
    const TRect room = owner->getExtent();
    // Near the owner's bottom edge the window gets shorter, but keeps at least 3 rows, so one
    // entry stays visible between the frame rows.
    if (r.b.y > room.b.y - 1) r.b.y = std::max(room.b.y - 1, r.a.y + 3);
    if (r.b.x > room.b.x - 1) r.b.x = room.b.x - 1;
    THistoryWindow window(r, historyId);
    const unsigned short command = owner->execView(&window);
    if (command != cmOK) return false;
    // The selection must be read here, while the window still exists; it is a local object and
    // goes away when this method returns.
    link->setText(window.selection());
    link->selectAll(true);
    link->drawView();
    return true;
}

// --- the list -------------------------------------------------------------------

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aVScrollBar, unsigned short aHistoryId)
    : TListViewer(bounds, 1, nullptr, aVScrollBar), historyId(aHistoryId) {
    // historyId is already set at this point, which matters because getText needs it to fetch the
    // entries. The newest text, index 0, starts out focused.
    setRange(historyCount(historyId));
    if (range > 0) focusItem(0);
}

const TPalette& THistoryViewer::getPalette() const {
    // The window's list entries: normal text, focused entry.
    static const TPalette p{6, 6, 7, 6, 6};
    return p;
}

std::string THistoryViewer::getText(int item) { return historyStr(historyId, item); }

void THistoryViewer::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
        clearEvent(event);
        endModal(cmOK);
        return;
    }
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
        clearEvent(event);
        endModal(cmCancel);
        return;
    }
    TListViewer::handleEvent(event);
}

void THistoryViewer::mouseReleased(int item) {
    // A release outside the entries arrives as -1 and leaves the list open.
    if (item >= 0 && item < range) endModal(cmOK);
}

// --- the window ---------------------------------------------------------------

THistoryWindow::THistoryWindow(const TRect& bounds, unsigned short aHistoryId)
    : TWindow(bounds, "", wnNoNumber) {
    flags = wfClose;
    TScrollBar* bar = standardScrollBar(sbVertical);
    TRect inner = getExtent();
    inner.grow(-1, -1);
    // The window owns the viewer through the unique_ptr handed to insert; the member is a plain
    // pointer to it. Shrinking the extent by one cell on each side keeps the list off the frame.
    viewer = insert(std::make_unique<THistoryViewer>(inner, bar, aHistoryId));
    viewer->select();
}

const TPalette& THistoryWindow::getPalette() const {
    // Frame and list in the colours of the dialog's input lines, the
    // scroll bar in those of the history bar.
    static const TPalette p{19, 19, 21, 24, 25, 19, 20, 0};
    return p;
}

void THistoryWindow::handleEvent(TEvent& event) {
    // A click outside the list closes it, as Esc does.
    if (event.what == evMouseDown && !mouseInView(event.mouse.where)) {
        clearEvent(event);
        endModal(cmCancel);
        return;
    }
    TWindow::handleEvent(event);
}

std::string THistoryWindow::selection() const {
    return viewer != nullptr ? historyStr(viewer->historyId, viewer->focused) : "";
}
