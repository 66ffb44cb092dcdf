// TScreen: the one cell buffer views draw into, and the source of input.
//
// A backend derives from it: the terminal (tui/terminal.h) or the headless
// screen of tests (tui/headless.h). The screen constructed last is the
// current one until it is destroyed.
#pragma once

#include <vector>

#include "tui/drawBuffer.h"
#include "tui/event.h"
#include "tui/geometry.h"

class TScreen {
public:
    TScreen(int width, int height);
    virtual ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    static TScreen* current();

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    TPoint size() const { return size_; }

    // Cells outside the screen read as a blank and ignore writes.
    const TCell& cell(int x, int y) const;
    void put(int x, int y, const TCell& c);
    void fill(const TCell& c);

    // The next input event; waits at most timeoutMs (forever when < 0) and
    // gives evNothing when none came, evInputEnd (at once, every time) when
    // the input has ended. Backends never busy-wait.
    virtual void getEvent(TEvent& event, int timeoutMs) = 0;
    // Shows the buffer (the terminal updates the changed cells).
    virtual void flush() {}
    // Whether the output shows colours.
    virtual bool hasColors() const { return true; }
    // Suspends to the shell and back (Ctrl-Z); a no-op without a terminal.
    virtual void suspend() {}

    void setCursor(TPoint where, bool visible, bool insert);
    TPoint cursorPos() const { return cursor_; }
    bool cursorVisible() const { return cursorVisible_; }
    bool cursorInsert() const { return cursorInsert_; }

    // A new size from the backend: the buffer is rebuilt blank and
    // takeResize() reports it once.
    void resize(TPoint newSize);
    bool takeResize();

    // The mouse buttons held now, as the events so far tell.
    unsigned char mouseButtons() const { return buttons_; }

protected:
    // Backends call this for each mouse event they deliver.
    void noteMouse(const TEvent& event);

private:
    TPoint size_;
    std::vector<TCell> cells_;
    TPoint cursor_;
    bool cursorVisible_ = false;
    bool cursorInsert_ = false;
    bool resized_ = false;
    unsigned char buttons_ = 0;
    TScreen* previous_;
};
