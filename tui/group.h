// TGroup: a view made of subviews.
//
// The group owns its subviews. They are kept in insertion order, which is
// also the z-order (a later view lies in front of an earlier one) until a
// view is brought to the front (makeFirst, or selecting an ofTopSelect view
// such as a window on the desktop). Insertion order is the order of Tab,
// of valid() and of the data record.
//
// Event phases: keyboard and command events go first to the subviews with
// ofPreProcess, then to the current (focused) subview, then to those with
// ofPostProcess; `phase` tells a subview which turn it is. Mouse events go to
// the front-most subview under the mouse; broadcasts to every subview.
//
// selectNext/focusNext take `backwards`: false moves to the next selectable
// subview in insertion order, wrapping round (so after the inserts,
// selectNext(false) focuses the first selectable control); true moves to
// the previous one.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "tui/view.h"

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Inserts p in front of all subviews and returns it; a selectable view
    // becomes the current one.
    template <class V>
    V* insert(std::unique_ptr<V> p) {
        static_assert(std::is_base_of_v<TView, V>);
        V* raw = p.get();
        insertView(std::unique_ptr<TView>(std::move(p)), nullptr);
        return raw;
    }
    // Inserts p just behind target (in front of everything for null).
    template <class V>
    V* insertBefore(std::unique_ptr<V> p, TView* target) {
        static_assert(std::is_base_of_v<TView, V>);
        V* raw = p.get();
        insertView(std::unique_ptr<TView>(std::move(p)), target);
        return raw;
    }
    // Takes p out of the group and hands it back (null if p is not ours or
    // was only borrowed by execView).
    std::unique_ptr<TView> remove(TView* p);
    // Removes and deletes p at once. Never call it for a view whose code is
    // still running (its own handleEvent); use TWindow::close for that.
    void destroy(TView* p);

    // Subviews in insertion order (back to front).
    std::size_t count() const { return children_.size(); }
    TView* at(std::size_t i) const { return children_[i].view; }
    int indexOf(const TView* p) const;
    TView* firstThat(const std::function<bool(TView*)>& test) const;  // front to back
    void forEach(const std::function<void(TView*)>& action) const;    // insertion order

    TView* current = nullptr;
    phaseType phase = phFocused;
    unsigned short endState = 0;

    void selectNext(bool backwards);
    // As selectNext, but asks the view losing the focus first (ofValidate).
    bool focusNext(bool backwards);
    TView* findNext(bool backwards) const;
    void setCurrent(TView* p, selectMode mode);

    // Runs p as a modal view until endModal and returns its command. A view
    // that has no owner is borrowed: inserted for the loop, removed after
    // it, never deleted. The enabled commands and the current view are put
    // back afterwards.
    unsigned short execView(TView* p);
    // The modal loop: fetch, handle, until endModal set a command that the
    // group accepts (valid).
    unsigned short execute() override;
    void endModal(unsigned short command) override;
    // Called with an event that the modal view left unhandled.
    virtual void eventError(TEvent& event);

    void draw() override;
    void redraw();
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    void setState(unsigned short aState, bool enable) override;
    // Asks every subview in insertion order; the first refusal stops it.
    bool valid(unsigned short command) override;
    // The subviews' records laid end to end in insertion order.
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;
    unsigned short getHelpCtx() override;

    // Z-order changes (used by TView::makeFirst and putInFrontOf).
    void moveToFront(TView* p);
    void moveInFrontOf(TView* p, TView* target);

    // Deletes every subview (the program does this before it goes).
    void destroyAll();
    // Keeps a view that was taken out of its group while its own code may
    // still be running, and deletes it when the application next fetches
    // an event.
    static void deferDelete(std::unique_ptr<TView> p);
    static void flushDeferred();
    // The modal views running now, outermost first (the application's own
    // loop is not listed).
    static const std::vector<TView*>& modalViews();

protected:
    void insertView(std::unique_ptr<TView> p, TView* target);
    void insertBorrowed(TView* p);
    void resetCurrent();
    void drawInserted(TView* p);

private:
    struct Child {
        TView* view;
        bool owned;
    };
    std::vector<Child> children_;
    // Takes p out without redrawing or deleting it (p is being destroyed).
    void detach(TView* p);
    friend class TView;
};
