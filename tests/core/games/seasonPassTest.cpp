#include "core/games/seasonPass.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/fileOps.h"
#include "core/analytics/seasonGames.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

// Reads every file but one, as a damaged disk would; counts the reads of
// each file.
class OneUnreadableFile : public SystemFileOps {
public:
    explicit OneUnreadableFile(fs::path unreadable) : unreadable_(std::move(unreadable)) {
        previous_ = setFileOps(this);
    }
    ~OneUnreadableFile() override { setFileOps(previous_); }
    OneUnreadableFile(const OneUnreadableFile&) = delete;
    OneUnreadableFile& operator=(const OneUnreadableFile&) = delete;

    bool readFile(const fs::path& path, std::string& bytes, FileStamp* stamp) override {
        ++reads[path.filename().string()];
        if (path.filename() == unreadable_.filename()) return bytes.clear(), false;
        return SystemFileOps::readFile(path, bytes, stamp);
    }
    std::map<std::string, int> reads;

private:
    fs::path unreadable_;
    FileOps* previous_;
};

const std::string zeroScores = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroOpponent = "0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroStats = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

void writeGame(const char* file, const char* date, const char* opponent, const char* homeCategory,
               const std::string& scores, const std::string& opntValues, const std::string& adams,
               const std::string& baker) {
    writeBytes(file, crlfLines({date, opponent, homeCategory, scores, opntValues, "Adams", "Tom", "1 1",
                                adams, "Baker", "Al", "1 1", baker}));
}

std::vector<std::string> strings(const schedList& list) {
    std::vector<std::string> out;
    list.forEach([&](const std::string& s) { out.push_back(s); });
    return out;
}

std::string dateOpnt(const char* date, const char* opponent, bool home, gameCategory category) {
    return scheduleItem(date, opponent, home, category).getDateOpntStr();
}

// Six games of one team: a conference win, a tie, a 0 to 0 game with the
// opponent's values entered, a game without a score whose players have
// lines, a game whose file cannot be read, and a nonconference loss.
class SeasonPassTest : public ScratchDirTest {
protected:
    void SetUp() override {
        setCurrentYear(2026);
        writeGame("T001G001.HTG", "1 5 26", "Lincoln", "1 0", "15 10 14 15 15 20 16 10 0 0 60 55",
                  "10 4 30 15 12 9 8 20 14 11 2 9 7", "4 5 2 10 6 4 3 2 5 3 4 2 1 1 0 6",
                  "0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0");  // three fouls, no quarters
        writeGame("T001G002.HTG", "1 9 26", "Central", "0 1", "12 12 13 13 12 12 13 13 0 0 50 50",
                  zeroOpponent, "3 2 1 6 3 2 2 1 2 1 0 1 2 0 0 4", zeroStats);
        writeGame("T001G003.HTG", "1 12 26", "Westfield", "1 2", zeroScores, "2 1 4 2 0 0 1 3 2 1 0 3 4",
                  "2 0 0 3 1 0 0 0 1 0 1 0 0 0 1 2", zeroStats);
        writeGame("T001G004.HTG", "1 16 26", "Northridge", "0 0", zeroScores, zeroOpponent,
                  "4 1 1 8 4 2 1 1 3 2 2 1 1 1 0 5", "1 0 0 2 1 0 0 0 1 0 0 0 0 0 0 0");
        writeGame("T001G005.HTG", "1 20 26", "Southgate", "1 0", "20 0 20 0 20 0 20 0 0 0 80 0", zeroOpponent,
                  "4 9 9 9 9 9 9 9 9 0 0 0 0 0 0 0", zeroStats);
        writeGame("T001G006.HTG", "2 2 26", "Eastview", "0 1", "10 12 10 10 10 10 10 10 0 0 40 42",
                  "5 1 20 10 10 5 4 10 8 6 1 5 5", "4 3 1 7 3 4 3 0 2 2 1 0 2 0 0 8",
                  "2 1 0 2 1 2 2 1 1 1 0 1 0 0 0 3");
        games.buildGameLists();
    }
    void TearDown() override { setCurrentYear(0); }

    // The games in date order: the unreadable one is listed with the
    // default identity (1/1/01), so it comes first.
    std::vector<std::string> dates() const {
        return {scheduleItem().getDateOpntStr(),
                dateOpnt("1/5/26", "Lincoln", true, catConference),
                dateOpnt("1/9/26", "Central", false, catNonConference),
                dateOpnt("1/12/26", "Westfield", true, catTournament),
                dateOpnt("1/16/26", "Northridge", false, catConference),
                dateOpnt("2/2/26", "Eastview", false, catNonConference)};
    }

    NoticeRecorder notices;
    OneUnreadableFile ops{"T001G005.HTG"};
    gameFileMgr games{scratch.path(), "TEAM001.HTT"};
    // Told as the program tells it.
    const bool toldAsTheProgram = (games.unreadableGame = notices.presenter(), true);
};

const std::string unreadable = "Unable to access game information.  Check the disk.";

TEST_F(SeasonPassTest, EveryFigureOfTheSeasonFromOneReadOfEachFile) {
    schedList all;
    games.getDateOpntStrings(all);
    ASSERT_EQ(strings(all), dates());
    all.insert(dateOpnt("3/3/26", "Gone", true, catConference));  // its file was removed
    ops.reads.clear();

    seasonPass pass(games);
    scoreVector scores;
    winLossVector winLoss;
    pass.getScrRec(scores, winLoss);
    EXPECT_EQ(scores, (scoreVector{37, 34, 37, 38, 37, 42, 39, 33, 0, 0, 150, 147}));
    // Lincoln a conference win, Eastview a nonconference loss; the tie, the
    // 0 to 0 game, the game without a score and the unreadable game count
    // nowhere.
    EXPECT_EQ(winLoss, (winLossVector{1, 0, 0, 1, 0, 0, 1, 1}));

    EXPECT_EQ(pass.getNGames(all), 6);
    opntVector opponents{};
    EXPECT_EQ(pass.getOpntTotals(all, opponents), 6);
    EXPECT_EQ(opponents, (opntVector{17, 6, 54, 27, 22, 14, 13, 33, 24, 18, 3, 17, 16}));

    // A row for every game with a final score or opponent values: the tie
    // and the 0 to 0 game with opponent values too, not the game without a
    // score, the unreadable game or the removed one.
    std::vector<std::pair<std::string, statVector>> rows;
    all.forEach([&](const std::string& s) {
        std::string opponent = "untouched";
        statVector totals{};
        if (pass.getGameTotals(s, opponent, totals) == 1)
            rows.emplace_back(opponent, totals);
        else
            EXPECT_EQ(opponent, "untouched") << s;
    });
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, statVector>>{
                        {"Lincoln", {4, 5, 2, 10, 6, 4, 3, 2, 5, 6, 4, 2, 1, 1, 0, 6}},
                        {"Central", {3, 2, 1, 6, 3, 2, 2, 1, 2, 1, 0, 1, 2, 0, 0, 4}},
                        {"Westfield", {2, 0, 0, 3, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 2}},
                        {"Eastview", {6, 4, 1, 9, 4, 6, 5, 1, 3, 3, 1, 1, 2, 0, 0, 11}},
                    }));

    // A player's games are those with quarters, scored or not.
    TNSCollection<seasonRecord> season;
    for (const char* name : {"Adams, Tom", "Baker, Al", "Cole, Ed"})
        season.insert(std::make_unique<seasonRecord>(name));
    EXPECT_EQ(pass.getSnPlStats(all, season), 7);
    EXPECT_EQ(season.at(0)->nGames, 5);
    EXPECT_EQ(season.at(0)->statRec, (statVector{17, 11, 5, 34, 17, 12, 9, 4, 13, 8, 8, 4, 6, 2, 1, 25}));
    EXPECT_EQ(season.at(1)->nGames, 2);
    EXPECT_EQ(season.at(1)->statRec, (statVector{3, 1, 0, 4, 2, 2, 2, 1, 2, 1, 0, 1, 0, 0, 0, 3}));
    EXPECT_EQ(season.at(2)->nGames, 0);

    playerGSList adams;
    EXPECT_EQ(pass.getPlGSList("Adams, Tom", all, adams), 7);
    std::vector<std::string> labels;
    adams.forEach([&](const playerGameStats& row) { labels.push_back(row.name); });
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Lincoln", "Central", "Westfield", "Northridge", "Eastview"}));

    // Each file once, the unreadable one too, and its failure told once.
    EXPECT_EQ(pass.filesRead(), 6);
    EXPECT_EQ(ops.reads, (std::map<std::string, int>{{"T001G001.HTG", 1},
                                                     {"T001G002.HTG", 1},
                                                     {"T001G003.HTG", 1},
                                                     {"T001G004.HTG", 1},
                                                     {"T001G005.HTG", 1},
                                                     {"T001G006.HTG", 1}}));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{unreadable});
}

TEST_F(SeasonPassTest, TheManagersQueriesAreAPassEach) {
    schedList all;
    games.getDateOpntStrings(all);
    seasonPass pass(games);
    scoreVector passScores;
    winLossVector passWinLoss;
    pass.getScrRec(passScores, passWinLoss);
    playerGSList passRows;
    pass.getPlGSList("Baker, Al", all, passRows);
    notices.clear();
    ops.reads.clear();

    scoreVector scores;
    scores.fill(7);
    winLossVector winLoss;
    winLoss.fill(7);
    games.getScrRec(scores, winLoss);
    EXPECT_EQ(scores, passScores);
    EXPECT_EQ(winLoss, passWinLoss);
    EXPECT_EQ(ops.reads.size(), 6u);
    playerGSList rows;
    EXPECT_EQ(games.getPlGSList("Baker, Al", all, rows), 6);
    ASSERT_EQ(rows.getCount(), passRows.getCount());
    EXPECT_EQ(rows.at(0)->name, "Northridge");
    EXPECT_EQ(rows.at(1)->name, "Eastview");
    EXPECT_EQ(rows.at(1)->plStats, passRows.at(1)->plStats);
    // Each query read every file again and told of the unreadable one again.
    EXPECT_EQ(ops.reads["T001G005.HTG"], 2);
    EXPECT_EQ(notices.texts(), (std::vector<std::string>{unreadable, unreadable}));
}

// The analytics read the season through a pass too: every game in date
// order from one read of each file, the unreadable one told once and
// standing as an empty game of the default identity.
TEST_F(SeasonPassTest, TheAnalyticsSeasonIsOnePassInDateOrder) {
    ops.reads.clear();
    const std::vector<seasonGame> season = readSeasonGames(games);
    std::vector<std::string> order;
    for (const seasonGame& g : season) order.push_back(g.dateOpnt);
    EXPECT_EQ(order, dates());
    ASSERT_EQ(season.size(), 6u);
    EXPECT_TRUE(season[0].players.empty());
    EXPECT_FALSE(season[0].hasScore());
    EXPECT_EQ(season[1].label, "Jan 5 Lincoln HOME");
    EXPECT_EQ(season[1].players.at(1).stats[plFouls], 3);
    EXPECT_EQ(ops.reads, (std::map<std::string, int>{{"T001G001.HTG", 1},
                                                     {"T001G002.HTG", 1},
                                                     {"T001G003.HTG", 1},
                                                     {"T001G004.HTG", 1},
                                                     {"T001G005.HTG", 1},
                                                     {"T001G006.HTG", 1}}));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{unreadable});
}

TEST_F(SeasonPassTest, AQueryThatNeedsNoFileReadsNone) {
    schedList some;
    some.insert(dateOpnt("1/5/26", "Lincoln", true, catConference));
    some.insert(dateOpnt("1/5/26", "Lincoln", true, catConference));  // twice: counted twice
    ops.reads.clear();
    seasonPass pass(games);
    EXPECT_EQ(pass.getNGames(some), 2);
    EXPECT_EQ(pass.filesRead(), 0);
    opntVector opponents{};
    EXPECT_EQ(pass.getOpntTotals(some, opponents), 2);
    EXPECT_EQ(opponents[op2ptAtt], 60);
    EXPECT_EQ(pass.filesRead(), 1);
    EXPECT_EQ(ops.reads, (std::map<std::string, int>{{"T001G001.HTG", 1}}));
}

// Two files of one date and opponent: every lookup takes the first file's
// game. Two records of one display form in a game ("A, B" "C" and "A"
// "B, C" both show as "A, B, C"): a player is found as the first of them in
// the game's order, whatever the other holds.
TEST_F(SeasonPassTest, TheFirstOfEqualGamesAndOfEqualDisplayFormsCounts) {
    writeBytes("T001G007.HTG", crlfLines({"3 3 26", "Twice", "1 0", zeroScores, "1 0 0 0 0 0 0 0 0 0 0 0 0",
                                          "A, B", "C", "1 1", "3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "A", "B, C",
                                          "1 1", "0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0", "D", "E", "1 1",
                                          "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"}));
    writeBytes("T001G008.HTG", crlfLines({"3 3 26", "Twice", "1 0", zeroScores, "2 0 0 0 0 0 0 0 0 0 0 0 0",
                                          "A", "B, C", "1 1", "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    games.buildGameLists();
    schedList twice;
    twice.insert(dateOpnt("3/3/26", "Twice", true, catConference));
    twice.insert(dateOpnt("3/3/26", "Twice", true, catConference));
    ops.reads.clear();
    seasonPass pass(games);
    opntVector opponents{};
    EXPECT_EQ(pass.getOpntTotals(twice, opponents), 2);
    EXPECT_EQ(opponents[op3ptAtt], 2);
    TNSCollection<seasonRecord> season;
    for (const char* name : {"A, B, C", "D, E", "A, B, C"})
        season.insert(std::make_unique<seasonRecord>(name));
    pass.getSnPlStats(twice, season);
    // "A" "B, C" sorts first and played no quarters.
    EXPECT_EQ(season.at(0)->nGames, 0);
    EXPECT_EQ(season.at(2)->nGames, 0);
    EXPECT_EQ(season.at(1)->nGames, 2);
    EXPECT_EQ(season.at(1)->statRec[plPtsAgainst], 2);
    playerGSList rows;
    pass.getPlGSList("D, E", twice, rows);
    EXPECT_EQ(rows.getCount(), 2);
    EXPECT_EQ(ops.reads, (std::map<std::string, int>{{"T001G007.HTG", 1}}));
}

// A game whose display forms rise (nearly every game) is searched from the
// place after the form found before, or by halves; any other from the
// start. In any order of the season's records, either way finds for each
// form the first record that has it.
TEST(SeasonStatsOfAGame, EveryOrderOfTheSeasonFindsTheFirstRecordOfEachForm) {
    struct player {
        const char* last;
        const char* first;
        int quarters;
    };
    const std::vector<std::vector<player>> gamesOfPlayers = {
        {{"Adams", "Pat", 1}, {"Baker", "Al", 2}, {"Cole", "Ed", 0}, {"Dunn", "Jo", 4}},
        // "Ab c, X" sorts before "Ab, Y" by display form, after it by last name.
        {{"Ab", "Y", 1}, {"Ab c", "X", 2}, {"Baker", "Al", 3}},
        // Two records show as "A, B, C"; the first in the game's order counts.
        {{"A", "B, C", 0}, {"A, B", "C", 3}, {"D", "E", 2}},
        {},
    };
    const std::vector<std::vector<std::string>> seasons = {
        {"Adams, Pat", "Baker, Al", "Cole, Ed", "Dunn, Jo"},
        {"Dunn, Jo", "Baker, Al", "Adams, Pat", "Nobody, Here"},
        {"Baker, Al", "Baker, Al", "Zed, Zed", "Adams, Pat"},
        {"Ab c, X", "Ab, Y", "A, B, C", "D, E", "Baker, Al"},
        {"Ab, Y", "Ab c, X", "D, E", "A, B, C"},
        {},
    };
    for (const std::vector<player>& players : gamesOfPlayers) {
        std::vector<std::string> lines = {"1 5 26", "Lincoln", "1 0", zeroScores, zeroOpponent};
        for (const player& p : players)
            lines.insert(lines.end(), {p.last, p.first, "1 1", std::to_string(p.quarters) + " 1 2 3"});
        const std::string text = crlfLines(lines);
        const gameFile game("T001G001.HTG", text, FileStamp());
        for (const std::vector<std::string>& names : seasons) {
            SCOPED_TRACE(::testing::PrintToString(names) + " in " + ::testing::PrintToString(lines));
            TNSCollection<seasonRecord> season(4);
            for (const std::string& name : names) season.insert(std::make_unique<seasonRecord>(name));
            seasonPass::addSeasonStats(game, season);
            for (int i = 0; i < season.getCount(); ++i) {
                const playerRecord* first = game.getPlayerRecList()->findPlayerRec(season.at(i)->name);
                const bool played = first != nullptr && first->statRec[plQuarters] != 0;
                EXPECT_EQ(season.at(i)->nGames, played ? 1 : 0) << season.at(i)->name;
                EXPECT_EQ(season.at(i)->statRec, played ? first->statRec : statVector{})
                    << season.at(i)->name;
            }
        }
    }
}

}  // namespace
