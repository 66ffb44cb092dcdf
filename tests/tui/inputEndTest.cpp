// The end of input, from a screen of the program's own kind rather than the
// headless one: every loop waiting for input ends (a modal dialog with
// cmCancel, even one whose valid() refuses, a dialog opened inside it
// first; an open menu closed; the application's own loop), each on reading
// the end again, and no loop asks the screen anything else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include "tests/support/coreHarness.h"

namespace {

// Delivers its keys, then the end of input at every read, as a terminal
// that has hung up.
class TEndingScreen : public TScreen {
public:
    TEndingScreen() : TScreen(80, 25) {}
    void getEvent(TEvent& event, int) override {
        if (!keys.empty()) {
            event = TEvent::key(keys.front());
            keys.pop_front();
            return;
        }
        // A loop that does not end on the end of input would read forever.
        if (++ends > 50) {
            std::fputs("a loop went on reading past the end of input\n", stderr);
            std::abort();
        }
        event = TEvent();
        event.what = evInputEnd;
    }
    std::deque<unsigned short> keys;
    int ends = 0;
};

// Refuses to close by any command; F2 opens `inner` over it.
class TStubbornDialog : public TDialog {
public:
    TStubbornDialog() : TDialog(TRect(10, 4, 50, 14), "Outer") {}
    bool valid(unsigned short) override { return false; }
    void handleEvent(TEvent& event) override {
        TDialog::handleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbF2) {
            clearEvent(event);
            TDialog inner(TRect(20, 6, 40, 10), "Inner");
            innerResult = TProgram::deskTop->execView(&inner);
        }
    }
    unsigned short innerResult = 0;
};

class InputEndTest : public ::testing::Test {
protected:
    ~InputEndTest() override {
        TCommandSet all;
        all.enableAll();
        TView::setCommands(all);
    }
    TEndingScreen screen;
    RecordingApp app;
};

TEST_F(InputEndTest, NestedDialogsEndWithCancelWhateverTheySay) {
    TStubbornDialog outer;
    screen.keys = {kbF2};
    EXPECT_EQ(TProgram::deskTop->execView(&outer), cmCancel);
    EXPECT_EQ(outer.innerResult, cmCancel);
    EXPECT_EQ(screen.ends, 2);  // one read each
}

TEST_F(InputEndTest, AnOpenMenuClosesAndTheApplicationEnds) {
    screen.keys = {kbAltF, kbDown};
    app.run();
    EXPECT_EQ(TMenuView::active, nullptr);
    EXPECT_TRUE(app.commands.empty());  // nothing chosen
    EXPECT_GE(screen.ends, 2);          // the menu's read and the application's
}

}  // namespace
