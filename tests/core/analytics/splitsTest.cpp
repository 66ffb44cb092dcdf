#include "core/analytics/splits.h"

#include <gtest/gtest.h>

#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// Seven games in date order: a win, a loss without statistics, a tie, a
// game without a score (in no row), a win in which Adams has a record
// without quarters, and two more without statistics. Six have a score; the
// last five of them are Central to Glendale.
//
// Adams, Lincoln: 3PA 4 3PM 1, 2PA 10 2PM 5, FTA 4 FTM 2, Off 2 Def 4, Ast 3,
// Stl 1, TO 2 (15 points). Adams, Westfield: 3PA 2 3PM 0, 2PA 6 2PM 3, FTA 2
// FTM 2, Off 1 Def 1, Ast 1, TO 1 (8 points). Baker, Easton: 2PA 10 2PM 6, FTA
// 6 FTM 3, Off 3 Def 5, Ast 2, Stl 2, TO 3.
std::vector<seasonGame> fixture() {
    const statVector adamsLincoln = playerValues({4, 4, 1, 10, 5, 4, 2, 2, 4, 1, 3, 1, 2});
    const statVector adamsWestfield = playerValues({2, 2, 0, 6, 3, 2, 2, 1, 1, 0, 1, 0, 1});
    const statVector bakerEaston = playerValues({4, 0, 0, 10, 6, 6, 3, 3, 5, 0, 2, 2, 3});
    return {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 60, 50, {{"Adams, Tom", adamsLincoln}}),
        fixtureGame("1/9/26", "Central", false, catNonConference, 40, 45, {{"Adams, Tom", playerValues({})}}),
        fixtureGame("1/12/26", "Westfield", true, catTournament, 50, 50, {{"Adams, Tom", adamsWestfield}}),
        fixtureGame("1/16/26", "Northridge", false, catConference, 0, 0, {{"Adams, Tom", adamsLincoln}}),
        fixtureGame("1/19/26", "Easton", true, catConference, 70, 60,
                    {{"Adams, Tom", playerValues({})}, {"Baker, Al", bakerEaston}}),
        fixtureGame("1/23/26", "Fairview", false, catNonConference, 55, 65),
        fixtureGame("1/26/26", "Glendale", false, catConference, 48, 44),
    };
}

void expectRows(const analyticsTable& t, const std::vector<texts>& rows) {
    ASSERT_EQ(t.doc.rows.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r][0]);
        EXPECT_EQ(t.doc.rows[r].kind, "split");
        EXPECT_EQ(rowTexts(t.doc, r), rows[r]);
    }
}

// All: 6 games, 3 won, 2 lost (the tie neither); points 323 for, 314
// against. With statistics: Lincoln, Westfield, Easton: FGA 32 FGM 15, 3PA 6
// 3PM 1, FTA 12 FTM 7, REB 16, AST 6, TO 6 over 3 games.
TEST(SplitsTest, TheTeamRowsCountTheGamesWithAScoreAndTheStatisticsOfThoseThatHaveThem) {
    const analyticsTable t = splitsTable("Eagles", computeSplits(fixture(), std::nullopt), std::nullopt);
    expectRows(
        t,
        {
            {"All", "6", "3", "2", "53.8", "52.3", "1.5", "46.9", "16.7", "58.3", "5.3", "2.0", "2.0"},
            {"Home", "3", "2", "0", "60.0", "53.3", "6.7", "46.9", "16.7", "58.3", "5.3", "2.0", "2.0"},
            {"Away", "3", "1", "2", "47.7", "51.3", "-3.7", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
            {"Conference", "3", "3", "0", "59.3", "51.3", "8.0", "50.0", "25.0", "50.0", "7.0", "2.5", "2.5"},
            {"Nonconference", "2", "0", "2", "47.5", "55.0", "-7.5", "0.0", "0.0", "0.0", "0.0", "0.0",
             "0.0"},
            {"Tournament", "1", "0", "0", "50.0", "50.0", "0.0", "37.5", "0.0", "100.0", "2.0", "1.0", "1.0"},
            {"Wins", "3", "3", "0", "59.3", "51.3", "8.0", "50.0", "25.0", "50.0", "7.0", "2.5", "2.5"},
            {"Losses", "2", "0", "2", "47.5", "55.0", "-7.5", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
            {"Last 5", "5", "2", "2", "52.6", "52.8", "-0.2", "50.0", "0.0", "62.5", "5.0", "1.5", "2.0"},
        });
}

// Adams played quarters in two scored games, Lincoln (won) and Westfield
// (tied): 23 points, 8 rebounds, 4 assists, 1 steal, 3 turnovers, FG 9 of 22,
// 3P 1 of 6, FT 4 of 6. Northridge has no score; in Easton he has no
// quarters. Away he has no game: zeros.
TEST(SplitsTest, APlayersRowsTakeTheScoredGamesHePlayedQuartersIn) {
    const std::optional<std::string> adams = "Adams, Tom";
    const analyticsTable t = splitsTable("Eagles", computeSplits(fixture(), adams), adams);
    const texts all = {"All", "2", "1", "0", "11.5", "4.0", "2.0", "0.5", "1.5", "40.9", "16.7", "66.7"};
    const texts none = {"", "0", "0", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};
    const auto named = [](texts row, const std::string& label) {
        row[0] = label;
        return row;
    };
    expectRows(t,
               {
                   all,
                   named(all, "Home"),
                   named(none, "Away"),
                   {"Conference", "1", "1", "0", "15.0", "6.0", "3.0", "1.0", "2.0", "42.9", "25.0", "50.0"},
                   named(none, "Nonconference"),
                   {"Tournament", "1", "0", "0", "8.0", "2.0", "1.0", "0.0", "1.0", "37.5", "0.0", "100.0"},
                   {"Wins", "1", "1", "0", "15.0", "6.0", "3.0", "1.0", "2.0", "42.9", "25.0", "50.0"},
                   named(none, "Losses"),
                   named(all, "Last 5"),
               });
    EXPECT_EQ(t.doc.player, adams);
    EXPECT_EQ(t.doc.columns[3].label, "PTS/G");
}

TEST(SplitsTest, ASeasonWithoutScoredGamesShowsZerosInEveryRow) {
    const std::vector<seasonGame> games = {fixtureGame("1/5/26", "Lincoln", true, catConference, 0, 0)};
    const analyticsTable t = splitsTable("Eagles", computeSplits(games, std::nullopt), std::nullopt);
    ASSERT_EQ(t.doc.rows.size(), 9u);
    for (std::size_t r = 0; r < t.doc.rows.size(); ++r) {
        texts row = rowTexts(t.doc, r);
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(texts(row.begin() + 1, row.end()),
                  (texts{"0", "0", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    }
}

}  // namespace
