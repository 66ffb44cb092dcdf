/*
 * Drives the player season report command from the player choice through options, file name, game
 * choice and rating, and checks the report or the notice it ends with. The dialogs are scripted in
 * the order they open, and the titles seen are compared with those expected. Most tests use the
 * team of writeEagles(), whose players and games are arranged so that the choices give different
 * results. Expected reports are made by reportOver() from the same game files and the options just
 * stored, so it has to be called after the command has run.
 */
#include "ui/reports/playerSeasonCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "tests/support/reportCases.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"

namespace {

const RecordedNotice kNoPlayers{"There are no players entered for this team.", mfInformation | mfOKButton};
// This notice comes straight after the player choice. The next one comes after the options, when
// the chosen games turn out to hold no quarters for the player.
const RecordedNotice kNoStats{"There are no stats entered for this player.", mfInformation | mfOKButton};
const RecordedNotice kNoStatsInGames{"For the games selected, there are no stats entered for this player.",
                                     mfInformation | mfOKButton};

const char* const kTitle = "Player Season Report";

// Built on the first call and then shared, so it does not depend on the order in which static
// objects of different source files are set up.
const ReportUnderTest& report() {
    static const ReportUnderTest r = reportCases::playerSeason();
    return r;
}

// Sixteen values, one statistics line of a player. The first value is the quarters played, so a
// line of zeros means he did not play.
const std::string kZeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// Four players: Adams played the first two games, Baker the second and the
// third, Cole has no statistics, Dunn is marked as having statistics but
// played in no game.
void writeEagles() {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 1", "Baker", "Al", "1 1", "Cole", "Di",
                                         "1 0", "Dunn", "Ed", "1 1"}));
    // Builds one game file. The date, opponent, kind and the lines of Adams and Baker vary; Cole
    // and Dunn have zeros throughout, though Dunn carries the flags "1 1" of a player with
    // statistics.
    auto game = [](const std::string& date, const std::string& opponent, const std::string& kind,
                   const std::string& adams, const std::string& baker) {
        return crlfLines({date,
                          opponent,
                          kind,
                          "10 8 12 9 11 10 13 12 0 0 46 39 ",
                          "1 2 3 4 5 6 7 8 9 10 11 12 13",
                          "Adams",
                          "Tom",
                          "1 1",
                          adams,
                          "Baker",
                          "Al",
                          "1 1",
                          baker,
                          "Cole",
                          "Di",
                          "1 0",
                          kZeros,
                          "Dunn",
                          "Ed",
                          "1 1",
                          kZeros});
    };
    // Baker's values of the first game count for nothing: no quarters.
    writeBytes("T001G001.HTG", game("1 5 26", "Lincoln", "1 0", "4 3 1 10 6 4 3 2 1 3 2 1 1 0 1 5",
                                    "0 1 0 2 1 0 0 1 1 1 0 0 0 0 0 0"));
    // The three kinds "1 0", "0 1" and "1 2" make game 0 conference, game 1 nonconference and game
    // 2 tournament, so each category picks exactly one game.
    writeBytes("T001G002.HTG", game("1 12 26", "Washington Heights", "0 1", "2 0 0 3 1 0 0 1 0 1 3 0 2 1 0 2",
                                    "4 2 1 8 5 6 5 3 2 4 1 2 0 1 0 7"));
    writeBytes("T001G003.HTG", game("2 2 26", "Central", "1 2", kZeros, "3 1 1 5 2 2 1 0 1 2 2 1 1 0 0 4"));
}

// What the player season report does of its own; what every report command
// does alike is tested for all four in reportCommandUiTest.cpp.
class PlayerSeasonCommandTest : public ReportUiTest {
public:
    // Its options dialog: the keys from the Destination boxes, then OK.
    void confirmOptions(const std::vector<TEvent>& keys) {
        // Passes on this report's title, bounds and OK button. It is public because the scripts in
        // the case tables call it from outside the class.
        ReportUiTest::confirmOptions(report().optionsTitle, report().bounds, report().ok, keys);
    }

protected:
    void eagles() {
        writeEagles();
        openTeam("TEAM001.HTT");
    }

    // The report the makers write for this player over these games, with
    // the options and weights now stored.
    static std::string reportOver(const std::string& displayForm, const std::vector<int>& gameIndexes) {
        // Takes the path through the game manager and the report writer without any dialog, so a
        // difference from the command's file comes from the command's choices or its writing of
        // the file.
        schedList games;
        gamesAt(gameIndexes, games);
        playerGSList rows(40);
        currentGFM->getPlGSList(displayForm, games, rows);
        std::ostringstream os;
        selection::writePSReportText(os, displayForm, rows);
        return os.str();
    }

    // Blocks until the command ends, so the whole script has to be queued before.
    void run() { playerSeasonReport(desk()); }
};

// Keys of the options dialog from the Destination boxes: printer off, file
// on.
const std::vector<TEvent> kFileOnly = {down, space, down, space};
// Tab goes from the Destination boxes to the Games buttons, and each Down moves one button on: 0
// is all games, 1 conference, 2 nonconference, 3 tournament and 4 select.
std::vector<TEvent> fileOnlyWithGames(int games) {
    std::vector<TEvent> keys = kFileOnly;
    keys.push_back(tab);
    for (int i = 0; i < games; ++i) keys.push_back(down);
    return keys;
}

TEST_F(PlayerSeasonCommandTest, MakesTheReportOfTheChosenPlayerOverTheChosenGames) {
    struct Case {
        const char* name;
        int player;               // index in the roster
        int gameChoice;           // the Games button
        std::vector<int> marked;  // the games marked when the choice is Select
        std::vector<int> reported;
    };
    // A category choice gives the one game of that kind. "all games" passes game 2 as well, in
    // which Adams did not play, and the command has to match the report made over that same list.
    const Case cases[] = {
        {"all games", 0, 0, {}, {0, 1, 2}},       {"conference games", 0, 1, {}, {0}},
        {"nonconference games", 1, 2, {}, {1}},   {"tournament games", 1, 3, {}, {2}},
        {"selected games", 1, 4, {0, 2}, {0, 2}},
    };
    const char* const names[] = {"Adams, Tom", "Baker, Al"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        eagles();
        // A report left from the previous pass would otherwise still be there when this one is
        // checked.
        std::filesystem::remove("REPORT.TXT");
        choosePlayer(kTitle, c.player);
        confirmOptions(fileOnlyWithGames(c.gameChoice));
        typeFileName("REPORT.TXT");
        // The game choice opens just for Select, and after the file name, so its keys must be
        // queued at this point.
        if (c.gameChoice == 4) markGames(c.marked);
        confirmRating();
        run();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(report().stored()[psOpt::gameSet], c.gameChoice);
        // Computed after run(), because the report depends on the options and weights the command
        // has stored.
        EXPECT_EQ(fileBytes("REPORT.TXT"), reportOver(names[c.player], c.reported));
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"HTSTAT.RPT", "REPORT.TXT", "T001G001.HTG",
                                                          "T001G002.HTG", "T001G003.HTG", "TEAM001.HTT"}))
            << "no temporary file is left";
        // kFileOnly switches the printer off, so nothing may be printed.
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(viewers().empty());
    }
}

TEST_F(PlayerSeasonCommandTest, TheReportListsOnlyTheGamesThePlayerPlayedIn) {
    eagles();
    // Baker has no quarters in the Lincoln game, four in Washington Heights and three in Central.
    choosePlayer(kTitle, 1);
    confirmOptions(kFileOnly);
    typeFileName("BAKER.TXT");
    confirmRating();
    run();
    // Inside this test the name report means the text of the file and hides the function report().
    const std::string report = fileBytes("BAKER.TXT");
    EXPECT_EQ(report.find("Lincoln"), std::string::npos) << "no quarters in the first game";
    // The newline ties the name to the start of a line. The search covers 17 characters:
    // "Washington Height", and Central with ten blanks.
    EXPECT_NE(report.find("\nWashington Height"), std::string::npos);
    EXPECT_NE(report.find("\nCentral          "), std::string::npos);
    EXPECT_NE(report.find("Player name:  Baker, Al\n"), std::string::npos);
}

TEST_F(PlayerSeasonCommandTest, EndsWithTheNoticeOrSilentlyWhereAStepGivesNoReport) {
    struct Case {
        const char* name;
        // The script is given the test object, since the table is made of lambdas that capture
        // nothing.
        std::function<void(PlayerSeasonCommandTest&)> script;
        std::vector<RecordedNotice> notices;
        bool optionsStored;  // the options dialog was confirmed: the settings file is written
    };
    const Case cases[] = {
        {"player choice cancelled", [](PlayerSeasonCommandTest& t) { t.cancelDialog(kTitle); }, {}, false},
        {"a player without statistics",
         [](PlayerSeasonCommandTest& t) { t.choosePlayer(kTitle, 2); },
         {kNoStats},
         false},
        {"no quarters in the chosen games",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             // Three steps down reach the tournament button. Game 2 is the one tournament game,
             // and Adams has zeros there.
             t.confirmOptions({tab, down, down, down});  // tournament
         },
         {kNoStatsInGames},
         true},
        {"no quarters in any game",
         [](PlayerSeasonCommandTest& t) {
             // Dunn gets past the first check because he is marked as having statistics, and fails
             // after the options because his quarters are zero in all three games.
             t.choosePlayer(kTitle, 3);
             t.confirmOptions({});
         },
         {kNoStatsInGames},
         true},
        // The cancel counts only after the check of the player's games.
        {"game choice cancelled for a player who played in no game",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 3);
             // Up from the first Games button goes round to the last one, Select.
             t.confirmOptions({tab, TEvent::key(kbUp)});
             t.cancelDialog("Select Games for Report");
         },
         {kNoStatsInGames},
         true},
        {"chosen games without the player's quarters",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions({tab, TEvent::key(kbUp)});
             // Marks the Central game, the one of the three in which Adams has no quarters.
             t.markGames({2});
         },
         {kNoStatsInGames},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        eagles();
        c.script(*this);
        run();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(screen.pending(), 0u) << "no further dialog";
        EXPECT_EQ(notices.notices(), c.notices);
        EXPECT_TRUE(printed.empty()) << "no report";
        EXPECT_EQ(std::filesystem::exists("HTSTAT.RPT"), c.optionsStored);
        std::vector<std::string> files = {"T001G001.HTG", "T001G002.HTG", "T001G003.HTG", "TEAM001.HTT"};
        // The directory list is sorted and HTSTAT.RPT comes before the T names, so it goes to the
        // front.
        if (c.optionsStored) files.insert(files.begin(), "HTSTAT.RPT");
        EXPECT_EQ(dirEntries(), files);
    }
}

TEST_F(PlayerSeasonCommandTest, AnEmptyRosterOnlyTellsSo) {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles"}));
    openTeam("TEAM001.HTT");
    run();
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoPlayers});
    EXPECT_FALSE(screen.ranDry()) << "no dialog ran";
}

TEST_F(PlayerSeasonCommandTest, TheStatisticsCheckTakesTheEntryShowingExactlyTheChosenName) {
    // Splitting the chosen text at its first comma, and dropping the blanks
    // after it, would check another player's records.
    struct Case {
        const char* name;
        // Three lines a player: last name, first name and flags.
        std::vector<std::string> roster;  // team file lines after the name; "1 1":
                                          // the game holds statistics for him
        int chosen;                       // index in the list of display forms
        std::vector<RecordedNotice> notices;
        std::vector<std::string> titles;  // the dialogs that ran
    };
    // Display forms join the names with a comma and a blank, so " Al" gives "Ng,  Al" with two
    // blanks. Dropping them would find the other Ng, who has statistics. "Lee" with "Ann, Bo" and
    // "Lee,Ann" with "Bo" likewise differ by one blank; the one with the blank sorts first, so
    // index 0 has no statistics and index 1 has.
    const Case cases[] = {
        {"a blank before the first name, without statistics",
         {"Ng", " Al", "1 0", "Ng", "Al", "1 1"},
         0,  // "Ng,  Al" sorts before "Ng, Al"
         {kNoStats},
         {kTitle}},
        {"a comma in the last name, with statistics",
         {"Lee", "Ann, Bo", "1 0", "Lee,Ann", "Bo", "1 1"},
         1,  // "Lee,Ann, Bo" after "Lee, Ann, Bo"
         {},
         {kTitle, report().optionsTitle}},
        {"a comma in the last name, the other without statistics",
         {"Lee", "Ann, Bo", "1 0", "Lee,Ann", "Bo", "1 1"},
         0,
         {kNoStats},
         {kTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> team = {"Owls"};
        team.insert(team.end(), c.roster.begin(), c.roster.end());
        writeBytes("TEAM001.HTT", crlfLines(team));
        std::vector<std::string> game = {"1 5 26", "Lincoln", "1 0", "10 8 12 9 11 10 13 12 0 0 46 39 ",
                                         "1 2 3 4 5 6 7 8 9 10 11 12 13"};
        // Repeats the roster in the game file three lines at a time, adding a statistics line:
        // four quarters for a player marked "1 1", zeros for the others.
        for (std::size_t i = 0; i + 2 < c.roster.size(); i += 3)
            game.insert(game.end(), {c.roster[i], c.roster[i + 1], c.roster[i + 2],
                                     c.roster[i + 2] == "1 1" ? "4 1 0 2 1 0 0 0 0 0 0 0 0 0 0 0" : kZeros});
        writeBytes("T001G001.HTG", crlfLines(game));
        openTeam("TEAM001.HTT");
        notices.clear();
        expectedTitles.clear();
        seenTitles.clear();
        choosePlayer(kTitle, c.chosen);
        std::string shownName;
        // Two titles mean the options dialog is expected. It is queued for that case alone, since
        // otherwise the events would be left over and pending() would not be 0.
        if (c.titles.size() > 1) {
            expectDialog(report().optionsTitle);
            // Control 0 of the options dialog is the text with the player's name. It is read while
            // the dialog is open, before Esc closes it.
            screen.pushCall(
                [&] { shownName = dynamic_cast<TStaticText*>(controlsOf(openDialog())[0])->text; });
            screen.pushKey(kbEsc);
        }
        run();
        EXPECT_EQ(seenTitles, c.titles);
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_EQ(notices.notices(), c.notices);
        if (c.titles.size() > 1) {
            EXPECT_EQ(shownName, "Lee,Ann, Bo");
        }
    }
}

// The team file's mark of statistics can be behind the game files (its
// save failed after the game's): Adams' records decide, and his report
// goes on to its options.
TEST_F(PlayerSeasonCommandTest, ThePlayersRecordsSayWhetherThereAreStatisticsNotTheTeamFilesMark) {
    // Writes the game files and a team file, which the next call replaces with one where Adams has
    // "1 0". His entries in the games still say "1 1" with quarters.
    writeEagles();
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Cole", "Di",
                                         "1 0", "Dunn", "Ed", "1 1"}));
    openTeam("TEAM001.HTT");
    choosePlayer(kTitle, 0);
    expectDialog(report().optionsTitle);
    screen.pushKey(kbEsc);
    run();
    EXPECT_EQ(seenTitles, (std::vector<std::string>{kTitle, report().optionsTitle}));
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(screen.pending(), 0u);
}

TEST_F(PlayerSeasonCommandTest, ThePlayerChoiceShowsTheRosterWithItsHelpTopic) {
    eagles();
    writeHelp({1, 51, 57});
    std::vector<std::string> layout;
    std::vector<std::string> items;
    unsigned short shown = 0;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        layout = layoutOf(d);
        // The list box is found by its type, so the test does not depend on its place among the
        // controls.
        d->forEach([&](TView* v) {
            if (auto* l = dynamic_cast<TSortedListBox*>(v))
                for (int i = 0; i < l->range; ++i) items.push_back(l->getText(i));
        });
    });
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
    // The first Esc closes the help window, the second the player choice, which ends the command
    // without a notice.
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    run();
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout[0], "dialog 15 4 65 16 \"Player Season Report\" help=51");
    EXPECT_EQ(items, (std::vector<std::string>{"Adams, Tom", "Baker, Al", "Cole, Di", "Dunn, Ed"}));
    EXPECT_EQ(shown, 51);
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PlayerSeasonCommandTest, ReportPlayerSeasonReachesTheCommand) {
    eagles();
    // Goes through the menu and the application's own event loop, where the other tests call the
    // command directly.
    pushAlt('R');
    screen.pushText("P");
    choosePlayer(kTitle, 2);  // Cole: the notice shows the command ran
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoStats});
}

// The player's display form sits centred on column 29 in 2h + 1 cells.
TEST_F(PlayerSeasonCommandTest, TheOptionsDialogShowsTheDisplayFormCentred) {
    struct Case {
        const char* displayForm;
        TRect bounds;
        std::string row;  // the dialog's second row from column 13 to 46
    };
    // h is half the length, rounded down, and the text runs from 29 - h to 29 + h + 1. "Lee, Al"
    // has 7 characters, h = 3, so 26 to 33. "Adams, Tom" has 10, h = 5, so 24 to 35, eleven cells
    // with a blank at the right. The longest form has 32, h = 16, so 13 to 46, the full width
    // read.
    const Case cases[] = {
        {"Lee, Al", TRect(26, 1, 33, 2), padded("             Lee, Al", 33)},
        {"Adams, Tom", TRect(24, 1, 35, 2), padded("           Adams, Tom", 33)},
        {"Abcdefghijklmnopqrst, Abcdefghij", TRect(13, 1, 46, 2), "Abcdefghijklmnopqrst, Abcdefghij "},
        {"Ng,  Al", TRect(26, 1, 33, 2), padded("             Ng,  Al", 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayForm);
        TRect bounds;
        std::string text, row;
        screen.pushCall([&] {
            TDialog* d = openDialog();
            auto* s = dynamic_cast<TStaticText*>(controlsOf(d)[0]);
            // A failed assertion leaves this callback but not the test, which still runs the
            // dialog and reports the empty values below.
            ASSERT_NE(s, nullptr);
            bounds = s->getBounds();
            text = s->text;
            // The dialog starts at column 10, row 0 of the desktop. Adding column 13 and row 1
            // inside it gives the point where the longest form begins.
            const TPoint p = desk()->makeGlobal(TPoint{10 + 13, 0 + 1});
            row = screen.text(p.x, p.y, 33);
        });
        screen.pushKey(kbEsc);
        EXPECT_EQ(getPSRptSpec(desk(), c.displayForm), cmCancel);
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(text, c.displayForm);
        EXPECT_EQ(row, c.row);
    }
}

}  // namespace
