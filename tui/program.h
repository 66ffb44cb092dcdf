// The program object: the root group holding menu bar, desktop and status
// line, with the event loop.
//
// A program derives from TApplication and passes its builders:
//
//   class StatApp : public TApplication {
//   public:
//       StatApp() : TApplication(&StatApp::initStatusLine, &StatApp::initMenuBar,
//                                &TApplication::initDeskTop) {}
//       static std::unique_ptr<TStatusLine> initStatusLine(TRect r);  // r: the whole screen
//       static std::unique_ptr<TMenuBar> initMenuBar(TRect r);
//   };
//
// Each builder receives the application's extent and cuts its own row out of
// it (r.b.y = r.a.y + 1 for the menu bar, r.a.y = r.b.y - 1 for the status
// line, r.grow(0, -1) for the desktop). The views get grow modes that keep
// them laid out when the screen changes size; a view the program adds (such
// as an indicator on the status row) keeps its place from the right edge
// with growMode = gfGrowAll, and screenChanged() is the hook for anything
// more.
//
// Uses the current screen (TScreen::current()); when there is none the
// program opens the terminal itself.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "tui/desktop.h"
#include "tui/group.h"
#include "tui/menus.h"
#include "tui/statusLine.h"

class TDialog;
class TScreen;
class TWindow;

using TStatusLineBuilder = std::function<std::unique_ptr<TStatusLine>(TRect)>;
using TMenuBarBuilder = std::function<std::unique_ptr<TMenuBar>(TRect)>;
using TDeskTopBuilder = std::function<std::unique_ptr<TDeskTop>(TRect)>;

class TProgram : public TGroup {
public:
    TProgram(TStatusLineBuilder aStatusLine, TMenuBarBuilder aMenuBar, TDeskTopBuilder aDeskTop);
    ~TProgram() override;

    static TProgram* application;
    static TDeskTop* deskTop;
    static TStatusLine* statusLine;
    static TMenuBar* menuBar;
    static int appPalette;  // apColor, apBlackWhite or apMonochrome

    // Standard builders: "~Alt-X~ Exit" plus the window keys; an empty menu
    // bar; a desktop with the standard background.
    static std::unique_ptr<TStatusLine> initStatusLine(TRect r);
    static std::unique_ptr<TMenuBar> initMenuBar(TRect r);
    static std::unique_ptr<TDeskTop> initDeskTop(TRect r);

    // Every modal loop fetches its events here. Order: queued events
    // (putEvent), then the screen's input; key events and clicks on the
    // status line are first offered to the status line (its keys become
    // commands). Screen size changes are handled on the way.
    void getEvent(TEvent& event) override;
    void putEvent(TEvent& event) override;
    void handleEvent(TEvent& event) override;
    // Called before waiting for input: updates the status line and
    // broadcasts cmCommandSetChanged when the enabled commands changed.
    virtual void idle();
    const TPalette& getPalette() const override;
    unsigned short getHelpCtx() override;
    // Runs the main loop until cmQuit (or the end of a test's script).
    virtual void run();
    // Inserts a window into the desktop if it is valid; null otherwise.
    TWindow* insertWindow(std::unique_ptr<TWindow> w);
    // Runs a dialog the caller keeps owning on the desktop with data (may be
    // null) loaded before and read back after anything but cmCancel.
    unsigned short executeDialog(TDialog* d, void* data);
    virtual void outOfMemory();
    // p if it is usable (valid(cmValid)), null otherwise.
    TView* validView(TView* p);
    // After a change of the screen size: re-lays the views (grow modes),
    // then calls screenChanged() and redraws.
    void setScreenSize(TPoint newSize);
    // Hook for the program after a size change (the new extent is in size).
    virtual void screenChanged() {}

    TScreen* screen() const { return screen_; }

protected:
    bool statusLineTakes(TEvent& event);

private:
    std::unique_ptr<TScreen> ownScreen_;
    TScreen* screen_ = nullptr;
    std::deque<TEvent> pending_;
};

class TApplication : public TProgram {
public:
    explicit TApplication(TStatusLineBuilder aStatusLine = &TProgram::initStatusLine,
                          TMenuBarBuilder aMenuBar = &TProgram::initMenuBar,
                          TDeskTopBuilder aDeskTop = &TProgram::initDeskTop);
    ~TApplication() override;

    void handleEvent(TEvent& event) override;
    // Shell escape: the terminal is put back, the program stops (SIGTSTP)
    // and redraws when it continues.
    void suspend();
};
