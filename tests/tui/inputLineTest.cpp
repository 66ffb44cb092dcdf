/*
 * Drives TInputLine the way a user would: a test builds a dialog, queues keys, text and mouse
 * events on the screen, then runs the dialog, which works through the queue. The text, the cursor
 * and the colours are checked afterwards, or in the middle of the script by functions queued with
 * pushCall. A test that runs more than one script calls resetDry between the runs. The data record
 * tests call getData and setData directly, without a run where no typing is needed.
 */
#include "tui/inputLine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/label.h"

namespace {

// One scripted step: a key, or text typed character by character.
struct Step {
    // kbNoKey marks a text step; with another value push() sends the key and ignores the text.
    unsigned short key = kbNoKey;
    std::string text;
};
Step key(unsigned short k) { return Step{k, {}}; }
Step type(std::string t) { return Step{kbNoKey, std::move(t)}; }

class InputLineTest : public ControlHarness {
protected:
    // A dialog holding one line of `maxLen` at (2, 2) with `width` cells,
    // focused, holding `start` (all selected, as after taking the focus).
    TInputLine* makeLine(int maxLen, int width = 22, std::string_view start = "") {
        // Replacing the dialog destroys the one before it together with its line, so a pointer
        // from an earlier makeLine call must not be used again. The dialog owns the line; the
        // returned pointer is just for looking at it.
        dialog = std::make_unique<TDialog>(TRect(10, 5, 50, 12), "Edit");
        TInputLine* line = dialog->insert(std::make_unique<TInputLine>(TRect(2, 2, 2 + width, 3), maxLen));
        dialog->selectNext(false);
        // The text is set after the line took the focus and still counts as selected: with "abc",
        // a first Backspace empties the line.
        line->setText(start);
        return line;
    }
    // Nothing happens here yet; the steps wait in the queue, in order, until the dialog runs.
    void push(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.key != kbNoKey)
                screen.pushKey(s.key);
            else
                screen.pushText(s.text);
        }
    }

    std::unique_ptr<TDialog> dialog;
};

// Each row starts with the whole text selected, so rows that edit inside it first press a key such
// as End or Home to drop the selection.
TEST_F(InputLineTest, EditingKeys) {
    struct Case {
        const char* name;
        const char* start;
        std::vector<Step> steps;
        const char* expected;
    };
    // Two rows traced: "abc" with End puts the cursor at 3, two Lefts at 1, and X gives "aXbc".
    // For Shift-Home, End and Left put it at 2, the selection then covers "ab", and Z replaces
    // that to give "Zc". In the last row 0x7F must be ignored, not act as Backspace, which would
    // leave "a".
    const std::vector<Case> cases = {
        {"typing replaces the text selected on focus", "Lakers", {type("Suns")}, "Suns"},
        {"End keeps the text and appends", "Lakers", {key(kbEnd), type("!")}, "Lakers!"},
        {"Left then typing inserts", "abc", {key(kbEnd), key(kbLeft), key(kbLeft), type("X")}, "aXbc"},
        {"Home then Del", "abc", {key(kbHome), key(kbDel)}, "bc"},
        {"Backspace at the end", "abc", {key(kbEnd), key(kbBack)}, "ab"},
        {"Backspace at the start does nothing", "abc", {key(kbHome), key(kbBack)}, "abc"},
        {"Del at the end does nothing", "abc", {key(kbEnd), key(kbDel)}, "abc"},
        {"Backspace removes the selected text", "abc", {key(kbBack)}, ""},
        {"Right past the end stays at the end",
         "ab",
         {key(kbEnd), key(kbRight), key(kbRight), type("c")},
         "abc"},
        {"Ins switches to overwrite", "abc", {key(kbHome), key(kbIns), type("XY")}, "XYc"},
        {"overwrite at the end appends", "ab", {key(kbEnd), key(kbIns), type("cd")}, "abcd"},
        {"Ctrl-Y clears the line", "abc", {key(kbEnd), key(kbCtrlY), type("q")}, "q"},
        {"Ctrl-Left moves by word", "abc def", {key(kbEnd), key(kbCtrlLeft), type("Z")}, "abc Zdef"},
        {"Ctrl-Right moves by word", "abc def", {key(kbHome), key(kbCtrlRight), type("Z")}, "abc Zdef"},
        {"Shift-Home selects, typing replaces",
         "abc",
         {key(kbEnd), key(kbLeft), key(kbShiftHome), type("Z")},
         "Zc"},
        {"Shift-Right selects, Del removes",
         "abcd",
         {key(kbHome), key(kbShiftRight), key(kbShiftRight), key(kbDel)},
         "cd"},
        {"characters beyond ASCII are one character each",
         "\u00e4\u00f6\u00fc",
         {key(kbEnd), key(kbLeft), key(kbBack)},
         "\u00e4\u00fc"},
        {"control characters are not typed", "", {type("a\tb\x7f")}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TInputLine* line = makeLine(21, 22, c.start);
        push(c.steps);
        run(dialog.get());
        EXPECT_EQ(line->data, c.expected);
        // An empty queue shows that the run took the whole script; leftover events would spill
        // into the next case.
        EXPECT_EQ(screen.pending(), 0u);
        screen.resetDry();
    }
}

// maxLen counts the closing NUL as well, so 4 leaves room for 3 characters.
TEST_F(InputLineTest, HoldsAtMostMaxLenMinusOneCharacters) {
    TInputLine* line = makeLine(4);
    screen.pushText("abcdef");
    run(dialog.get());
    EXPECT_EQ(line->data, "abc");
    EXPECT_EQ(line->maxChars(), 3);

    // The limit counts characters, not bytes.
    screen.resetDry();
    line = makeLine(4);
    // Four characters of two bytes each: three are kept, which is 6 bytes, more than maxLen
    // itself.
    screen.pushText("\u00e4\u00f6\u00fc\u00df");
    run(dialog.get());
    EXPECT_EQ(line->data, "\u00e4\u00f6\u00fc");

    // A full line in overwrite mode still replaces characters.
    screen.resetDry();
    line = makeLine(4, 22, "abc");
    screen.pushKey(kbHome);
    screen.pushKey(kbIns);
    // X, Y and Z replace a, b and c without making the text longer. W would then have to be
    // appended at the end as a fourth character and is refused.
    screen.pushText("XYZW");
    run(dialog.get());
    EXPECT_EQ(line->data, "XYZ");
}

// A record has room for four bytes per character, the longest UTF-8 form, plus the NUL: (31 - 1) *
// 4 + 1 = 121. With maxLen 1 just the NUL is left.
TEST_F(InputLineTest, DataRecordIsTheNulTerminatedText) {
    EXPECT_EQ(inputLineDataSize(31), 121u);
    EXPECT_EQ(inputLineDataSize(9), 33u);
    EXPECT_EQ(inputLineDataSize(2), 5u);
    EXPECT_EQ(inputLineDataSize(1), 1u);

    TInputLine line(TRect(0, 0, 10, 1), 4);
    EXPECT_EQ(line.dataSize(), 13u);
    line.setText("\u00e4b\u20ac");
    // The x filling makes untouched bytes visible. The text takes 2 + 1 + 3 = 6 bytes, so the NUL
    // lands at index 6 and index 7 must still hold x.
    std::vector<char> rec(line.dataSize(), 'x');
    line.getData(rec.data());
    // The literals are kept apart because b is a hex digit: written together, \xa4b would be read
    // as one escape.
    const std::string expected =
        "\xc3\xa4"
        "b"
        "\xe2\x82\xac";
    EXPECT_EQ(std::string(rec.data()), expected);
    EXPECT_EQ(rec[expected.size()], '\0');
    EXPECT_EQ(rec[expected.size() + 1], 'x');  // nothing written beyond the NUL

    // setData reads up to the NUL and cuts the text to the limit.
    const char longer[13] = "abcdefgh";
    line.setData(longer);
    EXPECT_EQ(line.data, "abc");

    // Text that is not UTF-8 is read as code page 437.
    const char old[13] = "M\x81ller";
    // This line's record is (11 - 1) * 4 + 1 = 41 bytes, longer than `old`, so the bytes are
    // copied into a buffer of the full size. The zero filling supplies the NUL that the copy
    // leaves out.
    TInputLine wide(TRect(0, 0, 10, 1), 11);
    std::vector<char> rec2(wide.dataSize(), '\0');
    std::memcpy(rec2.data(), old, std::strlen(old));
    wide.setData(rec2.data());
    EXPECT_EQ(wide.data, "M\u00fcller");

    // A record without any NUL is read only within its size.
    std::vector<char> full(line.dataSize(), 'z');
    line.setData(full.data());
    EXPECT_EQ(line.data, "zzz");
}

// A dialog's record is its controls' records one after the other, in the order they were inserted,
// not by their place on screen.
TEST_F(InputLineTest, DialogRecordRoundTrip) {
    dialog = std::make_unique<TDialog>(TRect(10, 5, 50, 12), "Edit");
    auto* last = dialog->insert(std::make_unique<TInputLine>(TRect(2, 2, 24, 3), 21));
    auto* first = dialog->insert(std::make_unique<TInputLine>(TRect(2, 4, 14, 5), 11));
    // The sizes follow from maxLen: 20 * 4 + 1 = 81 and 10 * 4 + 1 = 41. Arrays of char need no
    // padding, so the struct has the layout of the dialog's record.
    struct Rec {
        char last[81];
        char first[41];
    } rec{};
    // Stops the test on a mismatch, before setData and getData work on a struct of the wrong size.
    ASSERT_EQ(dialog->dataSize(), sizeof rec);
    std::strcpy(rec.last, "Smith");
    std::strcpy(rec.first, "John");
    dialog->setData(&rec);
    EXPECT_EQ(last->data, "Smith");
    EXPECT_EQ(first->data, "John");

    dialog->selectNext(false);
    screen.pushText("Jones");  // replaces the selected "Smith"
    screen.pushKey(kbTab);
    // Tab selects "John" on arrival; End drops the selection, so "ny" is appended and does not
    // replace the name.
    screen.pushKey(kbEnd);
    screen.pushText("ny");
    run(dialog.get());
    Rec out{};
    dialog->getData(&out);
    EXPECT_STREQ(out.last, "Jones");
    EXPECT_STREQ(out.first, "Johnny");
}

TEST_F(InputLineTest, ScrollsSidewaysWithArrows) {
    // 8 cells: arrow column, 6 text cells, arrow column.
    TInputLine* line = makeLine(21, 8);
    std::vector<std::string> rows;
    std::vector<TPoint> cursors;
    // Runs between queued events and records the row as drawn then. Subtracting the line's own
    // place on screen makes the cursor relative to its first cell, so column 1 is the first text
    // cell.
    auto snap = [&] {
        rows.push_back(textAt(dialog.get(), 2, 2, 8));
        cursors.push_back(screen.cursorPos() - onScreen(dialog.get(), 2, 2));
    };
    screen.pushText("abcdefghij");
    screen.pushCall(snap);
    screen.pushKey(kbHome);
    screen.pushCall(snap);
    screen.pushKey(kbRight);
    screen.pushKey(kbRight);
    screen.pushCall(snap);
    screen.pushKey(kbEnd);
    screen.pushKey(kbBack);
    screen.pushKey(kbBack);
    screen.pushKey(kbBack);
    screen.pushKey(kbBack);
    screen.pushCall(snap);
    run(dialog.get());
    // After ten letters the cursor is at 10 and the text starts at e, index 4, which puts the
    // cursor in column 10 - 4 + 1 = 7. Four Backspaces from the end leave six letters; the text
    // scrolls back to a, and both arrows are gone.
    const std::vector<std::string> expectedRows = {
        "\u25c4efghij ",
        " abcdef\u25ba",
        " abcdef\u25ba",
        " abcdef ",
    };
    EXPECT_EQ(rows, expectedRows);
    const std::vector<TPoint> expectedCursors = {{7, 0}, {1, 0}, {3, 0}, {7, 0}};
    EXPECT_EQ(cursors, expectedCursors);
    EXPECT_EQ(line->data, "abcdef");
}

// Six cells leave four for text, so eight letters overflow and the left arrow shows while the end
// is in view. Column 2 is the arrow's cell and column 3 the first text cell.
TEST_F(InputLineTest, ColoursOfTextSelectionAndArrows) {
    dialog = std::make_unique<TDialog>(TRect(10, 5, 50, 12), "Edit");
    TInputLine* a = dialog->insert(std::make_unique<TInputLine>(TRect(2, 2, 8, 3), 21));
    TInputLine* b = dialog->insert(std::make_unique<TInputLine>(TRect(2, 4, 8, 5), 21));
    a->setText("abcdefgh");
    b->setText("xy");
    dialog->selectNext(false);  // a: whole text selected, its end shown
    unsigned char selected = 0, arrow = 0, passive = 0, focusedPlain = 0;
    screen.pushCall([&] {
        selected = attrAt(dialog.get(), 3, 2);
        arrow = attrAt(dialog.get(), 2, 2);
        passive = attrAt(dialog.get(), 3, 4);
    });
    screen.pushKey(kbHome);  // no selection any more
    screen.pushCall([&] { focusedPlain = attrAt(dialog.get(), 3, 2); });
    run(dialog.get());
    EXPECT_EQ(selected, dialogAttr(20));
    EXPECT_EQ(arrow, dialogAttr(21));
    EXPECT_EQ(passive, dialogAttr(19));
    // Once the selection is gone, text in the focused line has the same colour as in the line
    // without the focus.
    EXPECT_EQ(focusedPlain, dialogAttr(19));
}

TEST_F(InputLineTest, TakingTheFocusSelectsTheWholeText) {
    dialog = std::make_unique<TDialog>(TRect(10, 5, 50, 12), "Edit");
    TInputLine* a = dialog->insert(std::make_unique<TInputLine>(TRect(2, 2, 20, 3), 21));
    TInputLine* b = dialog->insert(std::make_unique<TInputLine>(TRect(2, 4, 20, 5), 21));
    a->setText("first");
    b->setText("Lakers");
    dialog->selectNext(false);
    // Tab selects "Lakers", so "Suns" replaces it. Going back selects "first" again, and End is
    // needed to append the mark.
    screen.pushKey(kbTab);
    screen.pushText("Suns");
    screen.pushKey(kbShiftTab);
    screen.pushKey(kbEnd);
    screen.pushText("!");
    run(dialog.get());
    EXPECT_EQ(a->data, "first!");
    EXPECT_EQ(b->data, "Suns");
    // Leaving the line drops its selection.
    EXPECT_EQ(b->selStart, b->selEnd);
}

TEST_F(InputLineTest, MousePlacesTheCursorAndSelects) {
    TInputLine* line = makeLine(21, 22, "abcdef");
    // Text starts in the line's second cell: column 2 + 1 + 2 is the 'c'.
    screen.pushClick(onScreen(dialog.get(), 5, 2));
    // The click also drops the selection made on focus; otherwise X would replace the whole text.
    screen.pushText("X");
    run(dialog.get());
    EXPECT_EQ(line->data, "abXcdef");

    screen.resetDry();
    line = makeLine(21, 22, "abcdef");
    // Column 4 is index 1 and column 7 is index 4. The selection stops before the end point, so it
    // holds "bcd" and the dash gives "a-ef".
    screen.pushDrag(onScreen(dialog.get(), 4, 2), onScreen(dialog.get(), 7, 2));
    screen.pushText("-");
    run(dialog.get());
    EXPECT_EQ(line->data, "a-ef");

    screen.resetDry();
    line = makeLine(21, 22, "abcdef");
    // Home drops the selection from taking the focus, so the one that "new" replaces must come
    // from the double click.
    screen.pushKey(kbHome);
    screen.pushClick(onScreen(dialog.get(), 4, 2));
    screen.pushClick(onScreen(dialog.get(), 4, 2), true);
    screen.pushText("new");
    run(dialog.get());
    EXPECT_EQ(line->data, "new");
}

// The label's hot letter is O. Typed plainly it belongs to the focused line, in either case; with
// Alt it moves the focus to the linked line.
TEST_F(InputLineTest, LettersTypedAreNotHotKeysOfOtherControls) {
    dialog = std::make_unique<TDialog>(TRect(10, 5, 50, 12), "Edit");
    TInputLine* line = dialog->insert(std::make_unique<TInputLine>(TRect(2, 2, 20, 3), 21));
    TInputLine* other = dialog->insert(std::make_unique<TInputLine>(TRect(2, 4, 20, 5), 21));
    dialog->insert(std::make_unique<TLabel>(TRect(2, 3, 20, 4), "~O~ther", other));
    dialog->selectNext(false);
    screen.pushText("oO");
    screen.pushCall([&] { EXPECT_EQ(dialog->current, line); });
    pushAlt('o');
    screen.pushText("x");
    run(dialog.get());
    EXPECT_EQ(line->data, "oO");
    EXPECT_EQ(other->data, "x");
}

}  // namespace
