/*
 * Checks the line breaking of static text first by calling wrapStaticText directly on a table of
 * texts and widths, then by running a dialog and reading the drawn cells back. The table shows
 * lines returned without trailing blanks; the dialog shows them filled up to the view's width, and
 * in its colour.
 */
#include "tui/staticText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/controlHarness.h"

namespace {

TEST(WrapStaticText, Lines) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // The \x03 is a literal of its own because a hex escape takes in the hex digits after it, such
    // as a, b and c. Centring puts half the spare width in front: (9 - 3) / 2 = 3 blanks.
    const std::vector<Case> cases = {
        {"fits", "Quarter Scores", 15, {"Quarter Scores"}},
        {"wraps at the last blank that fits",
         "Enter a team name or Cancel.",
         12,
         {"Enter a team", "name or", "Cancel."}},
        {"a blank just past the width still lets the word fit", "abc def", 3, {"abc", "def"}},
        {"blanks inside a line are kept, those at a wrap dropped",
         "Unable to remove team.  Check the disk.",
         24,
         {"Unable to remove team.", "Check the disk."}},
        {"a word longer than the width is broken", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"line feeds start new lines", "one\ntwo\n\nfour", 10, {"one", "two", "", "four"}},
        {"a leading Ctrl-C centres the line",
         "\x03"
         "abc\nleft",
         9,
         {"   abc", "left"}},
        {"centring applies to every wrapped line",
         "\x03"
         "ab cd",
         4,
         {" ab", " cd"}},
        {"characters beyond ASCII count one cell each",
         "\u00e4\u00e4\u00e4 \u00f6\u00f6",
         4,
         {"\u00e4\u00e4\u00e4", "\u00f6\u00f6"}},
        {"nothing for no room", "text", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapStaticText(c.text, c.width), c.lines);
    }
}

using StaticTextTest = ControlHarness;

TEST_F(StaticTextTest, DrawsWrappedLinesInItsColour) {
    auto d = std::make_unique<TDialog>(TRect(10, 4, 50, 14), "Notice");
    d->insert(std::make_unique<TStaticText>(TRect(3, 2, 17, 5), "There are no teams in this directory."));
    std::vector<std::string> rows;
    unsigned char attr = 0;
    // Queued before run() so that the cells are read while the dialog is up. The view is 17 - 3 =
    // 14 cells wide.
    screen.pushCall([&] {
        for (int y = 2; y < 5; ++y) rows.push_back(textAt(d.get(), 3, y, 14));
        attr = attrAt(d.get(), 3, 2);
    });
    run(d.get());
    EXPECT_EQ(rows, (std::vector<std::string>{"There are no  ", "teams in this ", "directory.    "}));
    EXPECT_EQ(attr, dialogAttr(6));
}

}  // namespace
