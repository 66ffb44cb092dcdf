/*
 * Opens report files in the viewer window and checks how text becomes lines, how far the view
 * scrolls, and how the window is moved, zoomed, closed and replaced. Tests write a file, let
 * showReportWindow or deliverReport open it, then queue input and play it in the application loop,
 * reading the window and the screen afterwards. The global reportWindow is the shared state: it
 * points to the one open viewer and is null after closing, so a viewer pointer must not be used
 * once its window is closed or replaced.
 */
#include "ui/controls/fileViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/reportUiHarness.h"
#include "tui/scrollBar.h"

namespace {

// "Line 1" to "Line n", each followed by a line feed.
std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Line " + std::to_string(i) + "\n";
    return text;
}

// Fills with blanks to the full width, since screen rows are compared cell by cell. Text longer
// than width would be cut.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

class FileViewerTest : public ReportUiTest {
protected:
    // Opens a viewer on a report file holding `text`.
    fileViewer* open(const std::string& text, const std::string& title = "Game Report") {
        writeBytes("report.txt", text);
        showReportWindow(title, "report.txt");
        return dynamic_cast<fileViewer*>(reportWindow);
    }
    // Plays the script in the application's own loop.
    void play() {
        screen.resetDry();
        app->run();
    }
    // Row y of the interior (0 = the first report line shown), all 78 cells.
    std::string shownRow(int y) const { return screen.text(1, 2 + y, 78); }
};

TEST_F(FileViewerTest, OpensFullSizeAtTheFrontWithTheTitle) {
    fileViewer* v = open(numberedLines(3));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(v->number, wnNoNumber);
    EXPECT_EQ(v->helpCtx, hcNoContext);
    EXPECT_EQ(v->flags, wfMove | wfGrow | wfClose | wfZoom);
    EXPECT_EQ(desk()->current, v);
    // The frame takes one cell on each side, which leaves 78 by 21 cells of the 80 by 23 window.
    EXPECT_EQ(v->interior->getBounds(), TRect(1, 1, 79, 22));
    // The right and bottom edges follow the window; the top left corner stays inside the frame.
    EXPECT_EQ(v->interior->growMode, gfGrowHiX | gfGrowHiY);
    EXPECT_NE(v->interior->options & ofFramed, 0);
    EXPECT_NE(screen.rowText(1).find("═ Game Report ═"), std::string::npos) << screen.rowText(1);
    EXPECT_EQ(shownRow(0), padded("Line 1", 78));
    EXPECT_EQ(shownRow(2), padded("Line 3", 78));
    EXPECT_EQ(shownRow(3), std::string(78, ' '));
    // The enabled commands are brought up to date here, as no loop has run since the window
    // opened.
    app->updateCommands();
    EXPECT_TRUE(TView::commandEnabled(cmCloseReport));
}

// The window once kept only the first 190 lines: a longer report was cut
// without a word.
TEST_F(FileViewerTest, KeepsAndShowsEveryLineOfALongReport) {
    fileViewer* v = open(numberedLines(300));
    ASSERT_NE(v, nullptr);
    std::filesystem::remove("report.txt");  // the window holds its own copy
    ASSERT_EQ(v->interior->lineCount(), 300);
    EXPECT_EQ(v->interior->lines[189], "Line 190");
    EXPECT_EQ(v->interior->lines[299], "Line 300");
    // The width limit is 82 whatever the text, one more than the longest piece of 81 characters;
    // the height limit is the number of lines.
    EXPECT_EQ(v->interior->limit, (TPoint{82, 300}));

    screen.pushKey(kbCtrlPgDn);
    play();
    EXPECT_EQ(v->interior->delta.y, 300 - 21);
    EXPECT_EQ(shownRow(20), padded("Line 300", 78));
    EXPECT_EQ(shownRow(0), padded("Line 280", 78));

    screen.pushKey(kbCtrlPgUp);
    for (int i = 0; i < 200; ++i) screen.pushKey(kbDown);
    play();
    EXPECT_EQ(v->interior->delta.y, 200);
    EXPECT_EQ(shownRow(0), padded("Line 201", 78));
}

TEST_F(FileViewerTest, LinesAsTheReportFileHoldsThem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // Each é takes two bytes in UTF-8, so this is 90 characters in 180 bytes. The cut after 81
    // characters falls at byte 162 and leaves 9 characters; a cut at byte 81 would split a letter.
    const std::string e90 = [] {
        std::string s;
        for (int i = 0; i < 90; ++i) s += "é";
        return s;
    }();
    // A line feed ends a line and does not start another, so "\n\nA\n" gives three lines, not
    // four. Long lines lose nothing: 170 characters become 81, 81 and 8.
    const Case cases[] = {
        {"empty file", "", {}},
        {"empty lines are kept", "\n\nA\n", {"", "", "A"}},
        {"a last line without a line feed", "A\nB", {"A", "B"}},
        {"carriage returns before line feeds go", "A\r\nB\r\n", {"A", "B"}},
        {"81 characters are one line", std::string(81, 'x') + "\n", {std::string(81, 'x')}},
        {"a longer line is shown in pieces of 81",
         std::string(170, 'y') + "\nZ\n",
         {std::string(81, 'y'), std::string(81, 'y'), std::string(8, 'y'), "Z"}},
        {"pieces count characters, not bytes", e90 + "\n", {e90.substr(0, 81 * 2), e90.substr(81 * 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fileViewer* v = open(c.text);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->interior->lines, c.lines);
        EXPECT_EQ(v->interior->limit, (TPoint{82, static_cast<int>(c.lines.size())}));
    }
    // Seven reports were opened in turn, and each took the place of the one before.
    EXPECT_EQ(viewers().size(), 1u);
}

TEST_F(FileViewerTest, HorizontalScrollingStopsAtTheLimit) {
    std::string wide;
    // Column i shows the digit i % 10, so a wrong offset shows up in the text.
    for (int i = 0; i < 80; ++i) wide += static_cast<char>('0' + i % 10);
    fileViewer* v = open(wide + "\nabc\nabcdef\n");
    ASSERT_NE(v, nullptr);
    // Ten steps are asked for but only four are possible, 82 - 78. The row then shows the 76
    // characters left of 80 and two blanks.
    for (int i = 0; i < 10; ++i) screen.pushKey(kbRight);
    play();
    EXPECT_EQ(v->interior->delta.x, 82 - 78);
    EXPECT_EQ(shownRow(0), wide.substr(4) + "  ");
    EXPECT_EQ(shownRow(1), std::string(78, ' ')) << "a line shorter than the offset shows nothing";
    EXPECT_EQ(shownRow(2), padded("ef", 78));

    screen.pushKey(kbHome);
    play();
    EXPECT_EQ(v->interior->delta.x, 0);
    EXPECT_EQ(shownRow(0), wide.substr(0, 78));

    // Ten columns narrower: ten more columns to scroll.
    screen.pushKey(kbCtrlF5);
    for (int i = 0; i < 10; ++i) screen.pushKey(kbShiftLeft);
    screen.pushKey(kbEnter);
    screen.pushKey(kbEnd);
    play();
    EXPECT_EQ(v->interior->size.x, 68);
    // The limit stays 82 while the view is 68 wide, so the largest offset grows from 4 to 14.
    EXPECT_EQ(v->interior->delta.x, 82 - 68);
}

TEST_F(FileViewerTest, MovesResizesAndZooms) {
    fileViewer* v = open(numberedLines(40));
    ASSERT_NE(v, nullptr);
    struct Step {
        const char* name;
        std::vector<unsigned short> keys;
        TRect bounds;
    };
    // The steps build on each other and must stay in this order. Four columns and two rows less
    // give 76 by 21, the move adds 2 and 1 to each corner, and the second F5 must bring back those
    // moved bounds.
    const Step steps[] = {
        {"Shift+arrows resize",
         {kbCtrlF5, kbShiftLeft, kbShiftLeft, kbShiftLeft, kbShiftLeft, kbShiftUp, kbShiftUp, kbEnter},
         TRect(0, 0, 76, 21)},
        {"arrows move", {kbCtrlF5, kbRight, kbRight, kbDown, kbEnter}, TRect(2, 1, 78, 22)},
        {"F5 zooms to the desktop", {kbF5}, TRect(0, 0, 80, 23)},
        {"F5 again gives the size before", {kbF5}, TRect(2, 1, 78, 22)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        for (unsigned short k : s.keys) screen.pushKey(k);
        play();
        EXPECT_EQ(v->getBounds(), s.bounds);
        // Two cells less each way for the frame: a window of 76 by 21 has an interior of 74 by 19.
        const TPoint inner{s.bounds.b.x - s.bounds.a.x - 2, s.bounds.b.y - s.bounds.a.y - 2};
        EXPECT_EQ(v->interior->size, inner) << "the interior follows the window";
    }
    EXPECT_EQ(reportWindow, v);
}

TEST_F(FileViewerTest, MouseResizesMovesAndZooms) {
    fileViewer* v = open(numberedLines(40));
    ASSERT_NE(v, nullptr);
    // Mouse points are screen positions, one row below desktop ones, so the corner at desktop row
    // 22 is at 23. Dragging it by -10 and -4 leaves 70 by 19.
    screen.pushDrag(TPoint{79, 23}, TPoint{69, 19});  // the bottom-right corner
    play();
    EXPECT_EQ(v->getBounds(), TRect(0, 0, 70, 19));
    EXPECT_EQ(v->interior->size, (TPoint{68, 17}));

    screen.pushDrag(TPoint{30, 1}, TPoint{35, 3});  // the title bar
    play();
    EXPECT_EQ(v->getBounds(), TRect(5, 2, 75, 21));

    // The window now starts at column 5 and is 70 wide; the icon is in the fourth column from the
    // right. Its top row 2 on the desktop is screen row 3.
    screen.pushClick(TPoint{5 + 70 - 4, 3});  // the zoom icon
    play();
    EXPECT_EQ(v->getBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(v->interior->size, (TPoint{78, 21}));
}

TEST_F(FileViewerTest, EveryWayOfClosingClearsTheReportWindow) {
    struct Case {
        const char* name;
        // Only queues the input. It is called after the window is open, and play then carries it
        // out.
        std::function<void()> push;
    };
    const Case cases[] = {
        {"close icon",
         [&] {
             screen.pushClick(TPoint{3, 1});
         }},
        {"Alt-F3", [&] { screen.pushKey(kbAltF3); }},
        {"window close command", [&] { screen.pushCommand(cmClose); }},
        {"Report > Close Report", [&] { screen.pushCommand(cmCloseReport); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(numberedLines(5)), nullptr);
        c.push();
        play();
        // The pointer has to be cleared however the window goes, or the next report would work
        // with a window that no longer exists.
        EXPECT_EQ(reportWindow, nullptr);
        EXPECT_TRUE(viewers().empty());
        app->updateCommands();
        EXPECT_FALSE(TView::commandEnabled(cmCloseReport));
        EXPECT_EQ(screen.text(29, 8, 9), "HOOPTALLY") << "the desktop shows again";
    }
}

TEST_F(FileViewerTest, ASecondReportReplacesTheFirst) {
    fileViewer* first = open("first\n", "Game Report");
    ASSERT_NE(first, nullptr);
    fileViewer* second = open("second\n", "Team Season Games Report");
    ASSERT_NE(second, nullptr);
    // The first viewer is gone from the desktop by now, so its pointer must not be followed.
    EXPECT_EQ(viewers(), std::vector<fileViewer*>{second});
    EXPECT_EQ(reportWindow, second);
    EXPECT_EQ(second->title, "Team Season Games Report");
    EXPECT_EQ(shownRow(0), padded("second", 78));

    // Closed, then another: again exactly one.
    screen.pushKey(kbAltF3);
    play();
    fileViewer* third = open("third\n");
    EXPECT_EQ(viewers(), std::vector<fileViewer*>{third});
    EXPECT_EQ(reportWindow, third);
}

// A failed read is reported but still gives a window, with no lines in it, so callers find
// reportWindow set either way.
TEST_F(FileViewerTest, UnreadableReportOpensAnEmptyWindow) {
    showReportWindow("Game Report", "no-such-report.txt");
    auto* v = dynamic_cast<fileViewer*>(reportWindow);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"Unable to display game report.  Check the disk.", mfError | mfOKButton}}));
    EXPECT_EQ(v->interior->lineCount(), 0);
    EXPECT_EQ(shownRow(0), std::string(78, ' '));
}

// The report makers reach the viewer through the screen destination the
// application installs.
TEST_F(FileViewerTest, DeliveredReportIsShownWholeAndItsFileRemoved) {
    const std::string text = numberedLines(250);
    reportDestinations dest;
    dest.screen = true;
    EXPECT_EQ(
        deliverReport(dest, scratch.path(), tsgReportTitle, "", [&](std::ostream& out) { out << text; }), 0);
    auto* v = dynamic_cast<fileViewer*>(reportWindow);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->title, "Team Season Games Report");
    ASSERT_EQ(v->interior->lineCount(), 250);
    EXPECT_EQ(v->interior->lines.back(), "Line 250");
    // The report goes through a file in the scratch directory; it can be removed at once because
    // the viewer keeps the lines itself.
    EXPECT_TRUE(dirEntries().empty()) << "no temporary file remains";
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(FileViewerTest, PrinterOnlyLeavesTheWindowAsItWas) {
    fileViewer* v = open("shown\n");
    reportDestinations dest;
    dest.printer = true;
    EXPECT_EQ(deliverReport(dest, scratch.path(), tgReportTitle, "", [](std::ostream& out) { out << "A\n"; }),
              0);
    EXPECT_EQ(reportWindow, v);
    EXPECT_EQ(viewers().size(), 1u);
    // The printed copy ends with a carriage return and a form feed after the report text, which
    // pushes out the page.
    EXPECT_EQ(printed, "A\n\r\f");
}

}  // namespace
