/*
 * Runs the application shell against an in-memory screen and checks what it draws, which commands
 * it enables, and how it treats help, directory changes, mouse buttons and new screen sizes. The
 * fixture opens a session in a scratch directory, builds the application and draws it once. A test
 * then either calls the application directly or queues keys, commands and clicks on the screen and
 * lets run() play them. What exists just for a moment, such as an open menu or dialog, is read in
 * a pushCall callback queued between the events, because it may be gone when run() returns. The
 * current team and game, the report window and the palette choice are program-wide, so the fixture
 * and several tests set them back.
 */
#include "app/statApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/appCommands.h"
#include "app/gameView.h"
#include "app/programObjects.h"
#include "app/teamView.h"
#include "base/helpFile.h"
#include "tests/support/driverProcess.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tui/chDirDialog.h"
#include "tui/desktop.h"
#include "tui/headless.h"
#include "tui/helpWindow.h"
#include "tui/history.h"
#include "tui/menus.h"
#include "tui/window.h"
#include "ui/controls/fileViewer.h"
#include "ui/programSeason.h"
#include "ui/reports/msg.h"

namespace {

// Repeats a whole string rather than a char: the box and pattern characters take three bytes each
// in UTF-8, so std::string(n, c) could not build these rows. A count of 0 or less gives an empty
// string.
std::string repeat(std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The application on a headless screen, in a scratch directory, with every
// program-wide object in its start state.
class StatAppTest : public ::testing::Test {
protected:
    // The session and the help directory are set before StatApp is made. The redraw comes after
    // the palette choice, so that the attributes the tests read are those of the colour palette.
    explicit StatAppTest(int width = 80, int height = 25) : screen(width, height) {
        startSession(scratch.path() / "HTSTAT.RPT");
        reportWindow = nullptr;
        helpDir = scratch.path().string();
        app = std::make_unique<StatApp>();
        // The colours asserted are those of the colour palette, whatever
        // NO_COLOR says where the tests run.
        TProgram::appPalette = apColor;
        app->redraw();
    }
    // The application goes before the session it was built on. reportWindow may point to a window
    // the desktop owned, so it would dangle after app.reset() and is cleared.
    ~StatAppTest() override {
        app.reset();
        endSession();
        reportWindow = nullptr;
    }

    // Selects a team without a file, as far as the shell looks at it.
    void selectTeam(const std::string& name) { currentTeamFile->teamName = name; }
    // Selects a game with the given final scores.
    void selectGame(unsigned short teamFinal, unsigned short opntFinal) {
        // No such file exists in the scratch directory. The finals are put straight into the
        // object's scores, which is enough for the checks that look at the selected game.
        currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
        currentGameFile->scores[scTeamFinal] = teamFinal;
        currentGameFile->scores[scOpntFinal] = opntFinal;
        notices.clear();  // the missing file is no concern here
    }

    // Writes a help file with one topic per context into the scratch
    // directory; each topic's title names its context.
    void writeHelp(const std::vector<unsigned short>& contexts) {
        // The map keeps one topic per context, so a context listed twice still gives one. Context
        // 57, for example, gets the title "Topic 57".
        std::map<unsigned short, THelpTopic> topics;
        for (unsigned short c : contexts) topics[c].title = "Topic " + std::to_string(c);
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before a queued help request can open it.
        std::ofstream(scratch.path() / "HELP.HLP", std::ios::binary) << writeHelpFile(topics, hcHelpIndex);
    }

    // The pointers are borrowed from the application and hold until their window closes. Callers
    // therefore use them inside a callback, while the help window is still open.
    std::vector<THelpWindow*> helpWindows() const {
        std::vector<THelpWindow*> found;
        app->forEach([&](TView* v) {
            if (auto* w = dynamic_cast<THelpWindow*>(v)) found.push_back(w);
        });
        return found;
    }

    // Members are built in this order and destroyed in reverse: the recorder and the screen are in
    // place before the application is made, and the directory outlives them.
    ScratchDir scratch;
    NoticeRecorder notices;
    THeadlessScreen screen;
    std::unique_ptr<StatApp> app;
};

// Checks the first drawing, made by the fixture without running the event loop.
TEST_F(StatAppTest, StartScreenShowsMenuBarIndicatorsAndTitle) {
    // The text up to the end of "Help" takes 61 columns, and 19 blanks fill the row to 80.
    EXPECT_EQ(screen.rowText(0),
              "  Team      Game      Player      Enter      Report      Help" + std::string(19, ' '));
    // The last row is covered without a gap: 21 columns of key texts, 30 for the team and 29 for
    // the game make 80.
    EXPECT_EQ(screen.text(0, 24, 21), " F1 Help  Alt-X Exit ");
    EXPECT_EQ(screen.text(21, 24, 30), "| Team: NONE                  ");
    EXPECT_EQ(screen.text(51, 24, 29), " Game: NONE                  ");
    // Row 8 is checked in three parts: pattern in columns 0 to 28, the nine letters of the title
    // in 29 to 37, pattern again in 38 to 79.
    EXPECT_EQ(screen.text(29, 8, 9), "HOOPTALLY");
    EXPECT_EQ(screen.text(0, 8, 29), repeat("\u2591", 29));
    EXPECT_EQ(screen.text(38, 8, 42), repeat("\u2591", 42));
    // The indicators take the status line's normal colour, the title the
    // background's.
    const unsigned char statusNormal = app->getPalette()[2];
    for (int x = 21; x < 80; ++x) EXPECT_EQ(screen.attrAt(x, 24), statusNormal) << "column " << x;
    for (int x = 29; x < 38; ++x) EXPECT_EQ(screen.attrAt(x, 8), app->getPalette()[1]) << "column " << x;
}

TEST_F(StatAppTest, BackgroundShowsOnlyThePatternBesideTheTitle) {
    // Row 0 is the menu bar and row 24 the status line, so the background is rows 1 to 23.
    for (int y = 1; y < 24; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (y == 8 && x >= 29 && x < 38) continue;
            // ASSERT stops at the first wrong cell; with EXPECT a missing background would report
            // up to 1831 of them.
            ASSERT_EQ(screen.charAt(x, y), U'\u2591') << "at " << x << "," << y;
        }
    }
}

TEST_F(StatAppTest, StatusLineKeysOpenTheMenuBarAndEndTheProgram) {
    // F10 has no text on the status line but still puts the highlight on
    // the menu bar.
    unsigned char teamTitle = 0;
    screen.pushKey(kbF10);
    // The colour is taken while the menu bar is still active. Column 3 is the "e" of "Team", which
    // starts in column 2.
    screen.pushCall([&] { teamTitle = screen.attrAt(3, 0); });
    app->run();
    EXPECT_EQ(teamTitle, app->getPalette()[5]) << "the selected menu colour";

    // Alt-X ends the event loop at once; what follows is never read.
    screen.resetDry();
    // The first run used up its events, hence the resetDry() above: without it ranDry() could
    // still speak of that run. The "x" queued after Alt-X must remain as the one pending event,
    // which shows that the loop ended without reading on.
    screen.pushKey(kbAltX);
    screen.pushText("x");
    app->run();
    EXPECT_FALSE(screen.ranDry());
    EXPECT_EQ(screen.pending(), 1u);
}

// Each indicator has 22 columns for its name: the 8 of "| Team: " and 22 make 30, the 7 of " Game:
// " and 22 make 29. "Central Valley Eagles Varsity" is cut after the blank behind "Eagles".
TEST_F(StatAppTest, IndicatorsShowTheFirstTwentyTwoCharacters) {
    teamView->update("Central Valley Eagles Varsity");
    gameView->update("North Central Christian Academy");
    EXPECT_EQ(screen.text(21, 24, 30), "| Team: Central Valley Eagles ");
    EXPECT_EQ(screen.text(51, 24, 29), " Game: North Central Christia");
    // Shorter names follow longer ones, so that letters left over from the old name would be seen:
    // "NONE" must be followed by 18 blanks.
    teamView->update("NONE");
    gameView->update("Lincoln");
    EXPECT_EQ(screen.text(21, 24, 30), "| Team: NONE                  ");
    EXPECT_EQ(screen.text(51, 24, 29), " Game: Lincoln               ");
}

TEST_F(StatAppTest, NoticeShowsItsBoxOnTheDesktop) {
    // The desktop owns the box from here on, and the plain pointer is kept for destroy() below.
    // The rectangle's right and bottom ends are exclusive: 54 - 25 gives 29 columns and 14 - 10
    // gives 4 rows.
    msg* notice = app->deskTop->insert(std::make_unique<msg>(TRect(25, 10, 54, 14)));
    const char* rows[] = {
        "\u2554\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550"
        "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2557",
        "\u2551 One moment please.  The   \u2551",
        "\u2551 report is being prepared. \u2551",
        "\u255a\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550"
        "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u255d",
    };
    // Desktop rows 10-13 are screen rows 11-14.
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(screen.text(25, 11 + y, 29), rows[y]);
        // Columns 24 and 54 are the cells just outside the box, which must still show the pattern.
        EXPECT_EQ(screen.charAt(24, 11 + y), U'\u2591');
        EXPECT_EQ(screen.charAt(54, 11 + y), U'\u2591');
        for (int x = 25; x < 54; ++x)
            EXPECT_EQ(screen.attrAt(x, 11 + y), app->getPalette()[1]) << "column " << x;
    }
    EXPECT_EQ(screen.text(29, 8, 9), "HOOPTALLY") << "the notice leaves the title alone";
    app->deskTop->destroy(notice);
    // Screen row 12 held the box's first line of text, so the pattern there shows that destroy()
    // also had the background drawn again.
    EXPECT_EQ(screen.text(25, 12, 29), repeat("\u2591", 29));
}

// The application's palette has 71 entries, counted from 1: entries 1 to 63 equal the standard
// palette of the same choice, and 64 to 71 are the eight colours of the help window.
TEST_F(StatAppTest, PaletteExtendsTheStandardOneForTheHelpWindow) {
    struct Case {
        int choice;
        std::vector<unsigned char> help;
    };
    const Case cases[] = {
        {apColor, {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E}},
        {apBlackWhite, {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70}},
        {apMonochrome, {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70}},
    };
    // The choice is a static member shared by the whole program, so it is put back after the loop.
    const int saved = TProgram::appPalette;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        TProgram::appPalette = c.choice;
        const TPalette& p = app->getPalette();
        const TPalette& standard = standardAppPalette(c.choice);
        ASSERT_EQ(p.size(), 71);
        for (int i = 1; i <= 63; ++i) EXPECT_EQ(p[i], standard[i]) << "entry " << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p[64 + i], c.help[i]) << "entry " << 64 + i;
        // The same address on a second call means that the palette is not built anew, so
        // references such as p stay good.
        EXPECT_EQ(&app->getPalette(), &p) << "built once and kept";
    }
    TProgram::appPalette = saved;
}

TEST_F(StatAppTest, EnabledCommandsFollowTheSelection) {
    // The commands whose state depends on the selection or on an open report window. Each case
    // checks the whole list, so a command enabled wrongly is caught as well as one left disabled.
    const std::vector<unsigned short> governed{
        cmEditTeamName,       cmSelectGame,     cmEditGame,       cmAddGame,         cmRemoveGame,
        cmAddPlayer,          cmRemovePlayer,   cmEditPlayerName, cmEnterGameScore,  cmEnterOpntStats,
        cmEnterPlayerStats,   cmEnterTeamStats, cmTeamGameReport, cmTeamSeasonGmRpt, cmTeamSeasonReport,
        cmPlayerSeasonReport, cmCloseReport};
    // What a selected team alone enables. Commands that work on one game are left out, and so is
    // cmCloseReport, which needs a report window and stays disabled in these cases.
    const std::vector<unsigned short> teamOnes{
        cmEditTeamName, cmSelectGame,     cmAddGame,         cmRemoveGame,       cmAddPlayer,
        cmRemovePlayer, cmEditPlayerName, cmTeamSeasonGmRpt, cmTeamSeasonReport, cmPlayerSeasonReport};
    const std::vector<unsigned short> alwaysEnabled{cmSelectTeam, cmAddTeam,    cmRemoveTeam, cmChangeDir,
                                                    cmHelpIndex,  cmHelpOnHelp, cmQuit};
    // Takes both lists by value, so adding to the first leaves teamOnes as it was for the next
    // case.
    auto plus = [](std::vector<unsigned short> a, std::vector<unsigned short> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<unsigned short> enabled;
    };
    // A game enables editing it, entering its score and its report. The three statistics commands
    // also need a final score other than 0 on at least one side: 54 to 0 and 0 to 61 both do, 0 to
    // 0 does not.
    const std::vector<Case> cases{
        {"at start", [] {}, {}},
        {"a team", [this] { selectTeam("Lakers"); }, teamOnes},
        {"a game whose finals are 0",
         [this] {
             selectTeam("Lakers");
             selectGame(0, 0);
         },
         plus(teamOnes, {cmEditGame, cmEnterGameScore, cmTeamGameReport})},
        {"a game with the team's final",
         [this] {
             selectTeam("Lakers");
             selectGame(54, 0);
         },
         plus(teamOnes, {cmEditGame, cmEnterGameScore, cmTeamGameReport, cmEnterOpntStats, cmEnterPlayerStats,
                         cmEnterTeamStats})},
        {"a game with the opponent's final",
         [this] {
             selectTeam("Lakers");
             selectGame(0, 61);
         },
         plus(teamOnes, {cmEditGame, cmEnterGameScore, cmTeamGameReport, cmEnterOpntStats, cmEnterPlayerStats,
                         cmEnterTeamStats})},
        {"the team released again",
         [this] {
             // The commands are first enabled with a team and a scored game, and the selection is
             // dropped afterwards. The update in the loop below must then switch them off again,
             // not merely leave them off.
             selectTeam("Lakers");
             selectGame(54, 61);
             app->updateCommands();
             currentGameFile.reset();
             selectTeam("");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, so that a team or game selected by the case before does not
        // count in this one.
        startSession(scratch.path() / "HTSTAT.RPT");
        c.arrange();
        app->updateCommands();
        for (unsigned short cmd : governed) {
            bool expected = std::find(c.enabled.begin(), c.enabled.end(), cmd) != c.enabled.end();
            EXPECT_EQ(TView::commandEnabled(cmd), expected) << "command " << cmd;
        }
        for (unsigned short cmd : alwaysEnabled) EXPECT_TRUE(TView::commandEnabled(cmd)) << "command " << cmd;
    }
}

TEST_F(StatAppTest, CloseReportOnlyWhileAReportWindowIsOpen) {
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmCloseReport));

    // The window goes to the desktop, which owns it; reportWindow is a borrowed pointer. Closing
    // must therefore do both: take the window off the desktop and clear the pointer.
    reportWindow = app->deskTop->insert(std::make_unique<TWindow>(TRect(0, 0, 40, 10), "Game Report", 0));
    app->redraw();
    app->updateCommands();
    EXPECT_TRUE(TView::commandEnabled(cmCloseReport));
    EXPECT_EQ(app->deskTop->indexOf(reportWindow) >= 0, true);

    screen.pushCommand(cmCloseReport);
    app->run();
    EXPECT_EQ(reportWindow, nullptr);
    EXPECT_EQ(app->deskTop->firstThat([](TView* v) { return dynamic_cast<TWindow*>(v) != nullptr; }),
              nullptr);
    EXPECT_EQ(screen.text(29, 8, 9), "HOOPTALLY") << "the window is gone from the screen";
    // The states are worked out again here, after the pointer was cleared; with no report window
    // the command must be disabled once more.
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmCloseReport));
}

TEST_F(StatAppTest, ADisabledCommandPostedDirectlyRunsNoHandler) {
    // The handlers rely on the state their command's enabling promises (a
    // selected team, a selected game); a disabled command must not reach
    // them even when something posts it.
    const unsigned short commands[] = {cmEditTeamName,   cmSelectGame,     cmEditGame,          cmAddPlayer,
                                       cmEnterGameScore, cmTeamGameReport, cmPlayerSeasonReport};
    // The fixture has neither a team nor a game selected, so each of these commands is disabled.
    for (unsigned short cmd : commands) {
        SCOPED_TRACE(cmd);
        TView* top = nullptr;
        screen.resetDry();
        screen.pushCommand(cmd);
        // A dialog opened by the command would run its own event loop and be the top view when
        // this callback's turn comes. With no dialog the top view is the application itself.
        screen.pushCall([&] { top = TView::topView(); });
        app->run();
        EXPECT_EQ(top, app.get()) << "no dialog was opened";
        EXPECT_TRUE(notices.notices().empty());
    }
}

// Takes events straight from getEvent() without running the loop. A press is let through when the
// left button is the only one down; with left and right together it becomes evNothing.
TEST_F(StatAppTest, OnlyLeftClicksGetThrough) {
    struct Case {
        const char* name;
        unsigned char buttons;
        bool kept;
    };
    const Case cases[] = {
        {"left", mbLeftButton, true},
        {"right", mbRightButton, false},
        {"middle", mbMiddleButton, false},
        {"left and right together", mbLeftButton | mbRightButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.pushMouse(evMouseDown, TPoint{3, 0}, c.buttons);
        TEvent event;
        app->getEvent(event);
        // Empties the queue, so that a leftover event is not taken for the press of the next case.
        EXPECT_EQ(event.what, c.kept ? evMouseDown : evNothing);
        while (screen.pending() > 0) app->getEvent(event);  // the release, if any
    }
}

TEST_F(StatAppTest, RightClickOnAMenuTitleOpensNothing) {
    std::string shown;
    screen.pushMouse(evMouseDown, TPoint{3, 0}, mbRightButton);
    screen.pushMouse(evMouseUp, TPoint{3, 0}, mbRightButton);
    // An open Team menu would have its top border on row 1 and "Select..." on row 2, so row 2 is
    // the one to look at.
    screen.pushCall([&] { shown = screen.rowText(2); });
    app->run();
    EXPECT_EQ(shown.find("Select..."), std::string::npos) << shown;
}

TEST_F(StatAppTest, RightOrMiddleClickOnTheStatusLineDoesNothing) {
    // With a help file in place, a click that did ask for help would open a window and be counted.
    writeHelp({1, 57});
    struct Case {
        const char* name;
        TPoint where;
        unsigned char button;
    };
    // Column 3 lies between "F1" and "Help", and column 14 is the "X" of "Alt-X": both are inside
    // the text that a left click would use.
    const Case cases[] = {
        {"right on F1 Help", {3, 24}, mbRightButton},
        {"middle on F1 Help", {3, 24}, mbMiddleButton},
        {"right on Alt-X Exit", {14, 24}, mbRightButton},
        {"middle on Alt-X Exit", {14, 24}, mbMiddleButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 1, so that the check for 0 also fails when the callback was not reached.
        std::size_t windows = 1;
        screen.resetDry();
        screen.pushMouse(evMouseDown, c.where, c.button);
        screen.pushMouse(evMouseUp, c.where, c.button);
        screen.pushCall([&] { windows = helpWindows().size(); });
        app->run();
        // Alt-X Exit would end the loop with the callback still queued; running dry shows that all
        // the events were read.
        EXPECT_TRUE(screen.ranDry()) << "the program was not ended";
        EXPECT_EQ(windows, 0u);
    }
}

TEST_F(StatAppTest, RightOrMiddleClickOnAnItemOfAnOpenMenuChoosesNothing) {
    // The press is dropped, but its release still comes: it must not choose
    // the item under it (here Exit, on screen row 10).
    for (unsigned char button : {mbRightButton, mbMiddleButton}) {
        SCOPED_TRACE(button);
        std::string exitRow;
        bool menuOpen = false;
        screen.resetDry();
        screen.pushKey(kbAltT);
        screen.pushMouse(evMouseDown, TPoint{3, 10}, button);
        screen.pushMouse(evMouseUp, TPoint{3, 10}, button);
        // Read after the release: the menu must still be open, with the Exit row drawn where the
        // click fell.
        screen.pushCall([&] {
            exitRow = screen.text(0, 10, 21);
            menuOpen = TMenuView::active != nullptr;
        });
        app->run();
        EXPECT_TRUE(screen.ranDry()) << "the program was not ended";
        EXPECT_TRUE(menuOpen);
        EXPECT_EQ(exitRow, "\u2502 Exit        Alt-X \u2502");
    }
}

// The rows of the menu box that hangs from the menu bar, top to bottom.
std::vector<std::string> menuBoxRows(const THeadlessScreen& screen, int& left) {
    // Finds the box by its corners. Its top border lies on row 1, right below the menu bar. `left`
    // receives the column of the box's left edge, or -1 together with an empty result when no menu
    // is open.
    std::vector<std::string> rows;
    std::string top = screen.rowText(1);
    left = -1;
    for (int x = 0; x < screen.width(); ++x)
        if (screen.charAt(x, 1) == U'\u250c') {
            left = x;
            break;
        }
    if (left < 0) return rows;
    // The search for the right corner sets the width. The rows are then copied, both borders
    // included, down to the one that starts with the lower left corner.
    int right = left;
    while (right < screen.width() && screen.charAt(right, 1) != U'\u2510') ++right;
    for (int y = 1; y < screen.height(); ++y) {
        rows.push_back(screen.text(left, y, right - left + 1));
        if (screen.charAt(left, y) == U'\u2514') break;
    }
    return rows;
}

TEST_F(StatAppTest, TeamMenuShowsItsItemsSeparatorsAndKeyTexts) {
    std::vector<std::string> rows;
    int left = -1;
    screen.pushKey(kbAltT);
    // The rows are copied while the menu is open.
    screen.pushCall([&] { rows = menuBoxRows(screen, left); });
    app->run();
    const std::vector<std::string> expected{
        "\u250c" + repeat("\u2500", 19) + "\u2510", "\u2502 Select...         \u2502",
        "\u2502 Edit Name...      \u2502",          "\u251c" + repeat("\u2500", 19) + "\u2524",
        "\u2502 Add...            \u2502",          "\u2502 Remove...         \u2502",
        "\u251c" + repeat("\u2500", 19) + "\u2524", "\u2502 Change Dir...     \u2502",
        "\u251c" + repeat("\u2500", 19) + "\u2524", "\u2502 Exit        Alt-X \u2502",
        "\u2514" + repeat("\u2500", 19) + "\u2518",
    };
    EXPECT_EQ(rows, expected);
    // The box starts in column 0, two columns left of the menu's title.
    EXPECT_EQ(left, 0);
}

TEST_F(StatAppTest, AtStartOnlyTeamSelectAddRemoveChangeDirExitAndHelpAreEnabled) {
    // Per menu: its Alt key and, per item row, whether it is enabled
    // ('+'), greyed ('-') or a separator ('|').
    struct Case {
        const char* menu;
        unsigned short key;
        std::string items;
    };
    // "+-|++|+|+" reads: Select enabled, Edit Name greyed, a separator, Add and Remove enabled, a
    // separator, Change Dir enabled, a separator, Exit enabled.
    const Case cases[] = {
        {"Team", kbAltT, "+-|++|+|+"}, {"Game", kbAltG, "--|--"},     {"Player", kbAltP, "--|-"},
        {"Enter", kbAltE, "--|--"},    {"Report", kbAltR, "---|-|-"}, {"Help", kbAltH, "++"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        std::string states;
        screen.resetDry();
        screen.pushKey(c.key);
        screen.pushCall([&] {
            int left = -1;
            std::vector<std::string> rows = menuBoxRows(screen, left);
            // Leaves out the top and bottom borders. Writing the bound as i + 1 < size keeps it
            // right for an empty list, where size - 1 would wrap around to a huge number.
            for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
                // rows[0] is on screen row 1, so entry i is on row i + 1. A separator is known by
                // its left edge; for an item the colour is read at left + 2, its first letter
                // after the border and a blank.
                int y = static_cast<int>(i) + 1;
                if (screen.charAt(left, y) == U'\u251c') {
                    states += '|';
                    continue;
                }
                // Greyed text is dark grey (8) on the menu's background.
                states += (screen.attrAt(left + 2, y) & 0x0F) == 0x08 ? '-' : '+';
            }
        });
        app->run();
        EXPECT_EQ(states, c.items);
    }
}

TEST_F(StatAppTest, HelpOpensOnTheFocusedContextAndNotTwice) {
    writeHelp({1, 11, 21, 57});
    // What one look at the screen finds. With no help window the context and the attribute stay 0.
    struct Seen {
        std::size_t windows = 0;
        unsigned short context = 0;
        bool inUse = false;
        unsigned char frameAttr = 0;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        Seen s;
        auto windows = helpWindows();
        s.windows = windows.size();
        if (!windows.empty()) {
            s.context = windows.front()->viewer->context();
            // The window's upper left corner is a cell of its frame, so its attribute shows the
            // frame's colour.
            TPoint corner = windows.front()->origin;
            s.frameAttr = screen.attrAt(corner.x, corner.y);
        }
        s.inUse = StatApp::helpInUse();
        seen.push_back(s);
    };
    // F1 in the open Team menu asks for Select's help; a second F1 inside
    // help does nothing further: no second window, the same topic.
    screen.pushKey(kbAltT);
    screen.pushKey(kbF1);
    screen.pushCall(look);
    screen.pushKey(kbF1);
    screen.pushCall(look);
    // This Esc closes help, as the third look confirms; the one after it is for the Team menu
    // still open beneath.
    screen.pushKey(kbEsc);
    screen.pushCall(look);
    screen.pushKey(kbEsc);
    app->run();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].windows, 1u);
    EXPECT_EQ(seen[0].context, 11);
    // 0x3F is the second of the help window's eight colours in the colour palette, entry 65.
    EXPECT_EQ(seen[0].frameAttr, 0x3F) << "the active frame in the help window's own colour";
    EXPECT_TRUE(seen[0].inUse);
    EXPECT_EQ(seen[1].windows, 1u);
    EXPECT_EQ(seen[1].context, 11);
    EXPECT_EQ(seen[2].windows, 0u);
    EXPECT_FALSE(seen[2].inUse);
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(StatAppTest, HelpMenuCommandsSetTheApplicationsContext) {
    writeHelp({1, 11, 21, 57});
    struct Case {
        const char* name;
        std::vector<unsigned short> commands;
        unsigned short context;
    };
    const Case cases[] = {
        {"Help > Index", {cmHelpIndex}, 57},
        {"Help > Help on help", {cmHelpOnHelp}, 1},
        {"F1 after Help > Index keeps the index", {cmHelpIndex, cmHelp}, 57},
        {"F1 after Help on help keeps that topic", {cmHelpOnHelp, cmHelp}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned short> contexts;
        // Each command is followed by a look and an Esc, so its help window is closed before the
        // next command comes. In the two F1 cases the second window must show the topic the first
        // one had.
        for (unsigned short cmd : c.commands) {
            screen.pushCommand(cmd);
            screen.pushCall([&] {
                for (THelpWindow* w : helpWindows()) contexts.push_back(w->viewer->context());
            });
            screen.pushKey(kbEsc);
        }
        app->run();
        screen.resetDry();
        // As many contexts as commands means that no request went without a window. It also keeps
        // back() below from being called on an empty list.
        ASSERT_EQ(contexts.size(), c.commands.size());
        EXPECT_EQ(contexts.back(), c.context);
    }
}

TEST_F(StatAppTest, HelpMenuItemsOpenTheirTopicsNotTheHighlightedItemsHelp) {
    // Both items carry help context 1 of their own; chosen from the menu,
    // Index must still show the index.
    writeHelp({1, 57});
    struct Case {
        const char* name;
        std::vector<TEvent> keys;
        unsigned short context;
    };
    // 57 is the index and 1 is help on help. Each item is chosen once with Enter and once by its
    // letter.
    const Case cases[] = {
        {"Alt-H, Enter", {TEvent::key(kbAltH), TEvent::key(kbEnter)}, 57},
        {"Alt-H, I", {TEvent::key(kbAltH), TEvent::character(U'i')}, 57},
        {"Alt-H, Down, Enter", {TEvent::key(kbAltH), TEvent::key(kbDown), TEvent::key(kbEnter)}, 1},
        {"Alt-H, H", {TEvent::key(kbAltH), TEvent::character(U'h')}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned short> contexts;
        screen.resetDry();
        for (const TEvent& e : c.keys) screen.pushEvent(e);
        screen.pushCall([&] {
            for (THelpWindow* w : helpWindows()) contexts.push_back(w->viewer->context());
        });
        screen.pushKey(kbEsc);
        app->run();
        // Comparing the whole list also checks that exactly one help window was open.
        EXPECT_EQ(contexts, std::vector<unsigned short>{c.context});
    }
}

TEST_F(StatAppTest, MissingHelpFileIsReportedAndHelpStaysAvailable) {
    screen.pushKey(kbF1);
    app->run();
    ASSERT_EQ(notices.notices().size(), 1u);
    EXPECT_EQ(notices.notices()[0], (RecordedNotice{"Could not open help file", mfError | mfOKButton}));
    // The failed request must not leave help marked as in use, since a request made while help is
    // open has no effect. The second half then shows that help does open once the file exists.
    EXPECT_FALSE(StatApp::helpInUse());
    EXPECT_TRUE(helpWindows().empty());

    // Once the file is there, the next request opens it.
    writeHelp({1, 57});
    std::size_t windows = 0;
    screen.resetDry();
    screen.pushCommand(cmHelpIndex);
    screen.pushCall([&] { windows = helpWindows().size(); });
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_EQ(windows, 1u);
    // Still the one notice from the first attempt: the second added none.
    EXPECT_EQ(notices.notices().size(), 1u);
}

TEST_F(StatAppTest, ChangeDirShowsItsDialogAndMarksTheTeamListsStale) {
    selectTeam("Lakers");
    teamFileManager->nameList();  // read the lists, so they are fresh
    // The lists must be fresh before the command, or the 1 found afterwards would prove nothing.
    ASSERT_EQ(teamFileManager->listsStale, 0);
    unsigned short ctx = 0;
    bool isChDirDialog = false;
    screen.pushCommand(cmChangeDir);
    screen.pushCall([&] {
        TView* top = TView::topView();
        isChDirDialog = dynamic_cast<TChDirDialog*>(top) != nullptr;
        ctx = top ? top->helpCtx : 0;
    });
    // The dialog is left without choosing a directory; the lists are marked stale all the same.
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_TRUE(isChDirDialog);
    EXPECT_EQ(ctx, hcChangeDirDialog);
    EXPECT_EQ(teamFileManager->listsStale, 1);
    EXPECT_EQ(currentTeamFile->teamName, "Lakers") << "the selected team stays";
}

TEST_F(StatAppTest, ChangeDirKeepsTheTeamAndSelectListsTheNewDirectory) {
    const std::filesystem::path other = scratch.path() / "other";
    std::filesystem::create_directory(other);
    std::ofstream(other / "TEAM001.HTT", std::ios::binary) << "Harbor Gulls\r\n";
    selectTeam("Lakers");
    teamView->update("Lakers");
    // Reads the lists while they are still empty. Without a new reading after the change, Team >
    // Select would go on showing this empty list.
    ASSERT_EQ(teamFileManager->nameList()->getCount(), 0);

    bool listShown = false;
    screen.pushCommand(cmChangeDir);
    screen.pushText("other");  // replaces the selected directory name
    screen.pushKey(kbEnter);
    screen.pushCommand(cmSelectTeam);
    screen.pushCall([&] {
        // Searches the whole screen, so the test does not depend on where the dialog puts its
        // list.
        for (int y = 0; y < screen.height(); ++y)
            if (screen.rowText(y).find("Harbor Gulls") != std::string::npos) listShown = true;
    });
    screen.pushKey(kbEsc);
    app->run();

    std::error_code ec;
    // equivalent() compares the directories themselves rather than their spelling, so a path
    // through a symbolic link still matches. The form with an error code returns false on failure
    // instead of throwing.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), other, ec));
    EXPECT_EQ(currentTeamFile->teamName, "Lakers");
    EXPECT_EQ(screen.text(21, 24, 30), "| Team: Lakers                ");
    EXPECT_TRUE(listShown) << "Team > Select lists the new directory's team";
    ASSERT_EQ(teamFileManager->nameList()->getCount(), 1);
    EXPECT_EQ(*teamFileManager->nameList()->at(0), "Harbor Gulls");
}

TEST_F(StatAppTest, ChangeDirIntoADirectoryAnotherCopyUsesSaysSoAndStaysWhereItWas) {
    const std::filesystem::path other = scratch.path() / "other";
    std::filesystem::create_directory(other);
    std::ofstream(other / "TEAM001.HTT", std::ios::binary) << "Harbor Gulls\r\n";
    // The claim is held by a separate process. Waiting for its "held" line makes sure the
    // directory is taken before the dialog tries it.
    DriverProcess otherCopy(HOOPTALLY_SAVE_DRIVER, {"claim", other.string()});
    ASSERT_EQ(otherCopy.readLine(), "held");
    // The history offers the directories the program went to before.
    historyClear();
    const std::vector<std::string> before = {(scratch.path() / "earlier").string(), scratch.path().string()};
    setHistoryEntries(cmChangeDir, before);

    screen.pushCommand(cmChangeDir);
    screen.pushText("other");
    screen.pushKey(kbEnter);
    app->run();
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"Another copy of the program is using this directory.  Choose another directory.",
                   mfError | mfOKButton}}));
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), scratch.path(), ec));
    // The other directory does hold a team file, so a count of 0 shows that the lists were not
    // read from there.
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 0) << "the lists are this directory's";
    EXPECT_EQ(historyEntries(cmChangeDir), before) << "the refused directory is not offered again";

    // Once the other copy has ended, the directory is this one's to use.
    otherCopy.closeInput();
    // Waits until the other process has ended; a second attempt made earlier could still find the
    // directory claimed.
    otherCopy.wait();
    notices.clear();
    screen.pushCommand(cmChangeDir);
    screen.pushText("other");
    screen.pushKey(kbEnter);
    app->run();
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), other, ec));
    EXPECT_TRUE(dirClaimed(other));
    // The new directory comes first in the history and the two older entries follow in their
    // order.
    EXPECT_EQ(historyEntries(cmChangeDir),
              (std::vector<std::string>{std::filesystem::current_path().string(), before[0], before[1]}));
    // The history belongs to the whole program, so it is emptied for the tests that come after.
    historyClear();
    // A third process asking for the directory is told "busy": the program now holds the claim
    // itself.
    DriverProcess later(HOOPTALLY_SAVE_DRIVER, {"claim", other.string()});
    EXPECT_EQ(later.readLine(), "busy");
}

TEST_F(StatAppTest, AGrownTerminalIsUsedWhole) {
    std::vector<std::string> rows;
    bool patternEverywhere = true;
    screen.pushResize(TPoint{120, 40});
    screen.pushCall([&] {
        // The indicators keep their distance from the right edge: 120 - 59 = 61 and 120 - 29 = 91,
        // as 80 - 59 = 21 and 80 - 29 = 51 before. They move to the new last row, 39, while the
        // title stays at column 29 of row 8.
        rows = {screen.text(61, 39, 30), screen.text(91, 39, 29), screen.text(29, 8, 9)};
        for (int y = 1; y < 39; ++y)
            for (int x = 0; x < 120; ++x)
                if (!(y == 8 && x >= 29 && x < 38) && screen.charAt(x, y) != U'\u2591')
                    patternEverywhere = false;
    });
    app->run();
    // Shows that the callback ran, and guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "| Team: NONE                  ");
    EXPECT_EQ(rows[1], " Game: NONE                  ");
    EXPECT_EQ(rows[2], "HOOPTALLY");
    EXPECT_TRUE(patternEverywhere) << "the background covers the whole desktop";
}

class StatAppLargeTest : public StatAppTest {
protected:
    // The application is built at this size, so the first layout is tested here and not a later
    // resize.
    StatAppLargeTest() : StatAppTest(120, 40) {}
};

TEST_F(StatAppLargeTest, IndicatorsKeepTheirPlaceFromTheRightEdge) {
    EXPECT_EQ(screen.text(61, 39, 30), "| Team: NONE                  ");
    EXPECT_EQ(screen.text(91, 39, 29), " Game: NONE                  ");
    EXPECT_EQ(screen.text(29, 8, 9), "HOOPTALLY");

    std::vector<std::string> after;
    // Now the screen shrinks: at 100 columns the indicators belong at 100 - 59 = 41 and 100 - 29 =
    // 71, on row 29.
    screen.pushResize(TPoint{100, 30});
    screen.pushCall([&] {
        after = {screen.text(41, 29, 30), screen.text(71, 29, 29), screen.text(29, 8, 9)};
    });
    app->run();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], "| Team: NONE                  ");
    EXPECT_EQ(after[1], " Game: NONE                  ");
    EXPECT_EQ(after[2], "HOOPTALLY");
}

}  // namespace
