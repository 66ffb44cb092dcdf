/*
 * Forms the root of the view tree and the source of its events. The constructor attaches to a
 * screen, takes its size, and inserts the desktop, status line and menu bar, which the static
 * pointers then expose until the destructor clears them. Events come from the pending queue first
 * and from the screen only when that is empty, and the status line sees each one before it is
 * returned for dispatch. Dispatch tries window-number keys, then the child views, and lastly
 * cmQuit, which ends the modal state.
 */
#include "tui/program.h"

#include <cstdint>
#include <cstdlib>

#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/menus.h"
#include "tui/screen.h"
#include "tui/statusLine.h"
#include "tui/terminal.h"
#include "tui/window.h"

TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TStatusLine* TProgram::statusLine = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
int TProgram::appPalette = apColor;

TProgram::TProgram(TStatusLineBuilder aStatusLine, TMenuBarBuilder aMenuBar, TDeskTopBuilder aDeskTop)
    : TGroup(TRect(0, 0, 0, 0)) {
    application = this;
    screen_ = TScreen::current();
    // An already current screen is borrowed; otherwise one is created and owned here. Either way
    // it must exist before setBounds, which takes the program's size from it.
    if (screen_ == nullptr) {
        ownScreen_ = createTerminalScreen();
        screen_ = ownScreen_.get();
    }
    setBounds(TRect(0, 0, screen_->width(), screen_->height()));
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    appPalette = chooseAppPalette(screen_->hasColors(), std::getenv("NO_COLOR"));
    TCommandSet all;
    all.enableAll();
    setCommands(all);

    TRect r = getExtent();
    if (aDeskTop) {
        if (auto d = aDeskTop(r)) deskTop = insert(std::move(d));
    }
    if (aStatusLine) {
        if (auto s = aStatusLine(r)) statusLine = insert(std::move(s));
    }
    if (aMenuBar) {
        if (auto m = aMenuBar(r)) menuBar = insert(std::move(m));
    }
    drawView();
}

TProgram::~TProgram() {
    flushDeferred();
    destroyAll();
    // Destroying the views may defer further work, so the queue is flushed again before the
    // statics are cleared.
    flushDeferred();
    deskTop = nullptr;
    statusLine = nullptr;
    menuBar = nullptr;
    if (application == this) application = nullptr;
}

std::unique_ptr<TStatusLine> TProgram::initStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{
               TStatusDef(0, 0xFFFF,
                          {TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit), TStatusItem("", kbF10, cmMenu),
                           TStatusItem("", kbAltF3, cmClose), TStatusItem("", kbF5, cmZoom),
                           TStatusItem("", kbCtrlF5, cmResize)})});
}

std::unique_ptr<TMenuBar> TProgram::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(r, TMenu{});
}

std::unique_ptr<TDeskTop> TProgram::initDeskTop(TRect r) {
    // Leaves the top row to the menu bar and the bottom row to the status line: on 25 rows the
    // desktop covers rows 1 to 23.
    r.a.y += 1;
    r.b.y -= 1;
    return std::make_unique<TDeskTop>(r);
}

bool TProgram::statusLineTakes(TEvent& event) {
    if (statusLine == nullptr) return false;
    if (event.what == evKeyDown) return statusLine->translateKey(event);
    // Only the left button works the status line (the others are the
    // program's to use or to ignore).
    if (event.what == evMouseDown && event.mouse.buttons == mbLeftButton) {
        // Testing the frontmost view under the mouse, not just the status line's area, lets a view
        // lying over the status line keep its clicks.
        TView* front = firstThat([&](TView* v) { return v->containsMouse(event); });
        if (front == statusLine) {
            statusLine->handleEvent(event);
            return true;
        }
    }
    return false;
}

void TProgram::getEvent(TEvent& event) {
    flushDeferred();
    // Queued events skip idle() and the screen update, so both run only once the queue is drained.
    // A resize is applied before the event read with it is returned, so its handlers already see
    // the new size.
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        idle();
        updateScreen();
        screen_->getEvent(event, -1);
        if (screen_->takeResize()) setScreenSize(screen_->size());
    }
    statusLineTakes(event);
}

void TProgram::putEvent(TEvent& event) { pending_.push_back(event); }

void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        char c = getAltChar(event.keyDown.keyCode);
        if (c >= '1' && c <= '9' && deskTop != nullptr) {
            auto n = static_cast<std::intptr_t>(c - '0');
            // The pointer argument carries the window number itself, 3 for Alt-3, and must not be
            // dereferenced. The key is consumed only if some view answers the broadcast; otherwise
            // it goes on to the child views.
            if (message(deskTop, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(n)) != nullptr)
                clearEvent(event);
        }
    }
    TGroup::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void TProgram::idle() {
    if (statusLine != nullptr) statusLine->update();
    if (commandSetChanged) {
        // Cleared before the broadcast, so that a command set change made by a receiver raises the
        // flag again and is announced on the next idle call.
        commandSetChanged = false;
        message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
}

const TPalette& TProgram::getPalette() const { return standardAppPalette(appPalette); }

unsigned short TProgram::getHelpCtx() {
    if (TMenuView::active != nullptr) {
        unsigned short h = TMenuView::active->getHelpCtx();
        if (h != hcNoContext) return h;
    }
    return TGroup::getHelpCtx();
}

void TProgram::run() {
    drawView();
    execute();
}

TWindow* TProgram::insertWindow(std::unique_ptr<TWindow> w) {
    // On refusal the window is destroyed with w as the function returns. On success the desktop
    // owns it and the returned pointer is only a reference.
    if (!w || validView(w.get()) == nullptr || deskTop == nullptr) return nullptr;
    return deskTop->insert(std::move(w));
}

unsigned short TProgram::executeDialog(TDialog* d, void* data) {
    if (d == nullptr || validView(d) == nullptr || deskTop == nullptr) return cmCancel;
    if (data != nullptr) d->setData(data);
    unsigned short result = deskTop->execView(d);
    // Data is read back only for answers other than cmCancel, so a cancelled dialog leaves the
    // caller's record untouched. The dialog is not deleted here.
    if (result != cmCancel && data != nullptr) d->getData(data);
    return result;
}

void TProgram::outOfMemory() {}

TView* TProgram::validView(TView* p) {
    if (p == nullptr) return nullptr;
    if (!p->valid(cmValid)) {
        outOfMemory();
        return nullptr;
    }
    return p;
}

void TProgram::setScreenSize(TPoint newSize) {
    // The new bounds come first, so receivers of cmScreenChanged can lay themselves out by the new
    // size; drawing waits until they have finished.
    changeBounds(TRect(0, 0, newSize.x, newSize.y));
    screenChanged();
    message(this, evBroadcast, cmScreenChanged, nullptr);
    drawView();
}

TApplication::TApplication(TStatusLineBuilder aStatusLine, TMenuBarBuilder aMenuBar, TDeskTopBuilder aDeskTop)
    : TProgram(std::move(aStatusLine), std::move(aMenuBar), std::move(aDeskTop)) {}

TApplication::~TApplication() = default;

void TApplication::handleEvent(TEvent& event) { TProgram::handleEvent(event); }

void TApplication::suspend() {
    if (screen() != nullptr) screen()->suspend();
    drawView();
}
