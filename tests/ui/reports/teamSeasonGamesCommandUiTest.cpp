/*
 * Runs the team season games report through its dialogs and checks the file it writes. Each choice
 * of games is stored as the report's options, then the answers to the dialogs are queued, and only
 * then is the command started, because it reads its input from that queue while it runs. The
 * written file is compared with text that expectedReport() has the report maker produce for the
 * same games. A last test covers a team without games.
 */
#include "ui/reports/teamSeasonGamesCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/reportCases.h"
#include "tests/support/reportText.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"

using reportText::sameReport;

namespace {

// What the team season games report does of its own; what every report
// command does alike is tested for all four in reportCommandUiTest.cpp.
class TeamSeasonGamesCommandTest : public ReportCommandTest {
protected:
    void runCommand() { teamSeasonGmRpt(desk()); }

    // What the report maker writes for the games of the team's date order
    // at these indexes.
    static std::string expectedReport(const std::vector<int>& indexes) {
        schedList games;
        gamesAt(indexes, games);
        std::ostringstream os;
        selection::writeTSGReportText(os, games);
        return os.str();
    }
};

TEST_F(TeamSeasonGamesCommandTest, GamesAsTheOptionsChoose) {
    const ReportUnderTest r = reportCases::teamSeasonGames();
    struct Case {
        const char* name;
        unsigned short gameSet;
        std::vector<int> marks;  // Select: the games marked
        std::vector<int> listed;
        const char* title;
    };
    // In date order: Lincoln (conference), Washington Heights
    // (nonconference), Central (tournament), Eastside (nonconference).
    const Case cases[] = {
        {"all games", 0, {}, {0, 1, 2, 3}, "Team Season Report:  All Games"},
        {"conference", 1, {}, {0}, "Team Season Report:  Conference Games"},
        {"nonconference", 2, {}, {1, 3}, "Team Season Report:  Nonconference Games"},
        {"tournament", 3, {}, {2}, "Team Season Report:  Tournament Games"},
        {"the marked games in date order", 4, {1, 2}, {1, 2}, "Team Season Report:  Selected Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Printer off and file on sends the report to season.txt. That file is removed next, so a
        // case cannot pass on what the case before it wrote.
        r.store(with(r.defaults,
                     {{destPrinter, 0}, {destFile, 1}, {tsgOpt::gameSet, c.gameSet}, {tsgOpt::rating, 0}}));
        std::filesystem::remove("season.txt");
        seenTitles.clear();
        expectedTitles.clear();
        screen.resetDry();

        confirmOptions(r.optionsTitle, r.bounds, r.ok, {});
        typeFileName("season.txt");
        // Only choice 4 leads to the list of games, so only that case queues marks for it.
        if (c.gameSet == 4) markGames(c.marks);
        runCommand();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        const std::string report = expectedReport(c.listed);
        // The expected text is itself generated, so the literal title is what ties the heading to
        // the choice.
        EXPECT_NE(report.find(c.title), std::string::npos);
        EXPECT_TRUE(sameReport(report, fileBytes("season.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(TeamSeasonGamesCommandTest, TeamWithoutGamesGetsTheNoticeOnly) {
    // dirEntries() has gathered the names beforehand, so removing files does not disturb the loop.
    for (const std::string& name : dirEntries())
        if (name.ends_with(".HTG")) std::filesystem::remove(name);
    programSeason().takeTeam();
    runCommand();
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{"There are no games entered for this team.",
                                                               mfInformation | mfOKButton}}));
    // Nothing was queued, so a dialog waiting for a key would have run the script dry.
    EXPECT_FALSE(screen.ranDry()) << "no dialog ran";
    EXPECT_EQ(printed, "");
}

}  // namespace
