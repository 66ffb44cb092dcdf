/*
 * Tests SelListBox, a list whose items carry a mark that is separate from the focus. Ins, Del and
 * mouse releases change marks; moving the focus or pressing Space does not. The fixture puts the
 * box into a dialog with a scroll bar, a second control and a counter of announcements. Tests
 * either call the box directly or queue input and run the dialog, which the fixture still owns
 * afterwards, so marks and focus can be read once the run has ended.
 */
#include "ui/controls/selListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/inputLine.h"
#include "tui/scrollBar.h"

namespace {

// Counts the items a list announces to its dialog.
class AnnounceCounter : public TView {
public:
    // An empty rectangle keeps the view off the screen, and the mask limits it to broadcasts, the
    // form in which the list announces an item.
    AnnounceCounter() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
    void handleEvent(TEvent& event) override {
        // The event is left uncleared, so counting it does not keep it from other views.
        if (event.what == evBroadcast && event.message.command == cmListItemSelected) ++count;
    }
    int count = 0;
};

// Holds one dialog at a time. A test that calls build again gets new views, with all marks and the
// announcement count back at zero.
class SelListBoxTest : public ControlHarness {
protected:
    // A box of 5 rows over `n` items, its scroll bar, and an input line to
    // take the focus away; the box has the focus.
    void build(int n) {
        // Items are added to whatever the collection already holds, so a test that builds more
        // than once must empty it first.
        for (int i = 0; i < n; ++i)
            items.insert(std::make_unique<std::string>("Player " + std::to_string(i)));
        dialog = std::make_unique<TDialog>(TRect(10, 3, 60, 20), "Select");
        auto* bar = dialog->insert(std::make_unique<TScrollBar>(TRect(32, 3, 33, 8)));
        box = dialog->insert(
            std::make_unique<SelListBox>(TRect(4, 3, 32, 8), 1, bar, static_cast<unsigned short>(n)));
        box->newList(&items);
        other = dialog->insert(std::make_unique<TInputLine>(TRect(4, 10, 20, 11), 11));
        announced = dialog->insert(std::make_unique<AnnounceCounter>());
        // Needed last, because the dialog also holds an input line that can take the focus, and
        // the keys in the tests are meant for the box.
        box->select();
    }
    std::vector<unsigned short> flags() const {
        // Filled with 99, which is no flag value, so an entry that getSelData fails to write shows
        // up in the comparison.
        std::vector<unsigned short> out(box->nItems, 99);
        box->getSelData(out.data());
        return out;
    }
    // Flags with only the given items marked.
    std::vector<unsigned short> marked(std::initializer_list<int> which) const {
        // With 5 items, marked({2}) gives 0 0 1 0 0. The indexes must be below nItems; they are
        // not checked.
        std::vector<unsigned short> out(box->nItems, 0);
        for (int i : which) out[static_cast<std::size_t>(i)] = 1;
        return out;
    }
    // Screen point of the box's row `row`.
    TPoint rowPoint(int row) const { return onScreen(dialog.get(), 6, 3 + row); }

    // Declared before the dialog so that it is destroyed after it: the box is given a pointer to
    // this collection.
    TNSCollection<std::string> items;
    std::unique_ptr<TDialog> dialog;
    // This pointer and the two below refer to views the dialog owns, and build sets them anew.
    SelListBox* box = nullptr;
    TInputLine* other = nullptr;
    AnnounceCounter* announced = nullptr;
};

TEST_F(SelListBoxTest, StartsWithNoItemMarked) {
    build(10);
    EXPECT_EQ(box->nItems, 10);
    EXPECT_EQ(flags(), marked({}));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(box->isSelected(i)) << i;
}

TEST_F(SelListBoxTest, InsTogglesAndDelClearsTheFocusedItem) {
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;
        std::vector<int> marks;
        int focusedAfter;
    };
    // In the first case Down and Ins mark item 1, three Downs and Ins mark item 4, then three Ups
    // and Del clear item 1, leaving {4} with the focus on 1. End stops at item 4, the last of the
    // five visible rows, whereas Ctrl+PgDn goes to item 9, the last in the list. PgDn from item 0
    // moves by the box's height, to item 5.
    const std::vector<Case> cases = {
        {"Ins on the second and fifth, Del on the second",
         {kbDown, kbIns, kbDown, kbDown, kbDown, kbIns, kbUp, kbUp, kbUp, kbDel},
         {4},
         1},
        {"Ins twice unmarks", {kbIns, kbIns}, {}, 0},
        {"Del on an unmarked item leaves it unmarked", {kbDel}, {}, 0},
        {"marks survive moving the focus", {kbIns, kbCtrlPgDn, kbIns, kbCtrlPgUp, kbPgDn}, {0, 9}, 5},
        {"End and Home move without marking", {kbEnd, kbIns, kbHome}, {4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items.freeAll();
        build(10);
        for (unsigned short k : c.keys) screen.pushKey(k);
        run(dialog.get());
        std::vector<unsigned short> expected(10, 0);
        for (int i : c.marks) expected[static_cast<std::size_t>(i)] = 1;
        EXPECT_EQ(flags(), expected);
        EXPECT_EQ(box->focused, c.focusedAfter);
        // Marking is not choosing: none of these keys may send the announcement.
        EXPECT_EQ(announced->count, 0);
        // A run ends when the script runs out, so that state is reset before the next case.
        screen.resetDry();
    }
}

TEST_F(SelListBoxTest, SpaceAnnouncesWithoutMarking) {
    build(3);
    screen.pushKey(kbDown);
    // Space chooses the focused item, here item 1: one announcement, and its mark stays clear.
    screen.pushText(" ");
    run(dialog.get());
    EXPECT_EQ(announced->count, 1);
    EXPECT_EQ(flags(), marked({}));
    EXPECT_EQ(box->focused, 1);
}

// Only the value 1 counts as marked. Toggling turns 1 into 0 and any other value into 1, as the 2
// set below shows.
TEST_F(SelListBoxTest, ToggleMarksAnyFlagButOne) {
    build(4);
    box->selFlags[2] = 2;  // not a proper mark: toggling makes it one
    box->toggleSelected(2);
    EXPECT_EQ(box->selFlags[2], 1);
    box->toggleSelected(2);
    EXPECT_EQ(box->selFlags[2], 0);
    box->toggleSelected(3);
    box->clearSelected(3);
    // The second call finds the mark already gone and must leave it at 0, where a toggle would set
    // it again.
    box->clearSelected(3);
    EXPECT_EQ(flags(), marked({}));
    // Items beyond the box's capacity are left alone.
    box->toggleSelected(SelListBox::maxItems);
    box->clearSelected(SelListBox::maxItems + 7);
    // maxItems is the first index out of range; asking about it answers "not marked".
    EXPECT_FALSE(box->isSelected(SelListBox::maxItems));
}

TEST_F(SelListBoxTest, GetSelDataCopiesExactlyNItemsFlags) {
    build(3);
    box->toggleSelected(2);
    // Two entries longer than the list: the last two must keep their 99, since callers provide
    // room for nItems flags and no more.
    std::vector<unsigned short> out(5, 99);
    box->getSelData(out.data());
    EXPECT_EQ(out, (std::vector<unsigned short>{0, 0, 1, 99, 99}));
}

TEST_F(SelListBoxTest, MouseReleaseOnAnItemFocusesAndToggles) {
    struct Case {
        const char* name;
        std::vector<int> clicks;  // rows clicked in turn
        bool endWithDoubleClick;
        std::vector<int> marks;
        int focusedAfter;
        int announcements;
    };
    // A double click is two releases on the same item, so the mark is set and removed again, and
    // one announcement follows. Row 4 is visible but lies below the last of the four items, so a
    // release there leaves the focus on item 0.
    const std::vector<Case> cases = {
        {"a click marks", {2}, false, {2}, 2, 0},
        {"a second click unmarks", {2, 2}, false, {}, 2, 0},
        {"clicks on two items mark both", {0, 3}, false, {0, 3}, 3, 0},
        {"a double click toggles twice and announces", {}, true, {}, 1, 1},
        {"a release below the last item marks nothing", {4}, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items.freeAll();
        build(4);
        for (int row : c.clicks) screen.pushClick(rowPoint(row));
        if (c.endWithDoubleClick) {
            screen.pushClick(rowPoint(1));
            // The second argument makes this the click that completes a double click.
            screen.pushClick(rowPoint(1), true);
        }
        run(dialog.get());
        std::vector<unsigned short> expected(4, 0);
        for (int i : c.marks) expected[static_cast<std::size_t>(i)] = 1;
        EXPECT_EQ(flags(), expected);
        EXPECT_EQ(box->focused, c.focusedAfter);
        EXPECT_EQ(announced->count, c.announcements);
        screen.resetDry();
    }
}

TEST_F(SelListBoxTest, DragFocusesAlongAndTogglesOnlyWhereReleased) {
    build(5);
    // The drag passes items 0 to 2 with the button held. Only item 3, where it is released, gets a
    // mark.
    screen.pushDrag(rowPoint(0), rowPoint(3));
    run(dialog.get());
    EXPECT_EQ(flags(), marked({3}));
    EXPECT_EQ(box->focused, 3);
}

TEST_F(SelListBoxTest, DrawsMarkedFocusedAndNormalItemsInTheirColours) {
    build(4);
    box->toggleSelected(1);
    box->toggleSelected(2);
    // Item 2 is both marked and focused, to show which colour wins: the focus colour while the box
    // is active, the mark colour once it is not.
    box->focusItem(2);
    // The list's entries 1 (normal, active), 2 (normal), 3 (focused) and 4
    // (marked) are the dialog's entries 26, 26, 27 and 28.
    const unsigned char activeNormal = dialogAttr(26), passiveNormal = dialogAttr(26),
                        focusedColor = dialogAttr(27), markedColor = dialogAttr(28);
    // If two of these colours were equal, the comparisons below could not tell the states apart.
    // The two normal colours come from the same entry, so they are not compared.
    ASSERT_NE(activeNormal, focusedColor);
    ASSERT_NE(activeNormal, markedColor);
    ASSERT_NE(passiveNormal, markedColor);
    ASSERT_NE(focusedColor, markedColor);

    struct Seen {
        std::vector<std::string> rows;
        std::vector<unsigned char> attrs;  // second column of each row
    };
    auto look = [&](Seen& s) {
        for (int y = 0; y < 5; ++y) {
            s.rows.push_back(textAt(dialog.get(), 4, 3 + y, 28));
            s.attrs.push_back(attrAt(dialog.get(), 5, 3 + y));
        }
    };
    Seen active, passive;
    screen.pushCall([&] { look(active); });
    // Moves the focus to the input line between the two looks, so the second one sees the box
    // inactive.
    screen.pushCall([&] { other->focus(); });
    screen.pushCall([&] { look(passive); });
    run(dialog.get());

    // One column is as wide as the box plus its divider, so the divider
    // falls just outside a one-column box.
    const std::string blank(19, ' ');
    // " Player 0" is 9 characters, and 9 + 19 fill the 28 columns of the box. The fifth row has no
    // item and is blank.
    const std::vector<std::string> rows = {
        " Player 0" + blank, " Player 1" + blank,  " Player 2" + blank,
        " Player 3" + blank, std::string(28, ' '),
    };
    EXPECT_EQ(active.rows, rows);
    EXPECT_EQ(passive.rows, rows);
    EXPECT_EQ(active.attrs, (std::vector<unsigned char>{activeNormal, markedColor, focusedColor, activeNormal,
                                                        activeNormal}));
    // Without the focus the focused item shows by its mark alone.
    EXPECT_EQ(passive.attrs, (std::vector<unsigned char>{passiveNormal, markedColor, markedColor,
                                                         passiveNormal, passiveNormal}));
}

TEST_F(SelListBoxTest, MarkersShowTheKindOfItemWhereColoursCannot) {
    build(3);
    box->showMarkers = true;
    box->toggleSelected(1);
    std::vector<std::string> rows;
    screen.pushCall([&] {
        box->drawView();
        for (int y = 0; y < 3; ++y) rows.push_back(textAt(dialog.get(), 4, 3 + y, 28));
    });
    run(dialog.get());
    // The markers take the first and last columns. Item 0 has the focus, item 1 is marked, and
    // item 2 is neither and keeps blanks there.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "\u00BBPlayer 0                  \u00AB",
                        "\u2192Player 1                  \u2190",
                        " Player 2                   ",
                    }));
}

TEST_F(SelListBoxTest, EmptyListShowsEmptyAndMarksNothing) {
    build(0);
    std::string first;
    screen.pushCall([&] { first = textAt(dialog.get(), 4, 3, 28); });
    // Ins and the click find no item to act on; the list must stay empty and announce nothing.
    screen.pushKey(kbIns);
    screen.pushClick(rowPoint(0));
    run(dialog.get());
    EXPECT_EQ(first, " <empty>" + std::string(20, ' '));
    EXPECT_EQ(box->nItems, 0);
    EXPECT_EQ(announced->count, 0);
}

}  // namespace
