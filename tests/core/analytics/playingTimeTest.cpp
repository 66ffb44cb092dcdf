/*
 * Checks the quarters-played table: a row per roster name, a column per game with statistics, then
 * the total and the average. The first two tests share one fixture and differ in the minimum they
 * pass: none leaves the cells unmarked, while 2 marks low cells, flags their rows and adds a
 * footnote to the printed text. The expected texts are tied to the fixture, so a changed quarter
 * count can alter cells, totals, averages and marks together.
 */
#include "core/analytics/playingTime.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/analytics/analyticsText.h"
#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// Four games: Lincoln and two on Jan 12 with statistics, Central without
// (no column). Cole has no record in Lincoln (added to the roster later);
// Baker has a record without quarters on Jan 12 and none in Westfield.
std::vector<seasonGame> fixture() {
    // The first value of each playerValues list is the quarters played, the figure the cells show.
    // A record of 0 quarters and a missing record must stay different: Baker's Easton cell reads
    // 0, his Westfield cell is blank.
    return {
        fixtureGame("1/5/26", "Lincoln", true, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({4, 1})}, {"Baker, Al", playerValues({1, 1})}}),
        fixtureGame("1/9/26", "Central", false, catConference, 0, 0,
                    {{"Adams, Tom", playerValues({})}, {"Baker, Al", playerValues({})}}),
        fixtureGame("1/12/26", "Easton", true, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({2, 1})},
                     {"Baker, Al", playerValues({0})},
                     {"Cole, Ed", playerValues({3, 1})}}),
        fixtureGame("1/12/26", "Westfield", false, catConference, 30, 20,
                    {{"Adams, Tom", playerValues({3})}, {"Cole, Ed", playerValues({1, 1})}}),
    };
}

const std::vector<std::string> roster = {"Adams, Tom", "Baker, Al", "Cole, Ed"};

TEST(PlayingTimeTest, ACellPerGameWithStatisticsBlankWithoutARecord) {
    const analyticsTable t = playingTimeTable("Eagles", "Quarters Played: All Games", roster, fixture(), {});
    texts labels, keys;
    for (const tableColumn& c : t.doc.columns) {
        labels.push_back(c.label);
        keys.push_back(c.key);
    }
    EXPECT_EQ(labels, (texts{"1/5", "1/12", "1/12", "Total", "Avg"}));
    // Keys tell columns apart where labels can't: Easton and Westfield both read 1/12, so the
    // second game of that day gets the suffix -2.
    EXPECT_EQ(keys, (texts{"2026-01-05", "2026-01-12", "2026-01-12-2", "total", "average"}));
    // Avg divides by the games with a record: Baker 1 in 2, Cole 4 in 2.
    EXPECT_EQ(rowTexts(t.doc, 0), (texts{"Adams, Tom", "4", "2", "3", "9", "3.0"}));
    EXPECT_EQ(rowTexts(t.doc, 1), (texts{"Baker, Al", "1", "0", "", "1", "0.5"}));
    EXPECT_EQ(rowTexts(t.doc, 2), (texts{"Cole, Ed", "", "3", "1", "4", "2.0"}));
    // An empty text alone would not show that the cell holds no value, so the cell itself is
    // asked.
    EXPECT_TRUE(t.doc.rows[2].cells[0].isBlank());
    for (const tableRow& row : t.doc.rows) EXPECT_TRUE(row.flags.empty());
}

TEST(PlayingTimeTest, AMinimumMarksEveryRecordBelowIt) {
    const analyticsTable t = playingTimeTable("Eagles", "Quarters Played: All Games", roster, fixture(), 2);
    const auto marks = [&](std::size_t r) {
        texts out;
        for (const tableCell& c : t.doc.rows[r].cells) out.push_back(c.mark);
        return out;
    };
    // A figure equal to the minimum passes: Adams's 2 quarters in Easton are not below 2.
    EXPECT_EQ(marks(0), (texts{"", "", "", "", ""}));
    // The blank Westfield cell gets no mark, and neither does Baker's total of 1, although it is
    // below 2.
    EXPECT_EQ(marks(1), (texts{"below_min", "below_min", "", "", ""}));
    EXPECT_EQ(marks(2), (texts{"", "", "below_min", "", ""}));
    EXPECT_TRUE(t.doc.rows[0].flags.empty());
    // Two marked cells still give the row a single flag.
    EXPECT_EQ(t.doc.rows[1].flags, (texts{"below_min"}));
    std::ostringstream text;
    writeAnalyticsText(text, t);
    // The titles are centred on 80 columns, not on the table: Eagles has (80 - 6) / 2 = 37 spaces
    // before it. The star takes a place after the digit, so marked and unmarked figures stay
    // aligned.
    EXPECT_EQ(text.str(),
              "                                     Eagles\n"
              "                           Quarters Played: All Games\n"
              "\n"
              "           1/5 1/12 1/12 Total Avg\n"
              "----------------------------------\n"
              "Adams, Tom  4    2    3      9 3.0\n"
              "Baker, Al   1*   0*          1 0.5\n"
              "Cole, Ed         3    1*     4 2.0\n"
              "\n"
              "* fewer than 2 quarters\n");
}

TEST(PlayingTimeTest, ASeasonWithoutStatisticsHasOnlyTheTotals) {
    const analyticsTable t = playingTimeTable(
        "Eagles", "", roster, {fixtureGame("1/9/26", "Central", false, catConference, 0, 0)}, {});
    EXPECT_EQ(t.doc.columns.size(), 2u);
    // Without a game column there is no record to divide by, and the average is 0.0.
    EXPECT_EQ(rowTexts(t.doc, 0), (texts{"Adams, Tom", "0", "0.0"}));
}

}  // namespace
