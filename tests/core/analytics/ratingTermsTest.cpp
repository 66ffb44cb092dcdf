/*
 * Checks the table that breaks a player's rating into its terms, each a weight times a season
 * count. ratingLines sums the counts of the named players over the games, ratingTable multiplies
 * them by the weights and puts the weights themselves in the first row, and writeAnalyticsText
 * prints the result. The terms are exact, but the rating is held in 16 bits, so the later tests
 * drive it past that range and check the note that explains the difference, down to its line
 * breaks.
 */
#include "core/analytics/ratingTerms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/analytics/analyticsText.h"
#include "core/settings/rating.h"
#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// Builds weights from a list in the order of the table's columns. The array starts at zero, so a
// shorter list leaves the remaining weights 0; a list must not hold more than ratingRecord::count
// values, because the copy does not check the length.
ratingRecord weightsOf(std::initializer_list<int> values) {
    ratingRecord r;
    std::array<int, ratingRecord::count> v{};
    std::copy(values.begin(), values.end(), v.begin());
    r.setRatingRecord(v);
    return r;
}

// Adams over two games with quarters (a third, without quarters, does not
// count, as in the season players report): 3PA 6 3PM 2, 2PA 10 2PM 6, FTA 4
// FTM 3, Off 3 Def 5, fouls 4, ast 4, stl 3, TO 3, blk 1, chg 1, PA 8; 21
// points, 8 rebounds. Cole has no game with quarters and gets no row.
std::vector<seasonGame> fixture() {
    // The values run: quarters, 3PA, 3PM, 2PA, 2PM, FTA, FTM, Off, Def, fouls, ast, stl, TO, blk,
    // chg, PA. The Westfield record has 0 quarters but 2 fouls, so counting it by mistake would
    // show: the fouls would be 6 instead of 4.
    return {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({4, 5, 2, 8, 5, 4, 3, 2, 5, 3, 4, 2, 1, 1, 0, 6})},
                     {"Cole, Ed", playerValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 2})}}),
        fixtureGame("1/9/26", "Central", false, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({2, 1, 0, 2, 1, 0, 0, 1, 0, 1, 0, 1, 2, 0, 1, 2})}}),
        fixtureGame("1/12/26", "Westfield", true, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 2})}}),
    };
}

// Weights 2 -3 1 -2 3 -1 1 4 2 1 -1 2 3 -2 1 5 -1 on the quantities 2, 4, 6,
// 4, 3, 1, 21, 3, 5, 8, 4, 4, 3, 3, 1, 1, 8: terms 4 -12 6 -8 9 -1 21 12 10 8
// -4 8 9 -6 1 5 -8, together 54.
TEST(RatingTermsTest, EachTermIsTheWeightTimesTheSeasonCountAndTheyAddUpToTheRating) {
    // Some counts feed several terms: the 8 rebounds bring 3 x 4 + 5 x 2 from the offensive and
    // defensive weights and 8 x 1 more from the weight per rebound.
    const ratingRecord weights = weightsOf({2, -3, 1, -2, 3, -1, 1, 4, 2, 1, -1, 2, 3, -2, 1, 5, -1});
    const std::vector<ratingLine> lines = ratingLines(fixture(), {"Adams, Tom", "Cole, Ed"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].games, 2);
    const analyticsTable t = ratingTable("Eagles", "Rating Terms: All Games", weights, lines);
    ASSERT_EQ(t.doc.rows.size(), 2u);
    EXPECT_EQ(t.doc.rows[0].kind, "weight");
    // The last cell is blank because the rating is a sum and has no weight of its own.
    EXPECT_EQ(rowTexts(t.doc, 0), (texts{"Weight", "2", "-3", "1", "-2", "3", "-1", "1", "4", "2", "1", "-1",
                                         "2", "3", "-2", "1", "5", "-1", ""}));
    EXPECT_EQ(t.doc.rows[1].kind, "player");
    EXPECT_EQ(rowTexts(t.doc, 1), (texts{"Adams, Tom", "4", "-12", "6", "-8", "9", "-1", "21", "12", "10",
                                         "8", "-4", "8", "9", "-6", "1", "5", "-8", "54"}));
    // The same sums go through calculateRating, so the table's total is held to the rating
    // computed outside it.
    EXPECT_EQ(calculateRating(lines[0].sums, weights), 54);
    EXPECT_TRUE(t.notes.empty());
}

// An empty list of lines is enough here, since the columns do not depend on the players. Their
// order matters: it is also the order of the weights.
TEST(RatingTermsTest, TheColumnsAreTheRatingDialogsLabels) {
    const analyticsTable t = ratingTable("Eagles", "", ratingRecord(), {});
    texts labels;
    for (const tableColumn& c : t.doc.columns) labels.push_back(c.label);
    EXPECT_EQ(labels, (texts{"3 Point Made", "3 Point Missed", "2 Point Made", "2 Point Missed",
                             "Free Throw Made", "Free Throw Missed", "Per Point Scored", "Offensive Rebounds",
                             "Defensive Rebounds", "Per Rebound", "Fouls", "Assists", "Steals", "Turnovers",
                             "Blocked Shots", "Charges Taken", "Points Against", "Rating"}));
}

// 1400 threes made are 4200 points; at 9 a point the term is 37800, beyond
// 16 bits: the rating, as the report prints it, is 37800 - 65536 = -27736.
TEST(RatingTermsTest, AWrappedRatingShowsTheExactTermsAndSaysWhereTheRatingWrapped) {
    // Only the seventh weight, per point scored, is set, so a single term makes up the whole sum.
    const ratingRecord weights = weightsOf({0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<seasonGame> games = {fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                                                       {{"Adams, Tom", playerValues({4, 1400, 1400})}})};
    const analyticsTable t = ratingTable("Eagles", "", weights, ratingLines(games, {"Adams, Tom"}));
    const texts row = rowTexts(t.doc, 1);
    // Cell 0 is the name, so the seventh term stands at 7 and the rating, after 17 terms, at 18.
    EXPECT_EQ(row[7], "37800");
    EXPECT_EQ(row[18], "-27736");
    EXPECT_EQ(t.notes,
              (texts{"Adams, Tom: the terms add up to 37800; the rating keeps the low 16 bits, -27736."}));
    std::ostringstream text;
    writeAnalyticsText(text, t);
    EXPECT_NE(text.str().find("\nAdams, Tom: the terms add up to 37800; the rating keeps the low 16 bits, "
                              "-27736.\n"),
              std::string::npos);
}

// The note of a name as long as a roster holds goes on on a second line
// rather than past 80 columns.
TEST(RatingTermsTest, TheNoteOfAWrappedRatingFitsEightyColumns) {
    // The name has 32 characters. With the 45 of the note up to "keeps" the line is 77 long; "
    // the" would make it 81, so the break falls there.
    const std::string name = "Abercrombie-Fitzgera, Maximilian";
    const ratingRecord weights = weightsOf({0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<seasonGame> games = {fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                                                       {{name, playerValues({4, 1400, 1400})}})};
    std::ostringstream text;
    writeAnalyticsText(text, ratingTable("Eagles", "", weights, ratingLines(games, {name})));
    EXPECT_NE(text.str().find("\n\n" + name +
                              ": the terms add up to 37800; the rating keeps\n"
                              "    the low 16 bits, -27736.\n"),
              std::string::npos)
        << text.str();
    std::istringstream lines(text.str());
    // This covers the table's lines as well as the note's. The size counts bytes, which equal
    // columns for this plain ASCII name.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
