#include "ui/reports/teamGameCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/reportCases.h"
#include "tests/support/reportText.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"

using reportText::sameReport;

namespace {

// What the team game report does of its own; what every report command
// does alike is tested for all four in reportCommandUiTest.cpp.
class TeamGameCommandTest : public ReportCommandTest {
protected:
    TeamGameCommandTest() { selectGameFile("T001G001.HTG"); }

    void runCommand() { teamGameReport(desk()); }

    // Runs the command to the file "game.txt" only, without the rating,
    // with this players choice and, for Select, these roster entries marked.
    void runToFile(unsigned short players, const std::vector<int>& marks) {
        const ReportUnderTest r = reportCases::teamGame();
        r.store(with(r.defaults,
                     {{destPrinter, 0}, {destFile, 1}, {tgOpt::players, players}, {tgOpt::rating, 0}}));
        std::filesystem::remove("game.txt");
        seenTitles.clear();
        expectedTitles.clear();
        screen.resetDry();

        confirmOptions(r.optionsTitle, r.bounds, r.ok, {});
        typeFileName("game.txt");
        if (players == tgPlayersSelected) markPlayers(marks);
        runCommand();
    }

    // What the report maker writes for these players of the selected game.
    static std::string expectedReport(const std::vector<std::string>& names) {
        std::vector<const playerRecord*> players;
        for (const std::string& name : names)
            players.push_back(currentGameFile->getPlayerRecList()->findPlayerRec(name));
        std::ostringstream os;
        selection::writeTGReportText(os, players);
        return os.str();
    }
};

TEST_F(TeamGameCommandTest, PlayersAsTheOptionsChoose) {
    struct Case {
        const char* name;
        unsigned short players;
        std::vector<int> marks;  // Select: the roster entries marked
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"all records of the game", 0, {}, {"Adams, Tom", "Baker, Al", "Cole, Ed"}},
        {"those who played", 1, {}, {"Adams, Tom", "Baker, Al"}},
        {"the marked players", 2, {1}, {"Baker, Al"}},
        {"a marked player without a record is left out", 2, {0, 3}, {"Adams, Tom"}},
        {"an empty choice is accepted", 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runToFile(c.players, c.marks);
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(sameReport(expectedReport(c.listed), fileBytes("game.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

// The rows follow the game's own order (last name, then first name) for
// every choice: the choice dialog lists display forms, whose byte order puts
// "Lee Ann, Bo" before "Lee, Al".
TEST_F(TeamGameCommandTest, ChosenPlayersKeepTheGamesOrder) {
    writeBytes("TEAM002.HTT", crlfLines({"Owls", "Lee", "Al", "1 1", "Lee Ann", "Bo", "1 1"}));
    writeBytes("T002G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                          "10 3 35 18 10 6 8 20 14 11 2 9 7", "Lee Ann", "Bo", "1 1",
                                          "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8", "Lee", "Al", "1 1",
                                          "2 0 0 2 1 0 0 0 1 1 0 0 0 0 0 0"}));
    openTeam("TEAM002.HTT");
    selectGameFile("T002G001.HTG");
    struct Case {
        const char* name;
        unsigned short players;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {"all records of the game", 0, {}},
        {"those who played", 1, {}},
        {"both marked in the choice", 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runToFile(c.players, c.marks);
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(sameReport(expectedReport({"Lee, Al", "Lee Ann, Bo"}), fileBytes("game.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(TeamGameCommandTest, NoticesThatEndTheCommand) {
    const ReportUnderTest r = reportCases::teamGame();
    struct Case {
        const char* name;
        const char* game;
        unsigned short players;
        std::string message;
        bool dialogs;  // the options and the file name come first
    };
    const Case cases[] = {
        {"nothing entered for the game", "T001G002.HTG", 1, "There are no stats entered for this game.",
         false},
        {"nobody played", "T001G004.HTG", 1, "No player data is entered for this game.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectGameFile(c.game);
        r.store(with(r.defaults, {{tgOpt::players, c.players}}));
        notices.clear();
        seenTitles.clear();
        expectedTitles.clear();
        screen.resetDry();
        if (c.dialogs) {
            confirmOptions(r.optionsTitle, r.bounds, r.ok, {down, down, space});  // File on
            typeFileName("game.txt");
        }
        runCommand();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{c.message, mfInformation | mfOKButton}}));
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_FALSE(screen.ranDry()) << "no further dialog";
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(std::filesystem::exists("game.txt"));
    }
}

}  // namespace
