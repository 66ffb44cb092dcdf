#include "core/analytics/factors.h"

#include <gtest/gtest.h>

#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// One game worked out by hand, a 0-0 game without statistics, and a game
// whose only entry is a foul, so that every divisor is 0.
//
// Team (Adams + Baker): 3PA 8, 3PM 3, 2PA 18, 2PM 9, FTA 6, FTM 5, OffReb 3,
// DefReb 9, TO 5. FGA 26, FGM 12, PTS 9 + 18 + 5 = 32.
// Opponent: 3PA 6, 3PM 2, 2PA 20, 2PM 8, FTA 10, FTM 6, OffReb 4, DefReb 8,
// TO 7. FGA 26, FGM 10, PTS 6 + 16 + 6 = 28.
// Poss 26 - 3 + 5 + 0.44 x 6 = 30.64; Opp Poss 26 - 4 + 7 + 4.4 = 33.4.
// Pace (30.64 + 33.4) / 2 = 32.02. ORtg 3200 / 32.02 = 99.94; DRtg 2800 /
// 32.02 = 87.45; Net 12.49. eFG% 100 x (12 + 1.5) / 26 = 51.92; TOV% 500 /
// 33.64 = 14.86; ORB% 300 / 11 = 27.27; FTr 500 / 26 = 19.23. Opp eFG% 1100 /
// 26 = 42.31; Opp TOV% 700 / 37.4 = 18.72; Opp ORB% 400 / 13 = 30.77; Opp
// FTr 600 / 26 = 23.08.
std::vector<seasonGame> fixture() {
    return {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 32, 28,
                    {{"Adams, Tom", playerValues({4, 5, 2, 10, 5, 4, 3, 2, 5, 2, 3, 1, 2})},
                     {"Baker, Al", playerValues({4, 3, 1, 8, 4, 2, 2, 1, 4, 1, 0, 0, 3})}},
                    opponentValues({6, 2, 20, 8, 10, 6, 4, 8, 12, 7, 1, 9, 3})),
        fixtureGame("1/9/26", "Central", false, catNonConference, 0, 0, {{"Adams, Tom", playerValues({})}}),
        fixtureGame("1/12/26", "Westfield", true, catConference, 0, 0,
                    {{"Adams, Tom", playerValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 1})}}),
    };
}

TEST(FactorsTest, AGameWithKnownCountsGivesTheFiguresWorkedOutByHand) {
    const std::vector<factorsLine> lines = computeFactors(fixture());
    ASSERT_EQ(lines.size(), 3u);  // two games with statistics, then the season
    EXPECT_DOUBLE_EQ(factorsLine::possessions(lines[0].team), 30.64);
    EXPECT_DOUBLE_EQ(factorsLine::possessions(lines[0].opponent), 33.4);
    const analyticsTable t = factorsTable("Eagles", "Four Factors: All Games", lines);
    EXPECT_EQ(rowTexts(t.doc, 0), (texts{"Jan 5 Lincoln HOME", "32.0", "99.9", "87.4", "12.5", "51.9", "14.9",
                                         "27.3", "19.2", "42.3", "18.7", "30.8", "23.1"}));
    EXPECT_EQ(t.doc.rows[0].kind, "game");
}

TEST(FactorsTest, EveryQuotientWithADivisorOfZeroIsZero) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    EXPECT_EQ(rowTexts(t.doc, 1), (texts{"Jan 12 Westfield HOME", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                                         "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
}

// The season adds the rows' counts: its pace is the pace sum over its two
// games (32.02 + 0) / 2 = 16.01, its ratings divide by the pace sum, 32.02,
// so they equal the first game's; the factors come from the summed counts.
TEST(FactorsTest, TheSeasonRowComesFromTheSumsOfTheGameRows) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    ASSERT_EQ(t.doc.rows.size(), 3u);
    EXPECT_EQ(t.doc.rows[2].kind, "season");
    EXPECT_EQ(rowTexts(t.doc, 2), (texts{"Season", "16.0", "99.9", "87.4", "12.5", "51.9", "14.9", "27.3",
                                         "19.2", "42.3", "18.7", "30.8", "23.1"}));
}

TEST(FactorsTest, NoGameWithStatisticsGivesNoLine) {
    std::vector<seasonGame> games = fixture();
    games.erase(games.begin());
    games.pop_back();
    EXPECT_TRUE(computeFactors(games).empty());
    EXPECT_TRUE(computeFactors({}).empty());
}

TEST(FactorsTest, ColumnsCarryTheNamesAndKeysOfTheContract) {
    const analyticsTable t = factorsTable("Eagles", "", computeFactors(fixture()));
    texts labels, keys;
    for (const tableColumn& c : t.doc.columns) {
        labels.push_back(c.label);
        keys.push_back(c.key);
    }
    EXPECT_EQ(labels, (texts{"Pace", "ORtg", "DRtg", "Net", "eFG%", "TOV%", "ORB%", "FTr", "Opp eFG%",
                             "Opp TOV%", "Opp ORB%", "Opp FTr"}));
    EXPECT_EQ(keys, (texts{"pace", "off_rating", "def_rating", "net_rating", "efg_pct", "tov_pct", "orb_pct",
                           "ft_rate", "opp_efg_pct", "opp_tov_pct", "opp_orb_pct", "opp_ft_rate"}));
}

}  // namespace
