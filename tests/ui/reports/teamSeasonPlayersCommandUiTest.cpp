/*
 * Runs the team season players command by keys, over three games and four players written afresh,
 * and compares the file it makes with the makers' report over the same games and players. One set
 * of indexes serves for marking entries in the dialogs and for building the expected text, so the
 * order of the games and names here must stay that of the lists on the screen. Unlike a test that
 * stores its options first, these press the keys that change them, and the stored values are
 * checked afterwards. Empty rosters, teams without games and the way in through the menu are
 * covered as well.
 */
#include "ui/reports/teamSeasonPlayersCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "tests/support/reportCases.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"

namespace {

const RecordedNotice kNoGames{"There are no games entered for this team.", mfInformation | mfOKButton};
const RecordedNotice kNoPlayers{"There are no players entered for this team.", mfInformation | mfOKButton};

// Built at the first call rather than at program start, so it does not depend on the order in
// which static objects of other source files are initialized.
const ReportUnderTest& report() {
    static const ReportUnderTest r = reportCases::teamSeasonPlayers();
    return r;
}

const std::string kZeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
// In the roster order of writeEagles: the index that marks a player in the choice dialog also
// picks the name for the expected report, as {1, 3} stands for Baker and Dunn in both.
const char* const kNames[] = {"Adams, Tom", "Baker, Al", "Cole, Di", "Dunn, Ed"};

// Three games, a conference, a nonconference and a tournament game; Adams
// played the first two, Baker the last two, Cole and Dunn none.
void writeEagles(bool withPlayers) {
    std::vector<std::string> team = {"Eagles"};
    if (withPlayers)
        team.insert(team.end(),
                    {"Adams", "Tom", "1 1", "Baker", "Al", "1 1", "Cole", "Di", "1 0", "Dunn", "Ed", "1 1"});
    writeBytes("TEAM001.HTT", crlfLines(team));
    auto game = [&](const std::string& date, const std::string& opponent, const std::string& kind,
                    const std::string& scores, const std::string& adams, const std::string& baker) {
        std::vector<std::string> lines = {date, opponent, kind, scores, "1 2 3 4 5 6 7 8 9 10 11 12 13"};
        // Each player takes four lines: last name, first name, marks and sixteen values. Without
        // players the game ends after its five head lines, which keeps it in step with the empty
        // roster.
        if (withPlayers)
            lines.insert(lines.end(), {"Adams", "Tom", "1 1", adams, "Baker", "Al", "1 1", baker, "Cole",
                                       "Di", "1 0", kZeros, "Dunn", "Ed", "1 1", kZeros});
        return crlfLines(lines);
    };
    writeBytes("T001G001.HTG", game("1 5 26", "Lincoln", "1 0", "10 8 12 9 11 10 13 12 0 0 46 39 ",
                                    "4 3 1 10 6 4 3 2 1 3 2 1 1 0 1 5", "0 1 0 2 1 0 0 1 1 1 0 0 0 0 0 0"));
    writeBytes("T001G002.HTG",
               game("1 12 26", "Washington Heights", "0 1", "9 12 10 11 8 13 12 10 0 0 39 46 ",
                    "2 0 0 3 1 0 0 1 0 1 3 0 2 1 0 2", "4 2 1 8 5 6 5 3 2 4 1 2 0 1 0 7"));
    // The scores alternate between the two teams and end with their totals: here 14+12+10+11+4
    // gives 51 and 10+12+9+15+2 gives 48. A changed score needs its total changed too.
    writeBytes("T001G003.HTG", game("2 2 26", "Central", "1 2", "14 10 12 12 10 9 11 15 4 2 51 48 ", kZeros,
                                    "3 1 1 5 2 2 1 0 1 2 2 1 1 0 0 4"));
}

// What the team season players report does of its own; what every report
// command does alike is tested for all four in reportCommandUiTest.cpp.
class TeamSeasonPlayersCommandTest : public ReportUiTest {
public:
    // Its options dialog: the keys from the Destination boxes, then OK.
    void confirmOptions(const std::vector<TEvent>& keys) {
        ReportUiTest::confirmOptions(report().optionsTitle, report().bounds, report().ok, keys);
    }

protected:
    void eagles(bool withPlayers = true) {
        // The files have to be there before the team is opened, since the team's games are looked
        // up from them.
        writeEagles(withPlayers);
        openTeam("TEAM001.HTT");
    }

    // The report the makers write over these games and players, with the
    // options and weights now stored.
    static std::string reportOver(const std::vector<int>& gameIndexes, const std::vector<int>& players) {
        schedList games;
        gamesAt(gameIndexes, games);
        TStringCollection names(25);
        for (int i : players) names.insert(std::string(kNames[i]));
        std::ostringstream os;
        selection::writeTSReportText(os, games, names);
        return os.str();
    }

    void run() { teamSeasonReport(desk()); }
};

// From the Destination boxes: printer off and file on, then the games
// choice moved down `games` times, then the players choice to Select.
std::vector<TEvent> fileOnly(int games, bool selectPlayers) {
    // Space toggles a box, so these keys give the file alone only when the printer starts on and
    // the file off, with both choices at their first item. For example, fileOnly(1, true) is down,
    // space, down, space, tab, down, tab, down: conference games and picked players.
    std::vector<TEvent> keys = {down, space, down, space, tab};
    for (int i = 0; i < games; ++i) keys.push_back(down);
    if (selectPlayers) keys.insert(keys.end(), {tab, down});
    return keys;
}

TEST_F(TeamSeasonPlayersCommandTest, MakesTheReportOverTheChosenGamesAndPlayers) {
    struct Case {
        const char* name;
        int gameChoice;
        std::vector<int> markedGames;  // when the games choice is Select
        bool selectPlayers;
        std::vector<int> markedPlayers;
        std::vector<int> games;  // reported
        std::vector<int> players;
    };
    const Case cases[] = {
        {"all games, the roster", 0, {}, false, {}, {0, 1, 2}, {0, 1, 2, 3}},
        {"conference games, two players picked", 1, {}, true, {1, 3}, {0}, {1, 3}},
        {"nonconference games", 2, {}, false, {}, {1}, {0, 1, 2, 3}},
        {"tournament games", 3, {}, false, {}, {2}, {0, 1, 2, 3}},
        {"games and a player picked", 4, {1, 2}, true, {0}, {1, 2}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys count from the options' starting values, while every case leaves its own
        // choices stored, so each begins anew before the files are written.
        startCase();
        eagles();
        std::filesystem::remove("SEASON.TXT");
        confirmOptions(fileOnly(c.gameChoice, c.selectPlayers));
        typeFileName("SEASON.TXT");
        // The script follows the order of the dialogs: options, file name, games, players, rating.
        // The two choices appear only when set to Select, and keys queued for one that does not
        // open would go to the next dialog.
        if (c.gameChoice == 4) markGames(c.markedGames);
        if (c.selectPlayers) markPlayers(c.markedPlayers);
        confirmRating();
        run();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_TRUE(notices.notices().empty());
        // The number of steps down is also the stored value: three steps from "all games" store 3,
        // the tournament games.
        EXPECT_EQ(report().stored()[tsOpt::gameSet], c.gameChoice);
        EXPECT_EQ(report().stored()[tsOpt::playerSet], c.selectPlayers ? 1 : 0);
        EXPECT_EQ(fileBytes("SEASON.TXT"), reportOver(c.games, c.players));
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"HTSTAT.RPT", "SEASON.TXT", "T001G001.HTG",
                                                          "T001G002.HTG", "T001G003.HTG", "TEAM001.HTT"}))
            << "no temporary file is left";
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(viewers().empty());
    }
}

TEST_F(TeamSeasonPlayersCommandTest, PickedPlayersHaveTheirLinesInNameOrder) {
    eagles();
    confirmOptions(fileOnly(0, true));
    typeFileName("SEASON.TXT");
    markPlayers({0, 3});
    confirmRating();
    run();
    const std::string report = fileBytes("SEASON.TXT");
    // The newline ties the name to the start of a line, and the blanks fill it to 17 characters:
    // "Adams, Tom" has 10 and takes 7, "Dunn, Ed" has 8 and takes 9.
    const std::size_t adams = report.find("\nAdams, Tom       ");
    const std::size_t dunn = report.find("\nDunn, Ed         ");
    EXPECT_NE(adams, std::string::npos);
    EXPECT_NE(dunn, std::string::npos);
    EXPECT_LT(adams, dunn);
    EXPECT_EQ(report.find("Baker"), std::string::npos);
    EXPECT_EQ(report.find("Cole"), std::string::npos);
}

TEST_F(TeamSeasonPlayersCommandTest, AnEmptyRosterGivesAReportWithoutPlayerLines) {
    struct Case {
        const char* name;
        bool selectPlayers;
        std::vector<RecordedNotice> notices;
    };
    const Case cases[] = {
        {"players chosen by Select: the choice tells so", true, {kNoPlayers}},
        {"the whole roster", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        eagles(false);
        std::filesystem::remove("SEASON.TXT");
        // No marks are queued even for Select: with nobody to choose from, the notice takes the
        // place of the choice dialog and the command goes on to the rating.
        confirmOptions(fileOnly(0, c.selectPlayers));
        typeFileName("SEASON.TXT");
        confirmRating();
        run();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_EQ(notices.notices(), c.notices);
        EXPECT_EQ(fileBytes("SEASON.TXT"), reportOver({0, 1, 2}, {}));
        EXPECT_NE(fileBytes("SEASON.TXT").find("    Team Totals  "), std::string::npos);
    }
}

TEST_F(TeamSeasonPlayersCommandTest, ATeamWithoutGamesOnlyTellsSo) {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    openTeam("TEAM001.HTT");
    run();
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoGames});
    EXPECT_FALSE(screen.ranDry()) << "no dialog ran";
    // The team file is still alone, so the command stopped before writing a report or storing any
    // options.
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"TEAM001.HTT"});
}

TEST_F(TeamSeasonPlayersCommandTest, ReportTeamSeasonPlayersReachesTheCommand) {
    eagles();
    pushAlt('R');
    // Team Season Games and Players share their hot letter. The menu opens
    // on its first item, Team Game, greyed without a selected game; the
    // arrows move over it all the same.
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    // Two steps down from the first item lead to the third. The title expected here tells whether
    // the right command was reached, and cancelling keeps it from making a report.
    cancelDialog(report().optionsTitle);
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
