/*
 * Exercises a modal dialog through a headless screen that is fed by a script. A test queues keys,
 * clicks and callbacks, and run() then executes the dialog on the desktop, where its event loop
 * takes the queued steps in order. Callbacks record the focus or the screen text between two keys,
 * and most checks compare these records once the loop has ended. A script that runs dry also ends
 * the loop with cmCancel, so tests that must tell a real cancel from an exhausted script look at
 * ranDry() as well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/coreHarness.h"

namespace {

// A dialog with three probes (A, B, C) inserted in that order, a plain view
// between them that cannot take the focus, and a default-button stand-in.
class DialogTest : public CoreTest {
protected:
    // The dialog is 40 wide and 12 high. The desktop starts on screen row 1, so a control at (x,
    // y) in the dialog appears at screen column 10 + x, row 5 + y.
    DialogTest() : d(dialogAt(10, 4, 40, 12)) {
        a = d->insert(std::make_unique<TProbe>(TRect(2, 2, 10, 3), U'A'));
        d->insert(std::make_unique<TView>(TRect(2, 3, 10, 4)));
        // The extra true makes b a control that takes text, which decides whether a bare letter is
        // typed or acts as a hot key.
        b = d->insert(std::make_unique<TProbe>(TRect(2, 4, 10, 5), U'B', true));
        c = d->insert(std::make_unique<TProbe>(TRect(2, 6, 10, 7), U'C'));
        d->insert(std::make_unique<TDefaultProbe>(TRect(0, 0, 0, 0)));
    }
    // The desktop borrows the dialog through a raw pointer while the loop runs. d still owns it,
    // so a test can run the same dialog several times.
    unsigned short run() { return TProgram::deskTop->execView(d.get()); }

    std::unique_ptr<TDialog> d;
    // The three probes belong to the dialog, which took them over in insert(). These pointers are
    // good for as long as d lives.
    TProbe* a;
    TProbe* b;
    TProbe* c;
};

TEST_F(DialogTest, LastInsertedControlHasTheFocusUntilSelectNext) {
    EXPECT_EQ(d->current, c);
    d->selectNext(false);
    EXPECT_EQ(d->current, a);
}

TEST_F(DialogTest, TabAndShiftTabFollowInsertionOrderAndWrap) {
    d->selectNext(false);
    std::vector<TView*> seen;
    // The lambda reads d->current when the script reaches it, not when it is queued, so each entry
    // shows the focus left by the key before it.
    auto note = [&] { seen.push_back(d->current); };
    screen.pushCall(note);
    for (unsigned short k : {kbTab, kbTab, kbTab, kbShiftTab, kbShiftTab}) {
        screen.pushKey(k);
        screen.pushCall(note);
    }
    std::string bRow;
    // b sits at (2, 4) in the dialog and is 8 wide, hence column 12, row 9 and 8 cells. The last
    // Shift-Tab has just left the focus on it.
    screen.pushCall([&] { bRow = screen.text(12, 9, 8); });
    EXPECT_EQ(run(), cmCancel);  // the script ran dry
    EXPECT_TRUE(screen.ranDry());
    EXPECT_EQ(seen, (std::vector<TView*>{a, b, c, a, c, b}));
    EXPECT_EQ(bRow, "********");  // drawn focused
}

TEST_F(DialogTest, EnterPressesTheDefaultAndEscCancels) {
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(), cmOK);
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_FALSE(screen.ranDry());
    EXPECT_EQ(d->owner, nullptr);  // borrowed for the loop only
}

TEST_F(DialogTest, RefusingControlKeepsTheDialogOpenWithTheFocusOnIt) {
    d->selectNext(false);
    // refuse counts down: b turns down one request and accepts the next. The first Enter therefore
    // leaves the dialog open and the second one closes it.
    b->refuse = 1;
    TView* focusedAfterRefusal = nullptr;
    screen.pushKey(kbEnter);
    screen.pushCall([&] { focusedAfterRefusal = d->current; });
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(), cmOK);
    EXPECT_EQ(focusedAfterRefusal, b);
    // Asked in insertion order; the refusal stopped the first round at b.
    EXPECT_EQ(a->askedValid, (std::vector<unsigned short>{cmOK, cmOK}));
    EXPECT_EQ(b->askedValid, (std::vector<unsigned short>{cmOK, cmOK}));
    EXPECT_EQ(c->askedValid, (std::vector<unsigned short>{cmOK}));
}

TEST_F(DialogTest, CancelNeverAsksTheControls) {
    // Five refusals are more than one Esc could use up, so the dialog can close here just because
    // b is not consulted.
    b->refuse = 5;
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_TRUE(b->askedValid.empty());
}

TEST_F(DialogTest, ClosingAModalDialogCancelsWithoutCheckingTheControls) {
    // The close icon and Alt-F3 abandon the dialog as Esc does: a field
    // holding a value it would refuse for OK must not keep it open.
    struct Case {
        const char* name;
        std::function<void(THeadlessScreen&)> close;
    };
    const Case cases[] = {
        {"close icon",
         [](THeadlessScreen& s) {
             // The dialog's corner is at screen (10, 5) and its top row begins with "╔═[■]", so
             // the icon's square is 3 columns further on.
             s.pushClick(TPoint{13, 5});
         }},
        {"Alt-F3", [](THeadlessScreen& s) { s.pushKey(kbAltF3); }},
        {"close command", [](THeadlessScreen& s) { s.pushCommand(cmClose); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one dialog and one screen. The refusal, the record of questions and the
        // dry flag are set afresh so that no case sees what an earlier one left.
        b->refuse = 1;
        b->askedValid.clear();
        screen.resetDry();
        c.close(screen);
        EXPECT_EQ(run(), cmCancel);
        EXPECT_FALSE(screen.ranDry()) << "the dialog closed at once";
        EXPECT_TRUE(b->askedValid.empty()) << "cancelling asks no control";
    }
}

TEST_F(DialogTest, DataRecordIsLaidEndToEndInInsertionOrder) {
    EXPECT_EQ(d->dataSize(), 6u);
    const unsigned char in[6] = {1, 0, 2, 0, 3, 0};
    d->setData(in);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 2);
    EXPECT_EQ(c->value, 3);
    // The low byte goes first, so 0x0708 is stored as 8, 7 in the last two bytes.
    c->value = 0x0708;
    unsigned char out[6] = {};
    d->getData(out);
    const unsigned char want[6] = {1, 0, 2, 0, 8, 7};
    EXPECT_EQ(std::memcmp(out, want, 6), 0);
}

TEST_F(DialogTest, AltLetterReachesAControlFromAnywhere) {
    d->selectNext(false);
    TView* afterAltC = nullptr;
    TView* afterAltB = nullptr;
    screen.pushKey(kbAltC);
    screen.pushCall([&] { afterAltC = d->current; });
    screen.pushKey(kbAltB);
    screen.pushCall([&] { afterAltB = d->current; });
    // No closing key is queued. The loop ends when the script is used up, after both callbacks
    // have recorded the focus.
    run();
    EXPECT_EQ(afterAltC, c);
    EXPECT_EQ(afterAltB, b);
}

TEST_F(DialogTest, BareLetterIsAHotKeyOnlyWhenTheFocusedControlTakesNoText) {
    struct Step {
        const char* name;
        TProbe* focusedBefore;
        char32_t letter;
        TProbe* focusedAfter;
        std::u32string typedIntoB;
    };
    const Step steps[] = {
        {"a takes no text: c gets the focus", a, U'c', c, U""},
        {"lower or upper case alike", a, U'B', b, U""},
        {"b takes text: the letter is typed", b, U'c', b, U"c"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        b->typed.clear();
        // Each step sets its own starting focus, because the step before it has moved the focus.
        // When b is reached by its hot key, its typed text must stay empty: the letter that
        // selects it is not also entered.
        s.focusedBefore->select();
        TView* after = nullptr;
        screen.pushText(std::string(1, static_cast<char>(s.letter)));
        screen.pushCall([&] { after = d->current; });
        screen.pushKey(kbEsc);
        run();
        EXPECT_EQ(after, s.focusedAfter);
        EXPECT_EQ(b->typed, s.typedIntoB);
    }
}

TEST_F(DialogTest, ClickFocusesTheControlUnderTheMouse) {
    d->selectNext(false);
    TView* after = nullptr;
    screen.pushClick(TPoint{10 + 4, 1 + 4 + 6});  // dialog at (10, 4) of the desktop, which starts on row 1
    screen.pushCall([&] { after = d->current; });
    screen.pushKey(kbEsc);
    run();
    EXPECT_EQ(after, c);
}

TEST_F(DialogTest, DisabledControlIsSkippedByTab) {
    d->selectNext(false);
    // With b disabled, one Tab from a has to land on c.
    b->setState(sfDisabled, true);
    TView* after = nullptr;
    screen.pushKey(kbTab);
    screen.pushCall([&] { after = d->current; });
    screen.pushKey(kbEsc);
    run();
    EXPECT_EQ(after, c);
}

TEST_F(DialogTest, DialogIsDrawnFramedWithItsTitleAndGoesAwayAfterwards) {
    std::string top, bottom;
    // The frame is read from inside the loop, since the dialog leaves the screen when the loop
    // ends. The rows are 5 and 5 + 12 - 1 = 16.
    screen.pushCall([&] {
        top = screen.text(10, 5, 40);
        bottom = screen.text(10, 16, 40);
    });
    screen.pushKey(kbEsc);
    run();
    EXPECT_EQ(top, "╔═[■]════════════ Test ════════════════╗");
    EXPECT_EQ(bottom, "╚══════════════════════════════════════╝");
    EXPECT_EQ(screen.text(10, 5, 4), "░░░░");
}

TEST_F(DialogTest, NestedModalLoopsEndInnermostFirst) {
    auto inner = dialogAt(20, 8, 20, 6, "Inner");
    unsigned short innerResult = 0;
    // The callback starts a second modal loop within the outer one. Both take their input from the
    // same script, so the inner loop consumes Esc before the outer one gets to see Enter.
    screen.pushCall([&] { innerResult = TProgram::deskTop->execView(inner.get()); });
    screen.pushKey(kbEsc);    // ends the inner dialog
    screen.pushKey(kbEnter);  // then the outer one
    EXPECT_EQ(run(), cmOK);
    EXPECT_EQ(innerResult, cmCancel);
    EXPECT_EQ(inner->owner, nullptr);
}

TEST_F(DialogTest, ScriptRunningDryInsideNestedLoopsEndsEveryLoop) {
    auto inner = dialogAt(20, 8, 20, 6, "Inner");
    unsigned short innerResult = 0;
    b->refuse = 100;  // would keep the outer dialog open forever
    // The script is already empty when the inner loop starts. It gives up with cmCancel, and so
    // does the outer loop, without b's refusals holding it open.
    screen.pushCall([&] { innerResult = TProgram::deskTop->execView(inner.get()); });
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(innerResult, cmCancel);
    EXPECT_TRUE(screen.ranDry());
}

}  // namespace
