/*
 * Keeps the ordered list of a container's child views and passes drawing, events, focus, layout,
 * state and data records on through it. The order of the list is the z-order, so drawing walks it
 * forwards while the search for the view under the mouse walks it backwards. A modal run goes
 * through execView, which makes the view current, lets its execute loop handle events until
 * endModal stores a command, and then puts the old current view and commands back. Code run by a
 * child may change the list, so walks that call such code mostly work on a copy.
 */
#include "tui/group.h"

#include <algorithm>
#include <cstring>

#include "tui/screen.h"

namespace {

std::vector<TView*>& modalStack() {
    static std::vector<TView*> stack;
    return stack;
}

// Views parked here are owned by this list and stay alive until flushDeferred empties it.
std::vector<std::unique_ptr<TView>>& deferred() {
    static std::vector<std::unique_ptr<TView>> views;
    return views;
}

}  // namespace

// All event classes are let through, because doHandle of an enclosing group drops what the mask
// leaves out, and a child could then never see it.
TGroup::TGroup(const TRect& bounds) : TView(bounds) { eventMask = 0xFFFF; }

TGroup::~TGroup() { destroyAll(); }

// The list is emptied and the owner links are cut before the first delete, so a child's destructor
// finds no group to call back into. Deletion runs from the last view to the first; borrowed views
// are only unlinked.
void TGroup::destroyAll() {
    std::vector<Child> children = std::move(children_);
    children_.clear();
    current = nullptr;
    for (Child& c : children) c.view->owner = nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (it->owned) delete it->view;
}

void TGroup::deferDelete(std::unique_ptr<TView> p) {
    if (p) deferred().push_back(std::move(p));
}

void TGroup::flushDeferred() {
    // Destroying a view may defer further ones. Each batch is moved out first, so such a push does
    // not touch the vector being cleared, and the loop runs again for the newcomers.
    while (!deferred().empty()) {
        std::vector<std::unique_ptr<TView>> views = std::move(deferred());
        deferred().clear();
        views.clear();
    }
}

const std::vector<TView*>& TGroup::modalViews() { return modalStack(); }

// --- subviews ---------------------------------------------------------------

void TGroup::insertView(std::unique_ptr<TView> p, TView* target) {
    if (!p) return;
    if (p->owner != nullptr) p->owner->detach(p.get());
    // Looked up after the detach, which can shift positions when p was already in this group. With
    // A, B, C and target B, the new view takes index 1 and B moves to 2, in front of it. An
    // unknown target means the front.
    int at = target != nullptr ? indexOf(target) : -1;
    if (at < 0) at = static_cast<int>(children_.size());
    // The list may have to grow and run out of memory: the view stays
    // owned by p until the list holds it.
    children_.insert(children_.begin() + at, Child{p.get(), true});
    TView* raw = p.release();
    raw->owner = this;
    // Centres within the group's own coordinates: a view 30 wide in a group 80 wide gets x = 25.
    if (raw->options & ofCenterX) raw->origin.x = (size.x - raw->size.x) / 2;
    if (raw->options & ofCenterY) raw->origin.y = (size.y - raw->size.y) / 2;
    if (state & sfActive) raw->setState(sfActive, true);
    if (raw->state & sfVisible) {
        drawInserted(raw);
        // Picks the front-most selectable view, which is not the new one if that was inserted
        // behind another.
        if (raw->options & ofSelectable) resetCurrent();
    }
}

void TGroup::drawInserted(TView* p) {
    // A shadow falls on the views behind, so they are drawn again too.
    if (p->state & sfShadow)
        drawView();
    else
        p->drawView();
}

// Marks the child as not owned, so that destroyAll and remove leave its deletion to the caller.
void TGroup::insertBorrowed(TView* p) {
    if (p == nullptr) return;
    children_.push_back(Child{p, false});
    p->owner = this;
    if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
    if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
    if (state & sfActive) p->setState(sfActive, true);
    if (p->state & sfVisible) {
        drawInserted(p);
        if (p->options & ofSelectable) resetCurrent();
    }
}

void TGroup::detach(TView* p) {
    int i = indexOf(p);
    if (i < 0) return;
    children_.erase(children_.begin() + i);
    // No state change is sent and no successor is chosen, since p may be half destroyed.
    if (current == p) current = nullptr;
    p->owner = nullptr;
}

// A borrowed view is taken out too but yields null, so null alone does not mean that p was not in
// the group.
std::unique_ptr<TView> TGroup::remove(TView* p) {
    int i = indexOf(p);
    if (i < 0) return nullptr;
    bool owned = children_[static_cast<std::size_t>(i)].owned;
    bool wasCurrent = current == p;
    // Done while p is still a child, so it gives up focus and selection in the normal way. The
    // successor is chosen only after the erase, or p could be picked again.
    if (wasCurrent) setCurrent(nullptr, normalSelect);
    i = indexOf(p);  // the state changes may have run code that moved things
    if (i >= 0) children_.erase(children_.begin() + i);
    p->owner = nullptr;
    if (p->state & sfActive) p->setState(sfActive, false);
    if (wasCurrent) resetCurrent();
    if (p->state & sfVisible) drawView();
    if (!owned) return nullptr;
    return std::unique_ptr<TView>(p);
}

void TGroup::destroy(TView* p) { remove(p).reset(); }

// Compares addresses only and never reads through p, so it can also be asked about a view that may
// be gone.
int TGroup::indexOf(const TView* p) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].view == p) return static_cast<int>(i);
    return -1;
}

TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (test(it->view)) return it->view;
    return nullptr;
}

// Walks a snapshot and checks each view again before its turn: one removed by an earlier action is
// skipped, one added meanwhile is not visited.
void TGroup::forEach(const std::function<void(TView*)>& action) const {
    std::vector<TView*> views;
    views.reserve(children_.size());
    for (const Child& c : children_) views.push_back(c.view);
    for (TView* v : views)
        if (indexOf(v) >= 0) action(v);
}

void TGroup::moveToFront(TView* p) {
    int i = indexOf(p);
    if (i < 0) return;
    if (i + 1 != static_cast<int>(children_.size())) {
        Child c = children_[static_cast<std::size_t>(i)];
        children_.erase(children_.begin() + i);
        children_.push_back(c);
        if (p->state & sfVisible) drawInserted(p);
    }
    // A view already in front skips the reordering but still becomes current.
    if (p->options & ofSelectable) setCurrent(p, normalSelect);
}

void TGroup::moveInFrontOf(TView* p, TView* target) {
    int i = indexOf(p);
    if (i < 0 || p == target) return;
    Child c = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    // The index is taken after p has left the list. Moving A in front of C in A, B, C, D leaves B,
    // C, D with C at 1, so A goes in at 2: B, C, A, D. A null or foreign target means the front.
    int t = target != nullptr ? indexOf(target) : -1;
    int at = t < 0 ? static_cast<int>(children_.size()) : t + 1;
    children_.insert(children_.begin() + at, c);
    drawView();
}

// --- focus ------------------------------------------------------------------

TView* TGroup::findNext(bool backwards) const {
    int n = static_cast<int>(children_.size());
    if (n == 0) return nullptr;
    int start = current != nullptr ? indexOf(current) : -1;
    // Without a current view the start is set so that the first step lands on index 0 going
    // forwards and on n - 1 going backwards.
    if (start < 0) start = backwards ? 0 : n - 1;
    int i = start;
    // The n-th step comes back to the start, so a lone selectable view finds itself; focusNext
    // counts that as success.
    for (int k = 0; k < n; ++k) {
        i = backwards ? (i - 1 + n) % n : (i + 1) % n;
        TView* v = children_[static_cast<std::size_t>(i)].view;
        if ((v->state & sfVisible) && !(v->state & sfDisabled) && (v->options & ofSelectable)) return v;
    }
    return nullptr;
}

void TGroup::selectNext(bool backwards) {
    if (TView* p = findNext(backwards)) p->select();
}

bool TGroup::focusNext(bool backwards) {
    TView* p = findNext(backwards);
    if (p == nullptr || p == current) return true;
    return p->focus();
}

// The old view gives up its states before the new one gets them, and focus moves only if the group
// itself has it. enterSelect leaves the old view selected and leaveSelect does not select the new
// one; execView uses the two as a pair around a modal run.
void TGroup::setCurrent(TView* p, selectMode mode) {
    if (current == p) return;
    TView* old = current;
    if (old != nullptr && (state & sfFocused)) old->setState(sfFocused, false);
    if (old != nullptr && mode != enterSelect) old->setState(sfSelected, false);
    current = p;
    if (p != nullptr && mode != leaveSelect) p->setState(sfSelected, true);
    if (p != nullptr && (state & sfFocused)) p->setState(sfFocused, true);
}

void TGroup::resetCurrent() {
    TView* p = nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        TView* v = it->view;
        if ((v->state & sfVisible) && (v->options & ofSelectable) && !(v->state & sfDisabled)) {
            p = v;
            break;
        }
    }
    setCurrent(p, normalSelect);
}

// --- modal loops ------------------------------------------------------------

unsigned short TGroup::execView(TView* p) {
    if (p == nullptr) return cmCancel;
    unsigned short saveOptions = p->options;
    TGroup* saveOwner = p->owner;
    TView* saveCurrent = current;
    TCommandSet saveCommands;
    getCommands(saveCommands);

    // Hidden during the insert so that insertBorrowed does not call resetCurrent, which would
    // deselect the saved current view.
    p->options &= static_cast<unsigned short>(~ofSelectable);
    p->setState(sfModal, true);
    if (saveOwner == nullptr) insertBorrowed(p);
    p->options = saveOptions;
    // A view that lives in another group runs its loop where it is.
    bool ours = indexOf(p) >= 0;
    if (ours) setCurrent(p, enterSelect);
    modalStack().push_back(p);

    unsigned short result = p->execute();

    modalStack().erase(std::find(modalStack().begin(), modalStack().end(), p));
    if (saveOwner == nullptr) remove(p);
    // The saved view is looked up by address, because the loop may have removed it.
    if (!ours) {
        // Nothing of ours was changed.
    } else if (indexOf(saveCurrent) >= 0) {
        if (current == p) current = nullptr;
        setCurrent(saveCurrent, leaveSelect);
        // leaveSelect relies on the view having stayed selected; if it lost that during the run,
        // it is restored here.
        if (current == saveCurrent && !(saveCurrent->state & sfSelected))
            saveCurrent->setState(sfSelected, true);
    } else if (current == p && saveOwner == nullptr) {
        resetCurrent();
    }
    p->setState(sfModal, false);
    p->options = saveOptions;
    setCommands(saveCommands);
    return result;
}

unsigned short TGroup::execute() {
    unsigned short result = 0;
    bool inputEnded = false;
    do {
        // Cleared for each round, so a command refused by valid does not end the next round at
        // once.
        endState = 0;
        do {
            TEvent e;
            getEvent(e);
            if (e.what == evInputEnd) {
                // No answer can come any more: cancelled, whatever the views say.
                endState = cmCancel;
                inputEnded = true;
                break;
            }
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState == 0);
        result = endState;
    } while (!inputEnded && !valid(result));
    return result;
}

// Only a modal group keeps the command. Zero would not end the loop, as it stands for still
// running.
void TGroup::endModal(unsigned short command) {
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
    if (owner != nullptr) owner->eventError(event);
}

// --- drawing, events, layout --------------------------------------------------

void TGroup::draw() {
    std::vector<TView*> views;
    views.reserve(children_.size());
    for (const Child& c : children_) views.push_back(c.view);
    for (TView* v : views)
        if (v->state & sfVisible) v->drawView();
}

void TGroup::redraw() { drawView(); }

namespace {

void doHandle(TGroup* g, TView* p, TEvent& event) {
    // Membership is tested before p is read, since an earlier handler may have deleted a view of
    // the caller's snapshot.
    if (p == nullptr || g->indexOf(p) < 0) return;
    // Disabled views still receive broadcasts.
    if ((p->state & sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return;
    switch (g->phase) {
        case phPreProcess:
            if (!(p->options & ofPreProcess)) return;
            break;
        case phPostProcess:
            if (!(p->options & ofPostProcess)) return;
            break;
        default:
            break;
    }
    if (event.what & p->eventMask) p->handleEvent(event);
}

}  // namespace

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evNothing) return;
    if (event.what & (evKeyboard | evCommand)) {
        std::vector<TView*> views;
        for (const Child& c : children_) views.push_back(c.view);
        phase = phPreProcess;
        for (TView* v : views) {
            if (event.what == evNothing) break;
            doHandle(this, v, event);
        }
        phase = phFocused;
        // Reads current only now, so a focus change made in the first pass counts. A current view
        // that also has ofPreProcess can get the same event twice, told apart by phase.
        if (event.what != evNothing) doHandle(this, current, event);
        phase = phPostProcess;
        for (TView* v : views) {
            if (event.what == evNothing) break;
            doHandle(this, v, event);
        }
        phase = phFocused;
    } else if (event.what & evMouse) {
        phase = phFocused;
        // Only the front-most hit is asked; an event it ignores is not offered to the views
        // behind.
        TView* p = firstThat([&](TView* v) { return v->containsMouse(event); });
        doHandle(this, p, event);
    } else {
        phase = phFocused;
        std::vector<TView*> views;
        for (const Child& c : children_) views.push_back(c.view);
        for (TView* v : views) {
            if (event.what == evNothing) break;
            doHandle(this, v, event);
        }
    }
}

void TGroup::changeBounds(const TRect& bounds) {
    // Growth against the old size, so it is taken before setBounds: 80 x 25 to 100 x 30 gives (20,
    // 5). A plain move gives (0, 0) and leaves the children's bounds alone.
    TPoint d{(bounds.b.x - bounds.a.x) - size.x, (bounds.b.y - bounds.a.y) - size.y};
    setBounds(bounds);
    if (d.x != 0 || d.y != 0) {
        for (const Child& c : std::vector<Child>(children_)) {
            TRect r;
            c.view->calcBounds(r, d);
            c.view->changeBounds(r);
        }
    }
    drawView();
}

void TGroup::setState(unsigned short aState, bool enable) {
    TView::setState(aState, enable);
    // These two states reach all children, whereas focus goes to the current one only.
    if (aState & (sfActive | sfDragging)) {
        for (const Child& c : std::vector<Child>(children_))
            c.view->setState(static_cast<unsigned short>(aState & (sfActive | sfDragging)), enable);
    }
    if ((aState & sfFocused) && current != nullptr) current->setState(sfFocused, enable);
}

bool TGroup::valid(unsigned short command) {
    for (const Child& c : std::vector<Child>(children_))
        if (!c.view->valid(command)) return false;
    return true;
}

std::size_t TGroup::dataSize() {
    std::size_t n = 0;
    for (const Child& c : children_) n += c.view->dataSize();
    return n;
}

// Fields are packed without padding: children of 2, 0 and 4 bytes start at offsets 0, 2 and 2. The
// buffer must hold dataSize() bytes, as no length is checked; setData reads the same layout.
void TGroup::getData(void* rec) {
    if (rec == nullptr) return;
    auto* p = static_cast<unsigned char*>(rec);
    for (const Child& c : children_) {
        c.view->getData(p);
        p += c.view->dataSize();
    }
}

void TGroup::setData(const void* rec) {
    if (rec == nullptr) return;
    auto* p = static_cast<const unsigned char*>(rec);
    for (const Child& c : children_) {
        c.view->setData(p);
        p += c.view->dataSize();
    }
}

// The current view's context wins; the group's own is the fallback.
unsigned short TGroup::getHelpCtx() {
    unsigned short h = current != nullptr ? current->getHelpCtx() : static_cast<unsigned short>(hcNoContext);
    if (h == hcNoContext) h = TView::getHelpCtx();
    return h;
}
