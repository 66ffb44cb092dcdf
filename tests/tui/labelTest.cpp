/*
 * Checks that a TLabel hands the focus to the control it is linked to, by its hot letter or a
 * click, and that it is highlighted while that control has the focus. The tests run a dialog on
 * queued input and look at its `current` view or at the drawn cells from functions queued with
 * pushCall. A last test links a label to a list box in a dialog of its own.
 */
#include "tui/label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/button.h"
#include "tui/inputLine.h"
#include "tui/listViewer.h"
#include "tui/scrollBar.h"

namespace {

// The player name dialog's shape: last name line and its label, OK, Cancel,
// first name line and its label.
class LabelTest : public ControlHarness {
protected:
    // A label is given a pointer to its control, so the control is inserted first. selectNext then
    // focuses the last name line, the first one inserted, although the first name line stands
    // higher on screen.
    LabelTest() {
        dialog = std::make_unique<TDialog>(TRect(18, 4, 62, 13), "Add Player to Roster");
        last = dialog->insert(std::make_unique<TInputLine>(TRect(18, 4, 41, 5), 21));
        lastLabel = dialog->insert(std::make_unique<TLabel>(TRect(4, 4, 16, 5), "~L~ast Name:", last));
        ok = dialog->insert(std::make_unique<TButton>(TRect(8, 6, 18, 8), "~O~K", cmOK, bfDefault));
        dialog->insert(std::make_unique<TButton>(TRect(24, 6, 34, 8), "~C~ancel", cmCancel, bfNormal));
        first = dialog->insert(std::make_unique<TInputLine>(TRect(18, 2, 31, 3), 11));
        firstLabel = dialog->insert(std::make_unique<TLabel>(TRect(4, 2, 16, 3), "~F~irst Name:", first));
        dialog->selectNext(false);
    }

    std::unique_ptr<TDialog> dialog;
    // These point into the dialog, which owns the views; they are valid as long as it lives.
    TInputLine* last;
    TInputLine* first;
    TLabel* lastLabel;
    TLabel* firstLabel;
    TButton* ok;
};

// Alt plus the letter works from anywhere in the dialog, the bare letter just where the focused
// control does not take text.
TEST_F(LabelTest, HotLetterFocusesTheLinkedControl) {
    struct Case {
        const char* name;
        TView* start;
        std::vector<TEvent> input;
        TView* expected;
    };
    const std::vector<Case> cases = {
        {"Alt+F from the last name line", last, {TEvent::key(kbAltF)}, first},
        {"Alt+L from the first name line", first, {TEvent::key(kbAltL)}, last},
        {"Alt+F from a button", ok, {TEvent::key(kbAltF)}, first},
        {"the bare letter from a button", ok, {TEvent::character(U'f')}, first},
        {"the bare letter in a line is typed, not a hot key", last, {TEvent::character(U'f')}, last},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one dialog, and a row leaves the focus where it ended, so each sets its
        // own start.
        c.start->focus();
        for (const TEvent& e : c.input) screen.pushEvent(e);
        TView* focusedThen = nullptr;
        screen.pushCall([&] { focusedThen = dialog->current; });
        run(dialog.get());
        EXPECT_EQ(focusedThen, c.expected);
        screen.resetDry();
    }
    // Just the last row may type into this line; an Alt+F that also entered its letter would make
    // the text longer.
    EXPECT_EQ(last->data, "f");
}

TEST_F(LabelTest, ClickFocusesTheLinkedControl) {
    // Column 6 of row 2 lies inside the first name label. The last name line has the focus before
    // the click, so its empty text shows that the letters went elsewhere.
    screen.pushClick(onScreen(dialog.get(), 6, 2));
    screen.pushText("John");
    run(dialog.get());
    EXPECT_EQ(first->data, "John");
    EXPECT_EQ(last->data, "");
}

TEST_F(LabelTest, ShowsHighlightedWhileItsControlHasTheFocus) {
    std::vector<std::string> rows;
    std::vector<unsigned char> attrs;
    // `rows` is overwritten and keeps the last picture, while `attrs` grows by three per call, six
    // in the end.
    auto snap = [&] {
        rows = {textAt(dialog.get(), 4, 2, 12), textAt(dialog.get(), 4, 4, 12)};
        // Second letter of each label's text, then its hot letter.
        attrs.push_back(attrAt(dialog.get(), 6, 2));
        attrs.push_back(attrAt(dialog.get(), 6, 4));
        attrs.push_back(attrAt(dialog.get(), 5, 4));
    };
    screen.pushCall(snap);
    screen.pushKey(kbAltF);
    screen.pushCall(snap);
    run(dialog.get());
    EXPECT_EQ(rows, (std::vector<std::string>{" First Name:", " Last Name: "}));
    // Colour 7 is a plain label, 8 a highlighted one. The hot letter keeps colour 9 in both
    // states.
    const std::vector<unsigned char> expected = {
        dialogAttr(7), dialogAttr(8), dialogAttr(9),  // the last name line has the focus
        dialogAttr(8), dialogAttr(7), dialogAttr(9),  // then the first name line
    };
    EXPECT_EQ(attrs, expected);
}

TEST_F(LabelTest, LinkToAListFocusesIt) {
    // Declared before the dialog so that it is destroyed after it: the list box works on this
    // collection through a pointer.
    TStringCollection teams;
    teams.insert("Lakers");
    teams.insert("Suns");
    auto d = std::make_unique<TDialog>(TRect(13, 4, 67, 16), "Select Team");
    d->insert(std::make_unique<TButton>(TRect(40, 4, 50, 6), "~O~K", cmOK, bfDefault));
    auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(36, 3, 37, 10)));
    auto* list = d->insert(std::make_unique<TListBox>(TRect(4, 3, 36, 10), 1, bar));
    list->newList(&teams);
    d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "~S~elect team:", list));
    d->selectNext(false);
    TView* focusedThen = nullptr;
    // OK was inserted first and has the focus, so the list can get it only through the label's
    // Alt+S.
    screen.pushCall([&] { EXPECT_NE(d->current, list); });
    screen.pushKey(kbAltS);
    screen.pushCall([&] { focusedThen = d->current; });
    run(d.get());
    EXPECT_EQ(focusedThen, list);
}

}  // namespace
