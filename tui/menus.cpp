/*
 * Runs a menu bar and its drop-down boxes as nested modal loops. The bar turns a click, an Alt key
 * or cmMenu into a loop of its own, which inserts a box into the owner, runs it and destroys it; a
 * box does the same for a nested submenu. Each level reports to the one above through a
 * TMenuResult, and the bar posts a chosen command only once its loop is over. The levels share
 * `current` for the highlight and the static `active`, while the last choice is kept in the source
 * items so that it outlives the boxes.
 */
#include "tui/menus.h"

#include <algorithm>

#include "tui/group.h"
#include "tui/screen.h"

TMenuView* TMenuView::active = nullptr;

namespace {

// Changes a to z only; other characters, accented letters included, come back as they are.
char32_t upperAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// Makes `view` the active menu for as long as the object lives.
class ActiveMenu {
public:
    // Guards nest with the loops: the bar's is made first, then one per box, and each destructor
    // puts back the menu that was active before it.
    explicit ActiveMenu(TMenuView* view) : saved_(TMenuView::active) { TMenuView::active = view; }
    ~ActiveMenu() { TMenuView::active = saved_; }
    // Not copyable, since a copy's destructor would restore `active` a second time and at the
    // wrong moment.
    ActiveMenu(const ActiveMenu&) = delete;
    ActiveMenu& operator=(const ActiveMenu&) = delete;

private:
    TMenuView* saved_;
};

}  // namespace

TMenuView::TMenuView(const TRect& bounds, TMenu aMenu, TMenuView* aParent)
    : TView(bounds), menu(std::move(aMenu)), parentMenu(aParent) {
    // Lets cmCommandSetChanged through, on which the bar redraws its greyed titles.
    eventMask |= evBroadcast;
}

const TPalette& TMenuView::getPalette() const { return palettes::menuView(); }

unsigned short TMenuView::getHelpCtx() {
    // With no highlight, or on an item without a help context of its own, the view's general
    // context is the answer.
    if (current >= 0 && current < static_cast<int>(menu.items.size())) {
        unsigned short h = menu.items[static_cast<std::size_t>(current)].helpCtx;
        if (h != hcNoContext) return h;
    }
    return helpCtx;
}

bool TMenuView::itemEnabled(const TMenuItem& item) {
    // Separators go first because they are ordinary items with command 0. A submenu passes without
    // a look at its command, which TSubMenu leaves at 0.
    if (item.isSeparator()) return false;
    return item.isSubMenu() || commandEnabled(item.command);
}

const TMenuItem* TMenuView::findHotKey(const std::vector<TMenuItem>& items, unsigned short keyCode) const {
    // Items without a hot key store kbNoKey, so searching for it would match the first of them.
    if (keyCode == kbNoKey) return nullptr;
    for (const TMenuItem& item : items) {
        if (item.isSubMenu()) {
            // Searches depth first. A submenu's own keyCode is not compared, and a disabled item
            // is still returned, so the caller has to check itemEnabled.
            if (const TMenuItem* found = findHotKey(item.items, keyCode)) return found;
        } else if (!item.isSeparator() && item.keyCode == keyCode) {
            return &item;
        }
    }
    return nullptr;
}

// --- menu bar -----------------------------------------------------------------

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu) : TMenuView(bounds, std::move(aMenu), nullptr) {
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

int TMenuBar::itemX(int i) const {
    // Column 0 stays blank and each title takes its length plus a blank on either side. Two titles
    // of length 4 start at columns 1 and 7. itemAt and draw count the same way and must change
    // together with this.
    int x = 1;
    for (int k = 0; k < i && k < static_cast<int>(menu.items.size()); ++k)
        x += cstrLen(menu.items[static_cast<std::size_t>(k)].name) + 2;
    return x;
}

int TMenuBar::itemAt(TPoint local) const {
    if (local.y != 0) return -1;
    int x = 1;
    for (std::size_t k = 0; k < menu.items.size(); ++k) {
        int w = cstrLen(menu.items[k].name) + 2;
        // The range excludes its end, so neighbouring titles share no column: with lengths 4 and
        // 4, columns 1 to 6 give item 0 and 7 to 12 give item 1.
        if (local.x >= x && local.x < x + w) return static_cast<int>(k);
        x += w;
    }
    return -1;
}

void TMenuBar::draw() {
    // Each colour is a pair of attributes: moveCStr uses both, for plain text and the marked hot
    // letter, while the casts below keep the low byte for blanks.
    unsigned short cNormal = getColor(0x0301);
    unsigned short cSelect = getColor(0x0604);
    unsigned short cDisabled = getColor(0x0202);
    unsigned short cSelDisabled = getColor(0x0505);
    TDrawBuffer b;
    b.moveChar(0, U' ', static_cast<unsigned char>(cNormal), size.x);
    int x = 1;
    for (std::size_t k = 0; k < menu.items.size(); ++k) {
        const TMenuItem& item = menu.items[k];
        int l = cstrLen(item.name);
        // The first title that does not fit with both its blanks ends the drawing. In a bar 80
        // wide, a title of length 4 at column 75 would need 81 columns.
        if (x + l + 2 > size.x) break;
        bool enabled = itemEnabled(item);
        bool sel = static_cast<int>(k) == current;
        unsigned short color = enabled ? (sel ? cSelect : cNormal) : (sel ? cSelDisabled : cDisabled);
        b.moveChar(x, U' ', static_cast<unsigned char>(color), 1);
        b.moveCStr(x + 1, item.name, color);
        b.moveChar(x + l + 1, U' ', static_cast<unsigned char>(color), 1);
        x += l + 2;
    }
    writeLine(0, 0, size.x, 1, b);
}

void TMenuBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    unsigned short cmd = 0;
    switch (event.what) {
        case evMouseDown: {
            int i = itemAt(makeLocal(event.mouse.where));
            // The press is copied before clearEvent wipes it, because the submenu's loop is
            // started with it. A press beside the titles is consumed too.
            TEvent start = event;
            clearEvent(event);
            if (i >= 0) cmd = executeMenu(i, true, &start);
            break;
        }
        case evKeyDown: {
            char alt = getAltChar(event.keyDown.keyCode);
            if (alt != 0) {
                for (std::size_t k = 0; k < menu.items.size(); ++k) {
                    if (hotKey(menu.items[k].name) == static_cast<char32_t>(alt)) {
                        clearEvent(event);
                        cmd = executeMenu(static_cast<int>(k), true);
                        break;
                    }
                }
            }
            // An Alt key that opened a title has been cleared by now, so only an unused key is
            // looked up among the items' own hot keys.
            if (event.what == evKeyDown) {
                if (const TMenuItem* item = findHotKey(menu.items, event.keyDown.keyCode)) {
                    if (itemEnabled(*item)) {
                        // The key event becomes the command in place and travels on from here,
                        // without a trip through putEvent. For a disabled item the key is left as
                        // it was.
                        event = TEvent::command(item->command);
                        return;
                    }
                }
            }
            break;
        }
        case evCommand:
            if (event.message.command == cmMenu) {
                clearEvent(event);
                cmd = executeMenu(0, false);
            }
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged) drawView();
            break;
        default:
            break;
    }
    // A cmd of 0 means nothing was chosen. Posting waits until executeMenu has returned, when the
    // boxes are gone and `active` is restored.
    if (cmd != 0 && commandEnabled(cmd)) {
        TEvent e = TEvent::command(cmd);
        putEvent(e);
    }
}

// The steps steer executeMenu through these fields and `current`: `open` makes the next round run
// a submenu, `done` ends the loop, and `result` stays 0 unless a command was chosen.
struct TMenuBar::Loop {
    bool open = false;      // the highlighted title's submenu is to be open
    bool useMouse = false;  // the submenu starts following mouseEv
    TEvent mouseEv;
    unsigned short result = 0;
    bool done = false;
};

unsigned short TMenuBar::executeMenu(int start, bool open, const TEvent* mouseStart) {
    // An empty menu would give std::clamp an upper bound below its lower one and stepTitle a
    // division by zero. The owner is needed because boxes are inserted into it.
    if (menu.items.empty() || owner == nullptr) return 0;
    ActiveMenu guard(this);
    current = std::clamp(start, 0, static_cast<int>(menu.items.size()) - 1);
    drawView();
    Loop loop;
    loop.open = open;
    loop.useMouse = mouseStart != nullptr;
    if (loop.useMouse) loop.mouseEv = *mouseStart;
    while (!loop.done) {
        // `open` survives a Left or Right step, so the neighbouring submenu opens at once. On a
        // title that is a plain command the bar reads events itself until the highlight reaches a
        // submenu again.
        if (loop.open && menu.items[static_cast<std::size_t>(current)].isSubMenu()) {
            runSubMenu(loop);
            continue;
        }
        TEvent e;
        getEvent(e);
        dispatch(loop, e);
    }
    current = -1;
    drawView();
    return loop.result;
}

void TMenuBar::runSubMenu(Loop& loop) {
    TMenuItem& item = menu.items[static_cast<std::size_t>(current)];
    // The box starts one column left of the title's blank, which lines up the texts: for a title
    // at column 7 the name is drawn at 8, and a box at column 6 draws its items' names at 6 + 2 =
    // 8.
    TPoint at{origin.x + itemX(current) - 1, origin.y + 1};
    TRect r(at.x, at.y, owner->size.x, owner->size.y);
    // The owner holds the box, so the raw pointer is good only until destroy. The result is
    // returned by value and outlives it.
    TMenuBox* box = owner->insert(std::make_unique<TMenuBox>(r, item, this));
    TMenuResult res = box->run(loop.useMouse ? &loop.mouseEv : nullptr);
    owner->destroy(box);
    // The press serves one box only; a submenu reached later by an arrow key must start with a
    // highlight instead of following the mouse.
    loop.useMouse = false;
    switch (res.kind) {
        case TMenuResult::Chosen:
            loop.result = res.command;
            loop.done = true;
            break;
        case TMenuResult::Cancelled:
            // Esc in the submenu leaves the highlight on its title, with the keys now going to the
            // bar's own loop.
            loop.open = false;
            break;
        case TMenuResult::Left:
            stepTitle(-1);
            break;
        case TMenuResult::Right:
            stepTitle(1);
            break;
        case TMenuResult::CloseAll:
            loop.done = true;
            break;
        case TMenuResult::Reroute:
            loop.done = !reroute(loop, res.event);
            break;
    }
}

// A click on a title or an Alt key that left the submenu: true when the loop
// goes on at the title it names.
bool TMenuBar::reroute(Loop& loop, const TEvent& e) {
    const bool mouse = (e.what & evMouse) != 0;
    int i = -1;
    if (mouse) {
        i = itemAt(makeLocal(e.mouse.where));
    } else if (e.what == evKeyDown) {
        char alt = getAltChar(e.keyDown.keyCode);
        i = alt != 0 ? titleWithHotKey(static_cast<char32_t>(alt)) : -1;
    }
    // A click or Alt key that names no title ends the whole menu, and the event is not posted
    // again.
    if (i < 0) return false;
    current = i;
    if (mouse) {
        loop.useMouse = true;
        loop.mouseEv = e;
    }
    drawView();
    return true;
}

void TMenuBar::dispatch(Loop& loop, TEvent& e) {
    switch (e.what) {
        case evInputEnd:
            loop.done = true;
            break;
        case evKeyDown:
            keyDown(loop, e);
            break;
        case evCommand:
            // A foreign command is put back to be handled once the menu has closed. cmMenu is
            // dropped, so pressing its key again closes the menu rather than reopening it.
            if (e.message.command != cmMenu) putEvent(e);
            loop.done = true;
            break;
        case evMouseDown:
            mouseDown(loop, e);
            break;
        default:
            break;
    }
}

void TMenuBar::keyDown(Loop& loop, const TEvent& e) {
    unsigned short k = e.keyDown.keyCode;
    if (k == kbLeft) {
        stepTitle(-1);
    } else if (k == kbRight) {
        stepTitle(1);
    } else if (k == kbEnter || k == kbDown) {
        enterItem(loop, current);
    } else if (k == kbEsc) {
        loop.done = true;
    } else {
        letterKey(loop, e);
    }
}

void TMenuBar::letterKey(Loop& loop, const TEvent& e) {
    unsigned short k = e.keyDown.keyCode;
    char alt = getAltChar(k);
    // Accepts the hot letter with or without Alt; 0 stands for a key that is neither.
    char32_t c = alt != 0 ? static_cast<char32_t>(alt) : (k == kbCharKey ? e.keyDown.charCode : 0);
    int i = c != 0 ? titleWithHotKey(c) : -1;
    if (i < 0) return;
    current = i;
    drawView();
    enterItem(loop, i);
}

void TMenuBar::mouseDown(Loop& loop, const TEvent& e) {
    int i = mouseInView(e.mouse.where) ? itemAt(makeLocal(e.mouse.where)) : -1;
    if (i < 0) {
        loop.done = true;
        return;
    }
    current = i;
    loop.open = true;
    loop.useMouse = true;
    loop.mouseEv = e;
    drawView();
}

// On a disabled command nothing changes: the title stays highlighted and the loop goes on.
void TMenuBar::enterItem(Loop& loop, int i) {
    const TMenuItem& item = menu.items[static_cast<std::size_t>(i)];
    if (item.isSubMenu()) {
        loop.open = true;
    } else if (itemEnabled(item)) {
        loop.result = item.command;
        loop.done = true;
    }
}

void TMenuBar::stepTitle(int dir) {
    int n = static_cast<int>(menu.items.size());
    // Adding n keeps the dividend from going negative: with 3 titles, a step of -1 from title 0
    // gives (0 - 1 + 3) % 3 = 2.
    current = (current + dir + n) % n;
    drawView();
}

int TMenuBar::titleWithHotKey(char32_t c) const {
    for (std::size_t k = 0; k < menu.items.size(); ++k)
        if (hotKey(menu.items[k].name) == upperAscii(c)) return static_cast<int>(k);
    return -1;
}

// --- menu box -----------------------------------------------------------------

namespace {

// Counts the text without frame and margins: 3 extra columns for a submenu's arrow and the gap
// before it, or a gap of 2 before the key text. draw places both by these widths.
int contentWidth(const TMenuItem& item) {
    int w = cstrLen(item.name);
    if (item.isSubMenu())
        w += 3;
    else if (!item.keyText.empty())
        w += 2 + cstrLen(item.keyText);
    return w;
}

}  // namespace

// The 4 extra columns are a frame and a blank on each side, and the 2 extra rows the top and
// bottom frame. A name of 9 with a key text of 5 needs 9 + 2 + 5 + 4 = 20 columns.
TRect TMenuBox::boxBounds(const TRect& bounds, const TMenu& m) {
    int w = 10;
    for (const TMenuItem& item : m.items) w = std::max(w, contentWidth(item) + 4);
    int h = static_cast<int>(m.items.size()) + 2;
    TRect r(bounds.a.x, bounds.a.y, bounds.a.x + w, bounds.a.y + h);
    // Keep the box inside the area it may use.
    if (r.b.x > bounds.b.x) r.move(std::max(bounds.b.x - w, 0) - r.a.x, 0);
    // A box of 8 rows from row 20 in an area ending at 25 moves up to row 17. One taller than the
    // area starts at row 0, so its top stays visible.
    if (r.b.y > bounds.b.y) r.move(0, std::max(bounds.b.y - h, 0) - r.a.y);
    return r;
}

// `menu` gets a copy of the items for display, while source_ points at the original, which must
// outlive the box and keep its place in memory: lastChosen is written there.
TMenuBox::TMenuBox(const TRect& bounds, TMenuItem& source, TMenuView* aParent)
    : TMenuView(boxBounds(bounds, TMenu(source.items)), TMenu(source.items), aParent), source_(&source) {
    state |= sfShadow;
}

int TMenuBox::itemAt(TPoint local) const {
    // The frame belongs to no item. A separator's row does return its index, so callers test it
    // with highlightable or selectable.
    if (local.x < 1 || local.x >= size.x - 1 || local.y < 1 || local.y >= size.y - 1) return -1;
    int i = local.y - 1;
    return i < static_cast<int>(menu.items.size()) ? i : -1;
}

void TMenuBox::draw() {
    unsigned short cNormal = getColor(0x0301);
    unsigned short cSelect = getColor(0x0604);
    unsigned short cDisabled = getColor(0x0202);
    unsigned short cSelDisabled = getColor(0x0505);
    auto frameAttr = static_cast<unsigned char>(cNormal);
    int w = size.x;
    TDrawBuffer b;
    b.moveChar(0, U'─', frameAttr, w);
    b.putChar(0, U'┌');
    b.putChar(w - 1, U'┐');
    writeLine(0, 0, w, 1, b);
    for (std::size_t k = 0; k < menu.items.size(); ++k) {
        const TMenuItem& item = menu.items[k];
        int y = static_cast<int>(k) + 1;
        TDrawBuffer row;
        if (item.isSeparator()) {
            row.moveChar(0, U'─', frameAttr, w);
            row.putChar(0, U'├');
            row.putChar(w - 1, U'┤');
        } else {
            bool enabled = itemEnabled(item);
            bool sel = static_cast<int>(k) == current;
            unsigned short color = enabled ? (sel ? cSelect : cNormal) : (sel ? cSelDisabled : cDisabled);
            // Copies the text attribute over the hot letter's, so a greyed item does not advertise
            // a letter: 0x0571 becomes 0x7171.
            if (!enabled) color = static_cast<unsigned short>((color & 0xFF) | ((color & 0xFF) << 8));
            row.moveChar(0, U'│', frameAttr, 1);
            row.moveChar(1, U' ', static_cast<unsigned char>(color), w - 2);
            row.moveChar(w - 1, U'│', frameAttr, 1);
            row.moveCStr(2, item.name, color);
            if (item.isSubMenu()) {
                row.moveChar(w - 3, U'►', static_cast<unsigned char>(color), 1);
            } else if (!item.keyText.empty()) {
                // Right-aligned with one blank before the frame: in a box 20 wide, a key text of 5
                // fills columns 13 to 17.
                int kl = cstrLen(item.keyText);
                row.moveCStr(w - 2 - kl, item.keyText,
                             static_cast<unsigned short>((color & 0xFF) | ((color & 0xFF) << 8)));
            }
        }
        writeLine(0, y, w, 1, row);
    }
    TDrawBuffer bottom;
    bottom.moveChar(0, U'─', frameAttr, w);
    bottom.putChar(0, U'└');
    bottom.putChar(w - 1, U'┘');
    writeLine(0, size.y - 1, w, 1, bottom);
}

// Blocks until a handler reports the end. Only the presence of mouseStart counts; the highlight is
// set by the mouse events that follow.
TMenuResult TMenuBox::run(const TEvent* mouseStart) {
    ActiveMenu guard(this);
    result_ = TMenuResult();
    tracking_ = mouseStart != nullptr;
    // Opened by the mouse, the highlight follows it; otherwise it starts on
    // the item chosen here last, or the first. A greyed item is no
    // exception: its help is what F1 should show there.
    current = -1;
    if (!tracking_)
        current = highlightable(source_->lastChosen) ? source_->lastChosen : nextHighlightable(-1, 1);
    drawView();
    for (;;) {
        TEvent e;
        getEvent(e);
        if (dispatch(e)) return result_;
    }
}

bool TMenuBox::dispatch(TEvent& e) {
    switch (e.what) {
        case evInputEnd:
            return finish(TMenuResult::CloseAll);
        case evMouseDown:
        case evMouseMove:
        case evMouseUp:
            return mouseEvent(e);
        case evKeyDown:
            return keyDown(e);
        case evCommand:
            return commandEvent(e);
        default:
            return false;
    }
}

bool TMenuBox::mouseEvent(const TEvent& e) {
    if (e.what == evMouseDown) tracking_ = true;
    if (!mouseInView(e.mouse.where)) return mouseOutside(e);
    int i = itemAt(makeLocal(e.mouse.where));
    int want = highlightable(i) ? i : -1;
    // Without a held button, moving the mouse leaves the keyboard's highlight alone. The
    // comparison with `current` saves a redraw for each move within one item.
    if (want != current && (tracking_ || e.what == evMouseDown)) highlight(want);
    if (e.what != evMouseUp) return false;
    // Only the release of a press this box followed chooses: a lone release
    // is what is left of a click the application dropped (a right or middle
    // one).
    const bool pressed = tracking_;
    tracking_ = false;
    // Releasing on a greyed item, a separator or the frame keeps the menu open.
    return pressed && selectable(i) && choose(i);
}

bool TMenuBox::mouseOutside(const TEvent& e) {
    switch (e.what) {
        case evMouseDown:
            return finish(overParent(e) ? TMenuResult::Reroute : TMenuResult::CloseAll, e);
        case evMouseMove:
            // Dragging along the bar switches to the menu under the mouse.
            return tracking_ && overParent(e) && dragReachesOtherTitle(e) && finish(TMenuResult::Reroute, e);
        case evMouseUp:
            if (!tracking_) return false;
            tracking_ = false;
            // A release over the parent leaves the box open, so a plain click on a title opens its
            // menu and lets go of the mouse. A release anywhere else outside closes everything.
            return !overParent(e) && finish(TMenuResult::CloseAll);
        default:
            return false;
    }
}

bool TMenuBox::keyDown(const TEvent& e) {
    int n = static_cast<int>(menu.items.size());
    switch (e.keyDown.keyCode) {
        case kbUp:
            // With no highlight, Up counts from item 0 and so wraps to the last item, as Down from
            // n - 1 wraps to the first. Home and End use the same wrap.
            highlight(nextHighlightable(current < 0 ? 0 : current, -1));
            return false;
        case kbDown:
            highlight(nextHighlightable(current < 0 ? n - 1 : current, 1));
            return false;
        case kbHome:
            highlight(nextHighlightable(n - 1, 1));
            return false;
        case kbEnd:
            highlight(nextHighlightable(0, -1));
            return false;
        case kbEnter:
            return selectable(current) && choose(current);
        case kbEsc:
            return finish(TMenuResult::Cancelled);
        case kbLeft:
            // Directly under the bar, Left moves on to the neighbouring title; in a nested box it
            // only goes back to the parent box.
            return finish(dynamic_cast<TMenuBar*>(parentMenu) != nullptr ? TMenuResult::Left
                                                                         : TMenuResult::Cancelled);
        case kbRight:
            return rightKey();
        default:
            return letterKey(e);
    }
}

bool TMenuBox::rightKey() {
    if (selectable(current) && menu.items[static_cast<std::size_t>(current)].isSubMenu())
        return choose(current);
    // From a nested box this result passes up through choose to the bar, which steps to the next
    // title.
    return finish(TMenuResult::Right);
}

bool TMenuBox::letterKey(const TEvent& e) {
    unsigned short k = e.keyDown.keyCode;
    // Only the bar knows the titles, so the key is handed up to it with the result.
    if (getAltChar(k) != 0) return finish(TMenuResult::Reroute, e);
    if (k != kbCharKey) return false;
    char32_t c = upperAscii(e.keyDown.charCode);
    int n = static_cast<int>(menu.items.size());
    for (int i = 0; i < n; ++i) {
        // Disabled items are skipped in the search, so a later enabled item with the same letter
        // can still be chosen.
        if (selectable(i) && hotKey(menu.items[static_cast<std::size_t>(i)].name) == c) {
            highlight(i);
            return choose(i);
        }
    }
    return false;
}

bool TMenuBox::commandEvent(TEvent& e) {
    if (e.message.command != cmMenu) putEvent(e);
    return finish(TMenuResult::CloseAll);
}

bool TMenuBox::choose(int i) {
    // Taken from source_ and not from `menu`, whose copy disappears with this box: a nested box
    // must record its last choice in the lasting item.
    TMenuItem& item = source_->items[static_cast<std::size_t>(i)];
    if (!item.isSubMenu()) {
        source_->lastChosen = i;
        result_.kind = TMenuResult::Chosen;
        result_.command = item.command;
        return true;
    }
    // The nested box overlaps this one's last two columns and has its top frame on the row of item
    // i. From a box at column 10, 20 wide, it starts at column 28.
    TRect r(origin.x + size.x - 2, origin.y + 1 + i, owner->size.x, owner->size.y);
    TMenuBox* box = owner->insert(std::make_unique<TMenuBox>(r, item, this));
    TMenuResult sub = box->run(nullptr);
    owner->destroy(box);
    // Only these two results come back to this box, whose loop then goes on. The others end this
    // level as well and are passed up unchanged.
    if (sub.kind == TMenuResult::Cancelled || sub.kind == TMenuResult::Left) {
        drawView();
        return false;
    }
    // Each level on the way to the chosen command remembers its step, so the same path is
    // highlighted next time.
    if (sub.kind == TMenuResult::Chosen) source_->lastChosen = i;
    result_ = sub;
    return true;
}

bool TMenuBox::finish(TMenuResult::Kind kind) {
    result_.kind = kind;
    return true;
}

// The event is copied because the one passed in belongs to the loop in run and is gone when the
// level above reads the result.
bool TMenuBox::finish(TMenuResult::Kind kind, const TEvent& e) {
    result_.kind = kind;
    result_.event = e;
    return true;
}

bool TMenuBox::selectable(int i) const {
    return i >= 0 && i < static_cast<int>(menu.items.size()) &&
           itemEnabled(menu.items[static_cast<std::size_t>(i)]);
}

bool TMenuBox::highlightable(int i) const {
    return i >= 0 && i < static_cast<int>(menu.items.size()) &&
           !menu.items[static_cast<std::size_t>(i)].isSeparator();
}

int TMenuBox::nextHighlightable(int from, int dir) const {
    int n = static_cast<int>(menu.items.size());
    if (n == 0) return -1;
    int i = from;
    // At most n steps, the last landing on `from` itself, so a lone item finds itself again. With
    // a separator at 1, going down from 0 gives 2. The result is -1 when there is nothing but
    // separators. A `from` of -1 with dir 1 starts at item 0.
    for (int k = 0; k < n; ++k) {
        i = (i + dir + n) % n;
        if (highlightable(i)) return i;
    }
    return -1;
}

void TMenuBox::highlight(int i) {
    current = i;
    drawView();
}

bool TMenuBox::overParent(const TEvent& e) const {
    return parentMenu != nullptr && parentMenu->mouseInView(e.mouse.where);
}

bool TMenuBox::dragReachesOtherTitle(const TEvent& e) const {
    auto* bar = dynamic_cast<TMenuBar*>(parentMenu);
    if (bar == nullptr) return false;
    int i = bar->itemAt(bar->makeLocal(e.mouse.where));
    // The title already open does not count; otherwise each mouse move over it would close and
    // reopen its box.
    return i != bar->current && i >= 0;
}
