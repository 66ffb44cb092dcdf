#include "ui/reports/playerSeasonCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "tests/support/seasonReportHarness.h"
#include "tests/support/selectionReports.h"

namespace {

const RecordedNotice kNoPlayers{"There are no players entered for this team.", mfInformation | mfOKButton};
const RecordedNotice kNoStats{"There are no stats entered for this player.", mfInformation | mfOKButton};
const RecordedNotice kNoStatsInGames{"For the games selected, there are no stats entered for this player.",
                                     mfInformation | mfOKButton};

const char* const kTitle = "Player Season Report";
const char* const kOptions = "Player Season Report Options";
const TRect kOptionsBounds(10, 0, 69, 23);
const TPoint kOk{12, 20};

const std::string kZeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// Four players: Adams played the first two games, Baker the second and the
// third, Cole has no statistics, Dunn is marked as having statistics but
// played in no game.
void writeEagles() {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 1", "Baker", "Al", "1 1", "Cole", "Di",
                                         "1 0", "Dunn", "Ed", "1 1"}));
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
    writeBytes("T001G002.HTG", game("1 12 26", "Washington Heights", "0 1", "2 0 0 3 1 0 0 1 0 1 3 0 2 1 0 2",
                                    "4 2 1 8 5 6 5 3 2 4 1 2 0 1 0 7"));
    writeBytes("T001G003.HTG", game("2 2 26", "Central", "1 2", kZeros, "3 1 1 5 2 2 1 0 1 2 2 1 1 0 0 4"));
}

class PlayerSeasonCommandTest : public SeasonReportTest {
protected:
    void eagles() {
        writeEagles();
        openTeam("TEAM001.HTT");
    }

    // The report the makers write for this player over these games, with
    // the options and weights now stored.
    static std::string reportOver(const std::string& displayForm, const std::vector<int>& gameIndexes) {
        schedList games;
        gamesAt(gameIndexes, games);
        playerGSList rows(40);
        currentGFM->getPlGSList(displayForm, games, rows);
        std::ostringstream os;
        selection::writePSReportText(os, displayForm, rows);
        return os.str();
    }

    void run() { playerSeasonReport(desk()); }
};

// Keys of the options dialog from the Destination boxes: printer off, file
// on.
const std::vector<TEvent> kFileOnly = {down, space, down, space};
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
        std::filesystem::remove("REPORT.TXT");
        choosePlayer(kTitle, c.player);
        confirmOptions(kOptions, kOptionsBounds, kOk, fileOnlyWithGames(c.gameChoice));
        typeFileName("REPORT.TXT");
        if (c.gameChoice == 4) markGames(c.marked);
        confirmRating();
        run();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(storedPSOptions()[psOpt::gameSet], c.gameChoice);
        EXPECT_EQ(fileBytes("REPORT.TXT"), reportOver(names[c.player], c.reported));
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"HTSTAT.RPT", "REPORT.TXT", "T001G001.HTG",
                                                          "T001G002.HTG", "T001G003.HTG", "TEAM001.HTT"}))
            << "no temporary file is left";
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(viewers().empty());
    }
}

TEST_F(PlayerSeasonCommandTest, TheReportListsOnlyTheGamesThePlayerPlayedIn) {
    eagles();
    choosePlayer(kTitle, 1);
    confirmOptions(kOptions, kOptionsBounds, kOk, kFileOnly);
    typeFileName("BAKER.TXT");
    confirmRating();
    run();
    const std::string report = fileBytes("BAKER.TXT");
    EXPECT_EQ(report.find("Lincoln"), std::string::npos) << "no quarters in the first game";
    EXPECT_NE(report.find("\nWashington Height"), std::string::npos);
    EXPECT_NE(report.find("\nCentral          "), std::string::npos);
    EXPECT_NE(report.find("Player name:  Baker, Al\n"), std::string::npos);
}

TEST_F(PlayerSeasonCommandTest, ScreenAndPrinterDestinationsWithoutRating) {
    eagles();
    // Screen on; rating column off.
    choosePlayer(kTitle, 0);
    confirmOptions(kOptions, kOptionsBounds, kOk, {space, tab, tab, tab, tab, TEvent::key(kbUp), space});
    run();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers()[0]->title, "Player Season Report");
    EXPECT_EQ(reportWindow, viewers()[0]);
    const std::string report = reportOver("Adams, Tom", {0, 1, 2});
    std::string expectedPrint;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) expectedPrint += line + "\n\r";
    EXPECT_EQ(printed, expectedPrint + "\f");
}

TEST_F(PlayerSeasonCommandTest, EndsWithTheNoticeOrSilentlyWhereAStepGivesNoReport) {
    struct Case {
        const char* name;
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
        {"options cancelled",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.cancelDialog(kOptions);
         },
         {},
         false},
        {"file name cancelled",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, kFileOnly);
             t.cancelDialog("Report File Name");
         },
         {},
         true},
        {"no quarters in the chosen games",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {tab, down, down, down});  // tournament
         },
         {kNoStatsInGames},
         true},
        {"no quarters in any game",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 3);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {});
         },
         {kNoStatsInGames},
         true},
        {"game choice cancelled",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {tab, TEvent::key(kbUp)});  // Select
             t.cancelDialog("Select Games for Report");
         },
         {},
         true},
        // The cancel counts only after the check of the player's games.
        {"game choice cancelled for a player who played in no game",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 3);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {tab, TEvent::key(kbUp)});
             t.cancelDialog("Select Games for Report");
         },
         {kNoStatsInGames},
         true},
        {"chosen games without the player's quarters",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {tab, TEvent::key(kbUp)});
             t.markGames({2});
         },
         {kNoStatsInGames},
         true},
        {"rating cancelled",
         [](PlayerSeasonCommandTest& t) {
             t.choosePlayer(kTitle, 0);
             t.confirmOptions(kOptions, kOptionsBounds, kOk, {});
             t.cancelDialog("Enter Rating Values");
         },
         {},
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
    // after it, would check another player's mark.
    struct Case {
        const char* name;
        std::vector<std::string> roster;  // team file lines after the name
        int chosen;                       // index in the list of display forms
        std::vector<RecordedNotice> notices;
        std::vector<std::string> titles;  // the dialogs that ran
    };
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
         {kTitle, kOptions}},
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
        openTeam("TEAM001.HTT");
        notices.clear();
        expectedTitles.clear();
        seenTitles.clear();
        choosePlayer(kTitle, c.chosen);
        std::string shownName;
        if (c.titles.size() > 1) {
            expectDialog(kOptions);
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

TEST_F(PlayerSeasonCommandTest, ThePlayerChoiceShowsTheRosterWithItsHelpTopic) {
    eagles();
    writeHelp({1, 51, 57});
    std::vector<std::string> layout;
    std::vector<std::string> items;
    unsigned short shown = 0;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        layout = describe(d);
        d->forEach([&](TView* v) {
            if (auto* l = dynamic_cast<TSortedListBox*>(v))
                for (int i = 0; i < l->range; ++i) items.push_back(l->getText(i));
        });
    });
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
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
    pushAlt('R');
    screen.pushText("P");
    choosePlayer(kTitle, 2);  // Cole: the notice shows the command ran
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoStats});
}

}  // namespace
