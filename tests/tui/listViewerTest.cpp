/*
 * Drives list boxes inside a dialog with scripted input and checks focus, scrolling, drawing,
 * announcements and type-ahead search. A test first queues keys, clicks and calls on the screen,
 * then run() plays them in order against the dialog. Calls queued between inputs see the state at
 * that moment; checks placed after run() see only the final one. One fixture rebuilds its dialog
 * through build(), which must come before list, bar or dialog is used. The other builds a sorted
 * list once in its constructor and resets it with newList().
 */
#include "tui/listViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/button.h"
#include "tui/scrollBar.h"

namespace {

// Records the list items announced to the dialog.
class ListDialog : public TDialog {
public:
    using TDialog::TDialog;
    // Notes the focus before the base class gets the event, so the index is the one that held when
    // the announcement was sent. infoPtr carries the announcing list itself, not the item, hence
    // the cast and the read of focused.
    void handleEvent(TEvent& event) override {
        if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
            auto* list = static_cast<TListViewer*>(event.message.infoPtr);
            announced.push_back(list->focused);
        }
        TDialog::handleEvent(event);
    }
    std::vector<int> announced;
};

class ListViewerTest : public ControlHarness {
protected:
    // A dialog with OK, a scroll bar and a list box of `rows` rows showing
    // `count` items "Item 00".., like the game choice dialog.
    TListBox* build(int count, int rows = 5, unsigned short columns = 1, int width = 20) {
        // build() can run several times in one test, once for each key case. Without emptying the
        // collection a second build(20) would leave 40 items, and the expected maximum of 19 would
        // no longer hold.
        items.freeAll();
        for (int i = 0; i < count; ++i) {
            char text[24];
            std::snprintf(text, sizeof text, "Item %02d", i);
            items.insert(std::make_unique<std::string>(text));
        }
        dialog = std::make_unique<ListDialog>(TRect(4, 2, 74, 16), "Select Game");
        dialog->insert(std::make_unique<TButton>(TRect(56, 4, 66, 6), "~O~K", cmOK, bfDefault));
        // The bar goes in before the list because the list's constructor takes its pointer. It
        // fills the column just right of the list: with a width of 20 the list covers columns 4 to
        // 23 and the bar stands in column 24.
        bar = dialog->insert(std::make_unique<TScrollBar>(TRect(4 + width, 3, 5 + width, 3 + rows)));
        list = dialog->insert(std::make_unique<TListBox>(TRect(4, 3, 4 + width, 3 + rows), columns, bar));
        list->newList(&items);
        // Makes the list the dialog's current view, so that the keys queued by a test reach it and
        // not the OK button.
        list->select();
        return list;
    }
    // Reads the list's cells back as text, one string a row. The origin 4, 3 repeats the list's
    // position in build(), so the two must change together.
    std::vector<std::string> rows() {
        std::vector<std::string> r;
        for (int y = 0; y < list->size.y; ++y) r.push_back(textAt(dialog.get(), 4, 3 + y, list->size.x));
        return r;
    }

    // Declared before dialog: members are destroyed in reverse order, so the views go while this
    // collection still exists.
    TNSCollection<std::string> items;
    std::unique_ptr<ListDialog> dialog;
    // The dialog owns both views; these plain pointers hold only until the next build() replaces
    // the dialog.
    TScrollBar* bar = nullptr;
    TListBox* list = nullptr;
};

TEST_F(ListViewerTest, KeysMoveTheFocusAndTheScrollBarFollows) {
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;
        int focused;
        int topItem;
    };
    // Expected values follow from 20 items in 5 rows. The list scrolls just far enough to show the
    // focus, so five Downs give focus 5 and top 5 - 4 = 1. PgDn adds 5 to the focus; from item 18
    // that would be 23, which is held at 19 with the top still at 15. Home and End stay within the
    // shown page: with top 15, Home gives 15.
    const std::vector<Case> cases = {
        {"Down", {kbDown, kbDown}, 2, 0},
        {"Down past the page scrolls by one", {kbDown, kbDown, kbDown, kbDown, kbDown}, 5, 1},
        {"Up at the top stays", {kbUp}, 0, 0},
        {"PgDn moves a page", {kbPgDn}, 5, 1},
        {"PgDn twice", {kbPgDn, kbPgDn}, 10, 6},
        {"PgUp back to the top", {kbPgDn, kbPgDn, kbPgUp, kbPgUp}, 0, 0},
        {"Ctrl-PgDn to the last item", {kbCtrlPgDn}, 19, 15},
        {"Ctrl-PgUp to the first", {kbCtrlPgDn, kbCtrlPgUp}, 0, 0},
        {"End to the last shown item", {kbEnd}, 4, 0},
        {"Home to the first shown item", {kbCtrlPgDn, kbHome}, 15, 15},
        {"PgDn near the end stops at the last item", {kbCtrlPgDn, kbUp, kbPgDn}, 19, 15},
        {"Left and Right do nothing with one column", {kbDown, kbRight, kbLeft}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(20);
        for (unsigned short k : c.keys) screen.pushKey(k);
        run(dialog.get());
        EXPECT_EQ(list->focused, c.focused);
        EXPECT_EQ(list->topItem, c.topItem);
        // The bar counts items, not pages or rows: its value is the focused index and its maximum
        // the last index, 20 - 1.
        EXPECT_EQ(bar->value, c.focused);
        EXPECT_EQ(bar->maxVal, 19);
        screen.resetDry();
    }
}

TEST_F(ListViewerTest, DrawsTheShownItemsWithTheFocusedOneHighlighted) {
    build(20);
    std::vector<std::string> drawn;
    std::vector<unsigned char> attrs;
    screen.pushKey(kbPgDn);
    screen.pushCall([&] {
        drawn = rows();
        // After PgDn the focus is item 5 with item 1 on top, so the focused row is the fifth, y =
        // 3 + 4 = 7. Column 23 is the list's last cell and shows that the colour runs on past the
        // text.
        attrs = {attrAt(dialog.get(), 5, 3), attrAt(dialog.get(), 5, 7), attrAt(dialog.get(), 23, 3)};
    });
    screen.pushKey(kbTab);  // to OK: the list is no longer focused
    // The same cell again with OK current: the item keeps a look of its own, entry 28, different
    // from both the active focus (27) and a plain item (26).
    screen.pushCall([&] { attrs.push_back(attrAt(dialog.get(), 5, 7)); });
    run(dialog.get());
    const std::vector<std::string> expected = {
        " Item 01            ", " Item 02            ", " Item 03            ",
        " Item 04            ", " Item 05            ",
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(attrs,
              (std::vector<unsigned char>{dialogAttr(26), dialogAttr(27), dialogAttr(26), dialogAttr(28)}));
}

TEST_F(ListViewerTest, MarkersTellTheFocusedItemWithoutColours) {
    build(3, 3);
    // The markers replace the blank first and last cells of the row, so the text does not shift
    // and the row stays 20 cells wide. The two pairs differ so that an active list can be told
    // from a passive one.
    list->showMarkers = true;
    std::vector<std::string> active, passive;
    screen.pushKey(kbDown);
    screen.pushCall([&] { active = rows(); });
    screen.pushKey(kbTab);
    screen.pushCall([&] { passive = rows(); });
    run(dialog.get());
    EXPECT_EQ(active, (std::vector<std::string>{" Item 00            ", "\u00bbItem 01           \u00ab",
                                                " Item 02            "}));
    EXPECT_EQ(passive, (std::vector<std::string>{" Item 00            ", "\u2192Item 01           \u2190",
                                                 " Item 02            "}));
}

TEST_F(ListViewerTest, EmptyList) {
    build(0);
    std::vector<std::string> drawn;
    unsigned char attr = 0;
    // Neither key may have an effect: Down has no item to move to, and Space, which announces the
    // focused item in a filled list, must announce nothing. The focus stays 0 although no item 0
    // exists.
    screen.pushKey(kbDown);
    screen.pushText(" ");
    screen.pushCall([&] {
        drawn = rows();
        attr = attrAt(dialog.get(), 5, 3);
    });
    run(dialog.get());
    EXPECT_EQ(drawn[0], " <empty>            ");
    EXPECT_EQ(drawn[1], "                    ");
    EXPECT_EQ(attr, dialogAttr(26));
    EXPECT_EQ(list->focused, 0);
    EXPECT_TRUE(dialog->announced.empty());

    // A null list shows the same.
    list->newList(nullptr);
    EXPECT_EQ(list->range, 0);
    // Index 0 is already out of range here; asking for its text gives an empty string, while the
    // placeholder appears only in the drawing.
    EXPECT_EQ(list->getText(0), "");
}

TEST_F(ListViewerTest, ScrollBarMovesTheFocus) {
    build(20);
    // The bar's down arrow is its last cell; the page area below the
    // indicator pages down.
    const TPoint downArrow = onScreen(dialog.get(), 24, 7);
    screen.pushClick(downArrow);
    screen.pushClick(downArrow);
    screen.pushCall([&] {
        EXPECT_EQ(list->focused, 2);
        EXPECT_EQ(dialog->current, list);
    });
    screen.pushKey(kbTab);
    screen.pushCall([&] { EXPECT_NE(dialog->current, list); });
    screen.pushClick(downArrow);
    run(dialog.get());
    EXPECT_EQ(list->focused, 3);
    EXPECT_EQ(bar->value, 3);
    // Clicking the bar gives the list the focus.
    EXPECT_EQ(dialog->current, list);

    // Setting the bar's value from the program moves the focus too.
    bar->setValue(17);
    // run() has returned by now, so the list must follow within setValue() itself, with no event
    // loop to deliver the change. Item 17 on the last of 5 rows puts 13 on top.
    EXPECT_EQ(list->focused, 17);
    EXPECT_EQ(list->topItem, 13);
}

TEST_F(ListViewerTest, MouseFocusesAnnouncesAndScrollsWithTheWheel) {
    build(20);
    screen.pushClick(onScreen(dialog.get(), 8, 5));  // third row: Item 02
    screen.pushCall([&] { EXPECT_EQ(list->focused, 2); });
    screen.pushClick(onScreen(dialog.get(), 8, 6));
    screen.pushClick(onScreen(dialog.get(), 8, 6), true);  // double click: Item 03 announced
    screen.pushText(" ");                                  // Space announces too
    // One wheel step moves the focus by three items: 3 to 6, and back to 3 on the way up.
    screen.pushWheel(onScreen(dialog.get(), 8, 6), mwDown);
    screen.pushCall([&] { EXPECT_EQ(list->focused, 6); });
    screen.pushWheel(onScreen(dialog.get(), 8, 6), mwUp);
    screen.pushCall([&] { EXPECT_EQ(list->focused, 3); });
    // While dragging, the focus follows the mouse.
    screen.pushDrag(onScreen(dialog.get(), 8, 4), onScreen(dialog.get(), 8, 7));
    run(dialog.get());
    // Just two announcements, from the double click and from Space. The single clicks, the wheel
    // and the drag move the focus without announcing anything.
    EXPECT_EQ(dialog->announced, (std::vector<int>{3, 3}));
    // The drag ends on the fifth row. The wheel has scrolled the list before, so the item is
    // counted from topItem and not from 0.
    EXPECT_EQ(list->focused, list->topItem + 4);
}

TEST_F(ListViewerTest, SeveralColumns) {
    // With 4 rows, Right and Left move by 4 items, one column. Two columns show items 0 to 7;
    // reaching item 8 scrolls by a whole column, to top 4, and not by a single item.
    build(12, 4, 2, 30);
    std::vector<std::string> drawn;
    screen.pushKey(kbRight);
    screen.pushCall([&] { EXPECT_EQ(list->focused, 4); });
    screen.pushKey(kbRight);
    screen.pushCall([&] {
        EXPECT_EQ(list->focused, 8);
        EXPECT_EQ(list->topItem, 4);
        drawn = rows();
    });
    screen.pushKey(kbLeft);
    screen.pushKey(kbLeft);
    screen.pushCall([&] {
        EXPECT_EQ(list->focused, 0);
        EXPECT_EQ(list->topItem, 0);
    });
    // The first column takes 16 cells, so offset 17 lies in the second. Second row there, with the
    // top back at 0: item 4 + 1 = 5.
    screen.pushClick(onScreen(dialog.get(), 4 + 17, 4));  // second column, second row
    run(dialog.get());
    // Columns of 30 / 2 + 1 cells: the divider ends the first one.
    const std::vector<std::string> expected = {
        " Item 04       \u2502 Item 08      ",
        " Item 05       \u2502 Item 09      ",
        " Item 06       \u2502 Item 10      ",
        " Item 07       \u2502 Item 11      ",
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(list->focused, 5);
}

TEST_F(ListViewerTest, DataRecordIsTheListAndTheFocusedIndex) {
    build(20);
    EXPECT_EQ(list->dataSize(), sizeof(TListBoxRec));
    TListBoxRec rec;
    list->focusItemNum(7);
    list->getData(&rec);
    // The record hands over the address of the collection, not a copy of its items.
    EXPECT_EQ(rec.items, &items);
    EXPECT_EQ(rec.selection, 7);

    TNSCollection<std::string> other;
    other.insert(std::make_unique<std::string>("one"));
    other.insert(std::make_unique<std::string>("two"));
    TListBoxRec in{&other, 1};
    // Setting the record replaces the list and the focus together; the range and the bar's maximum
    // must follow the new two items, or the old 19 would remain.
    list->setData(&in);
    EXPECT_EQ(list->list(), &other);
    EXPECT_EQ(list->range, 2);
    EXPECT_EQ(list->focused, 1);
    EXPECT_EQ(bar->maxVal, 1);
    // An index beyond the list is held at its end.
    TListBoxRec beyond{&other, 9};
    list->setData(&beyond);
    EXPECT_EQ(list->focused, 1);
}

// A derived list decides which items show as selected, as a marking list does.
class MarkingList : public TListBox {
public:
    using TListBox::TListBox;
    // Takes no account of the focus, so in a passive list the focused item looks plain unless it
    // is item 1 or 3.
    bool isSelected(int item) override { return item == 1 || item == 3; }
};

TEST_F(ListViewerTest, DerivedListChoosesTheSelectedLook) {
    build(5);
    auto* marking = dialog->insert(std::make_unique<MarkingList>(TRect(30, 3, 50, 8), 1, nullptr));
    marking->newList(&items);
    std::vector<unsigned char> attrs;
    // Takes the focus back to the other list. The marking list is then passive, and its focused
    // item 0 is expected in the plain colour 26 because isSelected() denies it.
    list->select();
    screen.pushCall([&] {
        for (int y = 3; y < 8; ++y) attrs.push_back(attrAt(dialog.get(), 31, y));
    });
    run(dialog.get());
    EXPECT_EQ(attrs, (std::vector<unsigned char>{dialogAttr(26), dialogAttr(28), dialogAttr(26),
                                                 dialogAttr(28), dialogAttr(26)}));
}

class SortedListBoxTest : public ControlHarness {
protected:
    // Names go in unsorted and the collection orders them, so the tests' indexes refer to the
    // sorted order. All seven fit the 7 rows.
    SortedListBoxTest() {
        for (const char* name : {"Adams", "Baker", "Barnes", "Bates", "Carter", "baxter", "Bates, Al"})
            teams.insert(name);
        dialog = std::make_unique<TDialog>(TRect(13, 4, 67, 16), "Select Team");
        dialog->insert(std::make_unique<TButton>(TRect(40, 4, 50, 6), "~O~K", cmOK, bfDefault));
        auto* bar = dialog->insert(std::make_unique<TScrollBar>(TRect(36, 3, 37, 10)));
        list = dialog->insert(std::make_unique<TSortedListBox>(TRect(4, 3, 36, 10), 1, bar));
        list->newList(&teams);
        list->select();
    }

    // Byte order: Adams Baker Barnes Bates "Bates, Al" Carter baxter.
    TStringCollection teams;
    std::unique_ptr<TDialog> dialog;
    TSortedListBox* list;
};

TEST_F(SortedListBoxTest, TypeAheadSearch) {
    struct Case {
        const char* name;
        std::vector<TEvent> input;
        int focused;
        const char* search;
    };
    const auto text = [](const char* t) {
        std::vector<TEvent> events;
        for (const char* p = t; *p; ++p) events.push_back(TEvent::character(static_cast<char32_t>(*p)));
        return events;
    };
    // Takes the first sequence by value and appends to that copy, so calls can be nested to build
    // typed text, a key and more text.
    auto plus = [](std::vector<TEvent> a, const std::vector<TEvent>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // For "c" no name starts with the small letter, so Carter at 5 is taken; "ba" does have an
    // exact match, baxter at 6. Taking back the "t" of "Bat" searches again for "Ba" and returns
    // from 3 to Baker at 1. After Down the next letter stands alone: the search text is "A", not
    // "BaA".
    const std::vector<Case> cases = {
        {"first letter", text("B"), 1, "B"},
        {"more letters narrow it", text("Bat"), 3, "Bat"},
        {"exact case first", text("ba"), 6, "ba"},
        {"another case when no exact match", text("c"), 5, "c"},
        {"a letter that matches nothing is ignored", text("Bx"), 1, "B"},
        {"a blank inside a name goes on searching", text("Bates, "), 4, "Bates, "},
        {"Backspace takes the last letter back", plus(text("Bat"), {TEvent::key(kbBack)}), 1, "Ba"},
        {"Backspace to nothing keeps the focus", plus(text("C"), {TEvent::key(kbBack)}), 5, ""},
        {"moving with a key starts a new search", plus(text("Ba"), plus({TEvent::key(kbDown)}, text("A"))), 0,
         "A"},
        {"no letter is taken as a hot key", text("o"), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is shared by all cases, so setting the list again is what puts the focus back
        // to 0 and clears the search text.
        list->newList(&teams);
        for (const TEvent& e : c.input) screen.pushEvent(e);
        // No case closes the dialog itself. For the letter "o" this result also shows that OK's
        // hot key was not pressed, which would have given cmOK.
        EXPECT_EQ(run(dialog.get()), cmCancel);
        EXPECT_EQ(list->focused, c.focused);
        EXPECT_EQ(list->searchText(), c.search);
        screen.resetDry();
    }
}

TEST_F(SortedListBoxTest, CursorStandsAfterTheTypedLetters) {
    TPoint cursor;
    screen.pushText("Bar");
    // Read before Enter closes the dialog, and made relative to the list's corner. "Bar" finds
    // Barnes at index 2, hence row 2; one leading blank and three letters give column 4.
    screen.pushCall([&] { cursor = screen.cursorPos() - onScreen(dialog.get(), 4, 3); });
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(dialog.get()), cmOK);
    EXPECT_EQ(cursor, (TPoint{4, 2}));
    EXPECT_EQ(list->getText(list->focused), "Barnes");
}

}  // namespace
