/*
 * Runs a small application on a headless screen and checks what its program loop promises to
 * views: their place on the screen, their resizing, modal dialogs, idle work, deferred deletion
 * and shadows. Views are handed over to the desktop or a dialog, and the tests keep plain pointers
 * to look at them afterwards. Input is queued first and then used up by runApp, execView or
 * executeDialog. Some effects wait for idle, so a few tests call it themselves before they look.
 */
#include <gtest/gtest.h>

#include "tests/support/coreHarness.h"
#include "tui/window.h"

namespace {

using ProgramTest = CoreTest;

TEST_F(ProgramTest, DrawsMenuBarDesktopAndStatusLine) {
    const TPalette& p = standardAppPalette(apColor);
    // The captions take 16 cells; the 64 blanks fill the row to 80.
    EXPECT_EQ(screen.rowText(0), "  First  Second " + std::string(64, ' '));
    EXPECT_EQ(
        screen.rowText(1), std::string() + [] {
            std::string s;
            // The pattern character is several bytes long in UTF-8, so the string constructor that
            // repeats a char cannot build this row.
            for (int i = 0; i < 80; ++i) s += "░";
            return s;
        }());
    EXPECT_EQ(screen.rowText(24), " F1 Help  Alt-X Exit " + std::string(59, ' '));
    EXPECT_EQ(screen.attrAt(0, 1), p[1]);   // background
    EXPECT_EQ(screen.attrAt(2, 0), p[4]);   // the menu's hot letter
    EXPECT_EQ(screen.attrAt(3, 0), p[2]);   // menu text
    EXPECT_EQ(screen.attrAt(1, 24), p[4]);  // "F1" in the status line
    EXPECT_EQ(screen.attrAt(4, 24), p[2]);
}

// A view on the status row that keeps its place from the right edge.
class Indicator : public TView {
public:
    // With gfGrowAll all four edges move along with the owner, so the view shifts and keeps its
    // size.
    explicit Indicator(const TRect& r) : TView(r) { growMode = gfGrowAll; }
    void draw() override { writeStr(0, 0, "| NONE", 2); }
};

TEST_F(ProgramTest, LargerScreenIsUsedWholeAndViewsFollowItsEdges) {
    TRect e = app.getExtent();
    // On the 80 x 25 screen this is columns 51 to 80 of row 24. Growing by 20 columns and 5 rows
    // moves it to columns 71 to 100 of row 29.
    auto* ind = app.insert(std::make_unique<Indicator>(TRect(e.b.x - 29, e.b.y - 1, e.b.x, e.b.y)));
    TWindow* w = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(0, 0, 80, 23), "W", wnNoNumber));
    screen.pushResize(TPoint{100, 30});
    runApp();
    EXPECT_EQ(app.size, (TPoint{100, 30}));
    EXPECT_EQ(TProgram::menuBar->getBounds(), TRect(0, 0, 100, 1));
    // The desktop gets the rows left between the menu bar and the status line.
    EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 100, 29));
    EXPECT_EQ(TProgram::statusLine->getBounds(), TRect(0, 29, 100, 30));
    EXPECT_EQ(ind->getBounds(), TRect(71, 29, 100, 30));
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 100, 28));  // a full-size window stays full size
    EXPECT_EQ(screen.text(71, 29, 6), "| NONE");
    EXPECT_EQ(screen.text(0, 29, 9), " F1 Help ");
}

TEST_F(ProgramTest, StatusLineShowsTheDefinitionOfTheCurrentHelpContext) {
    // Two ranges that meet at 10: the dialog's context 16 picks the F2 line, and context 0 outside
    // it the F1 line.
    TProgram::statusLine->defs = {
        TStatusDef(0, 9, {TStatusItem("~F1~ Help", kbF1, cmHelp)}),
        TStatusDef(10, 0xFFFF, {TStatusItem("~F2~ Other", kbF2, cmAlpha)}),
    };
    auto d = dialogAt(10, 4, 30, 8, "D");
    d->helpCtx = 16;
    std::string inDialog;
    screen.pushCall([&] { inDialog = screen.text(0, 24, 12); });
    screen.pushKey(kbF2);
    screen.pushKey(kbF1);  // not bound in this context
    screen.pushKey(kbEsc);
    std::vector<unsigned short> seen;
    // Records the commands that reach the dialog. It asks for them ahead of the focused view and
    // does not clear them, so they still go on to the others.
    struct Spy : TView {
        std::vector<unsigned short>* seen;
        Spy(std::vector<unsigned short>* s) : TView(TRect(0, 0, 1, 1)), seen(s) {
            eventMask = evCommand;
            options |= ofPreProcess;
        }
        void handleEvent(TEvent& e) override {
            if (e.what == evCommand) seen->push_back(e.message.command);
        }
    };
    d->insert(std::make_unique<Spy>(&seen));
    d->insert(std::make_unique<TProbe>(TRect(1, 1, 3, 2)));
    TProgram::deskTop->execView(d.get());
    EXPECT_EQ(inDialog, " F2 Other   ");
    // F2 became cmAlpha and Esc became cmCancel; F1 left no trace, as its item belongs to the
    // other range.
    EXPECT_EQ(seen, (std::vector<unsigned short>{cmAlpha, cmCancel}));
    // The line goes back to the outer context during idle, not at the moment the dialog ends.
    app.idle();
    EXPECT_EQ(screen.text(0, 24, 12), " F1 Help    ");
}

TEST_F(ProgramTest, ModalLoopPutsBackTheCommandsAndTheFocusItFound) {
    TWindow* w = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(2, 2, 40, 12), "W", wnNoNumber));
    auto d = dialogAt(10, 4, 30, 8, "D");
    // Runs while the dialog is up, so the change falls inside the modal loop and must be undone
    // when that ends.
    screen.pushCall([&] { TView::disableCommand(cmAlpha); });
    screen.pushKey(kbEsc);
    TProgram::deskTop->execView(d.get());
    EXPECT_TRUE(TView::commandEnabled(cmAlpha));
    EXPECT_EQ(TProgram::deskTop->current, w);
    EXPECT_TRUE(w->getState(sfActive));
    // The double frame of an active window. Desktop row 2 is screen row 3.
    EXPECT_EQ(screen.text(2, 3, 1), "╔");
}

TEST_F(ProgramTest, CommandSetChangeIsBroadcastWhenIdle) {
    struct Listener : TView {
        int heard = 0;
        Listener() : TView(TRect(0, 0, 1, 1)) { eventMask |= evBroadcast; }
        void handleEvent(TEvent& e) override {
            if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) ++heard;
        }
    };
    Listener* l = TProgram::deskTop->insert(std::make_unique<Listener>());
    // Uses up a change still pending from the setup, so that counting starts from a quiet state.
    app.idle();
    l->heard = 0;
    app.idle();
    EXPECT_EQ(l->heard, 0);
    TView::disableCommand(cmGamma);
    // The command is already off, so this changes nothing. Two calls and two idle rounds still
    // make one broadcast.
    TView::disableCommand(cmGamma);
    app.idle();
    app.idle();
    EXPECT_EQ(l->heard, 1);
}

// A window that closes itself from its own handler.
class SelfClosing : public TWindow {
public:
    SelfClosing(bool* gone) : TWindow(TRect(5, 5, 30, 12), "S", wnNoNumber), gone_(gone) {}
    ~SelfClosing() override { *gone_ = true; }
    void handleEvent(TEvent& e) override {
        if (e.what == evCommand && e.message.command == cmAlpha) {
            close();
            clearEvent(e);  // still safe: deletion waits for the next event
            // Returns without the base handler, since the window is already on its way out.
            return;
        }
        TWindow::handleEvent(e);
    }

private:
    // Belongs to the test and must outlive the window, whose destructor writes to it.
    bool* gone_;
};

TEST_F(ProgramTest, WindowClosingItselfIsDeletedAfterItsHandlerReturns) {
    bool gone = false;
    SelfClosing* w = TProgram::deskTop->insert(std::make_unique<SelfClosing>(&gone));
    bool goneWhileHandling = true;
    screen.pushCommand(cmAlpha);
    // Queued behind the command, so it sees the flag as it is when the next event is delivered.
    screen.pushCall([&] { goneWhileHandling = gone; });
    runApp();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(goneWhileHandling);  // deleted before the next event was delivered
    EXPECT_EQ(TProgram::deskTop->indexOf(w), -1);
}

TEST_F(ProgramTest, WindowsCastShadowsAndDeskTopShowsItsPattern) {
    TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(10, 5, 30, 10), "W", wnNoNumber));
    // Screen rows are one below desktop rows.
    EXPECT_EQ(screen.attrAt(30, 7), TView::shadowAttr);                // right of the window
    // The window covers screen columns 10 to 29 and rows 6 to 10. Its shadow is two columns wide
    // on the right, 30 and 31, and one row high below, on row 11.
    EXPECT_EQ(screen.attrAt(31, 10), TView::shadowAttr);               // below-right
    EXPECT_EQ(screen.attrAt(11, 11), standardAppPalette(apColor)[1]);  // the shadow starts two columns in
    EXPECT_EQ(screen.attrAt(12, 11), TView::shadowAttr);
    EXPECT_EQ(screen.attrAt(32, 7), standardAppPalette(apColor)[1]);
    // The shadow changes only the colour; the pattern under it stays readable.
    EXPECT_EQ(screen.text(30, 7, 2), "░░");
}

TEST_F(ProgramTest, ExecuteDialogLoadsAndReadsItsRecord) {
    auto d = dialogAt(10, 4, 30, 8, "D");
    auto* p = d->insert(std::make_unique<TProbe>(TRect(1, 1, 3, 2)));
    d->insert(std::make_unique<TDefaultProbe>(TRect(0, 0, 0, 0)));
    unsigned short rec = 41;
    // Runs after the record was loaded, so 42 takes the place of the 41 that came from it.
    screen.pushCall([&] { p->value = 42; });
    screen.pushKey(kbEnter);
    EXPECT_EQ(app.executeDialog(d.get(), &rec), cmOK);
    // Only an accepted dialog writes its values back, here 42 over 41.
    EXPECT_EQ(rec, 42);
    screen.pushCall([&] { p->value = 7; });
    screen.pushKey(kbEsc);
    EXPECT_EQ(app.executeDialog(d.get(), &rec), cmCancel);
    EXPECT_EQ(rec, 42);  // a cancelled dialog leaves the record alone
}

}  // namespace
