#include "core/analytics/factors.h"

#include <gtest/gtest.h>

#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// One game worked out by hand, a 0-0 game without statistics, a game whose
// only entries are a foul on each side, so that every divisor is 0, and a
// game with player statistics but none of the opponent's.
//
// Team (Adams + Baker): 3PA 8, 3PM 3, 2PA 18, 2PM 9, FTA 6, FTM 5, OffReb 3,
// DefReb 9, TO 5. FGA 26, FGM 12, PTS 9 + 18 + 5 = 32.
// Opponent: 3PA 6, 3PM 2, 2PA 20, 2PM 8, FTA 10, FTM 6, OffReb 4, DefReb 8,
// TO 7. FGA 26, FGM 10, PTS 6 + 16 + 6 = 28.
// Poss 26 - 3 + 5 + 0.44 x 6 = 30.64; Opp Poss 26 - 4 + 7 + 4.4 = 33.4.
// Pace (30.64 + 33.4) / 2 = 32.02. ORtg 3200 / 32.02 = 99.94; DRtg 2800 /
// 32.02 = 87.45; Net 12.49. eFG% 100 x (12 + 1.5) / 26 = 51.92; TOV% 500 /
// 33.64 = 14.86; ORB% 300 / 11 = 27.27; FT/FGA 500 / 26 = 19.23; FTr 600 / 26
// = 23.08. Opp eFG% 1100 / 26 = 42.31; Opp TOV% 700 / 37.4 = 18.72; Opp ORB%
// 400 / 13 = 30.77; Opp FT/FGA 600 / 26 = 23.08; Opp FTr 1000 / 26 = 38.46.
std::vector<seasonGame> fixture() {
    return {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 32, 28,
                    {{"Adams, Tom", playerValues({4, 5, 2, 10, 5, 4, 3, 2, 5, 2, 3, 1, 2})},
                     {"Baker, Al", playerValues({4, 3, 1, 8, 4, 2, 2, 1, 4, 1, 0, 0, 3})}},
                    opponentValues({6, 2, 20, 8, 10, 6, 4, 8, 12, 7, 1, 9, 3})),
        fixtureGame("1/9/26", "Central", false, catNonConference, 0, 0, {{"Adams, Tom", playerValues({})}}),
        fixtureGame("1/12/26", "Westfield", true, catConference, 0, 0,
                    {{"Adams, Tom", playerValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 1})}},
                    opponentValues({0, 0, 0, 0, 0, 0, 0, 0, 1})),
        fixtureGame("1/19/26", "Northgate", false, catConference, 40, 38,
                    {{"Adams, Tom", playerValues({4, 3, 1, 6, 3, 2, 2, 1, 2})}}),
    };
}

TEST(FactorsTest, AGameWithKnownCountsGivesTheFiguresWorkedOutByHand) {
    const std::vector<factorsLine> lines = computeFactors(fixture());
    ASSERT_EQ(lines.size(), 3u);  // two games with statistics, then the season
    EXPECT_DOUBLE_EQ(factorsLine::possessions(lines[0].team), 30.64);
    EXPECT_DOUBLE_EQ(factorsLine::possessions(lines[0].opponent), 33.4);
    const analyticsTable t = factorsTable("Eagles", "Four Factors: All Games", lines);
    EXPECT_EQ(rowTexts(t.doc, 0),
              (texts{"Jan 5 Lincoln HOME", "32.0", "99.9", "87.4", "12.5", "51.9", "14.9", "27.3", "19.2",
                     "23.1", "30.6", "42.3", "18.7", "30.8", "23.1", "38.5", "33.4"}));
    EXPECT_EQ(t.doc.rows[0].kind, "game");
    ASSERT_TRUE(t.doc.rows[0].game);
    EXPECT_EQ(t.doc.rows[0].game->date, "2026-01-05");
    EXPECT_EQ(t.doc.rows[0].game->result, "W");
    EXPECT_EQ(t.doc.rows[0].game->pointsAgainst, 28u);
    EXPECT_TRUE(t.doc.gameRows);
}

TEST(FactorsTest, EveryQuotientWithADivisorOfZeroIsZero) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    EXPECT_EQ(rowTexts(t.doc, 1),
              (texts{"Jan 12 Westfield HOME", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                     "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    // No score: no result and no points.
    ASSERT_TRUE(t.doc.rows[1].game);
    EXPECT_EQ(t.doc.rows[1].game->result, "");
    EXPECT_FALSE(t.doc.rows[1].game->pointsFor);
}

// Counted with the opponent's possessions at 0, the Northgate game would
// halve the pace and double the ratings: it is left out and named.
TEST(FactorsTest, AGameWithoutOpponentStatisticsIsLeftOutAndNamed) {
    std::vector<std::string> leftOut;
    const std::vector<factorsLine> lines = computeFactors(fixture(), &leftOut);
    EXPECT_EQ(leftOut, texts{"Jan 19 Northgate AWAY"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].label, "Jan 5 Lincoln HOME");
    EXPECT_EQ(lines[1].label, "Jan 12 Westfield HOME");
    EXPECT_EQ(lines[2].games, 2);
}

// The season adds the rows' counts: its pace is the pace sum over its two
// games (32.02 + 0) / 2 = 16.01, its ratings divide by the pace sum, 32.02,
// so they equal the first game's; the factors come from the summed counts.
TEST(FactorsTest, TheSeasonRowComesFromTheSumsOfTheGameRows) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    ASSERT_EQ(t.doc.rows.size(), 3u);
    EXPECT_EQ(t.doc.rows[2].kind, "season");
    EXPECT_EQ(rowTexts(t.doc, 2),
              (texts{"Season", "16.0", "99.9", "87.4", "12.5", "51.9", "14.9", "27.3", "19.2", "23.1", "30.6",
                     "42.3", "18.7", "30.8", "23.1", "38.5", "33.4"}));
    EXPECT_FALSE(t.doc.rows[2].game);
}

TEST(FactorsTest, NoGameWithStatisticsGivesNoLine) {
    const std::vector<seasonGame> all = fixture();
    // A game without statistics, and one without the opponent's.
    EXPECT_TRUE(computeFactors({all[1], all[3]}).empty());
    EXPECT_TRUE(computeFactors({}).empty());
}

TEST(FactorsTest, ColumnsCarryTheNamesAndKeysOfTheContract) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    texts labels, keys;
    for (const tableColumn& c : t.doc.columns) {
        labels.push_back(c.label);
        keys.push_back(c.key);
    }
    EXPECT_EQ(labels, (texts{"Pace", "ORtg", "DRtg", "Net", "eFG%", "TOV%", "ORB%", "FT/FGA", "FTr", "Poss",
                             "Opp eFG%", "Opp TOV%", "Opp ORB%", "Opp FT/FGA", "Opp FTr", "Opp Poss"}));
    EXPECT_EQ(keys, (texts{"pace", "off_rating", "def_rating", "net_rating", "efg_pct", "tov_pct", "orb_pct",
                           "ft_per_fga", "fta_per_fga", "possessions", "opp_efg_pct", "opp_tov_pct",
                           "opp_orb_pct", "opp_ft_per_fga", "opp_fta_per_fga", "opp_possessions"}));
}

}  // namespace
