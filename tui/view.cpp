/*
 * Implements the behaviour shared by the views: placing, drawing, colouring, focusing and feeding
 * them with events. A change of bounds or state redraws through drawView or the owner, and the
 * write calls end in writeBuf, which tests each cell against the views in front before it reaches
 * the screen. The file-wide drawDepth counts nested drawing, so that only the outermost operation
 * calls updateScreen to place the cursor and flush. Events are pulled the other way, from a view
 * up its owners to the application or the screen. The set of enabled commands is one for the whole
 * program.
 */
#include "tui/view.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "tui/group.h"
#include "tui/program.h"
#include "tui/screen.h"

bool TView::commandSetChanged = false;
TPoint TView::shadowSize{2, 1};
// Replaces the attribute of a cell lying in a shadow; writeBuf keeps the cell's character, so what
// is under the shadow still shows.
unsigned char TView::shadowAttr = 0x08;

namespace {

// The one command set of the program, built with all commands enabled on the first call, so it is
// ready even for code running before main. Callers change it in place through the reference.
TCommandSet& curCommandSet() {
    static TCommandSet set = [] {
        TCommandSet s;
        s.enableAll();
        return s;
    }();
    return set;
}

// Nesting level of drawing operations. The screen is flushed only when it is back at 0, so each
// increment needs its decrement, or later changes would no longer be shown.
int drawDepth = 0;

// Folds a to z only; other characters, accented letters included, come back unchanged.
char32_t upperAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// What covers the cells of a view: for each owner level, the group's area
// and the bounds (global) of the siblings in front.
struct Occluder {
    TRect bounds;
    bool shadow;
};

// A snapshot of the geometry at one moment: it must be built again once a view has moved, been
// hidden or changed its place in the z-order.
struct CoverMap {
    std::vector<TRect> clips;  // global areas the cell must lie in
    std::vector<Occluder> front;
};

// Climbs from v to the root. At each level the siblings with a higher index than the view just
// left are in front of it, so a window covering an owner also covers v.
CoverMap coverMapOf(const TView* v) {
    CoverMap m;
    const TView* p = v;
    while (p->owner != nullptr) {
        const TGroup* g = p->owner;
        TPoint go = g->makeGlobal(TPoint{0, 0});
        m.clips.push_back(TRect(go.x, go.y, go.x + g->size.x, go.y + g->size.y));
        int idx = g->indexOf(p);
        for (std::size_t k = static_cast<std::size_t>(idx) + 1; k < g->count(); ++k) {
            const TView* s = g->at(k);
            if (!(s->state & sfVisible)) continue;
            TRect b = s->getBounds();
            // A sibling's bounds are relative to the group; adding the group's global position
            // makes them comparable with those of other levels.
            b.move(go.x, go.y);
            m.front.push_back({b, (s->state & sfShadow) != 0});
        }
        p = g;
    }
    return m;
}

// 0: hidden, 1: visible, 2: visible in a shadow.
int visibility(const CoverMap& m, TPoint g) {
    for (const TRect& c : m.clips)
        if (!c.contains(g)) return 0;
    // A shadow is only remembered and the loop goes on, because a later view may still cover the
    // cell entirely, and covering wins over shadow.
    bool shadow = false;
    for (const Occluder& o : m.front) {
        if (o.bounds.contains(g)) return 0;
        if (o.shadow) {
            const TRect& b = o.bounds;
            // The shadow is an L of two strips. With bounds (10,5)-(30,15) and a shadow of 2 by 1,
            // right is (30,6)-(32,16) and below is (12,15)-(30,16); the corner belongs to right,
            // so the strips do not overlap.
            TRect right(b.b.x, b.a.y + TView::shadowSize.y, b.b.x + TView::shadowSize.x,
                        b.b.y + TView::shadowSize.y);
            TRect below(b.a.x + TView::shadowSize.x, b.b.y, b.b.x, b.b.y + TView::shadowSize.y);
            if (right.contains(g) || below.contains(g)) shadow = true;
        }
    }
    return shadow ? 2 : 1;
}

// The leaf of the focused chain from the application.
TView* focusedLeaf() {
    TView* v = TProgram::application;
    if (v == nullptr) return nullptr;
    // A modal view outside the application's own tree has the focus.
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        // A group without a current view is itself the end of the chain.
        if (g->current == nullptr) break;
        v = g->current;
    }
    return v;
}

}  // namespace

// The cursor appears only if the focused leaf wants it, is exposed, has it inside its own area and
// no view covers that cell; a cell merely in shadow still counts as visible. The flush happens in
// either case, so drawn cells are shown even without a cursor.
void TView::updateScreen() {
    TScreen* scr = TScreen::current();
    if (scr == nullptr) return;
    TView* v = focusedLeaf();
    bool shown = false;
    if (v != nullptr && (v->state & sfCursorVis) && (v->state & sfFocused) && v->exposed()) {
        TPoint lc = v->cursor;
        if (lc.x >= 0 && lc.y >= 0 && lc.x < v->size.x && lc.y < v->size.y) {
            TPoint g = v->makeGlobal(lc);
            if (visibility(coverMapOf(v), g) != 0) {
                scr->setCursor(g, true, (v->state & sfCursorIns) != 0);
                shown = true;
            }
        }
    }
    if (!shown) scr->setCursor(scr->cursorPos(), false, false);
    scr->flush();
}

namespace {
void finishDrawing() { TView::updateScreen(); }
}  // namespace

// Stores the bounds as given: no limits are applied and nothing is drawn, since there is no owner
// yet.
TView::TView(const TRect& bounds) { setBounds(bounds); }

// Leaves the owner's list so that the group keeps no pointer to a dead view. The derived parts are
// already gone here, so virtual calls made on this view during detach reach TView's versions.
TView::~TView() {
    if (owner != nullptr) owner->detach(this);
}

// --- geometry ---------------------------------------------------------------

TRect TView::getBounds() const { return TRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y); }

// The bounds and the owner's clip rectangle are both in the owner's coordinates, so they can be
// intersected before shifting to the view's own. A view 10 wide at x 5 in a root 12 wide at the
// origin gets 5 to 12, which becomes 0 to 7.
TRect TView::getClipRect() const {
    TRect r = getBounds();
    if (owner != nullptr) r.intersect(owner->getClipRect());
    r.move(-origin.x, -origin.y);
    return r;
}

// Without an owner the maximum is half of INT_MAX, which leaves room to add an origin of up to the
// same value without overflow.
void TView::sizeLimits(TPoint& min, TPoint& max) {
    min = TPoint{0, 0};
    if (owner != nullptr)
        max = owner->size;
    else
        max = TPoint{INT_MAX / 2, INT_MAX / 2};
}

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

void TView::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    drawView();
}

// Limits the size but not the position: the top left corner stays as asked and the far edges give
// way. Unchanged bounds return early without drawing.
void TView::locate(TRect bounds) {
    TPoint min, max;
    sizeLimits(min, max);
    // std::clamp needs a lower bound not above the upper one. If the minimum is 16 and the owner
    // only 10 wide, the maximum is raised to 16 and the minimum wins.
    bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
    bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
    TRect r = getBounds();
    if (bounds == r) return;
    // Holds back the flush while the view is drawn in its new place and the owner over the old
    // one, so both reach the screen together.
    ++drawDepth;
    changeBounds(bounds);
    if (owner != nullptr && (state & sfVisible)) drawUnderRect(r);
    --drawDepth;
    if (drawDepth == 0) finishDrawing();
}

void TView::drawUnderRect(const TRect&) {
    // The whole owner is redrawn: the cells are only compared when shown.
    if (owner != nullptr) owner->drawView();
}

// Computes the bounds for an owner that has changed size by delta without applying them. The
// owner's size must already be the new one, as the relative mode derives the old size from it.
void TView::calcBounds(TRect& bounds, TPoint delta) {
    bounds = getBounds();
    auto grow = [this](int& i, int s, int d) {
        if (growMode & gfGrowRel) {
            // Scales the edge by new size over old size, rounded to nearest. If the owner grew
            // from 80 to 100, s is 100 and d is 20, and an edge at 40 becomes (4000 + 40) / 80 =
            // 50. When s equals d the old size was 0, and the edge is left alone to avoid dividing
            // by zero.
            if (s != d) i = (i * s + ((s - d) >> 1)) / (s - d);
        } else {
            i += d;
        }
    };
    int sx = owner != nullptr ? owner->size.x : 0;
    int sy = owner != nullptr ? owner->size.y : 0;
    if (growMode & gfGrowLoX) grow(bounds.a.x, sx, delta.x);
    if (growMode & gfGrowHiX) grow(bounds.b.x, sx, delta.x);
    if (growMode & gfGrowLoY) grow(bounds.a.y, sy, delta.y);
    if (growMode & gfGrowHiY) grow(bounds.b.y, sy, delta.y);
    TPoint min, max;
    sizeLimits(min, max);
    bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
    bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
}

void TView::growTo(int x, int y) { locate(TRect(origin.x, origin.y, origin.x + x, origin.y + y)); }

// Goes through locate, so even a pure move brings the size within its limits.
void TView::moveTo(int x, int y) { locate(TRect(x, y, x + size.x, y + size.y)); }

TPoint TView::makeGlobal(TPoint source) const {
    for (const TView* v = this; v != nullptr; v = v->owner) source += v->origin;
    return source;
}

TPoint TView::makeLocal(TPoint source) const {
    for (const TView* v = this; v != nullptr; v = v->owner) source -= v->origin;
    return source;
}

bool TView::mouseInView(TPoint mouse) const { return getExtent().contains(makeLocal(mouse)); }

bool TView::containsMouse(const TEvent& event) const {
    return (state & sfVisible) && mouseInView(event.mouse.where);
}

namespace {

// What a drag may do: the dm* mode bits, the area and the size range.
struct DragRules {
    unsigned char mode;
    // In the coordinates of the view's owner, like the origin it is compared with.
    TRect limits;
    TPoint minSize;
    TPoint maxSize;
};

// The size is settled first because the position's range depends on it. With limits 0 to 80 and a
// width of 20, x may run from -19 to 79, leaving one column inside; with both horizontal limit
// bits it runs from 0 to 60.
void moveGrow(TView* v, TPoint p, TPoint s, const DragRules& rules) {
    const TRect& limits = rules.limits;
    s.x = std::clamp(s.x, rules.minSize.x, std::max(rules.minSize.x, rules.maxSize.x));
    s.y = std::clamp(s.y, rules.minSize.y, std::max(rules.minSize.y, rules.maxSize.y));
    // Without a limit the view may leave the area, but never entirely.
    p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
    p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
    // The high limits come after the low ones and so win when the view is larger than the area: a
    // width of 100 in 0 to 80 ends at x = -20.
    if (rules.mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (rules.mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    if (rules.mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (rules.mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    v->locate(TRect(p.x, p.y, p.x + s.x, p.y + s.y));
}

// Follows the mouse from the press in event until the button is released.
void dragByMouse(TView* v, TEvent& event, const DragRules& rules) {
    if (rules.mode & dmDragMove) {
        // The mouse position is global and the origin relative to the owner; the fixed offset
        // absorbs the difference and keeps the grabbed point under the mouse. With the origin at
        // (10,5) and a press at (14,5) it is (-4,0), so a move to (20,8) puts the view at (16,8).
        TPoint offset = v->origin - event.mouse.where;
        do {
            moveGrow(v, event.mouse.where + offset, v->size, rules);
        } while (v->mouseEvent(event, evMouseMove));
    } else {
        TPoint offset = v->size - event.mouse.where;
        do {
            moveGrow(v, v->origin, event.mouse.where + offset, rules);
        } while (v->mouseEvent(event, evMouseMove));
    }
}

enum class DragKey { Move, Grow, Accept, Cancel, Other };

// What a key does while moving or resizing from the keyboard: a Move or Grow
// key changes the position p or the size s.
DragKey dragKey(const TEvent& e, const TRect& limits, TPoint& p, TPoint& s) {
    // Shift with an arrow is accepted in both forms: as a key code of its own, or as the plain
    // arrow with the shift bit set.
    const bool shift = (e.keyDown.controlKeyState & kbShift) != 0;
    switch (e.keyDown.keyCode) {
        case kbShiftLeft:
            --s.x;
            return DragKey::Grow;
        case kbShiftRight:
            ++s.x;
            return DragKey::Grow;
        case kbShiftUp:
            --s.y;
            return DragKey::Grow;
        case kbShiftDown:
            ++s.y;
            return DragKey::Grow;
        case kbLeft:
            return shift ? (--s.x, DragKey::Grow) : (--p.x, DragKey::Move);
        case kbRight:
            return shift ? (++s.x, DragKey::Grow) : (++p.x, DragKey::Move);
        case kbUp:
            return shift ? (--s.y, DragKey::Grow) : (--p.y, DragKey::Move);
        case kbDown:
            return shift ? (++s.y, DragKey::Grow) : (++p.y, DragKey::Move);
        case kbCtrlLeft:
            p.x -= 8;
            return DragKey::Move;
        case kbCtrlRight:
            p.x += 8;
            return DragKey::Move;
        case kbHome:
            p.x = limits.a.x;
            return DragKey::Move;
        case kbEnd:
            // Puts the right edge on the limit, which is why the current width is subtracted.
            p.x = limits.b.x - s.x;
            return DragKey::Move;
        case kbPgUp:
            p.y = limits.a.y;
            return DragKey::Move;
        case kbPgDn:
            p.y = limits.b.y - s.y;
            return DragKey::Move;
        case kbEnter:
            return DragKey::Accept;
        case kbEsc:
            return DragKey::Cancel;
        default:
            return DragKey::Other;
    }
}

// Moves or resizes by keys until Enter keeps or Esc undoes the change (as
// does the end of input).
void dragByKeys(TView* v, const DragRules& rules) {
    // Kept for Esc and the end of input, since each key moves the real view at once.
    const TRect saved = v->getBounds();
    for (;;) {
        TEvent e;
        v->getEvent(e);
        if (e.what == evInputEnd) {
            v->locate(saved);
            return;
        }
        if (e.what != evKeyDown) continue;
        // Fresh copies for each key start from the bounds moveGrow really set, so pushing against
        // a limit does not build up steps to be undone later.
        TPoint p = v->origin;
        TPoint s = v->size;
        switch (dragKey(e, rules.limits, p, s)) {
            case DragKey::Grow:
                if (rules.mode & dmDragGrow) moveGrow(v, v->origin, s, rules);
                break;
            case DragKey::Move:
                if (rules.mode & dmDragMove) moveGrow(v, p, v->size, rules);
                break;
            case DragKey::Accept:
                return;
            case DragKey::Cancel:
                v->locate(saved);
                return;
            case DragKey::Other:
                break;
        }
    }
}

}  // namespace

void TView::dragView(TEvent& event, unsigned char mode, TRect limits, TPoint minSize, TPoint maxSize) {
    // The flag stays set for the whole drag, during which getHelpCtx reports hcDragging. Both drag
    // loops return only when the drag is over.
    setState(sfDragging, true);
    const DragRules rules{mode, limits, minSize, maxSize};
    if (event.what == evMouseDown)
        dragByMouse(this, event, rules);
    else
        dragByKeys(this, rules);
    setState(sfDragging, false);
}

// --- drawing ----------------------------------------------------------------

void TView::draw() {
    TDrawBuffer b;
    // The default look is blanks in palette entry 1; one row is prepared and writeLine repeats it
    // over the height.
    b.moveChar(0, U' ', static_cast<unsigned char>(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView() {
    if (!exposed()) return;
    ++drawDepth;
    draw();
    --drawDepth;
    if (drawDepth == 0) finishDrawing();
}

bool TView::exposed() const {
    if (size.x <= 0 || size.y <= 0) return false;
    // Each level up to the root must be visible, but sfExposed is looked at on the root alone.
    for (const TView* v = this; v != nullptr; v = v->owner) {
        if (!(v->state & sfVisible)) return false;
        if (v->owner == nullptr) return (v->state & sfExposed) != 0;
    }
    return false;
}

void TView::writeBuf(int x, int y, int w, int h, const TCell* cells) {
    TScreen* scr = TScreen::current();
    if (scr == nullptr || cells == nullptr || !exposed()) return;
    // Built once for the whole block and then asked for each cell, as the views do not move during
    // the write.
    CoverMap m = coverMapOf(this);
    TPoint go = makeGlobal(TPoint{0, 0});
    for (int row = 0; row < h; ++row) {
        int ly = y + row;
        if (ly < 0 || ly >= size.y) continue;
        for (int col = 0; col < w; ++col) {
            int lx = x + col;
            // Skipped cells still count in the source index, so clipping does not shift the
            // content: with x = -2 the first two cells are dropped and the third lands in column
            // 0.
            if (lx < 0 || lx >= size.x) continue;
            TPoint g{go.x + lx, go.y + ly};
            int vis = visibility(m, g);
            if (vis == 0) continue;
            TCell c = cells[row * w + col];
            if (vis == 2) c.attr = shadowAttr;
            scr->put(g.x, g.y, c);
        }
    }
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& b) {
    // Keeps writeBuf from reading past the cells the draw buffer holds.
    if (w > TDrawBuffer::maxViewWidth) w = TDrawBuffer::maxViewWidth;
    for (int row = 0; row < h; ++row) writeBuf(x, y + row, w, 1, b.data());
}

void TView::writeChar(int x, int y, char32_t c, unsigned char color, int count) {
    if (count <= 0) return;
    TDrawBuffer b;
    b.moveChar(0, c, mapColor(color), count);
    writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, std::string_view utf8, unsigned char color) {
    TDrawBuffer b;
    int n = b.moveStr(0, utf8, mapColor(color));
    // The width comes from moveStr and not from the length of the text, because one character can
    // take several UTF-8 bytes.
    writeLine(x, y, n, 1, b);
}

// --- colours ----------------------------------------------------------------

const TPalette& TView::getPalette() const {
    static const TPalette empty;
    return empty;
}

// Follows an index through the palettes from the view to its root; each entry is an index, counted
// from 1, into the next palette up, and the last one yields the attribute. If entry 1 here holds
// 6, the owner's entry 6 is looked up next. A palette of size 0 passes the index on unchanged;
// index 0, a zero entry or an index past the end gives errorAttr.
unsigned char TView::mapColor(unsigned char index) const {
    if (index == 0) return errorAttr;
    unsigned int color = index;
    const TView* root = this;
    for (const TView* p = this; p != nullptr; p = p->owner) {
        // Remembers the top of the chain: if that is the application, the loop has already applied
        // its palette, and it must not be applied a second time below.
        root = p;
        const TPalette& pal = p->getPalette();
        if (pal.size() != 0) {
            if (color > static_cast<unsigned int>(pal.size())) return errorAttr;
            color = pal[static_cast<int>(color)];
            if (color == 0) return errorAttr;
        }
    }
    // A view drawn outside the application's tree (a test's lone dialog) still
    // ends at the application's palette.
    if (root != TProgram::application) {
        const TPalette& app = TProgram::application != nullptr ? TProgram::application->getPalette()
                                                               : standardAppPalette(apColor);
        if (color > static_cast<unsigned int>(app.size())) return errorAttr;
        color = app[static_cast<int>(color)];
        if (color == 0) return errorAttr;
    }
    return static_cast<unsigned char>(color);
}

unsigned short TView::getColor(unsigned short colorPair) const {
    unsigned short lo = mapColor(static_cast<unsigned char>(colorPair & 0xFF));
    // A missing high byte stays 0 instead of becoming errorAttr, which mapColor gives for index 0.
    // The pair 0x0201 maps entry 1 into the low byte and entry 2 into the high one.
    unsigned short hi = (colorPair >> 8) != 0 ? mapColor(static_cast<unsigned char>(colorPair >> 8)) : 0;
    return static_cast<unsigned short>((hi << 8) | lo);
}

// --- cursor and state -------------------------------------------------------

void TView::setCursor(int x, int y) {
    cursor = TPoint{x, y};
    // While drawing is under way the position is only recorded; the flush at the end of the
    // outermost operation picks it up.
    if ((state & sfFocused) && drawDepth == 0 && exposed()) finishDrawing();
}

// The bits change first, so the redraws and messages below see the new state. The switch compares
// the whole argument: several flags passed in one call are stored but trigger none of the actions,
// as does any flag on a view without an owner.
void TView::setState(unsigned short aState, bool enable) {
    if (enable)
        state |= aState;
    else
        state &= static_cast<unsigned short>(~aState);
    if (owner == nullptr) return;
    switch (aState) {
        case sfVisible:
            ++drawDepth;
            // A view that appears without a shadow changes only its own cells. Hiding it, or
            // showing one with a shadow, touches cells of other views, so the owner is redrawn.
            if (enable && !(state & sfShadow))
                drawView();
            else
                drawUnderRect(getBounds());
            if (options & ofSelectable) owner->resetCurrent();
            --drawDepth;
            // Asks the owner, because a view just hidden is no longer exposed itself and its
            // removal would not be shown.
            if (drawDepth == 0 && owner->exposed()) finishDrawing();
            break;
        case sfCursorVis:
        case sfCursorIns:
            if (drawDepth == 0 && exposed()) finishDrawing();
            break;
        case sfShadow:
            owner->drawView();
            break;
        case sfFocused:
            // The view travels as infoPtr, so its siblings can tell who gained or lost the focus.
            message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
            if (drawDepth == 0 && exposed()) finishDrawing();
            break;
        default:
            break;
    }
}

void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::select() {
    if (!(options & ofSelectable)) return;
    if (options & ofTopSelect)
        makeFirst();
    else if (owner != nullptr)
        owner->setCurrent(this, normalSelect);
}

// Works from the outside in: the owners take the focus first, and a refusal there stops before
// this view is selected. The climb ends at a modal view. Then the current sibling, if it has
// ofValidate, must accept cmReleasedFocus.
bool TView::focus() {
    if (state & (sfSelected | sfModal)) return owner == nullptr || (state & sfModal) || owner->focus();
    if (owner == nullptr) return true;
    if (!owner->focus()) return false;
    TView* cur = owner->current;
    if (cur != nullptr && cur != this && (cur->options & ofValidate) && !cur->valid(cmReleasedFocus))
        return false;
    select();
    return true;
}

void TView::makeFirst() {
    if (owner == nullptr) return;
    owner->moveToFront(this);
}

void TView::putInFrontOf(TView* target) {
    if (owner == nullptr) return;
    owner->moveInFrontOf(this, target);
}

// A higher index is nearer the front, so the next view is the one directly in front of this one,
// and prevView gives the one behind.
TView* TView::nextView() const {
    if (owner == nullptr) return nullptr;
    int i = owner->indexOf(this);
    return i + 1 < static_cast<int>(owner->count()) ? owner->at(static_cast<std::size_t>(i + 1)) : nullptr;
}

TView* TView::prevView() const {
    if (owner == nullptr) return nullptr;
    int i = owner->indexOf(this);
    return i > 0 ? owner->at(static_cast<std::size_t>(i - 1)) : nullptr;
}

TView* TView::topView() {
    const auto& m = TGroup::modalViews();
    if (!m.empty()) return m.back();
    return TProgram::application;
}

// --- events -----------------------------------------------------------------

void TView::handleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        if (!(state & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
            // By default the click that brings the focus is used up by it. With ofFirstClick it
            // stays for the derived class to act on, unless the focus was refused.
            if (!focus() || !(options & ofFirstClick)) clearEvent(event);
        }
    }
}

void TView::getEvent(TEvent& event) {
    if (owner != nullptr) {
        // The request climbs to the root, so an owner overriding getEvent sees what its subviews
        // ask for. The test against this below keeps the application from calling itself; it reads
        // the screen instead.
        owner->getEvent(event);
    } else if (TProgram::application != nullptr && TProgram::application != this) {
        TProgram::application->getEvent(event);
    } else if (TScreen* scr = TScreen::current()) {
        scr->getEvent(event, -1);
    } else {
        // No screen: no input will ever come.
        event = TEvent();
        event.what = evInputEnd;
    }
}

void TView::putEvent(TEvent& event) {
    if (owner != nullptr)
        owner->putEvent(event);
    else if (TProgram::application != nullptr && TProgram::application != this)
        TProgram::application->putEvent(event);
}

// Leaves the handler's address in the event, which is what message returns to the sender.
void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

// Events that do not match, such as keys, are fetched and dropped. A release ends the wait even if
// mask does not name it.
bool TView::mouseEvent(TEvent& event, unsigned short mask) {
    for (;;) {
        getEvent(event);
        if (event.what == evInputEnd) return false;
        if (event.what & (mask | evMouseUp)) break;
    }
    return event.what != evMouseUp;
}

void TView::endModal(unsigned short command) {
    TView* t = topView();
    // Hands the command to the innermost modal view; the test against this stops endless recursion
    // when that view itself ends up here.
    if (t != nullptr && t != this) t->endModal(command);
}

// A plain view has no modal loop and answers cmCancel at once.
unsigned short TView::execute() { return cmCancel; }

bool TView::isHotKey(const TEvent& event, char32_t hot) const {
    if (event.what != evKeyDown || hot == 0) return false;
    char32_t h = upperAscii(hot);
    char alt = getAltChar(event.keyDown.keyCode);
    // Only hot has been folded to upper case, so this match relies on getAltChar giving capital
    // letters.
    if (alt != 0 && static_cast<char32_t>(alt) == h) return true;
    return owner != nullptr && owner->phase == phPostProcess && event.keyDown.keyCode == kbCharKey &&
           upperAscii(event.keyDown.charCode) == h;
}

// --- commands ---------------------------------------------------------------

bool TView::commandEnabled(unsigned short command) { return curCommandSet().has(command); }

void TView::enableCommand(unsigned short command) {
    // The flag is raised only by a real change, which spares the application needless broadcasts.
    if (!curCommandSet().has(command)) {
        curCommandSet().enableCmd(command);
        commandSetChanged = true;
    }
}

void TView::disableCommand(unsigned short command) {
    if (curCommandSet().has(command)) {
        curCommandSet().disableCmd(command);
        commandSetChanged = true;
    }
}

void TView::enableCommands(const TCommandSet& commands) {
    // Changes a copy and lets setCommands compare it with the current set, so the flag is raised
    // only if the result differs.
    TCommandSet s = curCommandSet();
    s.enableCmd(commands);
    setCommands(s);
}

void TView::disableCommands(const TCommandSet& commands) {
    TCommandSet s = curCommandSet();
    s.disableCmd(commands);
    setCommands(s);
}

void TView::getCommands(TCommandSet& commands) { commands = curCommandSet(); }

void TView::setCommands(const TCommandSet& commands) {
    if (!(curCommandSet() == commands)) {
        curCommandSet() = commands;
        commandSetChanged = true;
    }
}

// --- data -------------------------------------------------------------------

std::size_t TView::dataSize() { return 0; }
// Matches a dataSize of 0: no bytes are read or written. A view that reports a size needs its own
// versions of both.
void TView::getData(void*) {}
void TView::setData(const void*) {}
// Agrees to any command, including the cmReleasedFocus with which focus asks for permission.
bool TView::valid(unsigned short) { return true; }

unsigned short TView::getHelpCtx() {
    return (state & sfDragging) ? static_cast<unsigned short>(hcDragging) : helpCtx;
}

// Calls the receiver directly, without the event queue, so the answer is there on return. A
// handler must clear the event to be reported; one left as it was gives null.
void* message(TView* receiver, unsigned short what, unsigned short command, void* infoPtr) {
    if (receiver == nullptr) return nullptr;
    TEvent e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = infoPtr;
    receiver->handleEvent(e);
    return e.what == evNothing ? e.message.infoPtr : nullptr;
}
