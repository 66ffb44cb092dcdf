/*
 * Drives TButton inside a running dialog with queued keys and mouse events, then checks the
 * command the dialog ends with, the commands and broadcasts that pass through it, and the
 * characters and attributes drawn. Input is queued on the screen first and run is called
 * afterwards to consume it; functions queued with pushCall take their turn among the events and
 * can look at the dialog as it stands then. If the queue runs out before a button closes the
 * dialog, run gives cmCancel and ranDry stays true until resetDry.
 */
#include "tui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/inputLine.h"

namespace {

// Records the broadcasts and commands that reach the dialog.
class RecordingDialog : public TDialog {
public:
    using TDialog::TDialog;
    // Notes the event before passing it on, because TDialog may act on it and change it.
    void handleEvent(TEvent& event) override {
        // Numbers below 100 are not recorded; the tests that look at the lists use 300 and 301.
        if (event.what == evBroadcast && event.message.command >= 100)
            broadcasts.push_back(event.message.command);
        if (event.what == evCommand && event.message.command >= 100)
            commands.push_back(event.message.command);
        TDialog::handleEvent(event);
    }
    std::vector<unsigned short> broadcasts;
    std::vector<unsigned short> commands;
};

class ButtonTest : public ControlHarness {
protected:
    // OK (default), Yes and No buttons and an input line, inserted in that
    // order; the focus on `focusOn` (0 OK, 1 Yes, 2 No, 3 the input line).
    void build(int focusOn) {
        // Replaces the dialog of an earlier call, which destroys its controls too, so the raw
        // pointers below are set afresh each time.
        dialog = std::make_unique<RecordingDialog>(TRect(10, 4, 60, 16), "Buttons");
        ok = dialog->insert(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~O~K", cmOK, bfDefault));
        yes = dialog->insert(std::make_unique<TButton>(TRect(14, 2, 24, 4), "~Y~es", cmYes, bfNormal));
        no = dialog->insert(std::make_unique<TButton>(TRect(26, 2, 36, 4), "~N~o", cmNo, bfNormal));
        line = dialog->insert(std::make_unique<TInputLine>(TRect(2, 6, 30, 7), 21));
        TView* views[] = {ok, yes, no, line};
        // focusOn is used as the index without a check, so it must be 0 to 3.
        views[focusOn]->select();
    }

    std::unique_ptr<RecordingDialog> dialog;
    TButton* ok = nullptr;
    TButton* yes = nullptr;
    TButton* no = nullptr;
    TInputLine* line = nullptr;
};

TEST_F(ButtonTest, WaysOfPressing) {
    struct Case {
        const char* name;
        int focusOn;
        std::vector<TEvent> input;
        unsigned short expected;
    };
    // In the last case two Tabs go from Yes over No to the input line, where Enter reaches OK
    // again.
    const std::vector<Case> cases = {
        {"Enter in the input line presses the default button", 3, {TEvent::key(kbEnter)}, cmOK},
        {"Enter on a focused normal button presses it", 1, {TEvent::key(kbEnter)}, cmYes},
        {"Space on a focused button presses it", 2, {TEvent::character(U' ')}, cmNo},
        {"Space in the input line is typed, Enter then presses the default",
         3,
         {TEvent::character(U' '), TEvent::key(kbEnter)},
         cmOK},
        {"Alt and the hot letter from the input line", 3, {TEvent::key(kbAltN)}, cmNo},
        {"the bare hot letter while a button has the focus", 0, {TEvent::character(U'y')}, cmYes},
        {"the bare hot letter in the input line is typed",
         3,
         {TEvent::character(U'n'), TEvent::key(kbEnter)},
         cmOK},
        {"the default returns to OK when the focus leaves a button",
         1,
         {TEvent::key(kbTab), TEvent::key(kbTab), TEvent::key(kbEnter)},
         cmOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case keeps typed text and focus from leaking into the next.
        build(c.focusOn);
        for (const TEvent& e : c.input) screen.pushEvent(e);
        EXPECT_EQ(run(dialog.get()), c.expected);
        // The press itself must have closed the dialog; an unanswered key would let the queue run
        // out instead.
        EXPECT_FALSE(screen.ranDry());
        screen.resetDry();
    }
}

TEST_F(ButtonTest, MouseReleaseInsidePresses) {
    build(3);
    // Column 17 lies inside the Yes button, which spans columns 14 to 23.
    screen.pushClick(onScreen(dialog.get(), 17, 2));
    EXPECT_EQ(run(dialog.get()), cmYes);

    // Pressed on the button but released outside it: nothing happens.
    build(3);
    // The button covers rows 2 and 3, so a release on row 5 is below it.
    screen.pushDrag(onScreen(dialog.get(), 17, 2), onScreen(dialog.get(), 17, 5));
    EXPECT_EQ(run(dialog.get()), cmCancel);
    EXPECT_TRUE(screen.ranDry());
    screen.resetDry();

    // The shadow column is not part of the button.
    build(3);
    // Column 23 is still within the button's bounds, whose right edge 24 is exclusive, but the
    // shadow is drawn there.
    screen.pushClick(onScreen(dialog.get(), 23, 2));
    EXPECT_EQ(run(dialog.get()), cmCancel);
    screen.resetDry();
}

TEST_F(ButtonTest, DrawnLook) {
    build(3);
    std::vector<std::string> rows;
    std::vector<unsigned char> attrs;
    screen.pushCall([&] {
        // Three buttons of 10 columns and two gaps of 2 make the 34 columns read.
        for (int y = 2; y < 4; ++y) rows.push_back(textAt(dialog.get(), 2, y, 34));
        attrs = {attrAt(dialog.get(), 5, 2),  attrAt(dialog.get(), 6, 2),   // default: hot letter, text
                 attrAt(dialog.get(), 17, 2), attrAt(dialog.get(), 18, 2),  // normal: hot letter, text
                 attrAt(dialog.get(), 11, 2), attrAt(dialog.get(), 3, 3)};  // shadow
    });
    screen.pushKey(kbShiftTab);  // the No button takes the focus
    screen.pushCall([&] {
        attrs.push_back(attrAt(dialog.get(), 30, 2));  // focused: text
        attrs.push_back(attrAt(dialog.get(), 6, 2));   // OK without the default role: text
    });
    run(dialog.get());
    const std::vector<std::string> expected = {
        "   OK    \u2584     Yes   \u2584     No    \u2584",
        " \u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580   "
        "\u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580"
        "\u2580   \u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580",
    };
    EXPECT_EQ(rows, expected);
    // Six values were read before Shift+Tab and two after it. The last one shows the text of OK
    // going from entry 11 to entry 10 while No holds the focus.
    const std::vector<unsigned char> expectedAttrs = {dialogAttr(14), dialogAttr(11), dialogAttr(14),
                                                      dialogAttr(10), dialogAttr(15), dialogAttr(15),
                                                      dialogAttr(12), dialogAttr(10)};
    EXPECT_EQ(attrs, expectedAttrs);
}

TEST_F(ButtonTest, DisabledCommandGreysAndBlocksTheButton) {
    constexpr unsigned short cmSave = 300;
    // The command set is static and outlives the dialog, so the command has to be enabled again
    // before the test ends.
    TView::disableCommand(cmSave);
    dialog = std::make_unique<RecordingDialog>(TRect(10, 4, 60, 16), "Buttons");
    TButton* save = dialog->insert(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~S~ave", cmSave, bfNormal));
    dialog->insert(std::make_unique<TButton>(TRect(14, 2, 24, 4), "~O~K", cmOK, bfDefault));
    dialog->selectNext(false);
    // The button is already disabled here, before the dialog has run and without a broadcast.
    EXPECT_TRUE(save->state & sfDisabled);
    // Tab skips the disabled button, Alt+S does nothing.
    EXPECT_NE(dialog->current, save);
    unsigned char greyed = 0;
    screen.pushCall([&] { greyed = attrAt(dialog.get(), 5, 2); });
    // This key and the click after it meet the disabled button and send nothing, so the single
    // cmSave recorded comes from the second Alt+S.
    screen.pushKey(kbAltS);
    screen.pushClick(onScreen(dialog.get(), 5, 2));
    screen.pushCall([&] {
        TView::enableCommand(cmSave);
        // The button follows the changed command set through this broadcast, which the test sends
        // itself.
        message(dialog.get(), evBroadcast, cmCommandSetChanged, nullptr);
    });
    screen.pushKey(kbAltS);
    run(dialog.get());
    EXPECT_EQ(greyed, dialogAttr(13));
    EXPECT_EQ(dialog->commands, std::vector<unsigned short>{cmSave});
    EXPECT_FALSE(save->state & sfDisabled);
}

TEST_F(ButtonTest, BroadcastButtonTellsItsOwner) {
    constexpr unsigned short cmRefresh = 301;
    dialog = std::make_unique<RecordingDialog>(TRect(10, 4, 60, 16), "Buttons");
    // With bfBroadcast the press arrives as evBroadcast, so its number lands in broadcasts and
    // commands stays empty.
    dialog->insert(std::make_unique<TButton>(TRect(2, 2, 14, 4), "~R~efresh", cmRefresh, bfBroadcast));
    dialog->selectNext(false);
    screen.pushKey(kbAltR);
    run(dialog.get());
    EXPECT_EQ(dialog->broadcasts, std::vector<unsigned short>{cmRefresh});
    EXPECT_TRUE(dialog->commands.empty());
}

TEST_F(ButtonTest, LeftJustifiedTitleStartsInTheSecondColumn) {
    dialog = std::make_unique<RecordingDialog>(TRect(10, 4, 60, 16), "Buttons");
    dialog->insert(std::make_unique<TButton>(TRect(2, 2, 14, 4), "~G~o", 302, bfLeftJust));
    // Same title, width and command as the button above, so the flag alone makes the difference in
    // the drawing.
    dialog->insert(std::make_unique<TButton>(TRect(2, 5, 14, 7), "~G~o", 302, bfNormal));
    std::string left, centred;
    screen.pushCall([&] {
        left = textAt(dialog.get(), 2, 2, 12);
        centred = textAt(dialog.get(), 2, 5, 12);
    });
    run(dialog.get());
    EXPECT_EQ(left, " Go        \u2584");
    // The face is 11 columns wide without the shadow; (11 - 2) / 2 leaves 4 blanks before "Go",
    // against 1 when left justified.
    EXPECT_EQ(centred, "    Go     \u2584");
}

}  // namespace
