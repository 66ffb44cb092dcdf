/*
 * Checks calculateRating, which turns a line of 16 statistics and 17 weights into one 16-bit
 * number. Made shots, missed shots and points are derived from the attempt and made counts, then
 * weighted together with the remaining statistics. The last test goes through ratingWith, which
 * ties the calculation to the weights held in the running session's settings.
 */
#include "core/settings/rating.h"

#include <gtest/gtest.h>

#include <array>

#include "core/reports/reportMakers.h"
#include "tests/support/scratchDir.h"
#include "ui/programSeason.h"

namespace {

using statLine = std::array<unsigned short, 16>;

// Index order: quarters, 3pt att/made, 2pt att/made, ft att/made, off/def
// rebounds, fouls, assists, steals, turnovers, blocks, charges, points against.
const statLine exampleLine = {4, 5, 2, 6, 4, 4, 3, 2, 5, 3, 4, 2, 1, 1, 0, 6};

// Takes the weights as given: the table uses values up to 1000, so setRatingRecord does not hold
// them to the range of the dialog.
ratingRecord weightsOf(const std::array<int, 17>& w) {
    ratingRecord rec;
    rec.setRatingRecord(w);
    return rec;
}

// Misses cost 3 + 2 + 1 and points give 2*3 + 4*2 + 3 = 17. Then +7 rebounds, -3 fouls, +4
// assists, +2 steals, -1 turnover, +1 block and -6 points against make 15.
TEST(CalculateRatingTest, DefaultWeightsOnTheWorkedLine) {
    EXPECT_EQ(calculateRating(exampleLine, ratingRecord()), 15);
}

// Results keep their low 16 bits as a signed number: 20000 + 20000 = 40000 becomes 40000 - 65536 =
// -25536.
TEST(CalculateRatingTest, TableOfWeightsAndLines) {
    struct Case {
        const char* name;
        statLine stats;
        std::array<int, 17> weights;
        short rating;
    };
    const std::array<int, 17> defaults = {0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1};
    const std::array<int, 17> zero{};
    const Case cases[] = {
        {"all weights zero", exampleLine, zero, 0},
        {"quarters never count", {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, defaults, 0},
        {"each weight alone on the worked line",
         exampleLine,
         {1, 10, 100, 1000, 2, 20, 3, 30, 300, 5, 50, 7, 70, 4, 40, 6, 8},
         // 2 + 3*10 + 4*100 + 2*1000 + 3*2 + 1*20 + 17*3 + 2*30 + 5*300 + 7*5 + 3*50 + 4*7 + 2*70
         // + 1*4 + 1*40 + 0*6 + 6*8
         4514},
        // A season total with 4000 points: 9 x 4000 = 36000 keeps its low 16 bits.
        {"points term wraps",
         {0, 0, 0, 0, 0, 4000, 4000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         -29536},
        {"sum wraps past 32767", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 20000, 0, 0, 0, 0}, defaults, -25536},
        {"sum wraps below -32768", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20000, 0, 0, 20000}, defaults, 25536},
        // Statistics above 32767 count as negative 16-bit numbers.
        {"statistic read as signed", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535}, defaults, 1},
        // More made than attempted (a damaged file): the missed count goes negative.
        {"made above attempted", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, defaults, 8},
        {"rebounds counted twice",
         {0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0},
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calculateRating(c.stats, weightsOf(c.weights)), c.rating);
    }
}

TEST(CalculateRatingTest, AReportRatesWithTheWeightsHeldInTheSettingsAtEachCall) {
    ScratchDir scratch;
    startSession(scratch.path() / "HTSTAT.RPT");
    // The function refers to the record and does not copy it, so it must not be called once
    // endSession has released the settings.
    const ratingFunction rating = ratingWith(rptMgr->rteRec);
    EXPECT_EQ(rating(exampleLine), 15);
    rptMgr->rteRec = weightsOf({0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Only points carry a weight now: 17 * 2 = 34.
    EXPECT_EQ(rating(exampleLine), 34);
    endSession();
}

}  // namespace
