/*
 * Exercises TCheckBoxes and TRadioButtons in a dialog: how keys, hot letters and clicks change
 * their value, how that value travels through setData and getData, and how the items are drawn. A
 * test sets the starting state, queues its input on the screen and then calls run, which returns
 * once the queue is used up, as no queued event closes the dialog. The values are read from the
 * views afterwards or by calls queued between the events, and text and attributes by such calls
 * alone.
 */
#include "tui/cluster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/button.h"
#include "tui/inputLine.h"
#include "tui/label.h"

namespace {

class ClusterTest : public ControlHarness {
protected:
    // The top of a report options dialog: destination check boxes and their
    // label, player radio buttons and their label, an input line, OK.
    ClusterTest() {
        dialog = std::make_unique<TDialog>(TRect(9, 0, 71, 23), "Game Report Options");
        dest = dialog->insert(std::make_unique<TCheckBoxes>(
            TRect(2, 3, 25, 6), std::vector<std::string>{"~S~creen", "~P~rinter", "~F~ile..."}));
        // A label is handed the view it belongs to, so the cluster has to be inserted first.
        dialog->insert(std::make_unique<TLabel>(TRect(2, 2, 16, 3), "Destination:", dest));
        players = dialog->insert(std::make_unique<TRadioButtons>(
            TRect(2, 8, 25, 11), std::vector<std::string>{"~A~ll", "P~l~ayed", "S~e~lect..."}));
        dialog->insert(std::make_unique<TLabel>(TRect(2, 7, 10, 8), "Players:", players));
        line = dialog->insert(std::make_unique<TInputLine>(TRect(30, 3, 50, 4), 21));
        dialog->insert(std::make_unique<TButton>(TRect(30, 20, 40, 22), "~O~K", cmOK, bfNormal));
        dialog->selectNext(false);
    }
    // Reads the whole rectangle of a view, row by row, at its place in the dialog. It is called
    // from queued functions, while the dialog is running.
    std::vector<std::string> rows(const TView* v) {
        std::vector<std::string> r;
        for (int y = 0; y < v->size.y; ++y)
            r.push_back(textAt(dialog.get(), v->origin.x, v->origin.y + y, v->size.x));
        return r;
    }

    std::unique_ptr<TDialog> dialog;
    TCheckBoxes* dest;
    TRadioButtons* players;
    TInputLine* line;
};

TEST_F(ClusterTest, KeysAndData) {
    struct Case {
        const char* name;
        TView* start;
        std::vector<TEvent> input;
        std::uint16_t destBits;
        std::uint16_t player;
    };
    const TEvent space = TEvent::character(U' ');
    // Item i of the check boxes is bit i of their value, so 'f' and 'P' set bits 2 and 1 and give
    // 0b110. The radio buttons' value is the index of the chosen item, so two Downs from 0 give 2.
    const std::vector<Case> cases = {
        {"Space toggles the first box", dest, {space}, 0b001, 0},
        {"Space twice clears it again", dest, {space, space}, 0b000, 0},
        {"Down moves, Space toggles", dest, {TEvent::key(kbDown), space}, 0b010, 0},
        {"Up wraps round to the last box", dest, {TEvent::key(kbUp), space}, 0b100, 0},
        {"Down wraps round to the first",
         dest,
         {TEvent::key(kbDown), TEvent::key(kbDown), TEvent::key(kbDown), space},
         0b001,
         0},
        {"a bare hot letter inside the cluster",
         dest,
         {TEvent::character(U'f'), TEvent::character(U'P')},
         0b110,
         0},
        {"Alt+letter from the input line", line, {TEvent::key(kbAltP)}, 0b010, 0},
        {"a bare letter in the input line is typed", line, {TEvent::character(U'p')}, 0b000, 0},
        {"arrows choose the radio button", players, {TEvent::key(kbDown), TEvent::key(kbDown)}, 0, 2},
        {"Up from the first radio button wraps", players, {TEvent::key(kbUp)}, 0, 2},
        {"Alt+E chooses Select", line, {TEvent::key(kbAltE)}, 0, 2},
        {"a radio hot letter from the check boxes", dest, {TEvent::character(U'l')}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint16_t zero = 0;
        // The cases share one dialog, so values, highlight, text and focus are all put back before
        // each of them.
        dest->setData(&zero);
        players->setData(&zero);
        // The highlighted item is separate from the value; without this, Space would start where
        // the case before left off.
        dest->sel = 0;
        line->setText("");
        c.start->focus();
        for (const TEvent& e : c.input) screen.pushEvent(e);
        run(dialog.get());
        // Starts at a value that no case expects, so a getData that writes nothing is noticed.
        std::uint16_t bits = 0xFFFF;
        std::uint16_t player = 0xFFFF;
        dest->getData(&bits);
        players->getData(&player);
        EXPECT_EQ(bits, c.destBits);
        EXPECT_EQ(player, c.player);
        screen.resetDry();
    }
}

TEST_F(ClusterTest, RecordIsOneSixteenBitValueEach) {
    EXPECT_EQ(dest->dataSize(), 2u);
    EXPECT_EQ(players->dataSize(), 2u);
    // The fields follow the order in which the controls were inserted and lie at offsets 0, 2 and
    // 4; labels and the button add nothing to the record.
    struct Rec {
        std::uint16_t destinations;
        std::uint16_t players;
        char text[81];
    } rec{0b101, 1, "x"};
    // setData gets an untyped pointer and no length, so the size is checked before the record is
    // handed over.
    ASSERT_EQ(dialog->dataSize(), 2u + 2u + 81u);
    dialog->setData(&rec);
    std::vector<std::string> drawn;
    screen.pushCall([&] {
        drawn = rows(dest);
        for (const std::string& r : rows(players)) drawn.push_back(r);
    });
    run(dialog.get());
    // 0b101 marks items 0 and 2, and the radio value 1 marks Played.
    const std::vector<std::string> expected = {
        " [X] Screen            ", " [ ] Printer           ",      " [X] File...           ",
        " ( ) All               ", " (\u2022) Played            ", " ( ) Select...         ",
    };
    EXPECT_EQ(drawn, expected);
}

TEST_F(ClusterTest, RadioValueBeyondTheItemsShowsNoneAndIsKept) {
    const std::uint16_t seven = 7;
    // The items are 0 to 2, so 7 matches none of them; it is stored as given, not brought into
    // range.
    players->setData(&seven);
    std::vector<std::string> drawn;
    screen.pushCall([&] { drawn = rows(players); });
    run(dialog.get());
    EXPECT_EQ(drawn, (std::vector<std::string>{" ( ) All               ", " ( ) Played            ",
                                               " ( ) Select...         "}));
    std::uint16_t v = 0;
    players->getData(&v);
    EXPECT_EQ(v, 7);
}

TEST_F(ClusterTest, MouseClickPressesTheItemUnderIt) {
    // The check boxes start at row 3, so row 4 is item 1, which is bit 1.
    screen.pushClick(onScreen(dialog.get(), 8, 4));   // Printer
    // The radio buttons start at row 8, so row 10 is item 2.
    screen.pushClick(onScreen(dialog.get(), 3, 10));  // Select...
    screen.pushCall([&] { EXPECT_EQ(dialog->current, players); });
    // A click on the empty right part of a row hits no item.
    screen.pushClick(onScreen(dialog.get(), 3, 12));
    run(dialog.get());
    std::uint16_t bits = 0, player = 0;
    dest->getData(&bits);
    players->getData(&player);
    EXPECT_EQ(bits, 0b010);
    EXPECT_EQ(player, 2);
}

TEST_F(ClusterTest, FocusedItemColours) {
    unsigned char focusedText = 0, focusedHot = 0, otherText = 0, otherHot = 0, unfocused = 0;
    dest->focus();
    // Moves the highlight from Screen to Printer without changing any box.
    screen.pushKey(kbDown);
    screen.pushCall([&] {
        // An item starts with a blank, the three columns of its mark and another blank, so from
        // the cluster's column 2 the text begins at column 7 with the hot letter.
        focusedText = attrAt(dialog.get(), 8, 4);  // "Printer": 'r'
        focusedHot = attrAt(dialog.get(), 7, 4);   // 'P'
        otherText = attrAt(dialog.get(), 8, 3);    // "Screen": 'c'
        otherHot = attrAt(dialog.get(), 7, 3);
        unfocused = attrAt(dialog.get(), 8, 8);  // a radio button item: "All", 'l'
    });
    run(dialog.get());
    EXPECT_EQ(focusedText, dialogAttr(17));
    EXPECT_EQ(focusedHot, dialogAttr(18));
    EXPECT_EQ(otherText, dialogAttr(16));
    EXPECT_EQ(otherHot, dialogAttr(18));
    // All is the chosen radio button, but its cluster does not have the focus, so it has the
    // colour of an ordinary item.
    EXPECT_EQ(unfocused, dialogAttr(16));
}

TEST_F(ClusterTest, ItemsGoOnInFurtherColumnsWhenRowsRunOut) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 60, 12), "Columns");
    // Three rows for five items: 0 to 2 fill the first column, while Tot Reb and Fouls, items 3
    // and 4, start the second.
    auto* boxes = d->insert(std::make_unique<TCheckBoxes>(
        TRect(2, 2, 40, 5),
        std::vector<std::string>{"~A~ssists", "~O~ff Reb", "~D~ef Reb", "~T~ot Reb", "~F~ouls"}));
    d->selectNext(false);
    const std::uint16_t bits = 0b10001;
    boxes->setData(&bits);
    std::vector<std::string> drawn;
    std::vector<std::uint16_t> values;
    // Takes a snapshot of the value each time it is queued, so a wrong step shows at its own place
    // in the list.
    auto value = [&] {
        std::uint16_t v = 0;
        boxes->getData(&v);
        values.push_back(v);
    };
    screen.pushCall([&] {
        for (int y = 2; y < 5; ++y) drawn.push_back(textAt(d.get(), 2, y, 38));
    });
    // Right goes to the same row of the next column; Left back.
    screen.pushKey(kbRight);
    // Right went from item 0 to item 3, so Space sets bit 3: 0b10001 becomes 0b11001.
    screen.pushText(" ");
    screen.pushCall(value);
    screen.pushKey(kbLeft);
    // Back on item 0, Space clears bit 0 and leaves 0b11000.
    screen.pushText(" ");
    screen.pushCall(value);
    // Row 3 of the first column has nothing to its right: Right wraps round.
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushKey(kbRight);
    // The wrap ends on Def Reb again, the only item in its row, so Space sets bit 2: 0b11100.
    screen.pushText(" ");
    screen.pushCall(value);
    // A click in the second column.
    screen.pushClick(onScreen(d.get(), 2 + 15, 3));
    screen.pushCall(value);
    // Pressed where the second column has no item, released on Fouls.
    screen.pushDrag(onScreen(d.get(), 2 + 15, 4), onScreen(d.get(), 2 + 15, 3));
    // The press began on no item, so releasing over Fouls changes nothing and the value stays
    // 0b01100.
    screen.pushCall(value);
    run(d.get());
    const std::vector<std::string> expected = {
        " [X] Assists  [ ] Tot Reb             ",
        " [ ] Off Reb  [X] Fouls               ",
        " [ ] Def Reb                          ",
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(values, (std::vector<std::uint16_t>{0b11001, 0b11000, 0b11100, 0b01100, 0b01100}));
}

}  // namespace
