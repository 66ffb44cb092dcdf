// A game file manager that keeps the texts it lists: every game file read
// once, the games made from what was read.
#include <gtest/gtest.h>

#include "core/analytics/seasonGames.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/reports/seasonFigures.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

std::string game(const std::string& date, const std::string& opponent, const std::string& score) {
    return crlfLines({date, opponent, "1 0", score, "1 1 2 1 2 1 1 1 1 1 1 0 0", "Adams", "Tom", "1 1",
                      "4 1 1 4 2 2 1 1 1 1 1 1 1 0 0 2"});
}

class KeptTextsTest : public ScratchDirTest {
protected:
    void SetUp() override {
        writeBytes("T001G001.HTG", game("1 5 26", "Lincoln", "30 20 0 0 0 0 0 0 0 0 30 20"));
        writeBytes("T001G002.HTG", game("1 9 26", "Central", "10 12 0 0 0 0 0 0 0 0 10 12"));
        writeBytes("T001G003.HTG", game("1 2 26", "Easton", "0 0 0 0 0 0 0 0 0 0 0 0"));
    }
};

TEST_F(KeptTextsTest, EveryGameFileIsReadOnceForTheSeasonFiguresAndTheAnalytics) {
    FaultyFileOps ops;
    gameFileMgr keeping(".", "TEAM001.HTT", true);
    EXPECT_EQ(ops.count(FileOp::read), 3);
    schedList games;
    keeping.getDateOpntStrings(games);
    seasonFigureChoice choice;
    choice.seasonTotals = choice.opponents = choice.gameRows = true;
    const seasonFigures kept = gatherSeasonFigures(keeping, games, choice);
    const std::vector<seasonGame> season = readSeasonGames(keeping);
    scoreVector scores{};
    winLossVector winLoss{};
    keeping.getScrRec(scores, winLoss);
    EXPECT_EQ(ops.count(FileOp::read), 3);

    // The same figures as a manager that reads every file when asked.
    gameFileMgr reading(".", "TEAM001.HTT");
    const seasonFigures read = gatherSeasonFigures(reading, games, choice);
    EXPECT_EQ(kept.scores, read.scores);
    EXPECT_EQ(kept.winLoss, read.winLoss);
    EXPECT_EQ(kept.opntTotals, read.opntTotals);
    ASSERT_EQ(kept.gameRows.size(), 3u);
    ASSERT_EQ(read.gameRows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kept.gameRows[i].label, read.gameRows[i].label);
        EXPECT_EQ(kept.gameRows[i].stats, read.gameRows[i].stats);
    }
    EXPECT_EQ(scores, read.scores);
    ASSERT_EQ(season.size(), 3u);
    EXPECT_EQ(season[0].label, "Jan 2 Easton HOME");  // date order
    EXPECT_EQ(season[2].players.at(0).stats[plPtsAgainst], 2);
}

// What was read when the games were listed; a file that could not be read
// then is read again, and its message shown, when its game is asked for.
TEST_F(KeptTextsTest, AKeptGameIsTheFileAsListed) {
    gameFileMgr keeping(".", "TEAM001.HTT", true);
    writeBytes("T001G001.HTG", game("1 5 26", "Lincoln", "31 20 0 0 0 0 0 0 0 0 31 20"));
    EXPECT_EQ(keeping.openGame(0)->getTeamScore(), 30);
    EXPECT_EQ(gameFileMgr(".", "TEAM001.HTT").openGame(0)->getTeamScore(), 31);

    NoticeRecorder notices;
    FaultyFileOps ops;
    ops.failReading("T001G002.HTG");
    gameFileMgr unreadable(".", "TEAM001.HTT", true);
    unreadable.unreadableGame = notices.presenter();
    EXPECT_TRUE(notices.texts().empty());
    const std::unique_ptr<gameFile> g = unreadable.openGame(1);
    EXPECT_EQ(g->stale, 1);
    EXPECT_EQ(notices.texts(),
              (std::vector<std::string>{"Unable to access game information.  Check the disk."}));
    EXPECT_EQ(unreadable.openGame(3), nullptr);
}

}  // namespace
