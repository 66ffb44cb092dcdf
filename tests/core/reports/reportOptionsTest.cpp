/*
 * Checks the conversion between a report's option vector, with one entry per choice, and its
 * dialog record, where check boxes are packed as bits and radio choices are kept as numbers. Each
 * test turns a vector into a record, compares the masks, then converts back and compares whole
 * vectors. The reports differ in how they read a damaged entry: the team game report checks a box
 * only for 1, while the two team season reports accept a nonzero value and store it as 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reports/playerSeasonOptions.h"
#include "core/reports/teamGameOptions.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "core/settings/reportMgr.h"
#include "tests/support/optionVectors.h"

TEST(TeamGameOptions, DefaultsGiveTheDialogRecordAndComeBack) {
    tgOptionVector vector{};
    gameReport().getGameReport(vector);
    gameOptionData record{};
    getOptionData(vector, record);
    EXPECT_EQ(record.destinations, 0x2);  // printer only
    EXPECT_EQ(record.players, 0);
    // A mask with its low bits all set means that each box of the group is checked: 9 heading
    // boxes here, then 12 and 14 columns and 2 totals.
    EXPECT_EQ(record.heading, 0x1FF);
    EXPECT_EQ(record.columns1, 0xFFF);
    EXPECT_EQ(record.columns2, 0x3FFF);
    EXPECT_EQ(record.totals, 0x3);
    EXPECT_EQ(record.abbrKey, 0x1);
    tgOptionVector back = filledWith<tgOptionVector>(7);
    back = getGameReport(record);
    EXPECT_EQ(back, vector);
}

// The trip through the dialog repairs a damaged check box entry by turning the 2 into 0. The radio
// entry also holds 2 but comes back unchanged, since it is a number and not a flag.
TEST(TeamGameOptions, OnlyAValueOfOneChecksItsBox) {
    tgOptionVector vector{};
    vector[1] = 1;
    vector[tgOpt::date] = 2;     // damaged: shown unchecked
    vector[tgOpt::rating] = 1;   // bit 13 of the second column
    vector[tgOpt::players] = 2;  // the radio index is copied
    vector[tgOpt::opntTotals] = 1;
    gameOptionData record{};
    getOptionData(vector, record);
    EXPECT_EQ(record.heading, 0);
    EXPECT_EQ(record.columns2, 1u << 13);
    EXPECT_EQ(record.players, 2);
    EXPECT_EQ(record.totals, 0x2);
    tgOptionVector back = filledWith<tgOptionVector>(9);
    back = getGameReport(record);
    vector[tgOpt::date] = 0;  // stored as 0 after OK
    EXPECT_EQ(back, vector);
}

// The 3 and the 5 both come back as 1, while the game set keeps its 4.
TEST(TeamSeasonGamesOptions, AnyNonzeroValueChecksItsBoxAndIsStoredAsOne) {
    tsgOptionVector vector{};
    vector[0] = 3;
    vector[tsgOpt::gameSet] = 4;
    vector[tsgOpt::opntQtrScores] = 5;  // heading bit 7
    vector[12] = 1;                     // first column bit 0
    vector[24] = 1;                     // first column bit 12
    vector[tsgOpt::rating] = 1;         // second column bit 9
    vector[tsgOpt::opntAvgs] = 1;       // totals bit 3
    vector[tsgOpt::abbrKey] = 1;
    TSGOptionData record{};
    getTSGOptData(vector, record);
    EXPECT_EQ(record.destinations, 0x1);
    EXPECT_EQ(record.games, 4);
    EXPECT_EQ(record.heading, 0x80);
    // Column entries begin at index 12, so entry 12 is bit 0 and entry 24 is bit 24 - 12 = 12,
    // which together make 0x1001.
    EXPECT_EQ(record.columns1, 0x1001);
    EXPECT_EQ(record.columns2, 0x200);
    EXPECT_EQ(record.totals, 0x8);
    EXPECT_EQ(record.abbrKey, 0x1);
    tsgOptionVector back = filledWith<tsgOptionVector>(9);
    back = getTSGReport(record);
    tsgOptionVector expected{};
    expected[0] = 1;
    expected[tsgOpt::gameSet] = 4;
    expected[tsgOpt::opntQtrScores] = expected[12] = expected[24] = expected[tsgOpt::rating] = 1;
    expected[tsgOpt::opntAvgs] = expected[tsgOpt::abbrKey] = 1;
    EXPECT_EQ(back, expected);
}

TEST(PlayerSeasonOptions, RecordBitsFollowTheDialogColumns) {
    psOptionVector vector{};
    PSReport().getPSReport(vector);
    PSOptionData record{};
    getOptionData(vector, record);
    EXPECT_EQ(record.destinations, 0x2);
    EXPECT_EQ(record.games, 0);
    EXPECT_EQ(record.heading, 0x7);
    EXPECT_EQ(record.columns1, 0x7FFF);  // 15 boxes, Qtr to FT %
    EXPECT_EQ(record.columns2, 0x7FF);   // 11 boxes, Ast to Rating
    EXPECT_EQ(record.totals, 0x3);
    EXPECT_EQ(record.abbrKey, 0x1);

    // Bits beyond a cluster's boxes are ignored; a game set above 4 is kept.
    record.columns1 = 0xFFFF;
    record.games = 9;
    psOptionVector back = filledWith<psOptionVector>(5);
    back = getPSReport(record);
    EXPECT_EQ(back[psOpt::gameSet], 9);
    EXPECT_EQ(back[psOpt::colFtPct], 1);
    EXPECT_EQ(back[psOpt::colAssists], 1);
    // The game set is the one entry expected to differ from the defaults.
    vector[psOpt::gameSet] = 9;
    EXPECT_EQ(back, vector);
}

// The columns span four masks, and the entries chosen sit at the edges of their groups, where a
// shift by one would show: bits 0 and 8 make 0x101 in the second, bits 0 and 7 make 0x81 in the
// fourth.
TEST(TeamSeasonPlayersOptions, RecordBitsFollowTheFourColumnClusters) {
    tsOptionVector vector{};
    vector[2] = 1;
    vector[tsOpt::gameSet] = 3;
    vector[tsOpt::playerSet] = 1;
    vector[tsOpt::hdOpntQtrScores] = 2;
    vector[tsOpt::col3ptPct] = 1;   // cluster 1, bit 7
    vector[tsOpt::col2ptAtt] = 1;   // cluster 2, bit 0
    vector[tsOpt::colFtPct] = 1;    // cluster 2, bit 8
    vector[tsOpt::colSteals] = 1;   // cluster 3, bit 7
    vector[tsOpt::colStlGame] = 1;  // cluster 4, bit 0
    vector[tsOpt::colRating] = 1;   // cluster 4, bit 7
    vector[tsOpt::showOpntTotals] = 1;
    vector[tsOpt::showAbbrKey] = 1;
    TSOptionData record{};
    getTSOptData(vector, record);
    EXPECT_EQ(record.destinations, 0x4);
    EXPECT_EQ(record.games, 3);
    EXPECT_EQ(record.players, 1);
    EXPECT_EQ(record.heading, 0x80);
    EXPECT_EQ(record.columns1, 0x80);
    EXPECT_EQ(record.columns2, 0x101);
    EXPECT_EQ(record.columns3, 0x80);
    EXPECT_EQ(record.columns4, 0x81);
    EXPECT_EQ(record.totals, 0x4);
    EXPECT_EQ(record.abbrKey, 0x1);
    tsOptionVector back = filledWith<tsOptionVector>(9);
    back = getTSReport(record);
    // Only this entry changes on the way back, from 2 to 1; the game and player sets return as 3
    // and 1.
    vector[tsOpt::hdOpntQtrScores] = 1;
    EXPECT_EQ(back, vector);

    tsOptionVector defaults{};
    TSReport().getTSReport(defaults);
    // The record still holds the values from above, so the conversion has to replace them; a bit
    // left over would come back as an option that the defaults may not have.
    getTSOptData(defaults, record);
    back = getTSReport(record);
    EXPECT_EQ(back, defaults);
}
