#include "core/analytics/career.h"

#include <gtest/gtest.h>

#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;
const std::string adams = "Adams, Tom";

TEST(CareerTest, ASeasonIsLabelledByTheYearsOfItsGames) {
    const auto years = [](std::vector<std::string> dates) {
        std::vector<seasonGame> games;
        for (const std::string& d : dates)
            games.push_back(fixtureGame(d, "Lincoln", true, catConference, 0, 0));
        return seasonYears(games);
    };
    EXPECT_EQ(years({"11/20/25", "1/8/26"}), "2025-26");
    EXPECT_EQ(years({"1/10/27", "2/1/27"}), "2027");
    EXPECT_EQ(years({"12/20/99", "1/8/00"}), "1999-00");
}

// Season 2025-26: one game with quarters (10 points, 4 rebounds, 2 assists,
// 1 steal, FG 4 of 8, 3P 1 of 2, FT 1 of 2; default rating 10 + 4 + 2 + 1 - 5
// misses = 12) and a record without quarters that does not count. Season
// 2027: 3 of 7 from the field, 1 of 3 threes, 4 of 4 free throws, 11 points,
// 2 rebounds, 1 assist in two games; rating 11 + 2 + 1 - 4 = 10. Career: 3
// games, 9 quarters, 21 points, FG 7 of 15, 3P 2 of 5, FT 5 of 6, rating 22.
TEST(CareerTest, SeasonRowsThenTheCareerFromTheirSums) {
    const std::vector<seasonGame> first = {
        fixtureGame("11/20/25", "Lincoln", true, catConference, 30, 20,
                    {{adams, playerValues({4, 2, 1, 6, 3, 2, 1, 1, 3, 0, 2, 1})}}),
        fixtureGame("1/8/26", "Central", true, catConference, 30, 20,
                    {{adams, playerValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 1})}}),
    };
    const std::vector<seasonGame> second = {
        fixtureGame("1/10/27", "Lincoln", true, catConference, 30, 20,
                    {{adams, playerValues({3, 0, 0, 4, 2, 4, 4, 0, 2, 0, 1})}}),
        fixtureGame("2/1/27", "Central", false, catConference, 30, 20, {{adams, playerValues({2, 3, 1})}}),
    };
    std::vector<careerLine> seasons;
    for (const auto* games : {&first, &second}) {
        std::optional<careerLine> line = careerSeasonLine(*games, adams);
        ASSERT_TRUE(line);
        seasons.push_back(*line);
    }
    const analyticsTable t = careerTable(adams, seasons, ratingRecord());
    ASSERT_EQ(t.doc.rows.size(), 3u);
    EXPECT_EQ(rowTexts(t.doc, 0),
              (texts{"2025-26", "1", "4", "10", "10.0", "4.0", "2.0", "1.0", "50.0", "50.0", "50.0", "12"}));
    EXPECT_EQ(rowTexts(t.doc, 1),
              (texts{"2027", "2", "5", "11", "5.5", "1.0", "0.5", "0.0", "42.9", "33.3", "100.0", "10"}));
    EXPECT_EQ(rowTexts(t.doc, 2),
              (texts{"Career", "3", "9", "21", "7.0", "2.0", "1.0", "0.3", "46.7", "40.0", "83.3", "22"}));
    EXPECT_EQ(t.doc.rows[0].kind, "season");
    EXPECT_EQ(t.doc.rows[2].kind, "career");
    EXPECT_EQ(t.doc.player, adams);
}

TEST(CareerTest, ASeasonWithoutThePlayerInAGameWithStatisticsHasNoRow) {
    const std::vector<seasonGame> withoutHim = {fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                                                            {{"Baker, Al", playerValues({4, 1, 1})}})};
    EXPECT_FALSE(careerSeasonLine(withoutHim, adams));
    // On the roster, but only in games nobody has statistics for.
    const std::vector<seasonGame> noStatistics = {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20, {{adams, playerValues({})}})};
    EXPECT_FALSE(careerSeasonLine(noStatistics, adams));
    // A record in a game with statistics, but no quarters: a row of zeros.
    const std::vector<seasonGame> benched = {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                    {{adams, playerValues({})}, {"Baker, Al", playerValues({4, 1, 1})}})};
    const std::optional<careerLine> line = careerSeasonLine(benched, adams);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->games, 0);
    const analyticsTable t = careerTable(adams, {*line}, ratingRecord());
    EXPECT_EQ(rowTexts(t.doc, 0),
              (texts{"2026", "0", "0", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0"}));
}

}  // namespace
