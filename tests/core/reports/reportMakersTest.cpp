/*
 * Checks how the season's game files become report figures, and how finished reports reach a file
 * or the screen. The fixture writes three small game files, opens a session and sets the program's
 * current team and game file manager, which the makers work from. The gathering tests compare
 * figures with the numbers in those files, with the separate season queries and with the order and
 * count of file reads. The later tests run whole reports and compare the delivered text with what
 * the report writers produce for the same options.
 */
#include "core/reports/reportMakers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "core/delivery/reportDelivery.h"
#include "core/games/seasonPass.h"
#include "core/reports/seasonFigures.h"
#include "core/teams/teamFile.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/optionVectors.h"
#include "tests/support/reportText.h"
#include "tests/support/scratchDir.h"
#include "tests/support/selectionReports.h"
#include "ui/programSeason.h"

using reportText::sameReport;

namespace {

// A small season in the scratch directory: a conference win over Lincoln
// with opponent values, a nonconference game with nothing entered, and a
// tournament loss without opponent values.
class ReportMakers : public ScratchDirTest {
protected:
    void SetUp() override {
        // The year is pinned so that the tests do not depend on the day they run; TearDown sets it
        // back to 0.
        setCurrentYear(2026);
        // Comes before the lines below because they use currentTeamFile, which is not made here.
        startSession(scratch.path() / "HTSTAT.RPT");
        // The third line holds the home flag and the category, then come twelve scores, thirteen
        // opponent values and four lines for each player. The files are written by bare name but
        // read through scratch.path(), so the scratch directory must be the working directory.
        writeBytes("T001G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                              "10 3 35 18 10 6 8 20 14 11 2 9 7", "Adams", "Tom", "1 1",
                                              "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8", "Baker", "Al", "1 1",
                                              "2 0 0 2 1 0 0 0 1 1 0 0 0 0 0 0"}));
        // The scores and opponent values are all zero, but Adams has a record with four quarters.
        // The game therefore counts for him in the player figures, though it gives no row in the
        // games report.
        writeBytes("T001G002.HTG", crlfLines({"1 9 94", "Washington Heights", "0 1",
                                              "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0", "Adams",
                                              "Tom", "1 1", "4 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
        writeBytes("T001G003.HTG",
                   crlfLines({"2 2 94", "Central", "0 2", "10 12 10 12 10 12 10 12 2 0 42 48 ",
                              "0 0 0 0 0 0 0 0 0 0 0 0 0", "Adams", "Tom", "1 1",
                              "3 0 0 4 2 2 1 0 0 0 0 0 0 0 0 0"}));
        currentTeamFile->teamName = "Central Tigers";
        currentTeamFile->teamDir = scratch.path().string();
        currentGFM = std::make_unique<gameFileMgr>(scratch.path(), "TEAM001.HTT");
        // The program shows a game file that a report cannot read.
        currentGFM->unreadableGame = [](const notice& n) { messageBox(n.text, n.box | mfOKButton); };
        // Needs the game files on disk. The tests rely on the resulting order: 0 is Lincoln, 1 is
        // Washington Heights and 2 is Central.
        currentGFM->getDateOpntStrings(games);
    }
    void TearDown() override {
        endSession();
        setCurrentYear(0);
    }
    // Sets every option to 1 except gameSet, which is a choice and not a switch: 0 gives the
    // heading "All Games". All the destinations are on as well, so a test that delivers a report
    // must pick its own.
    tsgOptionVector tsgAllOn() {
        tsgOptionVector v = filledWith<tsgOptionVector>(1);
        v[tsgOpt::gameSet] = 0;
        return v;
    }
    schedList games;
    NoticeRecorder notices;
};

}  // namespace

TEST_F(ReportMakers, SeasonGamesGatherTheRowsWithDataAndBothDivisors) {
    const auto options = tsgAllOn();
    const tsgReportData d = gatherTSGReport(options, "Central Tigers", *currentGFM, games, nullptr);
    // Three games are listed but only two give rows, because Washington Heights has no score.
    EXPECT_EQ(d.listCount, 3);
    ASSERT_EQ(d.games.size(), 2u);
    EXPECT_EQ(d.games[0].label, "Lincoln");
    // Sums over both players: 4 + 2 quarters, and below it 6 + 1 two-pointers made.
    EXPECT_EQ(d.games[0].stats[plQuarters], 6);
    EXPECT_EQ(d.games[0].stats[pl2ptMade], 7);
    EXPECT_EQ(d.games[1].label, "Central");
    // Both counts take in all three listed games, also the one without a row.
    EXPECT_EQ(d.listedGames, 3);
    EXPECT_EQ(d.opntGames, 3);
    EXPECT_EQ(d.opntTotals[op2ptAtt], 35);
    // The pairs are won and lost for conference, nonconference and tournament games and then the
    // total, so the game without a score counts as neither.
    EXPECT_EQ(d.winLoss, (winLossVector{1, 0, 0, 0, 0, 1, 1, 1}));
    // 57 against Lincoln and 42 against Central.
    EXPECT_EQ(d.seasonScores[scTeamFinal], 99);
}

TEST_F(ReportMakers, SeasonPlayersCountOnlyGamesWithQuarters) {
    tsOptionVector options = filledWith<tsOptionVector>(1);
    options[tsOpt::gameSet] = options[tsOpt::playerSet] = 0;
    TStringCollection names;
    // Inserted out of order on purpose for the checks below, which expect Adams before Baker.
    names.insert("Baker, Al");
    names.insert("Adams, Tom");
    names.insert("Cole, Ed");  // on no game file: a line of zeros
    const tsReportData d = gatherTSReport(options, "Central Tigers", *currentGFM, games, names, nullptr);
    ASSERT_EQ(d.players.size(), 3u);
    EXPECT_EQ(d.players[0].label, "Adams, Tom");
    EXPECT_EQ(d.players[0].games, 3);
    // 4 + 4 + 3 quarters, the middle 4 coming from the game without a score.
    EXPECT_EQ(d.players[0].stats[plQuarters], 11);
    EXPECT_EQ(d.players[1].label, "Baker, Al");
    EXPECT_EQ(d.players[1].games, 1);
    EXPECT_EQ(d.players[2].games, 0);
    EXPECT_EQ(d.listedGames, 3);
    EXPECT_EQ(d.opntGames, 3);
}

TEST_F(ReportMakers, TeamGameTakesTheGameAndItsPlayers) {
    gameFile game(scratch.path() / "T001G001.HTG");
    tgOptionVector options = filledWith<tgOptionVector>(1);
    // The game is given as const, so that the const form of playersWhoPlayed is the one called.
    const tgReportData d = gatherTGReport(options, "Central Tigers", game, *currentGFM,
                                          std::as_const(game).playersWhoPlayed(), nullptr);
    EXPECT_EQ(d.opponent, "Lincoln");
    EXPECT_EQ(d.longDate, "January 5, 1994");
    EXPECT_EQ(d.category, 0);
    EXPECT_TRUE(d.home);
    EXPECT_EQ(d.scores[scOpntFinal], 51);
    EXPECT_EQ(d.opnt[opGamesWon], 9);
    ASSERT_EQ(d.players.size(), 2u);
    EXPECT_EQ(d.players[0].label, "Adams, Tom");
    EXPECT_EQ(d.players[1].stats[plFouls], 1);
    // This game was won; the loss is the one to Central, so the record covers the season and not
    // just the game reported.
    EXPECT_EQ(d.winLoss[wlTotalLost], 1);
}

// gatherSeasonFigures collects everything in one pass, and this test holds it to the answers of
// the single queries. The lists include repeats, an unknown game and an order unlike that of the
// files, where the two ways could most easily part.
TEST_F(ReportMakers, OnePassGivesWhatTheSeasonQueriesGive) {
    const std::string lincoln = *games.at(0);
    const std::string central = *games.at(2);
    struct Case {
        const char* name;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"all games", {*games.at(0), *games.at(1), *games.at(2)}},
        {"a game twice and one that names no game", {lincoln, lincoln, "Jan  1  Nobody", central}},
        {"against file order, a game twice apart", {central, lincoln, central}},
        {"no game", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedList list;
        for (const std::string& s : c.list) list.insert(s);
        // Two sets of records with the same names, because both ways add their figures into the
        // records they are given.
        TNSCollection<seasonRecord> onePass, byQuery;
        for (const char* name : {"Adams, Tom", "Baker, Al", "Cole, Ed"}) {
            onePass.insert(std::make_unique<seasonRecord>(name));
            byQuery.insert(std::make_unique<seasonRecord>(name));
        }
        seasonFigureChoice choice;
        choice.seasonTotals = choice.opponents = choice.gameRows = true;
        choice.seasonRecs = &onePass;
        const seasonFigures f = gatherSeasonFigures(*currentGFM, list, choice);

        scoreVector scores{};
        winLossVector winLoss{};
        // Takes no list: the scores and the record of the season stay the same whichever games are
        // listed, even for an empty list.
        currentGFM->getScrRec(scores, winLoss);
        EXPECT_EQ(f.scores, scores);
        EXPECT_EQ(f.winLoss, winLoss);
        EXPECT_EQ(f.listedGames, seasonPass(*currentGFM).getNGames(list));
        opntVector opnt{};
        seasonPass(*currentGFM).getOpntTotals(list, opnt);
        EXPECT_EQ(f.opntTotals, opnt);
        std::vector<reportRow> rows;
        seasonPass rowPass(*currentGFM);
        list.forEach([&](const std::string& s) {
            reportRow row;
            // An unknown game or one without data gives no row. Only after this check may findGame
            // be dereferenced below without a test.
            if (!rowPass.getGameTotals(s, row.label, row.stats)) return;
            const gameFile& g = *rowPass.findGame(s);
            row.dateOpnt = s;
            row.teamFinal = g.getTeamScore();
            row.opntFinal = g.getOpntScore();
            row.schedule = g.schedItem;
            rows.push_back(row);
        });
        // Stops the test on a difference in length, since the loop below indexes both vectors by
        // the same i.
        ASSERT_EQ(f.gameRows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(f.gameRows[i].label, rows[i].label);
            EXPECT_EQ(f.gameRows[i].stats, rows[i].stats);
            EXPECT_EQ(f.gameRows[i].dateOpnt, rows[i].dateOpnt);
            EXPECT_EQ(f.gameRows[i].teamFinal, rows[i].teamFinal);
            EXPECT_EQ(f.gameRows[i].opntFinal, rows[i].opntFinal);
            // Must hold before the schedule is dereferenced on the next line.
            ASSERT_TRUE(f.gameRows[i].schedule.has_value());
            EXPECT_EQ(f.gameRows[i].schedule->getDateOpntStr(), rows[i].schedule->getDateOpntStr());
            EXPECT_FALSE(f.gameRows[i].wrapped);
        }
        // The figures are far too small to overflow, so no row and no total may be marked as
        // wrapped.
        EXPECT_FALSE(f.opntTotalsWrapped);
        seasonPass(*currentGFM).getSnPlStats(list, byQuery);
        for (int i = 0; i < byQuery.getCount(); ++i) {
            EXPECT_EQ(onePass.at(i)->nGames, byQuery.at(i)->nGames);
            EXPECT_EQ(onePass.at(i)->statRec, byQuery.at(i)->statRec);
        }
    }
}

TEST_F(ReportMakers, OnePassReadsEachGameFileOnce) {
    TNSCollection<seasonRecord> records;
    records.insert(std::make_unique<seasonRecord>("Adams, Tom"));
    seasonFigureChoice choice;
    choice.seasonTotals = choice.opponents = choice.gameRows = true;
    choice.seasonRecs = &records;
    schedList twice;
    twice.insert(*games.at(0));
    twice.insert(*games.at(0));
    // Made after the fixture has read the games, so it counts only the reads of the two
    // gatherings.
    FaultyFileOps ops;
    gatherSeasonFigures(*currentGFM, games, choice);
    // Three games and four kinds of figures, but one read for each file.
    EXPECT_EQ(ops.count(FileOp::read), 3);
    // Without season totals only the listed game is needed. Listed twice, it adds a single read,
    // and that read shows that nothing is kept from the gathering before.
    gatherSeasonFigures(*currentGFM, twice, {false, true, true, &records});
    EXPECT_EQ(ops.count(FileOp::read), 4);
}

// The figures of each game are taken at one visit: the games are read in
// the order the figures first need them (a file that cannot be read is told
// in that order), each once, and none that no figure needs.
TEST_F(ReportMakers, AGatheringReadsEachGameWhenItsFiguresFirstNeedIt) {
    // Puts itself in place of the current file operations while it lives and notes the name of
    // each file read. The destructor restores the earlier ones, and copying is ruled out because a
    // copy would restore them a second time.
    class readOrder : public SystemFileOps {
    public:
        readOrder() : previous_(setFileOps(this)) {}
        ~readOrder() override { setFileOps(previous_); }
        readOrder(const readOrder&) = delete;
        readOrder& operator=(const readOrder&) = delete;
        bool readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) override {
            // Noted before the read, so a file that fails to open would be listed too.
            names.push_back(path.filename().string());
            return SystemFileOps::readFile(path, bytes, stamp);
        }
        std::vector<std::string> names;

    private:
        FileOps* previous_;
    };
    const std::string lincoln = *games.at(0);
    const std::string central = *games.at(2);
    schedList list;
    for (const std::string& s : {central, lincoln, central}) list.insert(s);
    // Shared by all the cases and not reset between them, which the last check of the test relies
    // on.
    TNSCollection<seasonRecord> records;
    records.insert(std::make_unique<seasonRecord>("Adams, Tom"));
    struct Case {
        const char* name;
        seasonFigureChoice choice;
        std::vector<std::string> read;
    } cases[] = {
        {"season totals: every game in file order",
         {true, true, false, nullptr},
         {"T001G001.HTG", "T001G002.HTG", "T001G003.HTG"}},
        {"the listed games as listed", {false, true, true, &records}, {"T001G003.HTG", "T001G001.HTG"}},
        {"players only", {false, false, false, &records}, {"T001G003.HTG", "T001G001.HTG"}},
        {"no figure of a game", {false, false, false, nullptr}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so names starts empty.
        readOrder ops;
        const seasonFigures f = gatherSeasonFigures(*currentGFM, list, c.choice);
        EXPECT_EQ(ops.names, c.read);
        // Repeats count, and the number is right even when no file is read.
        EXPECT_EQ(f.listedGames, 3);
    }
    // Adams played in Central twice listed and in Lincoln: three games.
    EXPECT_EQ(records.at(0)->nGames, 2 * 3);
}

TEST_F(ReportMakers, AnUnreadableGameIsReportedOnceAndCountsAsEmpty) {
    seasonFigureChoice choice;
    choice.seasonTotals = choice.opponents = choice.gameRows = true;
    FaultyFileOps ops;
    ops.failNth(FileOp::read, 1);  // the first game, Lincoln
    const seasonFigures f = gatherSeasonFigures(*currentGFM, games, choice);
    // Three kinds of figures need this game, yet the message appears once.
    EXPECT_EQ(notices.texts(),
              (std::vector<std::string>{"Unable to access game information.  Check the disk."}));
    EXPECT_EQ(f.listedGames, 3);
    // The win over Lincoln is missing from the record and only the tournament loss is left.
    EXPECT_EQ(f.winLoss, (winLossVector{0, 0, 0, 0, 0, 1, 0, 1}));
    ASSERT_EQ(f.gameRows.size(), 1u);
    EXPECT_EQ(f.gameRows[0].label, "Central");
    // Lincoln was the only game with opponent values, so without it the totals are all zero.
    EXPECT_EQ(f.opntTotals, opntVector{});
}

TEST_F(ReportMakers, SeasonGamesReportOfTheTeamsFiles) {
    tsgOptionVector options{};
    options[destPrinter] = 1;
    // The casts give the list a single element type, since enumerators and plain numbers are
    // mixed. 12 and 24 turn on the two columns printed below, total points and free throw
    // percentage.
    for (int e : {int(tsgOpt::teamName), int(tsgOpt::title), int(tsgOpt::totalRecord), 12, 24,
                  int(tsgOpt::teamTotals), int(tsgOpt::teamAvgs), int(tsgOpt::opntTotals)})
        options[e] = 1;
    rptMgr->tsgRpt.setTSGReport(options);
    std::ostringstream os;
    // Lincoln's 19 points are 1 three, 7 twos and 2 free throws. The totals of 24 points and 3
    // free throws of 6 give the averages 12.0 and 50.0, and the opponents' 6 of 10 give 60.0.
    selection::writeTSGReportText(os, games);
    // Washington Heights has nothing entered: no row, and the team averages
    // divide by the two games with data.
    EXPECT_TRUE(sameReport(reportText::lines({
                               "",
                               reportText::blanks(33) + "Central Tigers",
                               "",
                               reportText::blanks(25) + "Team Season Report:  All Games",
                               "",
                               reportText::blanks(35) + "Record:   W  L",
                               reportText::blanks(29) + " Season Total   1  1",
                               "",
                               "",
                               reportText::run(28, '='),
                               reportText::blanks(17) + "  Tot    FT",
                               reportText::blanks(17) + "  Pts    % ",
                               reportText::run(28, '-'),
                               "Lincoln" + reportText::blanks(10) + "   19  50.0",
                               "Central" + reportText::blanks(10) + "    5  50.0",
                               reportText::run(28, '-'),
                               "    Team Totals     24" + reportText::blanks(6),
                               "    Team Averages 12.0  50.0",
                               "Opponent Totals     51  60.0",
                           }) + reportText::run(28, '='),
                           os.str()));
}

TEST_F(ReportMakers, TheReportFileHoldsExactlyTheTextAndNoTemporaryFileRemains) {
    auto options = tsgAllOn();
    // Leaves the file as the only destination, because tsgAllOn has switched on the screen and the
    // printer too.
    options[destScreen] = options[destPrinter] = 0;
    options[destFile] = 1;
    rptMgr->tsgRpt.setTSGReport(options);
    std::ostringstream expected;
    // Must follow setTSGReport, so that the expected text and the made report use the same
    // options.
    selection::writeTSGReportText(expected, games);
    EXPECT_EQ(selection::makeTSGReport("season.txt", games), 0);
    EXPECT_TRUE(sameReport(expected.str(), fileBytes("season.txt")));
    // Makes sure that the two equal texts are a real report and not both empty or cut short.
    EXPECT_NE(expected.str().find("    Team Averages"), std::string::npos);
    // Besides the games only the finished report may be there, so a working file left behind would
    // show up here.
    EXPECT_EQ(dirEntries(),
              (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "T001G003.HTG", "season.txt"}));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(ReportMakers, EachMakerHandsItsTitleAndTextToTheScreen) {
    std::vector<std::pair<std::string, std::string>> shown;
    // The handler replaces the program's own screen display. It reads the file during the call,
    // because the file need not outlast it: the last check of the test expects none to remain.
    const reportScreenHandler previous =
        setReportScreenHandler([&](const std::string& title, const std::filesystem::path& file) {
            shown.emplace_back(title, fileBytes(file));
        });
    tgOptionVector tg{};
    tsgOptionVector tsg{};
    psOptionVector ps{};
    tsOptionVector ts{};
    // The options are fetched, changed only in their destinations and set again, so the reports
    // keep whatever else the session has chosen.
    rptMgr->gmRpt.getGameReport(tg);
    rptMgr->tsgRpt.getTSGReport(tsg);
    rptMgr->psRpt.getPSReport(ps);
    rptMgr->tsRpt.getTSReport(ts);
    tg[destScreen] = tsg[destScreen] = ps[destScreen] = ts[destScreen] = 1;
    tg[destPrinter] = tsg[destPrinter] = ps[destPrinter] = ts[destPrinter] = 0;
    rptMgr->gmRpt.setGameReport(tg);
    rptMgr->tsgRpt.setTSGReport(tsg);
    rptMgr->psRpt.setPSReport(ps);
    rptMgr->tsRpt.setTSReport(ts);

    // Made current first, since the players of the game report are taken from it.
    currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
    const std::vector<const playerRecord*> players = selection::records(currentGameFile->playersWhoPlayed());
    playerGSList rows;
    currentGFM->getPlGSList("Adams, Tom", games, rows);
    TStringCollection names;
    currentTeamFile->getPlayerNames(names);
    // Added by hand, as the fixture writes no team file from which the name could come.
    names.insert("Adams, Tom");

    // The expected texts are written straight to streams before any report is delivered, with the
    // same players, games and names.
    std::ostringstream tgText, tsgText, psText, tsText;
    selection::writeTGReportText(tgText, players);
    selection::writeTSGReportText(tsgText, games);
    selection::writePSReportText(psText, "Adams, Tom", rows);
    selection::writeTSReportText(tsText, games, names);
    // The file name is empty because the report goes to the screen.
    EXPECT_EQ(selection::makeTGReport("", players), 0);
    EXPECT_EQ(selection::makeTSGReport("", games), 0);
    EXPECT_EQ(selection::makePSReport("Adams, Tom", "", rows), 0);
    EXPECT_EQ(selection::makeTSReport("", games, names), 0);
    // Put back before the test ends, because the handler holds a reference to the local vector
    // shown.
    setReportScreenHandler(previous);

    // Each maker must call the handler exactly once. The checks below index by position, so the
    // order of the makers above matters as well.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "Game Report");
    EXPECT_TRUE(sameReport(tgText.str(), shown[0].second));
    EXPECT_EQ(shown[1].first, "Team Season Games Report");
    EXPECT_TRUE(sameReport(tsgText.str(), shown[1].second));
    EXPECT_EQ(shown[2].first, "Player Season Report");
    EXPECT_TRUE(sameReport(psText.str(), shown[2].second));
    EXPECT_EQ(shown[3].first, "Team Season Player Report");
    EXPECT_TRUE(sameReport(tsText.str(), shown[3].second));
    // Each report is whole: its heading names the team and the key closes it.
    for (const auto& [title, text] : shown) {
        SCOPED_TRACE(title);
        EXPECT_NE(text.find("Central Tigers"), std::string::npos);
        EXPECT_NE(text.find("Abbreviation Key:"), std::string::npos);
    }
    EXPECT_NE(shown[2].second.find("Player name:  Adams, Tom"), std::string::npos);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "T001G003.HTG"}));
}
